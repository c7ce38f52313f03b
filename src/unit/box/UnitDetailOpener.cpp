/*
 * Opens the unit box's detail windows and popups from plain ids or unit data. Each entry adapts
 * its arguments to the target window: shift functions are wrapped into the window's own type, and
 * an optional follow-up is run once the unit window has been created. Entries that are given a
 * unit, support unit or recipe as a pointer check it for null before opening anything. Only the
 * sub-skill popup is created and placed on the page stack here; the others go through their own
 * open calls.
 */
#include "unit/box/UnitDetailOpener.h"

#include <utility>

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/subskill/SubSkillCombinePopup.h"
#include "unit/support/HomeWindowPageBomDetail.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"

namespace {

using DetailWindow = HomeWindowPageUnitDetailRework;

// What the unit detail window opens at once, once it is open.
void RunFollowUp(const engine::Ref<DetailWindow>& window, const IUnitDetailOpener::FollowUp& followUp) {
  if (window == nullptr) return;
  // A weapon material wins over the key: with both set, the unique-weapon window opens and the key
  // is ignored.
  if (!followUp.uniqueWeaponMaterialId.empty()) {
    window->OpenUniqueWeaponCreateView(IUnitGrowthScreens::eUniqueWeaponViewType::Grayout);
    window->OpenUniqueWeaponWindow(followUp.uniqueWeaponMaterialId);
    return;
  }
  switch (followUp.key) {
    case UnitStateCmd::Key::Equipment:
      window->OpenStateWindow(DetailWindow::eUnitMainState::Equipment, followUp.equipSlotId);
      break;
    case UnitStateCmd::Key::Reinforce:
      window->OpenStateWindow(DetailWindow::eUnitMainState::Reinforce, followUp.equipSlotId);
      break;
    case UnitStateCmd::Key::None: break;
  }
}

// The windows step through the unit icons of the box's list.
template <class Window>
typename Window::ShiftFunction ForWindow(IUnitDetailOpener::ShiftFunction shift) {
  // An empty function has to stay empty. Wrapped in the lambda it would look callable, and the
  // window's own check could not tell that there is nothing to step through.
  if (!shift) return nullptr;
  return [shift = std::move(shift)](const std::shared_ptr<cIconKeysDataUnit>& icon, int step) { return shift(icon, step); };
}

}  // namespace

void UnitDetailOpener::OpenUnitDetail(int invId, ShiftFunction shift, std::optional<FollowUp> followUp) {
  // The follow-up is captured by value because the callback may run after this call has returned.
  DetailWindow::Open(invId, ForWindow<DetailWindow>(std::move(shift)), [followUp](engine::Ref<DetailWindow> window) {
    if (followUp) RunFollowUp(window, *followUp);
  });
}

void UnitDetailOpener::OpenBomDetail(int invId, ShiftFunction shift) {
  HomeWindowPageBomDetail::Open(invId, ForWindow<HomeWindowPageBomDetail>(std::move(shift)), nullptr);
}

void UnitDetailOpener::OpenOtherUnitDetail(OtherUnit other) {
  if (other.unit == nullptr) {
    engine::Debug::LogError("unit detail: no unit data to show");
    return;
  }
  // Two separate enums are mapped here; every pattern other than Rental is shown as View.
  const auto pattern =
      other.pattern == OtherUnit::Pattern::Rental ? DetailWindow::DetailPattern::Rental : DetailWindow::DetailPattern::View;
  // Read before the background is moved into the call below, which takes other apart.
  const bool withBg = other.background.has_value();
  DetailWindow::Open(std::move(other.unit), ForWindow<DetailWindow>(std::move(other.shift)), DetailWindow::ShiftHint::UseRaw,
                     nullptr, other.isOrigin, withBg, false, false, false, pattern, std::move(other.headerCustomId),
                     std::move(other.helpId), std::move(other.background));
}

void UnitDetailOpener::OpenOtherBomDetail(std::shared_ptr<PlayerData> bom, std::optional<int> headerCustomId,
                                          std::optional<std::string> helpId) {
  if (bom == nullptr) {
    engine::Debug::LogError("unit detail: no support-unit data to show");
    return;
  }
  HomeWindowPageBomDetail::Open(std::move(bom), nullptr, false, false, std::move(headerCustomId), std::move(helpId));
}

void UnitDetailOpener::OpenUniqueWeaponCreate(int uniqueWeaponId, const std::string& materialId, int unitInvId,
                                              std::function<void()> created) {
  // The same creation popup the unit detail window opens.
  if (auto screens = ServiceLocator::Find<IUnitGrowthScreens>()) {
    screens->OpenUniqueWeaponPopup(uniqueWeaponId, materialId, unitInvId, std::move(created));
  }
}

void UnitDetailOpener::OpenUniqueWeaponReinforce(int uniqueWeaponId, std::function<void()> reinforced) {
  UniqueWeaponReinforcePopup::Open(uniqueWeaponId, std::move(reinforced));
}

void UnitDetailOpener::OpenSubSkillCombine(std::shared_ptr<cIconKeysDataSubSkillRecipe> recipe) {
  if (recipe == nullptr) return;
  // The recipe is captured by shared pointer, which keeps it alive until the popup has loaded.
  WindowPageManager::CreateWindowAsync<SubSkillCombinePopup>(
      SubSkillCombinePopup::kPrefabPath,
      [recipe](engine::Ref<SubSkillCombinePopup> popup) {
        if (popup == nullptr) return;
        // The popup is filled before it is handed to the page manager, so it is not opened without
        // its recipe.
        popup->Setup(recipe);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText);
}
