#include "unit/detail/standins/UnitGrowthScreensStandIn.h"

#include <string>

#include "engine/core/Debug.h"

namespace {

void Note(const std::string& what) { engine::Debug::Log("unit growth screens stand-in: " + what + " (not built yet)"); }

}  // namespace

void UnitGrowthScreensStandIn::SetupSkillView(HomeWindowPageUnitDetailRework&, SkillViewHooks) {}
void UnitGrowthScreensStandIn::ShowSkills(HomeWindowPageUnitDetailRework&, const std::shared_ptr<PlayerData>&) {}
void UnitGrowthScreensStandIn::RestrictUnitCustomSetting(HomeWindowPageUnitDetailRework&, bool) {}
void UnitGrowthScreensStandIn::ShowStatus(HomeWindowPageUnitDetailRework&, const std::shared_ptr<PlayerData>&) {}
void UnitGrowthScreensStandIn::DrawStandingPicture(HomeWindowPageUnitDetailRework&, const std::shared_ptr<PlayerData>&,
                                                   bool, int) {}
void UnitGrowthScreensStandIn::DestroyStandingPicture(HomeWindowPageUnitDetailRework&) {}

void UnitGrowthScreensStandIn::OpenLevelUp(int iconId, std::shared_ptr<PlayerData>, std::shared_ptr<DeckData>, int,
                                           LevelUpHooks, Created) {
  Note("level-up popup of unit " + std::to_string(iconId));
}
void UnitGrowthScreensStandIn::SetupLevelUp(engine::Ref<WindowCreatePage>, int, std::shared_ptr<PlayerData>,
                                            std::shared_ptr<DeckData>, int) {}
void UnitGrowthScreensStandIn::OpenEquip(int iconId, int, int slot, EquipHooks, Created) {
  Note("equipment dialog of unit " + std::to_string(iconId) + " on slot " + std::to_string(slot));
}
void UnitGrowthScreensStandIn::SetupEquip(engine::Ref<WindowCreatePage>, int, int, int) {}
void UnitGrowthScreensStandIn::OpenAwake(int invId, int, int, std::vector<AwakeAbilityData>, AwakeHooks, Created) {
  Note("awakening dialog of unit " + std::to_string(invId));
}
void UnitGrowthScreensStandIn::SetupAwake(engine::Ref<WindowCreatePage>, int, int, int, std::vector<AwakeAbilityData>) {}
void UnitGrowthScreensStandIn::SetupExSkill(engine::Ref<WindowCreatePage>, std::shared_ptr<PlayerData>) {}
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
void UnitGrowthScreensStandIn::OpenLvBuffBonus(std::shared_ptr<PlayerData>, int) { Note("level-buff bonus popup"); }
void UnitGrowthScreensStandIn::OpenDressUp(int cardId, const std::string&, int, int, std::function<void()>) {
  Note("dress-up menu of card " + std::to_string(cardId));
}
