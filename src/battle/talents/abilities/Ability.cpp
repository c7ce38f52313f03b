/*
 * Turns one ability row into a list of talents and offers them to an executor when a trigger
 * timing comes up. The constructors all lead to one that takes a shared row, creates the talents
 * and works out which timings they answer. Offers consult the stop flag and those timings before
 * they reach the talents, so a change to the list or to a talent's data must be followed by
 * UpdateOfferTimings. The remaining methods read the same list to fill in texts, make buffs and
 * collect the indexes of extra resources.
 */
#include "battle/talents/abilities/Ability.h"

#include <cstddef>
#include <utility>

#include "account/battle/TokenData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/core/mainphase/eSimultaneousPattern.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/utils/TalentCommandConverter.h"
#include "battle/talents/utils/TalentUtl.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/text/Format.h"

using TalentDefine::TriggerTiming;

namespace {

// A handle to data that the ability does not keep alive.
std::shared_ptr<const CharacterDataBase> Unowned(const CharacterDataBase* data) {
  // The aliasing constructor is given an empty owner: get() returns the data, but nothing is
  // counted or deleted. The caller has to keep the data alive.
  return std::shared_ptr<const CharacterDataBase>(std::shared_ptr<const CharacterDataBase>(), data);
}

// The main constructor reads the row at once, so a null row is exchanged for a default one here.
std::shared_ptr<const cAbilityData> OrEmptyRow(std::shared_ptr<const cAbilityData> row) {
  return row != nullptr ? std::move(row) : std::make_shared<const cAbilityData>();
}

}  // namespace

Ability::Ability(const cAbilityData& row) : Ability(row, nullptr, nullptr) {}

Ability::Ability(const cAbilityData& row, BattleObject* ownerObject) : Ability(row, ownerObject, nullptr) {}

Ability::Ability(const cAbilityData& row, std::shared_ptr<const CharacterDataBase> ownerData)
    : Ability(row, nullptr, std::move(ownerData)) {}

Ability::Ability(const cAbilityData& row, const CharacterDataBase* ownerData) : Ability(row, nullptr, Unowned(ownerData)) {}

// Copies the row, so the ability does not depend on how long the caller's row lives.
Ability::Ability(const cAbilityData& row, BattleObject* ownerObject, std::shared_ptr<const CharacterDataBase> ownerData)
    : Ability(std::make_shared<const cAbilityData>(row), ownerObject, std::move(ownerData)) {}

Ability::Ability(std::shared_ptr<const cAbilityData> row, BattleObject* ownerObject)
    : Ability(OrEmptyRow(std::move(row)), ownerObject, nullptr) {}

// The row must not be null here. Members are initialized in the order of their declaration, so
// m_name has to be declared before m_row, which takes the pointer over, and the members read
// through m_row after it.
Ability::Ability(std::shared_ptr<const cAbilityData> row, BattleObject* ownerObject,
                 std::shared_ptr<const CharacterDataBase> ownerData)
    : m_name(row->name),
      m_row(std::move(row)),
      m_abilityIndex(m_row->id),
      m_recipeId(m_row->recipeId),
      m_skipend(m_row->skipend),
      m_ownerObject(ownerObject) {
  // An owner object's own data goes before the data passed in. Only a plain pointer is kept, and
  // it is taken before ownerData is moved away below.
  m_ownerData = ownerObject != nullptr ? ownerObject->Data.get() : ownerData.get();
  // The talents share their rows with the ability's row.
  m_talents = Talent::CreateTalentListThenSetCheckSameBody(
      std::shared_ptr<const std::vector<cAbilityTalent>>(m_row, &m_row->talentList), ownerObject, std::move(ownerData),
      GetMaxParamRate(m_recipeId, m_ownerData));
  UpdateOfferTimings();
}

// Rebuilds the mask from zero, with one bit for each timing that a valid talent triggers on. Two
// passive talents share one bit, and a talent that is not valid adds none, so its timing may be
// turned away before the list is read.
void Ability::UpdateOfferTimings() {
  m_offerTimings = 0;
  for (const auto& talent : m_talents) {
    talent->MarkInOfferPlan();
    if (talent->IsValid()) m_offerTimings |= TalentDefine::TriggerBit(talent->GetTalentData()->GetTriggerTiming());
  }
}

float Ability::GetMaxParamRate(int recipeId, const CharacterDataBase* ownerData) {
  // Only a bom's abilities scale: asked first, so that the abilities of every other owner (each
  // enemy's, at its spawn) skip the recipe table's lookup and the cast.
  if (ownerData == nullptr || !ownerData->IsBom()) return 0.f;
  const auto* bom = dynamic_cast<const BomData*>(ownerData);
  if (bom == nullptr) return 0.f;
  const int maxLevel = AbilityDataBase::Instance()->GetMaxLevel(recipeId);
  // With a single level there is no range to scale over, and the division below would be by zero.
  if (maxLevel < 2) return 0.f;
  const int level = bom->AbilityLevel();
  if (level < 1) return 0.f;
  // Level 1 gives 0 and the top level gives 1; level 3 of 5 gives (3 - 1) / (5 - 1) = 0.5.
  return static_cast<float>(static_cast<double>(level - 1) / static_cast<double>(maxLevel - 1));
}

std::shared_ptr<Ability> Ability::Create(const cAbilityData& row,
                                         const std::vector<std::vector<cAbilityTalent::Param>>& parameterSets,
                                         TriggerTiming triggerTiming, eSimultaneousPattern simultaneousPattern) {
  auto ability = std::make_shared<Ability>(row);
  for (std::size_t i = 0; i < ability->m_talents.size(); ++i) {
    Talent& talent = *ability->m_talents[i];
    // Sets belong to talents by position. With three talents and two sets the third talent gets
    // null, and sets beyond the last talent are not used.
    const std::vector<cAbilityTalent::Param>* set = i < parameterSets.size() ? &parameterSets[i] : nullptr;
    // The timing and the pattern are the same for every talent, while the priority comes from each
    // talent's own trigger condition.
    talent.CreateTalentDataAssign(set, triggerTiming, simultaneousPattern,
                                  talent.TriggerCondition()->GetTalentPriorityFromCondition());
  }
  // The constructor's mask was made before the talent data above was assigned, so it is worked out
  // again.
  ability->UpdateOfferTimings();
  return ability;
}

// A talent added while an offer is going through the list is not reached by that offer, whose end
// was fixed when it began.
void Ability::AddTalent(std::shared_ptr<Talent> talent) {
  if (talent == nullptr) return;
  if (BattleObject* owner = m_ownerObject.get()) talent->SetOwnerData(owner);
  m_talents.push_back(std::move(talent));
  UpdateOfferTimings();
  // An object holding this ability reads what it answers again.
  Talent::NoteTimingChange();
}

void Ability::SetStatistics(std::shared_ptr<AbilityStatistics> statistics) {
  m_statistics = std::move(statistics);
  if (m_statistics == nullptr) return;
  // A new record gets all its talents' counts at once: room for them first.
  m_statistics->ReserveTalentStatistics(m_talents.size());
  for (std::size_t i = 0; i < m_talents.size(); ++i) {
    // Counts are tied to talents by their place in the list, so setting the same record again
    // gives each talent the same counts as long as the order is kept.
    m_talents[i]->SetStatistics(m_statistics->GetOrCreateTalentStatistics(static_cast<int>(i)));
  }
}

void Ability::Stop() {
  // A second call returns here, so the talents are undone only once.
  if (m_isStop) return;
  // Set before the talents are undone, so that anything this sets off already finds the ability
  // stopped.
  m_isStop = true;
  // The owner's offer plans leave stopped abilities out.
  if (BattleObject* owner = m_ownerObject.get()) owner->NoteTalentSourceChange();
  for (const auto& talent : m_talents) talent->Deactivate();
}

void Ability::ClearActivateForBackAttack() {
  for (const auto& talent : m_talents) {
    if (talent->GetTalentData() != nullptr) talent->GetTalentData()->IsActiveForBackAttack = false;
  }
}

bool Ability::RegistExeTalentData(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                  TalentOption* option) {
  // Loss talents of a stopped owner still run.
  if (m_isStop && timing != TriggerTiming::Lost) return false;
  // Turns away a timing that none of the talents answers without going through the list.
  if (!AnyAnswers(timing)) return false;
  return OfferTalentsFrom(0, m_talents.size(), executor, timing, owner, guest, option);
}

BattleObject* Ability::OwnerObject() const { return m_ownerObject.get(); }

// Returns true when at least one talent accepted the offer.
bool Ability::OfferTalentsFrom(std::size_t first, std::size_t end, TalentExecutor& executor, TriggerTiming timing,
                               BattleObject* owner, BattleObject* guest, TalentOption* option) {
  bool any = false;
  // The bound is the list's length when the offer entered the ability; a shorter list ends sooner.
  for (std::size_t i = first; i < end && i < m_talents.size(); ++i) {
    // The |= still makes the call when any is already true, so each talent gets its offer; a
    // short-circuiting || would stop at the first that accepts. Reading by index also stays valid
    // if an offer makes the vector grow.
    any |= m_talents[i]->RegistExeTalentData(executor, timing, owner, guest, option);
  }
  return any;
}

void Ability::UnloadExeTalent(TalentExecutor& executor) {
  for (const auto& talent : m_talents) talent->UnloadExeTalent(executor);
}

// One talent whose condition holds is enough; an ability without talents gives false.
bool Ability::CheckActivateCondition(BattleObject* owner, BattleObject* guest) const {
  for (const auto& talent : m_talents) {
    if (talent->CheckActivateCondition(owner, guest)) return true;
  }
  return false;
}

bool Ability::IsSameAbility(const cAbilityData* row) const {
  // Id 0 counts as no identity, so such an ability matches nothing, not even another row with id
  // 0.
  if (row == nullptr || m_abilityIndex == 0) return false;
  return row->id == m_abilityIndex;
}

std::string Ability::GetParamString(const CharacterDataBase* characterData, const std::string& command) const {
  const auto split = TalentCommandConverter::GetCommandSplit(command);
  // A command that cannot be split gives an empty string, so GetText removes it from the text.
  if (!split) return std::string();
  return TalentCommandConverter::GetParamString(characterData, m_talents, *split);
}

// The result has one value per command in the same order, also for commands that give nothing;
// GetDiffText relies on this when it reads both lists by the same index.
std::vector<std::string> Ability::ReplaceCommands(const CharacterDataBase* characterData,
                                                  const std::vector<std::string>& commands) const {
  std::vector<std::string> values;
  values.reserve(commands.size());
  for (const auto& command : commands) values.push_back(GetParamString(characterData, command));
  return values;
}

std::string Ability::GetText(const CharacterDataBase* characterData) const {
  // Works on a copy, because the row may be shared with others.
  std::string text = m_row->text;
  for (const auto& command : TalentCommandConverter::GetCommand(m_row->text)) {
    // An empty command would be found at every position and the loop below would not get past it.
    if (command.empty()) continue;
    const std::string value = GetParamString(characterData, command);
    // The search goes on behind the inserted value, so a value that contains the command itself
    // cannot repeat forever. A command at 5 replaced by "12" is next looked for from 7.
    for (std::size_t at = text.find(command); at != std::string::npos; at = text.find(command, at + value.size())) {
      text.replace(at, command.size(), value);
    }
  }
  return text;
}

std::string Ability::GetDiffText(const CharacterDataBase* currentData, const CharacterDataBase* beforeData,
                                 const Ability* beforeAbility, const std::string& tag) const {
  const auto commands = TalentCommandConverter::GetCommand(m_row->text);
  const auto values = ReplaceCommands(currentData, commands);
  std::vector<std::string> oldValues;
  // Without an earlier ability the old values stay empty, and so no value is marked as changed.
  if (beforeAbility != nullptr) {
    oldValues = beforeAbility->ReplaceCommands(beforeData, TalentCommandConverter::GetCommand(beforeAbility->m_row->text));
  }
  // The n-th command of this text against the n-th of the other, replaced where it stands.
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // Searching from the end of the last replacement matches a command that occurs twice to its
    // two places in turn.
    const std::size_t at = m_row->text.find(commands[i], from);
    // from stays where it is, so the skipped stretch is still copied by the next append.
    if (at == std::string::npos || commands[i].empty()) continue;
    out.append(m_row->text, from, at - from);
    // Old values "10" and "5" against new "12" and "5" put only "12" into the tag. A value without
    // an old counterpart, or with an empty one, is written plain.
    const bool changed = i < oldValues.size() && !oldValues[i].empty() && oldValues[i] != values[i];
    out += changed ? engine::text::Format(tag, values[i]) : values[i];
    from = at + commands[i].size();
  }
  // Adds the text behind the last command, or the whole text when there was none.
  out.append(m_row->text, from, std::string::npos);
  return out;
}

std::vector<std::shared_ptr<BuffParam>> Ability::CreateParamBuff(TriggerTiming timing, TalentDefine::RangeType rangeType,
                                                                 const CharacterDataBase* ownerData,
                                                                 const CharacterDataBase* guestData) const {
  std::vector<std::shared_ptr<BuffParam>> buffs;
  for (const auto& talent : m_talents) {
    const auto made = talent->CreateBuffParam(timing, rangeType, ownerData, guestData);
    // Talents that give no buff for this timing and range are left out, so the result can be
    // shorter than the talent list or empty.
    if (!made) continue;
    buffs.push_back(std::make_shared<BuffParam>(static_cast<eBuffType>(made->buffType), made->params, 0, nullptr,
                                                CharacterStatus::Type::None));
  }
  return buffs;
}

// The result shares the talents with the ability and does not copy them, so a change made through
// it is seen here too.
Ability::TalentList Ability::GetSpecificTimignTalents(TriggerTiming timing, TalentDefine::RangeType rangeType,
                                                      const CharacterDataBase* ownerData,
                                                      const CharacterDataBase* guestData) const {
  TalentList out;
  for (const auto& talent : m_talents) {
    if (talent->IsSpecificTimingTalent(timing, rangeType, ownerData, guestData)) out.push_back(talent);
  }
  return out;
}

// This getter and the similar ones below differ only in the TalentData member they hand over as
// selector; TalentUtl goes through the talents.
std::vector<int> Ability::GetExtraPlayerIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraPlayerIndex));
}

std::vector<int> Ability::GetExtraEnemyIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraEnemyIndex));
}

std::vector<int> Ability::GetExtraTokenIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraTokenIndex));
}

std::vector<int> Ability::GetExtraBomIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraBomIndex));
}

std::vector<int> Ability::GetExtraMissileIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraMissileIndex));
}

std::vector<int> Ability::GetExtraDamageFieldIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraDamageFieldIndex));
}

std::vector<int> Ability::GetExtraEffectIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::ExtraEffectIndex));
}

std::vector<int> Ability::GetOmenIconIndexes() const {
  return TalentUtl::GetExtraIndexes(m_talents, TalentUtl::Selector(&TalentData::OmenIconIndex));
}

std::vector<int> Ability::GetExtraResourceTypes() const {
  // Written out by hand because the types come as a list of enum values, which have to be turned
  // into ints; a talent without data gives an empty list.
  const TalentUtl::IndexesSelector types = [](const Talent& talent) {
    std::vector<int> out;
    if (talent.GetTalentData() == nullptr) return out;
    for (const auto type : talent.GetTalentData()->ExtraResourceTypes()) out.push_back(static_cast<int>(type));
    return out;
  };
  return TalentUtl::GetExtraIndexes(m_talents, types);
}

std::vector<int> Ability::GetExtraSpecialMissileIndexes() const {
  // The first selector is left null: these indexes come from a second single value and from a
  // list, each with its own selector.
  return TalentUtl::GetExtraIndexes(m_talents, nullptr, TalentUtl::Selector(&TalentData::ExtraSpecialMissileIndex),
                                    TalentUtl::Selector(&TalentData::ExtraSpecialMissileIndexes));
}
