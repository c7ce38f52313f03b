/*
 * Opens the four growth windows from their prefabs. Each opener starts an asynchronous creation
 * and returns its runner; once the window arrives, the completion lambda sets it up, hands it to
 * the opened callback and only then puts it on a page. If no window was created, opened receives
 * null instead. Pages of the unit detail go through one helper, which first points the page parent
 * at the current scene's canvas.
 */
#include "unit/growth/UnitGrowthScreens.h"

#include "account/battle/PlayerData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/UICanvasType.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/growth/ExSkillDialog.h"
#include "unit/growth/cPopupUnitLevelUp.h"

// Sets the parent for the UnitDetail type and then opens the page under that type. The order
// matters: opened first, the page would go under whichever parent was set before.
void UnitGrowthScreens::OpenOnUnitDetail(engine::Ref<WindowPage> page) {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (pages == nullptr || page == nullptr) {
    engine::Debug::LogError("growth: no page manager; the screen is not opened");
    return;
  }
  // The parent changes only if a scene changer, a current scene and its canvas are found.
  // Otherwise the page still opens, with the parent set earlier.
  if (auto changer = SceneChanger::Instance()) {
    if (auto scene = changer->GetNowScene()) {
      if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopUnitDetail)) {
        pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, top.get());
      }
    }
  }
  pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::UnitDetail);
}

std::shared_ptr<CoroutineRunner> UnitGrowthScreens::OpenLevelUp(int unitInvId, std::shared_ptr<PlayerData> unit,
                                                                std::shared_ptr<DeckData> deck, LevelUpCallbacks callbacks,
                                                                std::function<void(engine::Ref<cPopupUnitLevelUp>)> opened) {
  // The lambda copies its arguments because it may run after this function has returned; the
  // copied shared pointers keep the unit and the deck alive until then.
  return WindowPageManager::CreateWindowAsync<cPopupUnitLevelUp>(
      cPopupUnitLevelUp::kPrefabPath,
      [=](engine::Ref<cPopupUnitLevelUp> popup) {
        if (popup != nullptr) {
          popup->Setup(unitInvId, unit, deck, kGrowthDialogOrder, callbacks.complete, callbacks.voice);
          // Assigned after Setup but before the page opens, so both handlers are in place by the
          // time the popup is on a page.
          popup->OnStartUnitLevelUp = callbacks.started;
          popup->OnCanNotDecide = callbacks.canNotDecide;
          // The receiver gets a popup that is set up but not on a page yet, so it can still adjust
          // it.
          if (opened) opened(popup);
          OpenOnUnitDetail(engine::Ref<WindowPage>(popup));
        } else if (opened) {
          opened(nullptr);
        }
      },
      CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> UnitGrowthScreens::OpenAwakening(
    int unitInvId, int previewCardId, int maxCost, std::vector<AwakeAbilityDialog::Data> data, AwakeCallbacks callbacks,
    std::function<void(engine::Ref<AwakeAbilityDialog>)> opened) {
  return WindowPageManager::CreateWindowAsync<AwakeAbilityDialog>(
      AwakeAbilityDialog::kPrefabPath,
      [=](engine::Ref<AwakeAbilityDialog> dialog) {
        if (dialog != nullptr) {
          // Assigned before Setup, so a call made from within Setup would already find the three
          // handlers.
          dialog->OnDecideUnitAwakeItemUseAction = callbacks.useItem;
          dialog->OnPlayVoiceAwakeAbility = callbacks.voice;
          dialog->OnPlayToastAction = callbacks.toast;
          dialog->Setup(unitInvId, previewCardId, maxCost, data, callbacks.close);
          if (opened) opened(dialog);
          OpenOnUnitDetail(engine::Ref<WindowPage>(dialog));
        } else if (opened) {
          opened(nullptr);
        }
      },
      CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> UnitGrowthScreens::OpenExSkill(std::shared_ptr<PlayerData> unit, int unitInvId,
                                                                std::function<void()> onReinExskill,
                                                                std::function<void(int)> onChangeExSkill,
                                                                std::function<void(engine::Ref<ExSkillDialog>)> opened) {
  return WindowPageManager::CreateWindowAsync<ExSkillDialog>(
      ExSkillDialog::kPrefabPath,
      [=](engine::Ref<ExSkillDialog> dialog) {
        if (dialog != nullptr) {
          dialog->Setup(unit, unitInvId, onReinExskill, onChangeExSkill);
          if (opened) opened(dialog);
          OpenOnUnitDetail(engine::Ref<WindowPage>(dialog));
        } else if (opened) {
          // Tells the caller that creation gave no window, so one waiting for the dialog is not
          // left without a reply.
          opened(nullptr);
        }
      },
      CanvasCoverManager::Type::None, true);
}

std::shared_ptr<CoroutineRunner> UnitGrowthScreens::OpenAttachAbility(
    int unitInvId, int slot, std::optional<cAbilityData> subSkill, std::shared_ptr<DeckData> deck,
    AttachAbilityDialog::ParentType parentType, AttachAbilityDialog::UnitCallback changed,
    std::function<void(engine::Ref<AttachAbilityDialog>)> opened) {
  return WindowPageManager::CreateWindowAsync<AttachAbilityDialog>(
      AttachAbilityDialog::kPrefabPath,
      [=](engine::Ref<AttachAbilityDialog> dialog) {
        // Null is reported and ends the lambda here, so the lines below use dialog without a
        // further check.
        if (dialog == nullptr) {
          if (opened) opened(nullptr);
          return;
        }
        dialog->OnSubSkillChange = changed;
        dialog->Setup(unitInvId, slot, subSkill, deck, parentType);
        if (opened) opened(dialog);
        // The unit detail needs its parent pointed at the scene's canvas first, which the helper
        // does. Another parent type goes straight to OpenPage and uses the parent already set for
        // it.
        if (parentType == AttachAbilityDialog::ParentType::UnitDetail) {
          OpenOnUnitDetail(engine::Ref<WindowPage>(dialog));
        } else if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(dialog), WindowPageManager::Adjunct::PanelBack, parentType);
        }
      },
      CanvasCoverManager::Type::None, true);
}
