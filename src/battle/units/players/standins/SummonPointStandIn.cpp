/*
 * Places a unit on a deploy point and counts its keep-outs. Occupancy goes by IsSummoned, so a
 * lost unit frees the point without being cleared.
 */
#include "battle/units/players/standins/SummonPointStandIn.h"

#include "battle/units/players/Player.h"

bool SummonPoint::IsSummoned() const { return m_character != nullptr && !m_character->IsLost(); }

bool SummonPoint::SummonPlayer(const engine::Ref<Player>& unit, const std::shared_ptr<SummonPoint>& self) {
  if (unit == nullptr || IsSummoned()) return false;
  m_character = unit;
  unit->SetSummonPoint(self);
  unit->SetPosition(GetPosition(), true);
  return true;
}

bool SummonPoint::CanEnchant(const TokenData&) const { return IsSummoned() && !m_character->IsEnchantBan(); }

void SummonPoint::ToKeepOut() {
  // Counts on an empty point too, which makes CanSummon refuse units.
  ++m_keepOutCount;
  if (m_keepOutCount != 1) return;
  if (IsSummoned() && !m_character->IsMoving()) m_character->EvacuateFromKeepOut();
}
