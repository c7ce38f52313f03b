/*
 * Turns a damage-field row into a live field: it works out the base hit, creates the field, places
 * it and hands it to the manager.
 */
#include "battle/units/standins/DamageFieldTalentStandIn.h"

#include <cstdint>
#include <string>

#include "account/units/GameDataFactory.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Debug.h"

void DamageFieldTalentStandIn::Execute(int damageFieldId, BattleObject* owner, BattleObject* guest,
                                       std::optional<engine::Vector3> position, bool outlivesOwner) {
  const auto table = GameDataFactory::Instance()->DamageFieldTable;
  const cDamageFieldData* row = table != nullptr ? table->GetData(damageFieldId) : nullptr;
  if (row == nullptr || owner == nullptr) {
    // Only a missing row is logged; a missing owner ends the call silently.
    if (row == nullptr) engine::Debug::LogError("damage field row not found: " + std::to_string(damageFieldId));
    return;
  }
  DamageCalculater hit(owner, guest, nullptr, true);
  // Fixed damage wins when positive. Otherwise power 250 at rate 33 gives 82, as the division
  // drops the fraction; the 64-bit product avoids int overflow before dividing.
  hit.SetPower(row->damageFixed > 0 ? row->damageFixed
                                    : static_cast<int>(static_cast<int64_t>(owner->Power()) * row->damageRate / 100));
  engine::Ref<DamageField> field =
      DamageFieldResourceLoader::CreateDamageField(*row, hit, owner->ObjectType(), outlivesOwner);
  engine::Vector3 place = owner->GetPosition();
  // A guest takes precedence even when a position is given.
  if (guest != nullptr) {
    place = guest->GetPosition();
  } else if (position.has_value()) {
    place = *position;
  }
  // The field is placed before the manager receives it.
  field->AfterSetup(place);
  DamageFieldManager::Instance()->AddDamageField(field);
}
