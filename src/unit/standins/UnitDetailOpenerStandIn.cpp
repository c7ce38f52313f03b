/*
 * Answers each request for a unit window with one log line naming the window and, where there is
 * one, the id asked for. The openers run none of the callbacks they are given, so a caller must
 * not wait for one.
 */
#include "unit/standins/UnitDetailOpenerStandIn.h"

#include "engine/core/Debug.h"

// The text is set inside a fixed sentence: OpenUnitDetail for unit 7 logs "unit box: the unit
// detail window (unit 7) is not built yet".
void UnitDetailOpenerStandIn::Tell(const std::string& what) {
  engine::Debug::Log("unit box: the " + what + " is not built yet");
}

void UnitDetailOpenerStandIn::OpenUnitDetail(int invId, ShiftFunction, std::optional<FollowUp>) {
  Tell("unit detail window (unit " + std::to_string(invId) + ")");
}

void UnitDetailOpenerStandIn::OpenBomDetail(int invId, ShiftFunction) {
  Tell("support-unit detail window (support unit " + std::to_string(invId) + ")");
}

void UnitDetailOpenerStandIn::OpenUniqueWeaponCreate(int uniqueWeaponId, const std::string&, int, std::function<void()>) {
  Tell("unique-weapon create popup (weapon " + std::to_string(uniqueWeaponId) + ")");
}

void UnitDetailOpenerStandIn::OpenUniqueWeaponReinforce(int uniqueWeaponId, std::function<void()>) {
  Tell("unique-weapon reinforce popup (weapon " + std::to_string(uniqueWeaponId) + ")");
}

void UnitDetailOpenerStandIn::OpenSubSkillCombine(std::shared_ptr<cIconKeysDataSubSkillRecipe>) {
  Tell("sub-skill combine popup");
}
