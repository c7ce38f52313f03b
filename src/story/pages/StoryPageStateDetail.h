/*
 * Declares the data and the page that show one unit. A StoryPageStateDetailData is built from an
 * icon's unit data, the skin row is set up from it, and the row reports each choice through one of
 * two callbacks. Paging moves an index through an optional icon list. Voices load over several
 * frames, so the voice asked for and the voice really started are kept in separate fields.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/sound/cSoundPlayer.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "story/pages/StoryPageStateBase.h"
#include "ui/icons/views/CharaFaceResourceIcon.h"
#include "ui/widgets/zoom/InputImageView.h"

// Forward declarations are enough here because the header holds these types only through
// shared_ptr and references.
class PlayerData;
class cIconKeysDataUnit;
class CoroutineRunner;

// What the detail page shows of one unit: its data, its own look and its in-term costumes.
class StoryPageStateDetailData {
 public:
  struct Skin {
    int ResourceId = 0;
    std::string Name;
    std::string Profile;
    bool IsAvailable = false;
    bool IsSkin = false;
    std::string Type;
  };

  explicit StoryPageStateDetailData(const cIconKeysDataUnit& unitData);

  // The leading :: is needed because the member has the same name as its type; without it the name
  // would refer to two things inside the class.
  std::shared_ptr<::PlayerData> PlayerData;
  const std::vector<Skin>& Skins() const { return m_skins; }
  bool IsAvailableUnit = false;

 private:
  std::vector<Skin> m_skins;
};

// The row of skin icons: the unit's own look first, then its costumes.
class StoryPageUnitSkinToggleButtonGroup : public engine::Cloneable<StoryPageUnitSkinToggleButtonGroup, engine::Behaviour> {
 public:
  // Fixed slots, usually more than a unit has skins. With two skins, icons[0] and icons[1] are
  // used and icons[2] is hidden.
  std::vector<engine::Ref<StoryPageUnitSkinIcon>> icons;
  int CurrentIndex = 0;
  std::function<void(int)> onSelectSkin;
  // Called in place of a selection when the chosen skin is not available. CurrentIndex keeps its
  // old value then, so choosing locked skin 1 while 0 is shown leaves 0.
  std::function<void(int)> onSelectUnavailableSkin;

  void Setup(const StoryPageStateDetailData& data, std::function<void(int)> onSelectSkinAction,
             std::function<void(int)> onSelectUnavailableSkinAction);
  void Select(int index);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<bool> m_available;
};

// A unit in a large standing picture that zooms and pans, with its profile, voices and skins,
// paging through the list it was opened from.
class StoryPageStateDetail : public engine::Cloneable<StoryPageStateDetail, StoryPageStateBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Story/Story_Detail.prefab";
  static constexpr int FullPictureOrder = 1100;

  // One tab's id and the object that belongs to it. The template delivers ids and objects as two
  // separate lists, joined by position, so either half can still be unset.
  struct ViewData {
    int m_id = 0;
    engine::Ref<engine::GameObject> m_obj;
    int Id() const { return m_id; }
    const engine::Ref<engine::GameObject>& Obj() const { return m_obj; }
  };

  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  std::vector<ViewData> m_viewDatas;
  engine::Ref<engine::Text> m_profileText;
  engine::Ref<engine::Text> m_profileNameText;
  engine::Ref<engine::Text> m_profileTypeText;
  engine::Ref<engine::ScrollRect> m_profileScrollRect;
  engine::Ref<cToggleButton> m_buttonOrigin;
  engine::Ref<engine::Transform> m_buttonContent;
  engine::Ref<engine::GameObject> m_voiceTabObject;
  engine::Ref<StoryPageUnitSkinToggleButtonGroup> m_unitSkinToggleButtonGroup;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<InputImageView> m_inputImageView;
  engine::Ref<engine::GameObject> m_rightButton;
  engine::Ref<engine::GameObject> m_leftButton;

  // The detail page takes a StoryPageStateUnitData; plain state data shows nothing.
  void Setup(StoryPageStateData data) override;
  void Setup(const StoryPageStateUnitData& data);
  void DoSetup(const StoryPageStateData& data) override;
  void SetupShiftView(const StoryPageStateUnitData& unitData);

  // Moves by shift and wraps at both ends: in a list of three, -1 from index 0 gives 2, and 1 from
  // index 2 gives 0. A list of one lands on the same unit again.
  void OnShiftButton(int shift);
  void OnShowStandingFullPictureButton();
  void OnTabSelect(int id);
  void OnSelectSkin(int index);
  void OnSelectUnavailableSkin(int index);
  void PlayVoice(eVoiceType type);
  void StopVoice();
  void OnVoiceButton(eVoiceType type) { PlayVoice(type); }

  int IconIndex() const { return m_index; }
  const StoryPageStateUnitData& UnitData() const { return m_unitData; }
  const std::optional<StoryPageStateDetailData>& Data() const { return m_data; }
  const std::map<eVoiceType, engine::Ref<cToggleButton>>& VoiceButtons() const { return m_buttons; }
  const std::shared_ptr<cSoundPlayer>& Player() const { return m_player; }
  // The voice whose playback was started last, and how many playbacks were started.
  eVoiceType StartedVoiceType() const { return m_startedVoiceType; }
  int StartedVoiceCount() const { return m_startedVoiceCount; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  void SetupVoiceTab();
  void CreateVoiceButtons();
  void SetVoiceButton(eVoiceType type, bool on);
  void PlayToast(const std::string& text);

  StoryPageStateUnitData m_unitData;
  std::optional<StoryPageStateDetailData> m_data;
  std::shared_ptr<cSoundPlayer> m_player;
  std::map<eVoiceType, engine::Ref<cToggleButton>> m_buttons;
  // Empty when the page was opened without a list, in which case both arrows are hidden.
  std::optional<std::vector<std::shared_ptr<cIconKeysDataUnit>>> m_iconKeysDataUnitList;
  int m_index = -1;
  eVoiceType m_playVoiceType = eVoiceType::None;
  int m_voicePlayCount = 0;
  // Set by playback, not by the request: after two quick PlayVoice calls the started count is
  // still 0 until a clip arrives.
  eVoiceType m_startedVoiceType = eVoiceType::None;
  int m_startedVoiceCount = 0;
  std::shared_ptr<CoroutineRunner> m_voiceLoad;
};
