/*
 * Connects the unit detail window to the views it holds and to the separate growth dialogs. Calls
 * that take the window look up a component on one of its holder objects and pass the unit on. The
 * Open calls repack the window's hooks into the callbacks each dialog expects and report the new
 * dialog as a plain WindowCreatePage. The window can later give that page back to the matching
 * Setup or Update call, which casts it to its real type. The class keeps no state of its own, so
 * the hooks live inside the callbacks.
 */
#include "unit/detail/UnitDetailGrowthScreens.h"

#include <string>
#include <utility>

#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/dressup/WindowMenuDressUp.h"
#include "unit/equip/EquipDialog.h"
#include "unit/growth/AwakeAbilityDialog.h"
#include "unit/growth/ExSkillDialog.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/growth/cPopupUnitLevelUp.h"
#include "unit/status/cUnitLvBuffBonusPopup.h"
#include "unit/status/cUnitSkillDialog.h"
#include "unit/status/cUnitStatusView.h"
#include "unit/weapon/UniqueWeaponCreatePopup.h"
#include "unit/weapon/UniqueWeaponCreateView.h"

namespace {

// The view component on one of the window's holders; a template without it is logged, not fatal.
template <class T>
engine::Ref<T> ViewOn(const engine::Ref<engine::GameObject>& holder, const char* what) {
  // A null holder and a holder without the component both give a null view, and so the same log
  // entry.
  engine::Ref<T> view = holder != nullptr ? holder->GetComponent<T>() : engine::Ref<T>();
  if (view == nullptr) engine::Debug::LogError(std::string("unit detail: the template has no ") + what);
  return view;
}

// Copies the interface's ability records into the dialog's own type, keeping their order and
// number, so the interface need not know the dialog.
std::vector<AwakeAbilityDialog::Data> ToDialogData(const std::vector<IUnitGrowthScreens::AwakeAbilityData>& data) {
  std::vector<AwakeAbilityDialog::Data> list;
  list.reserve(data.size());
  for (const auto& d : data) list.push_back({d.Id, d.AbilityId, d.Name, d.Cost, d.Enable});
  return list;
}

}  // namespace

void UnitDetailGrowthScreens::SetupSkillView(HomeWindowPageUnitDetailRework& window, SkillViewHooks hooks) {
  auto view = ViewOn<cUnitSkillDialog>(window.m_unitSkillDialog, "skill view");
  if (view == nullptr) return;
  // These two hooks are moved out first because the lambdas below capture them by copy; the others
  // are handed over directly.
  auto attach = std::move(hooks.attachAbility);
  auto created = std::move(hooks.exSkillDialogCreated);
  view->Setup(
      [attach](bool isGrayOut, int slot, const cAttachAbilityData* data) {
        if (!attach) return;
        // An empty slot arrives as a null pointer and leaves as an empty optional. Otherwise the
        // hook gets its own copy of the ability data and does not depend on the view's pointer.
        attach(isGrayOut, slot, data != nullptr ? std::optional<cAbilityData>(*data) : std::nullopt);
      },
      std::move(hooks.exSkillReinforced), std::move(hooks.exSkillChosen),
      [created](engine::Ref<ExSkillDialog> dialog) {
        // The dialog is passed on as its base page type, the form SetupExSkill takes back.
        if (created) created(engine::Ref<WindowCreatePage>(dialog));
      },
      std::move(hooks.refuseExSkillDialog));
}

void UnitDetailGrowthScreens::ShowSkills(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) {
  // The window's current InvId is read on each call, so the skills follow the unit the window
  // shows now.
  if (auto view = ViewOn<cUnitSkillDialog>(window.m_unitSkillDialog, "skill view")) view->SetupSkill(unit, window.InvId());
}

void UnitDetailGrowthScreens::RestrictUnitCustomSetting(HomeWindowPageUnitDetailRework& window, bool permitted) {
  if (auto view = ViewOn<cUnitSkillDialog>(window.m_unitSkillDialog, "skill view"))
    view->RestrictionUnitCustomSetting(permitted);
}

void UnitDetailGrowthScreens::ShowStatus(HomeWindowPageUnitDetailRework& window, const std::shared_ptr<PlayerData>& unit) {
  // The view gets a raw pointer; ownership stays with the caller's shared pointer.
  if (auto view = ViewOn<cUnitStatusView>(window.m_unitStatusDialog, "status view")) view->Setup(unit.get());
}

void UnitDetailGrowthScreens::OpenLevelUp(int iconId, std::shared_ptr<PlayerData> unit, std::shared_ptr<DeckData> deck, int,
                                          LevelUpHooks hooks, Created created) {
  UnitGrowthScreens::LevelUpCallbacks callbacks;
  callbacks.complete = std::move(hooks.completed);
  callbacks.voice = std::move(hooks.voice);
  callbacks.started = std::move(hooks.started);
  // The screen reports the unit that cannot be levelled, but the window's hook takes no argument,
  // so the unit is dropped here. An unset hook is skipped, as calling an empty std::function would
  // throw.
  callbacks.canNotDecide = [cannot = std::move(hooks.cannotDecide)](std::shared_ptr<PlayerData>) {
    if (cannot) cannot();
  };
  UnitGrowthScreens::OpenLevelUp(iconId, std::move(unit), std::move(deck), std::move(callbacks),
                                 [created = std::move(created)](engine::Ref<cPopupUnitLevelUp> popup) {
                                   // The created hook runs only for a popup that really exists, so
                                   // its receiver need not test for null.
                                   if (created && popup != nullptr) created(engine::Ref<WindowCreatePage>(popup));
                                 });
}

void UnitDetailGrowthScreens::SetupLevelUp(engine::Ref<WindowCreatePage> page, int iconId, std::shared_ptr<PlayerData> unit,
                                           std::shared_ptr<DeckData> deck, int order) {
  // A page that is null or of another type fails the cast, and the call then does nothing. The
  // other Setup calls and UpdateUniqueWeaponView follow the same rule.
  if (auto* popup = dynamic_cast<cPopupUnitLevelUp*>(page.get()))
    popup->Setup(iconId, std::move(unit), std::move(deck), order);
}

void UnitDetailGrowthScreens::OpenAwake(int invId, int previewCardId, int maxAwakingCost, std::vector<AwakeAbilityData> data,
                                        AwakeHooks hooks, Created created) {
  UnitGrowthScreens::AwakeCallbacks callbacks;
  callbacks.close = std::move(hooks.closed);
  callbacks.useItem = std::move(hooks.itemUse);
  callbacks.voice = std::move(hooks.voice);
  // The wrapper is always set, even when the window gave no toast hook, so the test for an empty
  // hook has to sit inside it.
  callbacks.toast = [toast = std::move(hooks.toast)](std::string text) {
    if (toast) toast(text);
  };
  // The ability list is converted before the call, so the dialog receives its own list and the
  // caller's may go away.
  UnitGrowthScreens::OpenAwakening(invId, previewCardId, maxAwakingCost, ToDialogData(data), std::move(callbacks),
                                   [created = std::move(created)](engine::Ref<AwakeAbilityDialog> dialog) {
                                     if (created && dialog != nullptr) created(engine::Ref<WindowCreatePage>(dialog));
                                   });
}

void UnitDetailGrowthScreens::SetupAwake(engine::Ref<WindowCreatePage> page, int invId, int previewCardId,
                                         int maxAwakingCost, std::vector<AwakeAbilityData> data) {
  if (auto* dialog = dynamic_cast<AwakeAbilityDialog*>(page.get())) {
    // The same conversion as on opening, so a refreshed dialog gets its list in the same form.
    dialog->Setup(invId, previewCardId, maxAwakingCost, ToDialogData(data));
  }
}

void UnitDetailGrowthScreens::SetupExSkill(engine::Ref<WindowCreatePage> page, std::shared_ptr<PlayerData> unit, int invId) {
  if (auto* dialog = dynamic_cast<ExSkillDialog*>(page.get())) dialog->Setup(std::move(unit), invId);
}

void UnitDetailGrowthScreens::OpenLvBuffBonus(std::shared_ptr<PlayerData> unit, int order) {
  // The popup takes its parent as a plain int, hence the cast from the page manager's enum.
  cUnitLvBuffBonusPopup::Open(std::move(unit), order, static_cast<int>(WindowPageManager::ParentType::UnitDetail));
}

void UnitDetailGrowthScreens::DrawStandingPicture(HomeWindowPageUnitDetailRework& window,
                                                  const std::shared_ptr<PlayerData>& unit, bool isOrigin, int order) {
  auto picture = ViewOn<StandingPicture>(window.m_unitStandingPicture, "standing picture");
  // A missing picture has been logged by ViewOn; a missing unit returns silently and leaves the
  // present picture as it is.
  if (picture == nullptr || unit == nullptr) return;
  // The origin flag changes only the resource id; the illustration setting comes from the same
  // unit either way.
  const int resourceId = isOrigin ? unit->OriginResourceId() : unit->ResourceId();
  picture->Setup(resourceId, unit->IconDrawIllust(), order);
  // The character is created after Setup has given the picture its resource and order, and enters
  // with the In animation.
  picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void UnitDetailGrowthScreens::DestroyStandingPicture(HomeWindowPageUnitDetailRework& window) {
  // The component is looked up without ViewOn, so a window that has no picture to remove is not
  // logged as an error.
  auto picture = window.m_unitStandingPicture != nullptr ? window.m_unitStandingPicture->GetComponent<StandingPicture>()
                                                         : engine::Ref<StandingPicture>();
  if (picture != nullptr) picture->DestroyObject();
}

void UnitDetailGrowthScreens::OpenEquip(int iconId, int order, int slot, EquipHooks hooks, Created created) {
  EquipDialog::Open(iconId, order, slot,
                    [hooks = std::move(hooks), created = std::move(created)](engine::Ref<EquipDialog> dialog) {
                      if (dialog == nullptr) return;
                      // The hooks are copied, not moved: captures are const in a lambda that is
                      // not mutable. They are set before the created hook runs, so its receiver
                      // gets a dialog with its events already connected.
                      dialog->CompleteEquipEvent = hooks.equipped;
                      dialog->CompleteClassChangeEvent = hooks.classChanged;
                      dialog->OnPlayVoiceClassChange = hooks.classChangeVoice;
                      dialog->OnStartClassChange = hooks.classChangeStarted;
                      if (created) created(engine::Ref<WindowCreatePage>(dialog));
                    });
}

void UnitDetailGrowthScreens::SetupEquip(engine::Ref<WindowCreatePage> page, int iconId, int order, int slot) {
  if (auto* dialog = dynamic_cast<EquipDialog*>(page.get())) dialog->Setup(iconId, order, slot);
}

void UnitDetailGrowthScreens::OpenUniqueWeaponView(std::shared_ptr<PlayerData> unit, eUniqueWeaponViewType viewType,
                                                   int invId, UniqueWeaponHooks hooks) {
  auto viewCreated = std::move(hooks.viewCreated);
  // The cast goes by number, so both view type enums must keep the same values in the same order.
  UniqueWeaponCreateView::Open(std::move(unit), static_cast<UniqueWeaponCreateView::ViewType>(viewType), invId,
                               std::move(hooks.created), std::move(hooks.reinforced),
                               [viewCreated](engine::Ref<UniqueWeaponCreateView> view) {
                                 // As with the other screens, a view that could not be made is not
                                 // reported.
                                 if (viewCreated && view != nullptr) viewCreated(engine::Ref<WindowCreatePage>(view));
                               });
}

void UnitDetailGrowthScreens::UpdateUniqueWeaponView(engine::Ref<WindowCreatePage> view, std::shared_ptr<PlayerData> unit) {
  if (auto* weapon = dynamic_cast<UniqueWeaponCreateView*>(view.get())) weapon->UpdatePlayer(std::move(unit));
}

void UnitDetailGrowthScreens::OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData> current,
                                                std::shared_ptr<DeckData> deck,
                                                std::function<void(int changedInvId)> changed) {
  // The dialog returns the whole changed unit, while the window needs just its InvId. A null unit
  // means there is nothing to report, so the hook is not called.
  UnitGrowthScreens::OpenAttachAbility(iconId, slot, std::move(current), std::move(deck),
                                       AttachAbilityDialog::ParentType::UnitDetail,
                                       [changed = std::move(changed)](std::shared_ptr<UnitBasisData> unit) {
                                         if (changed && unit != nullptr) changed(unit->InvId);
                                       });
}

void UnitDetailGrowthScreens::OpenUniqueWeaponPopup(int weaponId, const std::string& selectMaterialId, int invId,
                                                    std::function<void()> created) {
  std::optional<std::string> material;
  // An empty id stands for no chosen material. The popup takes an optional, so the empty string
  // becomes an empty optional and is not passed on as an id.
  if (!selectMaterialId.empty()) material = selectMaterialId;
  UniqueWeaponCreatePopup::Open(weaponId, std::move(material), invId, std::move(created));
}

void UnitDetailGrowthScreens::OpenDressUp(int cardId, const std::string& rarityName, int classId, int attributeId,
                                          std::function<void()> skinChanged) {
  // The skin hook goes to the menu unchanged, without a wrapper that tests whether it is set.
  WindowMenuDressUp::Open(cardId, rarityName, classId, attributeId, std::move(skinChanged));
}
