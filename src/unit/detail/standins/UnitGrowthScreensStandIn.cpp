#include "unit/detail/standins/UnitGrowthScreensStandIn.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

void Note(const std::string& what) { engine::Debug::Log("unit growth screens stand-in: " + what + " (not built yet)"); }

}  // namespace

void UnitGrowthScreensStandIn::DrawStandingPicture(HomeWindowPageUnitDetailRework&, const std::shared_ptr<PlayerData>&,
                                                   bool, int) {}
void UnitGrowthScreensStandIn::DestroyStandingPicture(HomeWindowPageUnitDetailRework&) {}

void UnitGrowthScreensStandIn::OpenEquip(int iconId, int, int slot, EquipHooks, Created) {
  Note("equipment dialog of unit " + std::to_string(iconId) + " on slot " + std::to_string(slot));
}
void UnitGrowthScreensStandIn::SetupEquip(engine::Ref<WindowCreatePage>, int, int, int) {}
void UnitGrowthScreensStandIn::OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData>,
                                                 std::shared_ptr<DeckData>, std::function<void(int)>) {
  Note("sub-skill attach dialog of unit " + std::to_string(iconId) + " on slot " + std::to_string(slot));
}
void UnitGrowthScreensStandIn::OpenUniqueWeaponView(std::shared_ptr<PlayerData>, eUniqueWeaponViewType viewType, int invId,
                                                    UniqueWeaponHooks) {
  Note("unique-weapon view " + std::to_string(static_cast<int>(viewType)) + " of unit " + std::to_string(invId));
}
void UnitGrowthScreensStandIn::UpdateUniqueWeaponView(engine::Ref<WindowCreatePage>, std::shared_ptr<PlayerData>) {}
void UnitGrowthScreensStandIn::OpenUniqueWeaponPopup(int weaponId, const std::string&, int, std::function<void()>) {
  Note("unique-weapon popup of weapon " + std::to_string(weaponId));
}
void UnitGrowthScreensStandIn::OpenDressUp(int cardId, const std::string&, int, int, std::function<void()>) {
  Note("dress-up menu of card " + std::to_string(cardId));
}
