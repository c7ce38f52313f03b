/*
 * Turns a status buff's row into a mark on the holder: an ordinary row sets the status, an invalid
 * one blocks it. Targets that are not characters are left alone.
 */
#include "battle/units/buffs/BuffCharacterStatus.h"

#include "battle/units/buffs/BuffData.h"
#include "battle/units/characters/Character.h"
#include "engine/core/TypeCast.h"

CharacterStatus::Type BuffCharacterStatus::StatusType() const {
  if (m_buffData == nullptr || m_buffData->IsInvalid) return CharacterStatus::Type::None;
  return m_buffData->CharacterStatusType;
}

void BuffCharacterStatus::BuffAction(BattleObject* target, BuffParamData& param) {
  (void)param;
  // Per holder per pass: the cast is looked up by the holder's type.
  auto* character = engine::CastByType<Character>(target);
  if (character == nullptr || m_buffData == nullptr) return;
  if (m_buffData->IsInvalid) {
    // Immunity is granted even while the character acts invincible; that state only holds off new
    // statuses.
    character->Status.SetInvalid(m_buffData->CharacterStatusType);
  } else if (!character->IsActingInvincible) {
    character->Status.SetValid(m_buffData->CharacterStatusType);
  }
}
