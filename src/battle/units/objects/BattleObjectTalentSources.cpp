// The talent sources of battle objects: own and summon abilities (kept over a re-set-up), the
// additional talents, the talents other objects give, and their registration into executors.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/units/objects/BattleObject.h"

#include "account/battle/EnemyData.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/StateWorld.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

namespace {

// Out of line: the offers ask for the timings every tick, and they are made again only after a
// change, so the check stays small enough to be taken into each offer.
[[gnu::noinline]] uint64_t OfferTimingsOf(const std::vector<BattleObject::AbilityRef>& abilities,
                                          const std::vector<BattleObject::AbilityRef>& summonAbilities,
                                          const std::vector<BattleObject::TalentRef>& additionalTalents,
                                          const std::vector<BattleObject::GiveTalentData>& giveTalents) {
  uint64_t bits = 0;
  for (const auto* list : {&abilities, &summonAbilities}) {
    for (const auto& ability : *list) bits |= ability->OfferTimings();
  }
  // The abilities mark their own talents as they make their timings.
  for (const auto& talent : additionalTalents) {
    talent->MarkInOfferPlan();
    bits |= talent->OfferTimingBit();
  }
  for (const auto& entry : giveTalents) {
    entry.talent->MarkInOfferPlan();
    bits |= entry.talent->OfferTimingBit();
  }
  return bits;
}

}  // namespace

uint64_t BattleObject::OwnOfferTimings() {
  if (m_ownOfferTimingsRevision == Talent::TimingRevision()) return m_ownOfferTimings;
  m_ownOfferTimings = OfferTimingsOf(m_ability, m_summonAbility, m_additionalTalents, m_giveTalentData);
  m_ownOfferTimingsRevision = Talent::TimingRevision();
  return m_ownOfferTimings;
}

bool BattleObject::OfferSources(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                TalentOption* option) {
  bool any = false;
  // A source of another timing turns the offer away untouched; the stand-ins may add sources.
  const bool answers = TalentDefine::AnswersTrigger(OwnOfferTimings(), timing);
  if (answers) any |= OfferOwnSources(executor, timing, owner, guest, option);
  // Talents still held as plain callbacks take part as additional talents.
  const bool standIns = m_offerExtras && !m_talentStandIns.empty();
  if (standIns) any |= RegistExeTalentStandIns(executor, timing, owner, guest, option);
  // The timings are read again only when they turned the offer away and a stand-in ran since: a
  // given talent the walk dropped leaves them answering, and each given talent turns an offer of
  // another timing away.
  if (m_givesTalents && (answers || (standIns && TalentDefine::AnswersTrigger(OwnOfferTimings(), timing)))) {
    for (const auto& entry : m_giveTalentData)
      any |= entry.talent->RegistExeTalentData(executor, timing, owner, guest, option, true, entry.give);
  }
  return any;
}

bool BattleObject::OfferOwnSources(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                   TalentOption* option) {
  // Found by the timings the plans were made for, so that the other plan's lines are not read.
  TalentOfferPlan* plan = nullptr;
  for (std::size_t i = 0; i < std::size(kOfferPlanTimings); ++i) {
    if (kOfferPlanTimings[i] == timing) plan = &m_offerPlans[i];
  }
  if (plan == nullptr) return OfferOwnSourcesFrom({}, executor, timing, owner, guest, option);
  // Nothing the last walk saw has changed: it would take every entry as already taken up again.
  // A settled plan is current, so the check comes first.
  if (plan->IsSettled(executor, owner, owner != nullptr && owner->IsIndomitable)) return plan->SettledAnswer();
  if (!plan->IsCurrent()) plan->Build(this, m_ability, m_summonAbility, m_additionalTalents);
  bool any = false;
  std::size_t unchanged = 0;
  bool skipAbility = false;
  // A nested offer of this timing may build the plan again: the walk then goes on by place.
  const uint64_t generation = plan->Generation();
  const auto& entries = plan->Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TalentOfferPlan::Entry& entry = entries[i];
    if (entry.firstOfAbility) skipAbility = entry.liveStop != nullptr && entry.liveStop->IsStop();
    if (skipAbility && entry.list < 2) continue;
    // A plain talent that holds and is already in the executor: its take-up would change nothing.
    if (entry.plain && (entry.ignoreAbility || owner == nullptr || !owner->IsIndomitable) && executor.Contains(entry.data)) {
      any = true;
      ++unchanged;
      continue;
    }
    const TalentOfferPlan::Entry at = entry;
    const std::size_t listEnd = plan->ListSize(static_cast<int>(at.list));
    any |= at.talent->RegistExeTalentData(executor, timing, owner, guest, option, false, false);
    // What the talent did changed a source or a timing: the rest is walked as the lists now stand.
    if (plan->Generation() != generation || !plan->IsCurrent()) {
      OwnOfferPlace next{at.list, at.source, at.index + 1, listEnd, at.talentCount};
      if (at.list == 2) next = OwnOfferPlace{2, at.source + 1, 0, listEnd, SIZE_MAX};
      return OfferOwnSourcesFrom(next, executor, timing, owner, guest, option) || any;
    }
  }
  if (unchanged == entries.size()) plan->Settle(executor, owner);
  return any;
}

bool BattleObject::OfferOwnSourcesFrom(OwnOfferPlace place, TalentExecutor& executor, TriggerTiming timing,
                                       BattleObject* owner, BattleObject* guest, TalentOption* option) {
  bool any = false;
  const std::vector<AbilityRef>* lists[2] = {&m_ability, &m_summonAbility};
  for (uint32_t list = place.list; list < 2; ++list) {
    const auto& abilities = *lists[list];
    // A list's length is read when the walk enters it.
    const bool resumed = list == place.list;
    const std::size_t end = resumed && place.listEnd != SIZE_MAX ? place.listEnd : abilities.size();
    for (std::size_t at = resumed ? place.source : 0; at < end && at < abilities.size(); ++at) {
      if (resumed && at == place.source && place.index > 0) {
        any |= abilities[at]->OfferTalentsFrom(place.index, place.talentEnd, executor, timing, owner, guest, option);
      } else {
        any |= abilities[at]->RegistExeTalentData(executor, timing, owner, guest, option);
      }
    }
  }
  const bool resumed = place.list == 2;
  const std::size_t end = resumed && place.listEnd != SIZE_MAX ? place.listEnd : m_additionalTalents.size();
  for (std::size_t at = resumed ? place.source : 0; at < end && at < m_additionalTalents.size(); ++at) {
    any |= m_additionalTalents[at]->RegistExeTalentData(executor, timing, owner, guest, option, false, false);
  }
  return any;
}

void BattleObject::NoteTalentSourceChange() {
  m_ownOfferTimingsRevision = kOwnOfferTimingsNotMade;
  for (auto& plan : m_offerPlans) plan.Invalidate();
}

void BattleObject::ExecuteTalent(ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option) {
  m_talentExecutor.Action(timing, owner, guest, option);
}

void BattleObject::UnloadTalent(const TalentRef& talent) {
  if (talent != nullptr) talent->UnloadExeTalent(m_talentExecutor);
}

namespace {

using AbilityRows = std::vector<AbilityDataEntry>;

// The ability rows of each enemy kind, by its master row (held, so that its address is not
// reused): an enemy's rows come from its master row alone. Read-only once made.
struct SharedAbilityRows {
  std::vector<std::pair<std::shared_ptr<const cEnemyData>, std::shared_ptr<const AbilityRows>>> kinds;
};

std::shared_ptr<const AbilityRows> AbilityRowsOf(const CharacterDataBase& data) {
  // Only the plain enemy data: another kind of data may add rows of its own.
  const auto* enemy = typeid(data) == typeid(EnemyData) ? static_cast<const EnemyData*>(&data) : nullptr;
  if (enemy == nullptr) return std::make_shared<const AbilityRows>(data.GetAbilityDataList());
  auto& kinds = WorldStatic<SharedAbilityRows>().kinds;
  for (const auto& [row, rows] : kinds) {
    if (row == enemy->BaseDataPtr()) return rows;
  }
  auto rows = std::make_shared<const AbilityRows>(data.GetAbilityDataList());
  kinds.emplace_back(enemy->BaseDataPtr(), rows);
  return rows;
}

}  // namespace

void BattleObject::AddAbility(const cAbilityData* abilityData, eAbilitySlotType slotType, int slotIndex) {
  if (abilityData == nullptr) return;
  // Not shared: the row is only borrowed, so the ability gets its own copy.
  AddAbilityRow(std::shared_ptr<const cAbilityData>(std::shared_ptr<const cAbilityData>(), abilityData), slotType,
                slotIndex);
}

void BattleObject::AddAbilityRow(std::shared_ptr<const cAbilityData> abilityData, eAbilitySlotType slotType, int slotIndex) {
  if (abilityData == nullptr) return;
  NoteTalentSourceChange();
  if (abilityData->id != 0) {
    const cAbilityData* row = abilityData.get();
    const auto it = std::find_if(m_takeoverAbility.begin(), m_takeoverAbility.end(),
                                 [row](const AbilityRef& a) { return a->IsSameAbility(row); });
    if (it != m_takeoverAbility.end()) {
      m_ability.push_back(*it);
      m_takeoverAbility.erase(it);
      return;
    }
  }
  // A row without an owner of its own is borrowed: copied, as the caller keeps nothing alive.
  // Every spawn makes its abilities and every death drops them: their blocks are kept for the next.
  auto ability = abilityData.use_count() == 0 ? engine::MakeSpareShared<Ability>(*abilityData, this)
                                              : engine::MakeSpareShared<Ability>(std::move(abilityData), this);
  if (Data != nullptr) ability->SetStatistics(Data->Statistics()->GetOrCreateAbilityStatistics(slotType, slotIndex, 0));
  m_ability.push_back(std::move(ability));
}

void BattleObject::SetupAbility() {
  if (Data == nullptr) return;
  const std::shared_ptr<const AbilityRows> rows = AbilityRowsOf(*Data);
  m_ability.reserve(m_ability.size() + rows->size());
  // The abilities share their rows with the list (and through it with every enemy of the kind).
  for (const AbilityDataEntry& entry : *rows)
    AddAbilityRow(std::shared_ptr<const cAbilityData>(rows, &entry.data), entry.slotType, entry.index);
}

void BattleObject::ClearTakeoverAbility() {
  for (const auto& ability : m_takeoverAbility) {
    for (const auto& talent : ability->Talents()) StopTalent(talent);
  }
  m_takeoverAbility.clear();
}

void BattleObject::StopAbility() {
  for (const auto& ability : m_ability) {
    for (const auto& talent : ability->Talents()) StopTalent(talent);
    ability->Stop();
  }
}

void BattleObject::AddSummonAbility(const cAbilityData* abilityData) {
  if (abilityData == nullptr) return;
  m_summonAbility.push_back(std::make_shared<Ability>(*abilityData, this));
  NoteTalentSourceChange();
}

void BattleObject::StopSummonAbility() {
  // A summon point stops them every tick its attribute does not match: with none held the
  // sources stay as they are, and so do the plans and timings made from them.
  if (m_summonAbility.empty()) return;
  for (const auto& ability : m_summonAbility) {
    for (const auto& talent : ability->Talents()) StopTalent(talent);
    ability->Stop();
  }
  m_summonAbility.clear();
  NoteTalentSourceChange();
}

void BattleObject::AddAdditionalTalent(TalentRef talent) {
  if (talent == nullptr) return;
  m_additionalTalents.push_back(std::move(talent));
  NoteTalentSourceChange();
}

void BattleObject::StopAdditionalTalent() {
  for (const auto& talent : m_additionalTalents) StopTalent(talent);
}

void BattleObject::AddGiveTalent(const std::vector<TalentRef>& talents) {
  for (const auto& talent : talents) {
    if (talent == nullptr) continue;
    const auto it = std::find_if(m_giveTalentData.begin(), m_giveTalentData.end(),
                                 [&talent](const GiveTalentData& e) { return e.original == talent; });
    if (it != m_giveTalentData.end()) {
      it->give = talent->IsGiven();
      continue;
    }
    TalentRef copy = talent->Clone();
    copy->SetOwnerData(this);
    m_giveTalentData.push_back({talent->IsGiven(), talent, std::move(copy)});
    m_givesTalents = true;
    m_ownOfferTimingsRevision = kOwnOfferTimingsNotMade;
  }
}

void BattleObject::UpdateClearGiveTalent() {
  // A set flag is cleared (the buffs give it again in this update or not); a clear one means no
  // buff gave the talent in the last update, so its copy stops and the entry goes.
  for (auto it = m_giveTalentData.begin(); it != m_giveTalentData.end();) {
    if (it->give) {
      it->give = false;
      ++it;
    } else {
      StopTalent(it->talent);
      it = m_giveTalentData.erase(it);
      m_ownOfferTimingsRevision = kOwnOfferTimingsNotMade;
    }
  }
  m_givesTalents = !m_giveTalentData.empty();
}

void BattleObject::StopGiveTalent() {
  for (const auto& entry : m_giveTalentData) StopTalent(entry.talent);
}

void BattleObject::StopTalent(const TalentRef& talent) {
  if (talent == nullptr) return;
  talent->UnloadExeTalent(m_earlyTalentExecutor);
  talent->UnloadExeTalent(m_talentExecutor);
  talent->Deactivate();
}

void BattleObject::ClearActivateForBackAttack() {
  const auto clear = [](const TalentRef& talent) {
    if (talent != nullptr && talent->GetTalentData() != nullptr) talent->GetTalentData()->IsActiveForBackAttack = false;
  };
  for (const auto* list : {&m_ability, &m_summonAbility}) {
    for (const auto& ability : *list) ability->ClearActivateForBackAttack();
  }
  for (const auto& talent : m_additionalTalents) clear(talent);
  for (const auto& entry : m_giveTalentData) clear(entry.talent);
}

bool BattleObject::TakesTouch(const TalentOption& option) {
  const auto inAbilities = [this, &option](const std::vector<AbilityRef>& abilities) {
    for (const auto& ability : abilities) {
      if (ability == nullptr || ability->IsStop()) continue;
      for (const auto& talent : ability->Talents())
        if (talent != nullptr && talent->TakesTouch(this, option)) return true;
    }
    return false;
  };
  if (inAbilities(m_ability) || inAbilities(m_summonAbility) || inAbilities(m_takeoverAbility)) return true;
  for (const auto& talent : m_additionalTalents)
    if (talent != nullptr && talent->TakesTouch(this, option)) return true;
  for (const auto& entry : m_giveTalentData)
    if (entry.talent != nullptr && entry.talent->TakesTouch(this, option, true, entry.give)) return true;
  return false;
}
