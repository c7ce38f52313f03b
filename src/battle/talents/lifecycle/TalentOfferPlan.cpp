#include "battle/talents/lifecycle/TalentOfferPlan.h"

#include <algorithm>
#include <cstddef>

#include "battle/talents/abilities/Ability.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/objects/BattleObject.h"

void TalentOfferPlan::Build(const BattleObject* holder, const std::vector<std::shared_ptr<Ability>>& abilities,
                            const std::vector<std::shared_ptr<Ability>>& summonAbilities,
                            const std::vector<std::shared_ptr<Talent>>& additionalTalents) {
  m_entries.clear();
  // Left out is only what the nested walk turns away before any side effect: a stopped ability
  // (the plan's timings are never Lost), an ability or talent of another timing, a given talent
  // offered outside the given list.
  const auto add = [this](Talent& talent, uint32_t list, uint32_t source, uint32_t index, uint32_t count,
                          const Ability* liveStop) {
    // Its timing decides whether it is in the plan.
    talent.MarkInOfferPlan();
    if (!talent.AnswersTiming(m_timing)) return;
    InvokingCondition& trigger = *talent.TriggerCondition();
    if (trigger.IsGiven()) return;
    const InvokingCondition* activation = talent.ActivationCondition();
    // Rows or settings changed later make the plans that read them stale.
    trigger.MarkInOfferPlan();
    if (activation != nullptr) activation->MarkInOfferPlan();
    Entry entry;
    entry.talent = &talent;
    entry.data = talent.GetTalentData().get();
    entry.liveStop = liveStop;
    entry.list = list;
    entry.source = source;
    entry.index = index;
    entry.talentCount = count;
    entry.plain = talent.IsPlainTakeUp();
    entry.ignoreAbility = trigger.IsIgnoreAbility();
    m_entries.push_back(entry);
  };
  const std::vector<std::shared_ptr<Ability>>* lists[2] = {&abilities, &summonAbilities};
  // Room for every talent of the timing at once: a new object's first plan grows its list once,
  // not per entry, and a plan of a timing nothing answers takes none.
  std::size_t most = 0;
  for (const auto* sources : lists) {
    for (const auto& ability : *sources) {
      if (!TalentDefine::AnswersTrigger(ability->OfferTimings(), m_timing)) continue;
      for (const auto& talent : ability->Talents()) most += talent->AnswersTiming(m_timing) ? 1 : 0;
    }
  }
  for (const auto& talent : additionalTalents) most += talent->AnswersTiming(m_timing) ? 1 : 0;
  m_entries.reserve(most);
  for (uint32_t list = 0; list < 2; ++list) {
    const auto& sources = *lists[list];
    for (uint32_t source = 0; source < sources.size(); ++source) {
      const Ability& ability = *sources[source];
      const bool ownStop = ability.OwnerObject() == holder;
      if (ownStop && ability.IsStop()) continue;
      if (!TalentDefine::AnswersTrigger(ability.OfferTimings(), m_timing)) continue;
      const auto& talents = ability.Talents();
      const auto count = static_cast<uint32_t>(talents.size());
      const std::size_t first = m_entries.size();
      for (uint32_t index = 0; index < count; ++index) {
        add(*talents[index], list, source, index, count, ownStop ? nullptr : &ability);
      }
      if (m_entries.size() > first) m_entries[first].firstOfAbility = true;
    }
    m_listSizes[list] = static_cast<uint32_t>(sources.size());
  }
  for (uint32_t source = 0; source < additionalTalents.size(); ++source) {
    add(*additionalTalents[source], 2, source, 0, 0, nullptr);
  }
  m_listSizes[2] = static_cast<uint32_t>(additionalTalents.size());
  m_settlement.Make(
      std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.plain && e.liveStop == nullptr; }));
  ++m_generation;
}

void TalentOfferPlan::Settle(const TalentExecutor& executor, const BattleObject* owner) {
  // What the per-tick checks read ends within the bytes a read-ahead asks for.
  static_assert(offsetof(TalentOfferPlan, m_settlement) == 0 && sizeof(TalentOfferSettlement) <= kTickCheckBytes);
  if (!m_settlement.CanSettle()) return;
  const bool readsIndomitable =
      std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.ignoreAbility; });
  m_settlement.Settle(executor, owner, readsIndomitable, !m_entries.empty());
}
