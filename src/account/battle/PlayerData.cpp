/*
 * Builds a player's unit from its card row, class row, experience and chosen abilities, and works
 * out its battle stats. The constructor fills in levels, skills, equipment, abilities and weapon,
 * and then runs Setup, which places the class stats by level and applies buffs, equipment and
 * weapon in that order. The methods that list awaking abilities, sub-skills and the weapon ability
 * serve both the buff pass and GetAbilityDataList. Skills, buffs and the class text need a
 * TalentMaker from the ServiceLocator; without one they stay empty. A unit without a class row
 * skips Setup altogether.
 */
#include "account/battle/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

#include "account/battle/UnitStatBuffs.h"
#include "account/possessions/EquipmentManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitCommonDataManager.h"
#include "account/units/talents/AbilityDataBase.h"
#include "account/units/talents/TalentMaker.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/eAbilityType.h"

namespace {

using Target = BuffParamData::BuffTarget;

// A player's stats are all buffed; the critical rate and its maximum by the critical-damage targets.
constexpr UnitStatBuffTargets kPlayerDataStatBuffTargets{
    .Power = Target::Power,
    .Defense = Target::Defense,
    .MagicDefense = Target::MagicDefense,
    .Critical = Target::Critical,
    .CriticalMax = Target::CriticalMax,
    .CriticalRate = Target::CriticalDamage,
    .CriticalRateMax = Target::CriticalDamageMax,
};
using RType = CharacterStatusResistance::Type;

// Cuts toward zero, so 149.9 becomes 149. Casting a float outside the int range is undefined in
// C++, so NaN becomes 0 and large values stop at the int limits. The upper bound is written as
// 2147483648 because a float cannot hold 2147483647 exactly.
int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// The sum is made in 64 bits and then clamped, so the int maximum plus 1 stays at the maximum and
// does not overflow.
int AddSat(int a, int b) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The family key of a sub-skill: its name up to the first white space.
std::string FamilyKey(const std::string& name) {
  // Reading a word also skips leading white space, so "Guard II" and " Guard III" both give
  // "Guard". An empty name gives an empty key, which puts unnamed rows into one family.
  std::istringstream in(name);
  std::string first;
  in >> first;
  return first;
}

}  // namespace

// The card row must not be null. The vector pointers may be null, which leaves the matching member
// at its default; their contents are copied, so the caller's vectors need not outlive the call.
PlayerData::PlayerData(std::shared_ptr<const cUnitCard> playerData, std::optional<cJobData> jobData, int64_t levelExp,
                       int skillId, int skillLevel, int rank, int maxAwakingCost, int useAwakingCost,
                       const std::vector<EquipmentBasisData>* equipmentBasisData, const std::vector<int>* attachAbilityIds,
                       const std::vector<int>* awakeAbilityIds, DrawIllust pictureDrawIllust, DrawIllust sdCharaDrawIllust,
                       DrawIllust iconDrawIllust, const std::vector<SkillBasisData>* skills,
                       std::optional<UniqueWeaponBasisData> uniqueWeaponBasisData, bool isAddBattleMember, bool isGenerated,
                       bool callSetup)
    : CharacterData<cUnitCard>(std::move(playerData)) {
  // Every stat is computed by the set-up, not read from the row.
  m_stats = UnitStatValues::Initial();
  // The parameter has been moved into the base class, so the row has to be read through m_baseData
  // from here on.
  const cUnitCard& card = *m_baseData;
  m_cost = 0;
  m_overrideBaseData = {card.charaName, card.nickname, card.kana, card.rarityId, card.rarityId};
  m_jobData = std::move(jobData);
  m_blockRange = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_BlockRange);
  m_pictureDrawIllust = pictureDrawIllust;
  m_sdCharaDrawIllust = sdCharaDrawIllust;
  m_iconDrawIllust = iconDrawIllust;
  m_rank = rank;
  m_maxLevel = UnitCommonDataManager::Instance()->GetMaxLevel(Rarity(), rank);

  const auto& factory = *GameDataFactory::Instance();
  // Experience beyond the cap does not raise the level: enough for level 50 with a maximum of 40
  // gives 40. The maximum depends on rarity and rank, so it is set first.
  m_level = std::min(factory.GetUnitLevel(card.id, levelExp, eBattleObjectType::Player), MaxLevel());

  m_skillId = skillId;
  const auto ids = card.SkillIds();
  const auto found = std::find(ids.begin(), ids.end(), skillId);
  // The skill number counts from 1 in the card's own list, so the third id gives 3. A skill that
  // is not the card's gives 0.
  m_skillNo = found != ids.end() ? static_cast<int>(found - ids.begin()) + 1 : 0;
  const auto& skillsDb = *SkillDataBase::Instance();
  const cSkillData* skillRow = skillId != 0 ? skillsDb.GetSkillData(skillId) : nullptr;
  // Without a skill row the maximum is asked for recipe 0, and the skill level is then cut to that
  // answer.
  m_maxSkillLevel = skillsDb.GetMaxLevel(skillRow != nullptr ? skillRow->recipeId : 0);
  m_skillLevel = std::min(skillLevel, m_maxSkillLevel);

  // The sum is made in 64 bits so that adding 1 cannot overflow. At the cap nothing is left to
  // gain; otherwise this is the distance to the next level: if level 4 starts at 600 and the unit
  // has 350, it is 250.
  if (MaxLevel() < int64_t{m_level} + 1) {
    m_nextLevelExp = 0;
  } else {
    m_nextLevelExp = factory.GetUnitExp(card.id, m_level + 1, eBattleObjectType::Player) - levelExp;
  }
  m_levelExp = levelExp;
  m_needMaxLevelExp =
      Level() == MaxLevel() ? 0 : factory.GetUnitExp(card.id, MaxLevel(), eBattleObjectType::Player) - levelExp;

  m_maxAwakingCost = maxAwakingCost;
  m_useAwakingCost = useAwakingCost;
  // The maker receives this unit while it is still being built. Levels and awaking costs are set
  // by now, but equipment, abilities and the computed stats are not.
  SetSkill(skillId);
  SetSpecialSkill(card.specialSkill);
  if (m_jobData) SetClassAction(m_jobData->class_action_id);

  if (equipmentBasisData != nullptr) {
    const auto& equipment = *EquipmentManager::Instance();
    // Stops at the shorter of the two lists: surplus entries are ignored and slots without an
    // entry keep their default.
    for (std::size_t i = 0; i < m_equipmentData.size() && i < equipmentBasisData->size(); ++i) {
      m_equipmentData[i] = equipment.CreateData(&(*equipmentBasisData)[i]);
    }
  }
  if (attachAbilityIds != nullptr) m_attachAbilityIds = *attachAbilityIds;
  if (awakeAbilityIds != nullptr) m_awakeAbilityIds = *awakeAbilityIds;
  if (skills != nullptr) m_skills = *skills;

  const auto& weapons = *UniqueWeaponDataBase::Instance();
  const cUniqueWeaponData* weaponRow = nullptr;
  bool owned = false;
  // A given weapon record picks the row by weapon id and counts as owned from level 1. Without a
  // record the card's own weapon is still looked up, but as not owned, so it can be shown while
  // adding neither stats nor an ability.
  if (uniqueWeaponBasisData) {
    weaponRow = weapons.GetData(uniqueWeaponBasisData->Id);
    owned = uniqueWeaponBasisData->Level > 0;
  } else {
    weaponRow = weapons.GetDataByCardId(card.id, 0);
  }
  if (weaponRow != nullptr) m_uniqueWeaponData.emplace(*weaponRow, owned);

  IsAddBattleMember = isAddBattleMember;
  IsGenerated = isGenerated;
  // This has to come last, because Setup reads the class row, abilities, equipment and weapon
  // stored above. With callSetup off, the computed stats keep their starting values until Setup is
  // run.
  if (callSetup) Setup();
}

// The maker is looked up at each call, so a unit can be built before one is registered; its skill
// is then null. The special skill and the class action work the same way.
void PlayerData::SetSkill(int skillId) {
  const auto maker = ServiceLocator::Find<TalentMaker>();
  CharacterData<cUnitCard>::SetSkill(maker != nullptr ? maker->MakeSkill(skillId, this) : nullptr);
}

void PlayerData::SetSpecialSkill(int skillId) {
  const auto maker = ServiceLocator::Find<TalentMaker>();
  CharacterData<cUnitCard>::SetSpecialSkill(maker != nullptr ? maker->MakeSpecialSkill(skillId, this) : nullptr);
}

void PlayerData::SetClassAction(int classActionId) {
  const auto maker = ServiceLocator::Find<TalentMaker>();
  CharacterData<cUnitCard>::SetClassAction(maker != nullptr ? maker->MakeClassAction(classActionId, this) : nullptr);
}

void PlayerData::Setup() {
  if (!m_jobData) return;
  const cJobData& job = *m_jobData;
  const cUnitCard& card = *m_baseData;
  float t = 0.f;
  // The share of the way from the class minimum to its maximum is (level - 1) / max level: level
  // 21 of 40 gives 20 / 40 = 0.5. A maximum of 0 leaves it at 0 and avoids dividing by zero.
  if (MaxLevel() != 0) t = std::clamp(static_cast<float>(Level() - 1) / static_cast<float>(MaxLevel()), 0.f, 1.f);
  m_cost = AddSat(job.cost, card.cost);
  // Finds the class value at this level, then takes the card's percentage and the metamorphose
  // percentage of it. With min 100, max 300, t 0.5, card value 120 and ratio 100 the steps are
  // 200, 240, 240. The fraction is cut once, at the end, and the difference is taken in 64 bits so
  // that extreme rows cannot overflow.
  const auto stat = [&](int min, int max, int v) {
    const float span = static_cast<float>(int64_t{max} - int64_t{min});
    const float atLevel = t * span + static_cast<float>(min);
    const float scaled = atLevel * static_cast<float>(v) / 100.f;
    return TruncToInt(scaled * static_cast<float>(m_metamorphoseRatio) / 100.f);
  };
  m_life = stat(job.minLife, job.maxLife, card.life);
  m_stats.Power = stat(job.minPower, job.maxPower, card.power);
  m_stats.Defense = stat(job.minDefense, job.maxDefense, card.defense);
  m_stats.MagicDefense = stat(job.minMagicDefense, job.maxMagicDefense, card.magicDefense);
  m_attackRange = job.attackRange;
  // The class row holds a difference from 100, so an entry of 20 gives 120.
  m_attackSpeed = AddSat(100, job.attackSpeed);
  m_attackInterval = job.attackInterval;
  m_blockNum = job.blockNum;
  m_moveSpeed = job.moveSpeed;
  // The row value is unsigned, so it is capped before the cast; a larger one would not fit an int.
  m_skillFirstWaitRate = static_cast<int>(std::min<uint32_t>(RarityData().skillFirstRate, std::numeric_limits<int>::max()));
  // The order matters: buffs work on the class stats alone. Equipment and weapon come afterwards,
  // so a percentage buff does not scale what they add.
  ApplyStatusBuff();
  ApplyEquipment();
  ApplyUniqueWeaponParams();
}

void PlayerData::ApplyStatusBuff() {
  // The unit's own status-timing buffs: it is owner and guest of each.
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return;
  const auto apply = [&](const std::vector<const cAbilityData*>& rows) {
    maker->UseParamBuffs(rows, this, TalentDefine::TriggerTiming::Status, TalentDefine::RangeType::Owner,
                         [this](const BuffParamData& buffs) { ApplyBuffParam(buffs); });
  };
  // Returns pointers into the given list, so that list must stay alive until the buffs have been
  // applied. This is why the sub-skills and the weapon ability are held in named variables below.
  const auto rowsOf = [](const auto& rows) {
    std::vector<const cAbilityData*> out;
    out.reserve(rows.size());
    for (const cAbilityData& row : rows) out.push_back(&row);
    return out;
  };
  // Gives null when there is no tribe, its ability id is 0 or less, or the row is missing. The
  // result goes into the list as it is, so UseParamBuffs can be handed a null entry.
  const auto tribeRow = [](const std::optional<cTribeData>& tribe) -> const cAbilityData* {
    if (!tribe || tribe->ability <= 0) return nullptr;
    return AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, tribe->ability);
  };
  std::vector<const cAbilityData*> awaking;
  const std::vector<AbilityDataEntry> awakingEntries =
      IsBom() ? std::vector<AbilityDataEntry>{} : GetAwakingAbilityDataList();
  for (const auto& entry : awakingEntries) awaking.push_back(&entry.data);
  // The batches run one after another, so a later one starts from the stats the earlier ones left.
  // Moving a batch can change the final numbers.
  apply(awaking);
  apply({tribeRow(m_mainTribeData)});
  // A transformed copy also carries the tribe ability of the unit that transformed.
  const auto& origin = m_metamorphoseOriginData;
  apply({origin != nullptr ? tribeRow(origin->m_mainTribeData) : nullptr});
  if (AcceptUnitLvBuff()) {
    // A snapshot on both sides of this batch isolates what the unit level buffs alone contributed.
    // Another batch placed between the two would be counted in the difference.
    const UnitParamValues before(*this);
    apply(rowsOf(GetUnitLvBuffAbilityDataList()));
    m_unitLvBuffParamDiff = UnitParamValues(*this) - before;
  }
  const auto subSkills = GetActivateSubSkillAbilityDataList();
  // Sub-skills and the weapon ability go in as one batch, unlike the groups above.
  std::vector<const cAbilityData*> last = rowsOf(subSkills);
  const auto weapon = GetUniqueWeaponAbilityData();
  if (weapon) last.push_back(&*weapon);
  apply(last);
}

// Called back by the maker with the buffs it has gathered. Each stat is read, passed through its
// target and written back, so repeated calls build on each other. A stat without a line here or in
// the target table at the top is not changed by these buffs.
void PlayerData::ApplyBuffParam(const BuffParamData& c) {
  m_cost = c.CalcParamNum(m_cost, Target::SummonCost);
  m_life = c.CalcParamNum(m_life, Target::Life);
  ApplyUnitStatBuffs(m_stats, c, kPlayerDataStatBuffTargets);
  m_attackRange = c.CalcParamNum(m_attackRange, Target::AttackRange);
  m_attackSpeed = c.CalcParamNum(m_attackSpeed, Target::AttackSpeed);
  m_attackInterval = c.CalcParamNum(m_attackInterval, Target::AttackInterval);
  m_blockNum = c.CalcParamNum(m_blockNum, Target::BlockNum);
  m_moveSpeed = c.CalcParamNum(m_moveSpeed, Target::MoveSpeed);
  // The buff is worked out on a base of 100 and then used as a percentage of the rate: a rate of
  // 60 with a result of 150 gives 90. The product is made in 64 bits and clamped before it goes
  // back into an int.
  const int64_t wait = int64_t{m_skillFirstWaitRate} * c.CalcParamNum(100, Target::SkillFirstWaitRate) / 100;
  m_skillFirstWaitRate =
      static_cast<int>(std::clamp<int64_t>(wait, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  m_additionalSummonType =
      static_cast<eSummonPointType>(c.CalcParamNum(static_cast<int>(m_additionalSummonType), Target::AdditionalSummonType));
  // A critical stays within its maximum as buffed.
  m_stats.Critical = std::clamp(m_stats.Critical, MIN_CRITICAL, std::max(MIN_CRITICAL, m_stats.CriticalMax));
  m_stats.CriticalRate =
      std::clamp(m_stats.CriticalRate, MIN_CRITICAL_RATE, std::max(MIN_CRITICAL_RATE, m_stats.CriticalRateMax));
  auto& resistance = *StatusResistance();
  // Links each resistance to the buff target that changes it. A resistance type that is not in
  // this list is left untouched by buffs.
  const std::pair<RType, Target> pairs[] = {
      {RType::Stun, Target::StunResistance},
      {RType::StunTerminal, Target::StunTerminalResistance},
      {RType::Petrifaction, Target::PetrifactionResistance},
      {RType::PetrifactionTerminal, Target::PetrifactionTerminalResistance},
      {RType::Poison, Target::PoisonResistance},
      {RType::PoisonDamage, Target::PoisonDamageResistance},
      {RType::BlowOff, Target::BlowOffResistance},
      {RType::KnockBack, Target::KnockBackResistance},
      {RType::Burn, Target::BurnResistance},
      {RType::Scratch, Target::ScratchResistance},
      {RType::Frozen, Target::FrozenResistance},
      {RType::Darkness, Target::DarknessResistance},
      {RType::BaseStatus, Target::BaseStatusResistance},
      {RType::MoveSpeed, Target::MoveSpeedResistance},
      {RType::AttackSpeed, Target::AttackSpeedResistance},
      {RType::AttackInterval, Target::AttackIntervalResistance},
  };
  for (const auto& [type, target] : pairs) resistance.Set(type, c.CalcParamNum(resistance.Get(type), target));
}

void PlayerData::ApplyEquipment() {
  // Empty slots are skipped. The values are plain additions that stop at the int limits, so the
  // order of the slots matters only if a limit is reached.
  for (const auto& e : m_equipmentData) {
    if (!e) continue;
    m_life = AddSat(m_life, e->m_life);
    m_stats.Power = AddSat(m_stats.Power, e->m_power);
    m_stats.Defense = AddSat(m_stats.Defense, e->m_defense);
    m_stats.MagicDefense = AddSat(m_stats.MagicDefense, e->m_equipmentMagicRegist);
    m_attackRange = AddSat(m_attackRange, e->m_equipmentRange);
    m_attackSpeed = AddSat(m_attackSpeed, e->m_equipmentAttackSpeed);
    m_attackInterval = AddSat(m_attackInterval, e->m_equipmentAttackInterval);
  }
}

void PlayerData::ApplyUniqueWeaponParams() {
  // An unowned weapon stays stored in the unit but changes no stat.
  if (!m_uniqueWeaponData || !m_uniqueWeaponData->IsOwned) return;
  m_uniqueWeaponData->ApplyParams(m_life, m_stats.Power, m_stats.Defense, m_stats.MagicDefense, m_attackRange, m_attackSpeed,
                                  m_attackInterval);
}

std::vector<AbilityDataEntry> PlayerData::GetAwakingAbilityDataList() const {
  std::vector<AbilityDataEntry> out;
  const auto awaking = m_baseData->AwakingAbilities();
  int index = 0;
  // The stored numbers are positions counted from 1 in the card's awaking list, so 3 reads element
  // 2. Numbers outside the list and abilities without a row are skipped, and the index counts just
  // the rows kept: with five abilities, all with rows, {1, 9, 3} gives indexes 0 and 1.
  for (int n : m_awakeAbilityIds) {
    if (n < 1 || n > static_cast<int>(awaking.size())) continue;
    const cAbilityData* row =
        AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, awaking[static_cast<std::size_t>(n - 1)]);
    if (row != nullptr) out.push_back({*row, eAbilitySlotType::Awaking, index++});
  }
  return out;
}

std::vector<cAttachAbilityData> PlayerData::GetSubSkillAbilityDataList() const {
  std::vector<cAttachAbilityData> out;
  const auto& abilities = *AbilityDataBase::Instance();
  // Ids without a row are dropped and the rest keep their order, so the result can be shorter than
  // the slot list and its positions need not match the slots.
  for (int id : m_attachAbilityIds) {
    if (const cAttachAbilityData* row = abilities.GetAttachAbilityData(id)) out.push_back(*row);
  }
  return out;
}

std::vector<cAttachAbilityData> PlayerData::GetActivateSubSkillAbilityDataList() const {
  std::vector<std::pair<std::string, cAttachAbilityData>> active;
  // One sub-skill per family takes effect. "Guard I" of rarity 1 followed by "Guard II" of rarity
  // 3 leaves the second, in the place of the first; on equal rarity the earlier one stays. The
  // linear search keeps the order of the slots, which a sorted map would lose. The rows are
  // copies, so they can be moved from.
  for (auto& row : GetSubSkillAbilityDataList()) {
    std::string key = FamilyKey(row.name);
    auto it = std::find_if(active.begin(), active.end(), [&](const auto& p) { return p.first == key; });
    if (it == active.end())
      active.emplace_back(std::move(key), std::move(row));
    else if (row.rarity > it->second.rarity)
      it->second = std::move(row);
  }
  std::vector<cAttachAbilityData> out;
  out.reserve(active.size());
  for (auto& [key, row] : active) out.push_back(std::move(row));
  return out;
}

// Returns a copy of the row, so a caller may keep it. It is empty for an unowned weapon as well as
// for an ability without a row.
std::optional<cAbilityData> PlayerData::GetUniqueWeaponAbilityData() const {
  if (!m_uniqueWeaponData || !m_uniqueWeaponData->IsOwned) return std::nullopt;
  const cAbilityData* row = AbilityDataBase::Instance()->GetUniqueWeaponAbilityData(m_uniqueWeaponData->AbilityId);
  return row != nullptr ? std::optional<cAbilityData>(*row) : std::nullopt;
}

std::vector<cAbilityData> PlayerData::GetUnitLvBuffAbilityDataList() const {
  // The choice depends on class, base rarity and level, so the list is looked up anew at each call
  // and not stored.
  return AbilityDataBase::Instance()->EnumerateUnitLvBuffAbilities(ClassId(), m_overrideBaseData.BaseRarityId, Level());
}

std::string PlayerData::FullName() const {
  static constexpr std::string_view Open = "【";
  static constexpr std::string_view Close = "】";
  const std::string& nick = m_overrideBaseData.NickName;
  const std::string& name = m_overrideBaseData.Name;
  std::string full;
  // Reserving the exact byte length avoids regrowing the string. A nickname "A" with the name "B"
  // gives 【A】B, and the brackets are written even when the nickname is empty.
  full.reserve(Open.size() + nick.size() + Close.size() + name.size());
  full.append(Open).append(nick).append(Close).append(name);
  return full;
}

std::string PlayerData::JobText() const {
  if (!m_jobData || m_jobData->ability <= 0) return {};
  const auto maker = ServiceLocator::Find<TalentMaker>();
  if (maker == nullptr) return {};
  // The ability is made on the first successful call and then reused, while the text is produced
  // anew each time. A missing maker or row is not remembered, so a later call tries again.
  if (m_jobAbility == nullptr) {
    const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, m_jobData->ability);
    if (row == nullptr) return {};
    m_jobAbility = maker->MakeAbility(*row, this);
  }
  return maker->Text(*m_jobAbility, this);
}

// Lists the abilities in a fixed order: those of the base class, then class, tribe, sub-skills,
// weapon and awaking. Entries whose row is missing are left out, so a caller should tell them
// apart by slot type and index, not by position.
std::vector<AbilityDataEntry> PlayerData::GetAbilityDataList() const {
  std::vector<AbilityDataEntry> out = CharacterData<cUnitCard>::GetAbilityDataList();
  const auto& abilities = *AbilityDataBase::Instance();
  if (m_jobData && m_jobData->ability > 0) {
    if (const cAbilityData* row = abilities.GetLoadData(eAbilityType::Normal, m_jobData->ability)) {
      out.push_back({*row, eAbilitySlotType::Job, 0});
    }
  }
  if (m_mainTribeData && m_mainTribeData->ability > 0) {
    if (const cAbilityData* row = abilities.GetLoadData(eAbilityType::Normal, m_mainTribeData->ability)) {
      out.push_back({*row, eAbilitySlotType::Tribe, 0});
    }
  }
  int subSkillIndex = 0;
  for (auto& row : GetActivateSubSkillAbilityDataList()) {
    // The index counts the sub-skills that take effect, after the family rule, and is not the slot
    // number.
    out.push_back({std::move(row), eAbilitySlotType::SubSkill, subSkillIndex++});
  }
  if (auto weapon = GetUniqueWeaponAbilityData()) out.push_back({std::move(*weapon), eAbilitySlotType::UniqueWeapon, 0});
  // Boms are left out here just as in the buff pass, so the list does not show awaking abilities
  // that have no effect.
  if (!IsBom()) {
    for (auto& entry : GetAwakingAbilityDataList()) out.push_back(std::move(entry));
  }
  return out;
}

int PlayerData::MissileIndex() const {
  // The card's own missile goes before the class's; 0 means that neither gives one.
  if (m_baseData->missileId > 0) return m_baseData->missileId;
  return m_jobData ? m_jobData->missile : 0;
}

CharacterType::Move PlayerData::MoveType() const {
  const auto a = m_baseData->moveAction;
  return a == ePlayerMoveActionType::Fly || a == ePlayerMoveActionType::FlyShoot ? CharacterType::Move::Fly
                                                                                 : CharacterType::Move::Ground;
}

// ChangeCost may be negative, so the result is held at 0: a cost of 10 with a change of -15 gives
// 0.
int PlayerData::Cost() const { return std::max(AddSat(m_cost, ChangeCost), 0); }

float PlayerData::GetNowExpRate() const {
  // At the level cap there is no next level, so progress reads as full. The test further down also
  // returns 100 when the next level needs no more experience than this one, which avoids dividing
  // by zero.
  if (int64_t{Level()} + 1 > MaxLevel()) return 100.f;
  const auto& f = *GameDataFactory::Instance();
  const int64_t start = f.GetUnitExp(Id(), Level(), eBattleObjectType::Player);
  const int64_t next = f.GetUnitExp(Id(), Level() + 1, eBattleObjectType::Player);
  if (next <= start) return 100.f;
  // The inner cast cuts to a whole percent: from 100 to 300 with 150 earned gives 25, and a third
  // of the way gives 33.
  return static_cast<float>(
      static_cast<int>(static_cast<float>(m_levelExp - start) / static_cast<float>(next - start) * 100.f));
}

bool PlayerData::IsMaxClassChange() const { return !GameDataFactory::Instance()->AnyNextJob(ClassId(), 1); }

bool PlayerData::IsAwakingCompleted() const {
  // Compares the points used with the game-wide limit, not with this unit's own m_maxAwakingCost.
  return m_useAwakingCost == ExtraDefine::GetDefineData(ExtraDefine::Int::Game_UnitPrimalAbility_PersonalPointLimit);
}

bool PlayerData::HasMultipleSkill() const {
  const auto ids = m_baseData->SkillIds();
  // Ids of 0 or less count as empty slots, so {11, 0, 0} is a single skill and {11, 12, 0} is more
  // than one.
  return std::count_if(ids.begin(), ids.end(), [](int id) { return id > 0; }) > 1;
}
