#include "unit/detail/standins/UnitGrowthScreensStandIn.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

void Note(const std::string& what) { engine::Debug::Log("unit growth screens stand-in: " + what + " (not built yet)"); }

}  // namespace

void UnitGrowthScreensStandIn::OpenAttachAbility(int iconId, int slot, std::optional<cAbilityData>,
                                                 std::shared_ptr<DeckData>, std::function<void(int)>) {
  Note("sub-skill attach dialog of unit " + std::to_string(iconId) + " on slot " + std::to_string(slot));
}
void UnitGrowthScreensStandIn::OpenUniqueWeaponPopup(int weaponId, const std::string&, int, std::function<void()>) {
  Note("unique-weapon creation popup of weapon " + std::to_string(weaponId));
}
void UnitGrowthScreensStandIn::OpenDressUp(int cardId, const std::string&, int, int, std::function<void()>) {
  Note("dress-up menu of card " + std::to_string(cardId));
}
