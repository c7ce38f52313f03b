/*
 * Resolves message keys, and buff kinds through a fixed map, to rows of the cached message table.
 * Each lookup fetches the table anew and returns a row that shares ownership of it, so a text
 * already handed out survives a reload. When there is no table or no row, GetMessage falls back to
 * a shared empty row and callers need no null check. The only state that changes between lookups
 * is the record of missing keys, which keeps the error log short.
 */
#include "masterdata/messages/cMessageExpand.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

std::shared_ptr<const cMessageDataTable> MessageTable() {
  // The manager may not exist yet or may be gone already; callers see that the same way as a table
  // that is not cached.
  auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  return manager->LoadFromCache<cMessageDataTable>(pav::database::DataBaseManager::FILE_NAME_MESSAGE_DATA);
}

// One empty row for the process, lent without an owner: it never changes and is never freed.
std::shared_ptr<const cMessageData> EmptyRow() {
  static const auto* row = new cMessageData();
  // The aliasing constructor with an empty owner gives a pointer that is not null but counts no
  // references. A MessageData built on it therefore reports HasRow() as true and IsEnable() as
  // false.
  return std::shared_ptr<const cMessageData>(std::shared_ptr<const cMessageData>(), row);
}

// The keys a table was found without, each told once per loaded table: a floating text asks for
// its key every time it shows, and the error says nothing new the second time.
struct MissingKeys {
  // Weak, so that remembering the missing keys does not keep a replaced table in memory.
  std::weak_ptr<const cMessageDataTable> table;
  std::vector<eMessage> logged;
};

// Returns true the first time a key is missing from this table and records it, so a call is also a
// change of state: asking twice gives true, then false.
bool FirstMissing(const std::shared_ptr<const cMessageDataTable>& table, eMessage key) {
  MissingKeys& missing = engine::ResettableStatic<MissingKeys>();
  // Two pointers have the same owner when neither orders before the other. Comparing owners rather
  // than addresses matters because a new table could be allocated where a freed one stood; the
  // weak pointer keeps the old control block, so the two still differ. On the first call the weak
  // pointer is empty, which also counts as a different table.
  if (missing.table.owner_before(table) || table.owner_before(missing.table)) {
    missing.table = table;
    missing.logged.clear();
  }
  if (std::find(missing.logged.begin(), missing.logged.end(), key) != missing.logged.end()) return false;
  missing.logged.push_back(key);
  return true;
}

}  // namespace

// Unlike GetMessage, this returns null when nothing is found and logs no error, so it suits a
// caller that only wants to know whether a row exists.
std::shared_ptr<const cMessageData> cMessageExpand::GetBaseMessageData(eMessage key) {
  auto table = MessageTable();
  if (table == nullptr) return nullptr;
  const cMessageData* row = table->GetData(key);
  if (row == nullptr) return nullptr;
  // Points at the row but shares ownership of the whole table. A plain pointer to the row would
  // dangle once the table was replaced and freed.
  return std::shared_ptr<const cMessageData>(table, row);
}

MessageData cMessageExpand::GetMessage(eMessage key, Args args) {
  auto table = MessageTable();
  // A missing table is not logged, since lookups may come before the tables are loaded.
  if (table == nullptr) return MessageData(EmptyRow(), std::move(args));
  const cMessageData* row = table->GetData(key);
  if (row == nullptr) {
    if (FirstMissing(table, key)) engine::Debug::LogError("no message for key " + MessageKeyName(key));
    return MessageData(EmptyRow(), std::move(args));
  }
  return MessageData(std::shared_ptr<const cMessageData>(table, row), std::move(args));
}

// Goes from buff kind to key to row. An unmapped kind stops at the first step without a log entry,
// while a mapped kind whose row is absent is logged by GetMessage.
MessageData cMessageExpand::GetBuffMessage(eBuffType type, Args args) {
  const auto& map = BuffMessageCache();
  const auto it = map.find(type);
  if (it == map.end()) return MessageData(EmptyRow(), std::move(args));
  return GetMessage(it->second, std::move(args));
}

// Built on the first call and lent by reference from then on. A kind left out of the list shows
// the empty message, so a new buff with a floating text needs an entry here as well as a row in
// the table.
const std::unordered_map<eBuffType, eMessage>& cMessageExpand::BuffMessageCache() {
  // Fixed for the process: it never changes, so it needs no reset.
  static const auto* map = new std::unordered_map<eBuffType, eMessage>{
      {eBuffType::LifeRatePlus, eMessage::FLY_TEXT_BUFF_HP_RATE},
      {eBuffType::LifeActualPlus, eMessage::FLY_TEXT_BUFF_HP_ACTUAL},
      {eBuffType::PowerRatePlus, eMessage::FLY_TEXT_BUFF_ATK_RATE},
      {eBuffType::PowerActualPlus, eMessage::FLY_TEXT_BUFF_ATK_ACTUAL},
      {eBuffType::DefenseRatePlus, eMessage::FLY_TEXT_BUFF_DEF_RATE},
      {eBuffType::DefenseActualPlus, eMessage::FLY_TEXT_BUFF_DEF_ACTUAL},
      {eBuffType::MagicResistRatePlus, eMessage::FLY_TEXT_BUFF_MAGDEF_RATE},
      {eBuffType::MagicResistActualPlus, eMessage::FLY_TEXT_BUFF_MAGDEF_ACTUAL},
      {eBuffType::MoveSpeedRatePlus, eMessage::FLY_TEXT_BUFF_MOVSPD_RATE},
      {eBuffType::MoveSpeedActualPlus, eMessage::FLY_TEXT_BUFF_MOVSPD_ACTUAL},
      {eBuffType::AttackSpeedRatePlus, eMessage::FLY_TEXT_BUFF_ATKSPD_RATE},
      {eBuffType::AttackSpeedActualPlus, eMessage::FLY_TEXT_BUFF_ATKSPD_ACTUAL},
      {eBuffType::AttackIntervalRateMinus, eMessage::FLY_TEXT_BUFF_ATKINT_RATE},
      {eBuffType::AttackIntervalActualMinus, eMessage::FLY_TEXT_BUFF_ATKINT_ACTUAL},
      {eBuffType::AttackRangeRatePlus, eMessage::FLY_TEXT_BUFF_ATKRNG_RATE},
      {eBuffType::AttackRangeActualPlus, eMessage::FLY_TEXT_BUFF_ATKRNG_ACTUAL},
      {eBuffType::AttackCountActualPlus, eMessage::FLY_TEXT_BUFF_ATKCNT_ACTUAL},
      {eBuffType::TargetCountActualPlus, eMessage::FLY_TEXT_BUFF_TARGET},
      {eBuffType::StunResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_STUN},
      {eBuffType::PetrifactionResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_PETRI},
      {eBuffType::PoisonResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_POISON},
      {eBuffType::BlowOffResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_BLOWOFF},
      {eBuffType::KnockBackResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_KNOCKBACK},
      {eBuffType::StunTerminalResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_STUN_TIME},
      {eBuffType::PetrifactionTerminalResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_PETRI_TIME},
      {eBuffType::PoisonDamageResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_POISON_DMG},
      {eBuffType::BurnResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_BURN},
      {eBuffType::ScratchResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_SCRATCH},
      {eBuffType::FrozenResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_FROZEN},
      {eBuffType::DarknessResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_DARKNESS},
      {eBuffType::BaseStatusResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_BASE_PARAM},
      {eBuffType::MoveSpeedResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_MOVSPD},
      {eBuffType::AttackSpeedResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_ATKSPD},
      {eBuffType::AttackIntervalResistanceActualPlus, eMessage::FLY_TEXT_BUFF_RES_ATKINT},
      {eBuffType::StunInvalid, eMessage::FLY_TEXT_BUFF_INVALID_STUN},
      {eBuffType::PetrifactionInvalid, eMessage::FLY_TEXT_BUFF_INVALID_PETRI},
      {eBuffType::SpiderNetInvalid, eMessage::FLY_TEXT_BUFF_INVALID_SPIDER},
      {eBuffType::PoisonInvalid, eMessage::FLY_TEXT_BUFF_INVALID_POISON},
      {eBuffType::BlowOffInvalid, eMessage::FLY_TEXT_BUFF_INVALID_BLOWOFF},
      {eBuffType::KnockBackInvalid, eMessage::FLY_TEXT_BUFF_INVALID_KNOCKBACK},
      {eBuffType::TentacleInvalid, eMessage::FLY_TEXT_BUFF_INVALID_TENTACLE},
      {eBuffType::BurnInvalid, eMessage::FLY_TEXT_BUFF_INVALID_BURN},
      {eBuffType::ScratchInvalid, eMessage::FLY_TEXT_BUFF_INVALID_SCRATCH},
      {eBuffType::FrozenInvalid, eMessage::FLY_TEXT_BUFF_INVALID_FROZEN},
      {eBuffType::DarknessInvalid, eMessage::FLY_TEXT_BUFF_INVALID_DARKNESS},
  };
  return *map;
}
