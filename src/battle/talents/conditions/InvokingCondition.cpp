/*
 * Decides whether a talent's list of condition rows holds for a battle object or for bare
 * character data. Rows are copied into m_data, and after each change Summarise rebuilds one
 * RowFacts entry per row plus a few looked-up numbers, so that Check can run without parsing.
 * Check walks both lists by the same index, joins plain rows with "and" and grouped rows with
 * "or", and hands each row to CheckCondition. Some rows also depend on shared state: the next hit
 * type, which has to be set before the check, and the exclusive ids claimed by lists that passed
 * earlier.
 */
#include "battle/talents/conditions/InvokingCondition.h"

#include <cstdint>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/CharacterStatistics.h"
#include "battle/core/system/BattleQuestState.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/weather/WeatherManager.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/units/characters/Character.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/StateWorld.h"
#include "masterdata/quest/QuestData.h"

namespace {

// State shared by all condition lists rather than held by one; Clear resets both members together.
struct SharedState {
  InvokingCondition::TempCondition sTempCondition;
  std::unordered_map<int, InvokingCondition::Exclusive> sExclusiveDictionary;
};
SharedState& Shared() { return WorldStatic<SharedState>(); }

bool HasBit(eBattleObjectType type, eBattleObjectType bit) { return HasFlag(type, bit); }

// The quest record of the running battle, or none.
const QuestData* BattleQuest() { return BattleQuestState::Instance()->Quest(); }

}  // namespace

// Null rows give no condition at all, while an empty vector gives a list without rows, which Check
// lets pass because 0 of 0 needed rows passed.
std::shared_ptr<InvokingCondition> InvokingCondition::Create(const std::vector<cAbilityTrigger>* rows) {
  if (rows == nullptr) return nullptr;
  // One a talent, made with each spawn's abilities and dropped with them: the block is kept.
  auto condition = engine::MakeSpareShared<InvokingCondition>();
  for (const cAbilityTrigger& row : *rows) condition->Add(&row);
  return condition;
}

void InvokingCondition::Add(const cAbilityTrigger* row) {
  if (row == nullptr) return;
  // A copy with its own parsed options, made anew on first use.
  cAbilityTrigger copy;
  copy.type = row->type;
  copy.num = row->num;
  copy.option = row->option;
  copy.target = row->target;
  copy.targetNum = row->targetNum;
  m_data.push_back(std::move(copy));
  // Must follow the push: Check reads m_facts at each index of m_data, so the two lists have to
  // stay the same length and order.
  Summarise();
  NoteChangeToPlans();
}

void InvokingCondition::AddRange(const InvokingCondition* other) {
  if (other == nullptr) return;
  // Add pushes into m_data, which may reallocate it, so looping over the list itself would leave
  // the loop with dangling references.
  const std::vector<cAbilityTrigger> rows = other->m_data;  // other may be this list
  for (const cAbilityTrigger& row : rows) Add(&row);
}

// Appends a row with a single number and no option text set. The default target makes Check test
// it on the subject it was given.
void InvokingCondition::AddCondition(eTalentCondType type, int value) {
  cAbilityTrigger row;
  row.type = static_cast<int>(type);
  row.num = {value};
  row.target = Target::Default;
  m_data.push_back(std::move(row));
  Summarise();
  NoteChangeToPlans();
}

void InvokingCondition::SetIsIgnoreAbility(bool isIgnore) {
  // The flag is read directly by Check and is not part of the summary, so no Summarise is needed.
  m_isIgnoreAbility = isIgnore;
  NoteChangeToPlans();
}

// The revision counts each change of a list; Talent is told only when this list is part of an
// offer plan.
void InvokingCondition::NoteChangeToPlans() const {
  ++s_revision;
  if (m_inOfferPlan) Talent::NoteTimingChange();
}

// Rebuilds everything derived from m_data from scratch. The numbers taken through GetNum are -1
// when the list has no such row.
void InvokingCondition::Summarise() {
  m_summary.giveIndex = GetNum(eTalentCondType::GiveTalent);
  m_summary.owner = GetNum(eTalentCondType::IsOwner);
  m_summary.indomitable = GetNum(eTalentCondType::IsIndomitable);
  m_summary.limit = GetNum(eTalentCondType::Limit);
  m_summary.totalLimit = GetNum(eTalentCondType::TotalLimit);
  m_summary.hasExclusive = false;
  m_facts.clear();
  for (const cAbilityTrigger& row : m_data) {
    // An exclusive row needs two numbers, the id and the group; with fewer it claims nothing and
    // fails in CheckCondition.
    if (static_cast<eTalentCondType>(row.type) == eTalentCondType::Exclusive && row.num.size() >= 2)
      m_summary.hasExclusive = true;
    const cAbilityTrigger::ParsedOptions& options = row.GetParsedOptions();
    RowFacts facts;
    facts.type = static_cast<eTalentCondType>(row.type);
    facts.isDefaultTarget = row.target == Target::Default;
    facts.isOr = options.isOr;
    // Each "or" group gets one bit of a 32-bit mask, so group value 3 gives 1 << 3 = 8. The modulo
    // keeps the shift inside the mask, and groups count as separate only if their values differ
    // modulo 32. Zero marks a plain row.
    facts.orBit = options.isOr ? uint32_t{1} << (static_cast<uint32_t>(options.orValue) % 32u) : 0;
    // A yes/no row without numbers, or with a first number other than 0, asks for true; a first
    // number of 0 asks for false.
    facts.expected = row.num.empty() || row.num.front() != 0;
    facts.isInversion = options.isInversion;
    m_facts.push_back(facts);
  }
}

// A null object clears the owner object but leaves the owner data set earlier in place.
void InvokingCondition::SetOwnerData(BattleObject* ownerObject) {
  m_ownerObject = ownerObject;
  if (ownerObject != nullptr) m_ownerCharacterData = ownerObject->Data;
}

// With data alone, the friend and enemy kinds can still be answered, while the kinds that need the
// owner object fail: IsOwner, IsAttributeSameAsOwner, IsOwnerEnchantTarget and IsOwnerToken.
void InvokingCondition::SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData) {
  m_ownerObject = nullptr;
  m_ownerCharacterData = std::move(ownerCharacterData);
}

BattleObject* InvokingCondition::OwnerObject() const { return m_ownerObject.get(); }
const CharacterDataBase* InvokingCondition::OwnerData() const { return m_ownerCharacterData.get(); }

bool InvokingCondition::Check(BattleObject* battleObj) {
  return Check(battleObj, battleObj != nullptr ? battleObj->Data.get() : nullptr);
}

// Counts what must pass and what did: each plain row counts once and each "or" group counts once,
// however many rows it has. For a plain row A and a group of B and C, need is 2; if A passes, B
// fails and C passes, passed is 2 and the list holds. A list that holds may also claim exclusive
// ids, so the call can change shared state.
bool InvokingCondition::Check(BattleObject* battleObj, const CharacterDataBase* characterData) {
  // An indomitable object answers no condition but those that ignore abilities or ask for it.
  if (battleObj != nullptr && !m_isIgnoreAbility && battleObj->IsIndomitable && !HasIndomitableCondition()) {
    return false;
  }
  const Subject subject{battleObj, characterData};
  int need = 0;
  int passed = 0;
  uint32_t seenGroups = 0;
  uint32_t passedGroups = 0;
  for (std::size_t i = 0; i < m_data.size(); ++i) {
    const RowFacts& facts = m_facts[i];
    // The unit on a deploy point needs the deploy layer, which is not part of the battle yet: no subject.
    const Subject rowSubject = facts.isDefaultTarget ? subject : Subject{};
    const uint32_t bit = facts.orBit;
    if (facts.isOr) {
      // The group has already passed, so its remaining rows are not evaluated and cannot count
      // twice.
      if ((passedGroups & bit) != 0) continue;
      // Only the first row met of a group raises need; later ones are further tries at the same
      // requirement.
      if ((seenGroups & bit) == 0) ++need;
      seenGroups |= bit;
    } else {
      ++need;
    }
    if (CheckCondition(m_data[i], facts, rowSubject)) {
      ++passed;
      passedGroups |= bit;
    } else if (!facts.isOr) {
      // A failed plain row has raised need without raising passed, and no later row can make that
      // up. A failed group row goes on, since another row of its group may still pass.
      break;
    }
  }
  const bool holds = passed == need;
  if (holds && !m_isTempMode && m_summary.hasExclusive) {
    // A passing list claims its exclusive ids; a preview changes no battle state.
    for (const cAbilityTrigger& row : m_data) {
      if (static_cast<eTalentCondType>(row.type) != eTalentCondType::Exclusive || row.num.size() < 2) continue;
      // The first claim of an id stays: with id 5 held by group 2, a later passing row {5, 3}
      // leaves group 2 in place.
      Shared().sExclusiveDictionary.try_emplace(row.num[0], Exclusive{row.num[1]});
    }
  }
  return holds;
}

// Returns the first number of the first row of this kind that has numbers; rows without numbers
// are passed over. -1 stands for "no such row".
int InvokingCondition::GetNum(eTalentCondType type) const {
  for (const cAbilityTrigger& row : m_data) {
    if (static_cast<eTalentCondType>(row.type) == type && !row.num.empty()) return row.num.front();
  }
  return -1;
}

int InvokingCondition::GetTouchAreaMagni() const {
  const int magni = GetNum(eTalentCondType::TouchArea);
  // Without a touch area row GetNum gives -1, which becomes the neutral 100.
  return magni < 0 ? 100 : magni;
}

bool InvokingCondition::HasClassActionCondition() const {
  for (const cAbilityTrigger& row : m_data) {
    if (static_cast<eTalentCondType>(row.type) == eTalentCondType::ClassActionTalent && !row.num.empty()) return true;
  }
  return GetNum(eTalentCondType::IsClassActionActivated) == 1;
}

// True means that a limit is used up. With a limit of 3, an ActivateCount of 2 gives false and 3
// gives true. Values below 1, including the -1 for a missing row, set no limit.
bool InvokingCondition::CheckLimit(const TalentData& talentData) const {
  const int limit = m_summary.limit;
  if (limit >= 1 && talentData.ActivateCount >= limit) return true;
  const int totalLimit = m_summary.totalLimit;
  return totalLimit >= 1 && talentData.TotalActivateCount() >= totalLimit;
}

// Drops the exclusive claims and puts the next hit type back to its default.
void InvokingCondition::Clear() { Shared() = SharedState{}; }

// The value stays for every later check until it is set again or cleared.
void InvokingCondition::SetTempConditionNextHitType(eDamageCalcType hitType) {
  Shared().sTempCondition.nextHitType = hitType;
}

eDamageCalcType InvokingCondition::TempConditionNextHitType() { return Shared().sTempCondition.nextHitType; }

bool InvokingCondition::IsExclusiveRegistered(int exclusiveId) {
  return Shared().sExclusiveDictionary.count(exclusiveId) != 0;
}

// Answers one row. A missing object, data or owner returns false before flag is reached, so an
// inverted row does not pass merely because its subject is absent. In flag, a row asking for false
// passes when the value is false, and inversion turns that answer round. Kinds that read only the
// quest, the weather or the hit type need no subject and can pass without one.
bool InvokingCondition::CheckCondition(const cAbilityTrigger& row, const RowFacts& facts, const Subject& subject) const {
  using K = eTalentCondType;
  BattleObject* object = subject.object;
  const CharacterDataBase* data = subject.data;
  // As row.CheckBoolean, from the kept facts.
  const auto flag = [&facts](bool value) { return (value == facts.expected) != facts.isInversion; };
  const auto number = [&row](int value) { return row.CheckNumbers(value); };
  const auto hitType = [&](eDamageCalcType type) { return flag(Shared().sTempCondition.nextHitType == type); };
  const auto objectType = [&](eBattleObjectType bit) {
    return object != nullptr && flag(HasBit(object->ObjectType(), bit));
  };
  const auto status = [&](CharacterStatus::Type bit) {
    // Casting a null object gives null, so a missing object and an object that is not a Character
    // fail alike.
    const auto* character = dynamic_cast<const Character*>(object);
    return character != nullptr && flag(character->Status.IsValid(bit));
  };
  switch (facts.type) {
    case K::IsBlock: return object != nullptr && flag(object->IsBlocking());
    case K::IsMoving: return object != nullptr && flag(object->IsMoving());
    case K::IsSummonNear: return data != nullptr && flag(data->SummonType() == eSummonPointType::Near);
    case K::IsSummonFar: return data != nullptr && flag(data->SummonType() == eSummonPointType::Far);
    case K::IsSummonAll: return data != nullptr && flag(data->SummonType() == eSummonPointType::All);
    case K::IsFly: return data != nullptr && flag(data->MoveType() == CharacterType::Move::Fly);
    case K::IsGround: return data != nullptr && flag(data->MoveType() == CharacterType::Move::Ground);
    case K::IsPhysicalAttack: return hitType(eDamageCalcType::Physical);
    case K::IsMagicAttack: return hitType(eDamageCalcType::Magic);
    case K::IsIgnoreAttack: return hitType(eDamageCalcType::Ignore);
    case K::IsHealAttack: return hitType(eDamageCalcType::Heal);
    case K::IsFriend:
    case K::IsEnemy: {
      const CharacterDataBase* owner = OwnerData();
      if (object == nullptr || owner == nullptr) return false;
      // Stays false when the owner is neither player nor enemy, so such an owner has no friends
      // and sees each object as an enemy. The player bit is tested first and decides if both bits
      // are set.
      bool friendly = false;
      if (HasBit(owner->ObjectType(), eBattleObjectType::Player)) {
        friendly = HasBit(object->ObjectType(), eBattleObjectType::Player);
      } else if (HasBit(owner->ObjectType(), eBattleObjectType::Enemy)) {
        friendly = HasBit(object->ObjectType(), eBattleObjectType::Enemy);
      }
      return flag(facts.type == K::IsFriend ? friendly : !friendly);
    }
    case K::IsToken: return objectType(eBattleObjectType::Token);
    case K::IsPlayerUnit: return objectType(eBattleObjectType::Player);
    case K::IsEnemyUnit: return objectType(eBattleObjectType::Enemy);
    case K::IsBoss: return objectType(eBattleObjectType::Boss);
    case K::IsOwner: {
      BattleObject* owner = OwnerObject();
      return object != nullptr && owner != nullptr && flag(object == owner);
    }
    case K::IsAttributeSameAsOwner: {
      BattleObject* owner = OwnerObject();
      if (object == nullptr || owner == nullptr || object->Data == nullptr || owner->Data == nullptr) return false;
      // Compares the attribute pointers and not their ids, so two units without an attribute count
      // as the same.
      return flag(object->Data->Attribute() == owner->Data->Attribute());
    }
    case K::IsWaitMotion: return object != nullptr && flag(object->CheckNowAnim(CharacterState::Type::Wait));
    case K::IsOwnerEnchantTarget: {
      BattleObject* owner = OwnerObject();
      if (object == nullptr || owner == nullptr) return false;
      const auto& token = object->GetEnchantToken();
      // An object without an enchant token gives false as the value, not as the result, so a row
      // asking for false passes for it.
      return flag(token != nullptr && token->Token.get() == owner);
    }
    case K::IsIndomitable: return object != nullptr && flag(object->IsIndomitable);
    case K::IsStun: return status(CharacterStatus::Type::Stun);
    case K::IsPetrifaction: return status(CharacterStatus::Type::Petrifaction);
    case K::IsPoison: return status(CharacterStatus::Type::Poison);
    case K::IsBurn: return status(CharacterStatus::Type::Burn);
    case K::IsScratch: return status(CharacterStatus::Type::Scratch);
    case K::IsFrozen: return status(CharacterStatus::Type::Frozen);
    case K::IsDarkness: return status(CharacterStatus::Type::Darkness);
    case K::IsOwnerToken: {
      const auto* owner = dynamic_cast<const Character*>(OwnerObject());
      // Looks at the subject's data and not at its object, so a token can be matched from its data
      // alone.
      const auto* token = dynamic_cast<const TokenData*>(data);
      if (owner == nullptr || token == nullptr) return false;
      return flag(owner->IsEqualServantToken(token) || owner->IsEqualSummonToken(token));
    }
    case K::ExtraIndex: {
      const auto* character = dynamic_cast<const Character*>(object);
      // Hands over the whole list of indices, as TraitTag does with its ids, instead of a single
      // value.
      return character != nullptr && row.CheckNumbers(character->GetExtraConditionIndices());
    }
    case K::QuestId: return number(GameSystem::Instance()->QuestID());
    case K::Weather: return number(WeatherManager::Instance()->NowWeatherId());
    case K::QuestCategory: {
      const QuestData* quest = BattleQuest();
      return quest != nullptr && number(static_cast<int>(quest->Category()));
    }
    case K::MapType: {
      const QuestData* quest = BattleQuest();
      return quest != nullptr && number(quest->MapType());
    }
    case K::IsScenarioPlay: {
      const std::shared_ptr<BattleQuestState>& battle = BattleQuestState::Instance();
      return battle->Stands() && flag(battle->PlayScenario());
    }
    case K::IsNotCleared: {
      const std::shared_ptr<BattleQuestState>& battle = BattleQuestState::Instance();
      const QuestData* quest = BattleQuest();
      // Without a standing battle or a quest, or in a replay, the row fails whatever value it asks
      // for.
      if (!battle->Stands() || battle->IsReplay() || quest == nullptr) return false;
      return flag(!quest->IsClear());
    }
    case K::IsAwakingCompleted: {
      // Only player data carries this value, as with the job system id and skill number below;
      // tokens, enemies and missing data fail the cast and the row.
      const auto* player = dynamic_cast<const PlayerData*>(data);
      return player != nullptr && flag(player->IsAwakingCompleted());
    }
    case K::JobSystemId: {
      const auto* player = dynamic_cast<const PlayerData*>(data);
      return player != nullptr && number(player->JobSystemId());
    }
    case K::SkillNo: {
      const auto* player = dynamic_cast<const PlayerData*>(data);
      return player != nullptr && number(player->SkillNo());
    }
    case K::WaitTime: return object != nullptr && number(object->AttackIntervalCounter());
    case K::Move: return data != nullptr && number(static_cast<int>(data->MoveType()));
    // The attribute may be null even when the data is present, so it is checked before its id is
    // read.
    case K::Attribute: return data != nullptr && data->Attribute() != nullptr && number(data->Attribute()->m_id);
    case K::Rarity: return data != nullptr && number(data->Rarity());
    case K::Tribe: return data != nullptr && number(data->MainTribe());
    case K::Gender: return data != nullptr && number(static_cast<int>(data->Gender()));
    case K::JobId: return data != nullptr && number(data->ClassId());
    case K::CharaId: return data != nullptr && number(data->Id());
    case K::TraitTag: return data != nullptr && row.CheckNumbers(data->TraitTagIds());
    case K::HpRate: return object != nullptr && number(object->LifePercent());
    case K::ExistenceTime: return object != nullptr && number(object->ExistenceTime);
    case K::AttackCount: return object != nullptr && number(object->AttackTimes);
    case K::ContinuousAttackCount: return object != nullptr && number(object->AttackCounter());
    case K::BlockCount: return object != nullptr && number(static_cast<int>(object->GetBlockObjects().size()));
    case K::DestroyCount: return object != nullptr && number(object->DestroyCount);
    case K::PrivateGeneralCounter: return object != nullptr && number(object->PrivateGeneralCounter);
    case K::RevivalCount:
      // Reads the count from the statistics attached to the data, which may be absent, so these
      // totals need no battle object.
      return data != nullptr && data->Statistics() != nullptr && number(data->Statistics()->RevivalCount);
    case K::TotalAttackCount:
      return data != nullptr && data->Statistics() != nullptr && number(data->Statistics()->AttackCount);
    case K::TotalSkillCount:
      return data != nullptr && data->Statistics() != nullptr && number(data->Statistics()->SkillCount);
    case K::TotalDestroyCount:
      return data != nullptr && data->Statistics() != nullptr && number(data->Statistics()->DestroyCount);
    case K::Exclusive: {
      if (row.num.size() < 2) return false;
      const auto& exclusives = Shared().sExclusiveDictionary;
      const auto it = exclusives.find(row.num[0]);
      // An id that nobody has claimed passes at once, before inversion is considered.
      if (it == exclusives.end()) return true;
      // With id 5 claimed by group 2, a row {5, 2} fails and a row {5, 3} passes, as long as the
      // row is not inverted. A list that made the claim itself is therefore turned down by the
      // same row on its next check.
      return !flag(it->second.exclusiveGroup == row.num[1]);
    }
    // These rows carry settings and do not test the subject, so they pass and never hold the list
    // back. Limit and TotalLimit are enforced by CheckLimit, which the caller has to ask
    // separately. Inside an "or" group such a row satisfies the whole group.
    case K::GiveTalent:
    case K::SkillTalent:
    case K::Limit:
    case K::TouchArea:
    case K::TotalLimit:
    case K::ClassActionTalent:
    case K::OverChargeSkillTalent: return true;
    default:
      // IsBattleCharacterEnable, None and unknown kinds never pass; so do the kinds whose state
      // the battle does not hold yet: the skills of player units (IsSkillActivated,
      // IsClassActionActivated, IsOverChargeSkillActivated), the attack data's block and lock-on
      // lists (IsBlockedByOwner, AttackTargetCount), the down gauge (MoveDownCount), routes
      // (EntryPoint), deploy points (SummonPointAttr), the enemy counts
      // (AliveSlaveCount), the time-limit counter (TimeLimit), the tutorial (IsTutorial) and the
      // player manager's units on the map (SortieTribe .. SortieOwnerToken).
      return false;
  }
}
