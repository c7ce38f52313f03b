#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/voices/eVoiceType.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/growth/AwakeAbilityDialog.h"
#include "unit/subskill/AttachAbilityDialog.h"

class CoroutineRunner;
class DeckData;
class ExSkillDialog;
class PlayerData;
class cPopupUnitLevelUp;

// The plain entry by which the unit detail window opens the growth screens. Each call creates the
// screen from its template, sets it up and opens it with the panel back under the unit-detail
// parent (on the scene's top unit-detail canvas when there is one); `opened` gets the page, or
// null when it could not be created.
class UnitGrowthScreens {
 public:
  static constexpr int kGrowthDialogOrder = 1350;

  struct LevelUpCallbacks {
    std::function<void(std::shared_ptr<PlayerData>)> complete;  // the result unit after each feeding
    std::function<void(eVoiceType)> voice;
    std::function<void()> started;                                  // the result effect starts
    std::function<void(std::shared_ptr<PlayerData>)> canNotDecide;  // decide pressed with nothing chosen
  };
  static std::shared_ptr<CoroutineRunner> OpenLevelUp(int unitInvId, std::shared_ptr<PlayerData> unit,
                                                      std::shared_ptr<DeckData> deck, LevelUpCallbacks callbacks,
                                                      std::function<void(engine::Ref<cPopupUnitLevelUp>)> opened = nullptr);

  struct AwakeCallbacks {
    std::function<void(std::vector<int>)> close;  // the awakened slots after each change
    std::function<void()> useItem;                // the item-use popup confirmed
    std::function<void(eVoiceType)> voice;
    std::function<void(std::string)> toast;
  };
  // previewCardId: the card of a maximum-level preview, 0 for an owned unit.
  static std::shared_ptr<CoroutineRunner> OpenAwakening(
      int unitInvId, int previewCardId, int maxCost, std::vector<AwakeAbilityDialog::Data> data, AwakeCallbacks callbacks,
      std::function<void(engine::Ref<AwakeAbilityDialog>)> opened = nullptr);

  static std::shared_ptr<CoroutineRunner> OpenExSkill(std::shared_ptr<PlayerData> unit, int unitInvId,
                                                      std::function<void()> onReinExskill,
                                                      std::function<void(int)> onChangeExSkill,
                                                      std::function<void(engine::Ref<ExSkillDialog>)> opened = nullptr);

  // The sub-skill attach dialog of one slot; under the unit-detail parent it opens as the other
  // growth screens do, under any other parent there with the panel back.
  static std::shared_ptr<CoroutineRunner> OpenAttachAbility(
      int unitInvId, int slot, std::optional<cAbilityData> subSkill, std::shared_ptr<DeckData> deck,
      AttachAbilityDialog::ParentType parentType, AttachAbilityDialog::UnitCallback changed,
      std::function<void(engine::Ref<AttachAbilityDialog>)> opened = nullptr);

  // Opens a created page under the unit-detail parent with the panel back.
  static void OpenOnUnitDetail(engine::Ref<WindowPage> page);
};
