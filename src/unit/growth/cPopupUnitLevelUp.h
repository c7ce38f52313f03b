/*
 * Declares a window in which experience items are counted up row by row, compared with the unit as
 * it stands, and then submitted. UseingMaterials derives the selection from the rows, so the
 * counts they hold are the selection itself. Static helpers work from their arguments alone, which
 * lets a prediction or a result display be computed without an open popup. Outcomes reach the
 * owner through std::function members, while coroutine runners held by the popup carry the
 * asynchronous work.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "account/units/UnitCommonDataManager.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/messages/eMessage.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/detail/cLevelUpItemView.h"
#include "unit/detail/cUnitLevelUpParamsView.h"

class DeckData;
class PlayerData;
class UnitBasisData;

// The level-up popup: experience items fed to one owned unit, previewed, and sent to the server.
class cPopupUnitLevelUp : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_LevelUpPopup.prefab";
  static constexpr int kLevelUpSe = 40401;
  using MaterialData = UnitFeedingTotals::MaterialData;

  // The completion callback receives the unit as it is after an accepted feeding, so its Level()
  // is already the new one.
  void Setup(int unitInvId, std::shared_ptr<PlayerData> playerData, std::shared_ptr<DeckData> deckData, int orderInLayer,
             std::function<void(std::shared_ptr<PlayerData>)> unitLevelUpCompleteEvent,
             std::function<void(eVoiceType)> unitLevelUpVoiceEvent);
  void Setup(int unitInvId, std::shared_ptr<PlayerData> playerData, std::shared_ptr<DeckData> deckData, int orderInLayer);

  // The rows in use, in row order, read anew each time.
  std::vector<MaterialData> UseingMaterials() const;
  // Being static, it sees no row or popup field: the unit index and the materials both come in as
  // arguments.
  static std::shared_ptr<PlayerData> PredictUpdateUnitStatus(int unitIndex, const std::vector<MaterialData>& materials);

  void UpdateUI();
  // Prefers small items and takes larger ones where the small ones cannot cover the missing
  // experience. With 1500 missing, one item of 1000 and ten of 100 held, it picks one of 1000 and
  // five of 100.
  void AutoButton();
  void OnResetUsingMaterials() { ResetUsingMaterials(); }
  void ResetUsingMaterials();
  // A unit at its cap goes to OnCanNotDecide and nothing is sent. A refused request leaves the row
  // counts as they were, and an accepted one sets them back to zero.
  void OnDecideButton();
  void ChangeDecideButtonInteractable(bool isActive, const PlayerData* playerData);

  // What the result sequence shows and says for a feeding from before to after.
  struct ResultShow {
    eToastType toast = eToastType::Center;
    eMessage text = eMessage::GET_EXP_TEXT;
    // Empty when there is nothing to say, as after a feeding that adds experience without a level.
    std::optional<eVoiceType> voice;
  };
  // Compares the two units. With 1500 needed for level 2, going from 0 to 300 keeps the defaults
  // above, while 0 to 1500 gives the LevelUp toast, LEVEL_UP1 and a voice.
  static ResultShow ResultOf(const PlayerData* before, const PlayerData* after);

  // The rows in row order (tests and the template's effects).
  std::vector<engine::Ref<cLevelUpItemView>> Rows() const;
  // The result sequence while it runs (tests).
  const std::shared_ptr<class CoroutineRunner>& ResultSequence() const { return m_resultSequence; }

  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<cUnitLevelUpParamsView> m_unitLevelUpParamsView;
  std::vector<engine::Ref<engine::Canvas>> uiCanvasList;
  engine::Ref<engine::Transform> m_ItemArea;
  engine::Ref<cLevelUpItemView> m_levelUpItemOriginal;
  engine::Ref<ExpandComponent::ExpandButton> m_decideButton;
  engine::Ref<engine::Button> m_resetButton;
  engine::Ref<engine::Button> m_autoSelectButton;
  engine::Ref<engine::PlayableDirector> m_levelUpAnimation;
  // Indexed like the rows: feeding from row 1 alone activates effect 1 and leaves effect 0 off.
  std::vector<engine::Ref<engine::GameObject>> m_itemIconEffects;

  std::function<void(std::shared_ptr<PlayerData>)> UnitLevelUpCompleteEvent;
  std::function<void(eVoiceType)> OnPlayVoiceUnitLevelUp;
  std::function<void()> OnStartUnitLevelUp;
  std::function<void(std::shared_ptr<PlayerData>)> OnCanNotDecide;

 private:
  void SetupCanvasOrder(int orderInLayer);
  void SetupItemIconData();
  void SetupItemIcons(const PlayerData* playerData);
  std::shared_ptr<PlayerData> CurrentUnit() const;
  engine::Routine ActionUnitLevelUp();
  static engine::Routine OpenScenario(std::shared_ptr<PlayerData> before, std::shared_ptr<PlayerData> after);
  // Plays one talk-event story; ends when it was played or declined.
  static engine::Routine ConfirmTalkEventPopup(const StoryData* story, StoryDataBaseTables::StoryFamily playStoryes);
  // Static with a by-value Ref, so the coroutine frame holds its own handle and data instead of
  // relying on a this pointer across suspensions.
  static engine::Routine UnitLevelUpComplete(engine::Ref<cPopupUnitLevelUp> self, std::shared_ptr<PlayerData> before,
                                             std::shared_ptr<UnitBasisData> result);

  // The keys are plain addresses and keep no canvas alive.
  std::unordered_map<const engine::Canvas*, int> m_defaultCanvasOrder;
  std::vector<std::pair<std::shared_ptr<cIconKeysDataWallet>, engine::Ref<cLevelUpItemView>>> m_ItemIcons;
  // -1 stands for no unit; cUnitLevelUpParamsView hides itself for the same value.
  int m_unitInvId = -1;
  std::shared_ptr<DeckData> m_deckData;
  std::shared_ptr<class CoroutineRunner> m_feeding;
  std::shared_ptr<class CoroutineRunner> m_resultSequence;
};
