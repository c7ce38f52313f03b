/*
 * Makes the talent layer's buffs and notes each by address, so that Find can lead from a plain
 * BuffBase pointer back to the full record. Both creation functions go through Register, which
 * holds weak pointers and so keeps no buff alive. The remaining code sorts buff type numbers and
 * keeps the manager's list of areas.
 */
#include "battle/talents/standins/BuffModelStandIn.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "battle/units/characters/Character.h"
#include "engine/core/StaticReset.h"

namespace {

// The buffs this layer made, by address, so that a buff read back from an object's list can be
// known again. Expired entries are swept as new buffs are made.
using Registry = std::unordered_map<const BuffBase*, std::weak_ptr<TalentBuffStandIn>>;
Registry& Made() { return engine::ResettableStatic<Registry>(); }

std::shared_ptr<TalentBuffStandIn> Register(std::shared_ptr<TalentBuffStandIn> buff) {
  Registry& made = Made();
  // Up to 256 entries the scan is skipped. Only expired entries go, so the map can grow past that
  // number while its buffs live.
  if (made.size() > 256) std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
  made[buff.get()] = buff;
  return buff;
}

}  // namespace

namespace cBuffTypeExpand {

bool IsFixedBuffType(eBuffType type) {
  switch (static_cast<int>(type)) {
    case 5: case 10: case 15: case 20: case 25: case 30: case 35: case 40: case 43: case 46: case 49: case 52:
    case 55: case 58: case 67: case 68: case 69: case 70: case 73: case 74: case 75: case 458: case 459: case 461:
      return true;
    default:
      return false;
  }
}

CharacterStatus::Type StatusTypeOf(eBuffType type) {
  const int value = static_cast<int>(type);
  if (value < 501 || value > 525 || type == eBuffType::BlowOff) return CharacterStatus::Type::None;
  // The offset from 501 is the bit number: offset 0 gives 1, offset 2 gives 4, and offset 24, the
  // highest let through, gives 16777216.
  return static_cast<CharacterStatus::Type>(uint32_t{1} << static_cast<uint32_t>(value - 501));
}

std::shared_ptr<TalentBuffStandIn> CreateBuff(eBuffType type, const BuffParamData::Params* params, int terminal,
                                              BattleObject* owner, CharacterStatus::Type statusType) {
  auto buff = std::make_shared<TalentBuffStandIn>();
  buff->BuffType = type;
  buff->EndTime = terminal;
  buff->RemainTime = terminal;
  if (static_cast<int>(type) < 501) {
    buff->BuffKind = TalentBuffStandIn::Kind::Param;
    if (params != nullptr) buff->Params = *params;
    // Read from the buff's own copy, so the default counts when no parameters came in.
    buff->BuffValue = buff->Params.Param;
    buff->StatusType = statusType;
    // The cast gives null for a null owner or one that is not a Character, and Owner then stays
    // empty.
    if (dynamic_cast<Character*>(owner) != nullptr) buff->Owner = owner;
  } else {
    buff->BuffKind = TalentBuffStandIn::Kind::CharacterStatus;
    buff->StatusType = StatusTypeOf(type);
  }
  return Register(std::move(buff));
}

std::shared_ptr<TalentBuffStandIn> CreateKind(TalentBuffStandIn::Kind kind, int terminal) {
  auto buff = std::make_shared<TalentBuffStandIn>();
  buff->BuffKind = kind;
  buff->EndTime = terminal;
  buff->RemainTime = terminal;
  return Register(std::move(buff));
}

std::shared_ptr<TalentBuffStandIn> Find(const std::shared_ptr<BuffBase>& buff) {
  if (buff == nullptr) return nullptr;
  const Registry& made = Made();
  const auto it = made.find(buff.get());
  if (it == made.end()) return nullptr;
  std::shared_ptr<TalentBuffStandIn> found = it->second.lock();
  // An expired entry locks to null and so counts as not found.
  return found.get() == buff.get() ? found : nullptr;
}

}  // namespace cBuffTypeExpand

void BuffManager::AddAreaBuff(std::shared_ptr<BuffArea> area) {
  if (area != nullptr) m_areaBuffList.push_back(std::move(area));
}

void BuffManager::RemoveAreaBuff(const std::shared_ptr<BuffArea>& area) {
  // Compares pointers, not contents, and finds the first match: an area added twice stays in the
  // list once.
  const auto it = std::find(m_areaBuffList.begin(), m_areaBuffList.end(), area);
  if (it != m_areaBuffList.end()) m_areaBuffList.erase(it);
}
