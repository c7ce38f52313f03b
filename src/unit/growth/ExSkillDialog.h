/*
 * Shows the present and next level of one chosen skill slot and passes a level-up of that slot on,
 * with toast, voice and effect playback around it. Setup supplies the unit and the inventory id
 * the button handlers work with, so it has to run before them. The slot choice lives in the
 * optional selector view, with a member of the dialog as fallback, and two callbacks tell the
 * owner of a level-up and of a changed skill.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/growth/ExSkillChangeView.h"

class CoroutineRunner;
class PlayerData;
class cSoundPlayer;

// Raises the level of one EX skill of the unit shown, and for a unit with several skills shows the
// selector from which the slot to raise or the skill to use is chosen.
class ExSkillDialog : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_Detail_ExSkill.prefab";
  static constexpr float WindowWidthFull = 860.f;
  // The narrow width is for a unit with one skill, where the selector is hidden. Two skills
  // already give the full width, even if one of them is locked.
  static constexpr float WindowWidthEnhanceOnly = 525.f;
  static constexpr float kVoiceFade = 0.2f;

  // unitInvId is the inventory id of the unit shown: the level-up acts on that copy of the card.
  void Setup(std::shared_ptr<PlayerData> player, int unitInvId, std::function<void()> onReinExskill,
             std::function<void(int)> onChangeExSkill);
  // Refreshes without new callbacks. For the same card the chosen slot stays, even when another
  // skill is in use; for another card the selection moves to that unit's skill in use.
  void Setup(std::shared_ptr<PlayerData> player, int unitInvId);
  void SetupSkillChangeView(const PlayerData& player, bool updateSkillIndex);
  void SetupEnhanceView(const PlayerData& player, int skillIndex);
  void SetupCoolTime(int firstCoolTime, int coolTime);
  void OnReinButton();
  void OnChangeButton(int skillIndex);
  void OnSelectButton(int skillIndex);
  void PlayToast(const std::string& toastText);
  void PlayVoice(eVoiceType voiceType);
  void StopVoice(float fadeTime);

  // The selector's index wins whenever a selector is assigned. m_selected counts only without one,
  // so code that reads m_selected directly can miss a choice made in the selector.
  int SelectedIndex() const { return m_skillChangeView ? m_skillChangeView->SelectedIndex : m_selected; }
  const std::shared_ptr<CoroutineRunner>& ResultSequence() const { return m_resultSequence; }

  engine::Ref<engine::RectTransform> m_window;
  engine::Ref<engine::Text> m_nowLevel;
  engine::Ref<engine::Text> m_nextLevel;
  engine::Ref<engine::RectTransform> m_levelArrow;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_confirmText;
  engine::Ref<engine::Text> m_skillNameText;
  engine::Ref<engine::Transform> m_parent;
  engine::Ref<CostIcon> m_icon;
  engine::Ref<ExpandComponent::ExpandButton> m_decideButton;
  std::string m_enhanceTag = "{0}";
  engine::Ref<engine::Text> m_firstCoolTimeText;
  engine::Ref<engine::Text> m_coolTimeText;
  engine::Ref<ExSkillChangeView> m_skillChangeView;
  engine::Ref<ToastFastObject> m_fastToast;
  std::vector<engine::Ref<engine::PlayableDirector>> m_LevelupAnimators;
  std::string m_lastToast;

 private:
  engine::Routine ReinforceRoutine(int slot);
  // Static with a Ref to the dialog: the coroutine frame keeps its own copy of the handle instead
  // of depending on an implicit this pointer.
  static engine::Routine PlayToast(engine::Ref<ExSkillDialog> self, engine::Ref<engine::PlayableDirector> player);
  bool IsAtMaxLevel(int slot) const;

  std::function<void()> m_onReinExskill;
  std::function<void(int)> m_onChangeExSkill;
  std::vector<engine::Ref<CostIcon>> m_icons;
  std::shared_ptr<PlayerData> playerData;
  int m_unitInvId = 0;
  int m_selected = 0;
  std::shared_ptr<cSoundPlayer> m_voicePlayer;
  std::shared_ptr<CoroutineRunner> m_request;
  std::shared_ptr<CoroutineRunner> m_resultSequence;
};
