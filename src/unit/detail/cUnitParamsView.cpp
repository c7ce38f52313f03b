/*
 * Writes a unit's status numbers as absolute values or signed differences, and extends them with a
 * preview of the totals after equipping. Battle data is first turned into a plain set of values,
 * and a single set-up then formats both kinds. The equipment view runs that set-up for the current
 * numbers, then adds up the bonuses itself and writes the after column.
 */
#include "unit/detail/cUnitParamsView.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataEquip.h"

UnitParamValues cUnitParamsView::ValuesOf(const PlayerData& playerData) {
  UnitParamValues values(playerData);
  // Range and cost are filled in separately after the conversion, because the labels read them
  // from these two fields.
  values.DrawAttackRange = playerData.DrawRange();
  values.Cost = playerData.Cost();
  return values;
}

void cUnitParamsView::Setup(const PlayerData* playerData) {
  // Overwrites all ten labels, so a reused view does not keep the numbers of the previous unit.
  if (playerData == nullptr) {
    for (const auto* label :
         {&m_hp, &m_blockNum, &m_atk, &m_range, &m_def, &m_attackSpeed, &m_resist, &m_cost, &m_critical, &m_criticalRate}) {
      if (*label != nullptr) (*label)->SetText(NULL_TEXT);
    }
    return;
  }
  Setup(ValuesOf(*playerData), false);
}

void cUnitParamsView::SetText(const engine::Ref<engine::Text>& text, const std::string& format, int value) {
  if (text == nullptr) return;
  m_stringBuilder.clear();
  m_stringBuilder = engine::text::Format(format, value);
  text->SetText(m_stringBuilder);
}

void cUnitParamsView::Setup(const UnitParamValues& paramValues, bool isDiffValue) {
  // Fetches the raw pattern with its placeholder still open; SetText fills in the number for each
  // label.
  const std::string signedFormat = cMessageExpand::GetMessage(eMessage::UNIT_PARAM_SIGNED_VALUE).messageBase();
  // Only differences carry a sign here. The two critical labels below use the signed pattern in
  // both modes.
  const std::string plain = isDiffValue ? signedFormat : "{0}";
  SetText(m_hp, plain, paramValues.Life);
  SetText(m_atk, plain, paramValues.Power);
  SetText(m_def, plain, paramValues.Defense);
  SetText(m_resist, plain, paramValues.MagicDefense);
  SetText(m_range, plain, paramValues.DrawAttackRange);
  SetText(m_attackSpeed, plain, paramValues.AttackSpeed);
  SetText(m_blockNum, plain, paramValues.BlockNum);
  SetText(m_cost, plain, paramValues.Cost);
  // Signed even for absolute values, since it is displayed as a bonus.
  SetText(m_critical, signedFormat, paramValues.Critical);
  // An absolute rate is shown above its base of 100.
  const int64_t rate = isDiffValue ? int64_t{paramValues.CriticalRate} : int64_t{paramValues.CriticalRate} - 100;
  // An absolute rate of 150 is written as 50 and one of 80 as -20, while a difference of 20 stays
  // 20. The subtraction runs in 64 bits and is clamped at the lower end, because a rate near the
  // smallest int would not fit after losing 100. The upper end needs no clamp, as the value never
  // grows.
  SetText(m_criticalRate, signedFormat, static_cast<int>(std::max<int64_t>(rate, INT32_MIN)));
}

void cUnitParamsView::OnCloned(const engine::CloneMap& map) {
  for (auto* label :
       {&m_hp, &m_blockNum, &m_atk, &m_range, &m_def, &m_attackSpeed, &m_resist, &m_cost, &m_critical, &m_criticalRate}) {
    *label = map(*label);
  }
}

namespace {

// Sums in 64 bits so that many bonuses never wrap.
void WriteAfter(const engine::Ref<engine::Text>& label, const engine::Ref<engine::GameObject>& content, int64_t before,
                int64_t after, bool canRise) {
  // The total is written even when it has not risen; only the row holder depends on the
  // comparison.
  if (label != nullptr) label->SetText(std::to_string(after));
  // The comparison is strict: 100 to 115 shows the holder, while an equal or lower total hides it.
  if (content != nullptr) content->SetActive(canRise && before < after);
}

}  // namespace

void cUnitEquipStatusListView::Setup(int unitInvId, const std::vector<std::shared_ptr<cIconKeysDataEquip>>& equipData, int) {
  // Unlike the profile panel, this view does not hide itself for -1; it simply stays as it is.
  if (unitInvId == -1) return;
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  const auto unit = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false) : nullptr;
  // Comes before the null test on purpose: an unknown unit gives a null pointer here, and the base
  // then writes its placeholder text.
  cUnitParamsView::Setup(unit.get());
  if (unit == nullptr) return;
  // The totals start from the unit's own values, so an empty equipment list gives after numbers
  // equal to these and no visible row holder.
  int64_t life = unit->Life(), power = unit->Power(), defense = unit->Defense(), resist = unit->MagicDefense();
  int64_t range = unit->AttackRange(), speed = unit->AttackSpeed();
  // No equipment bonus is added to these two, so their after numbers repeat the current ones and
  // their holders stay hidden.
  const int64_t block = unit->BlockNum(), cost = unit->Cost();
  for (const auto& icon : equipData) {
    // A null entry or one without equipment counts as no bonus, so callers may pass empty slots.
    if (icon == nullptr || icon->EquipData == nullptr) continue;
    const EquipmentData& e = *icon->EquipData;
    // Bonuses accumulate over the list: a life of 100 with pieces of 20 and -5 ends at 115.
    life += e.m_life;
    power += e.m_power;
    defense += e.m_defense;
    resist += e.m_equipmentMagicRegist;
    range += e.m_equipmentRange;
    speed += e.m_equipmentAttackSpeed;
  }
  WriteAfter(m_hpAfter, m_hpContent, unit->Life(), life, true);
  WriteAfter(m_atkAfter, m_atkContent, unit->Power(), power, true);
  WriteAfter(m_defAfter, m_defContent, unit->Defense(), defense, true);
  WriteAfter(m_resistAfter, m_resistContent, unit->MagicDefense(), resist, true);
  WriteAfter(m_blockNumAfter, m_blockNumContent, block, block, false);
  WriteAfter(m_rangeAfter, m_rangeContent, unit->AttackRange(), range, true);
  WriteAfter(m_agilityAfter, m_agilityContent, unit->AttackSpeed(), speed, true);
  WriteAfter(m_costAfter, m_costContent, cost, cost, false);
}

void cUnitEquipStatusListView::OnCloned(const engine::CloneMap& map) {
  // The base remaps the current-value labels; the loops below cover the after labels and the row
  // holders, so a new row needs an entry in each.
  cUnitParamsView::OnCloned(map);
  for (auto* label : {&m_hpAfter, &m_atkAfter, &m_defAfter, &m_resistAfter, &m_blockNumAfter, &m_rangeAfter, &m_agilityAfter,
                      &m_costAfter}) {
    *label = map(*label);
  }
  for (auto* content : {&m_hpContent, &m_atkContent, &m_defContent, &m_resistContent, &m_blockNumContent, &m_rangeContent,
                        &m_agilityContent, &m_costContent}) {
    *content = map(*content);
  }
}
