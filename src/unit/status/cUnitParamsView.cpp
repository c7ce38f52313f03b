/*
 * Writes ten unit parameters into optional texts, either as absolute values or as signed
 * differences. A unit is first turned into a value set by ValuesOf and then takes the same path as
 * values passed in directly; SetText does the final formatting for both. The file also holds the
 * methods of the title-and-values box.
 */
#include "unit/status/cUnitParamsView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "account/battle/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"

void cUnitParamsView::Setup(const PlayerData* playerData) {
  if (playerData != nullptr) {
    Setup(ValuesOf(*playerData), false);
    return;
  }
  // Covers the same ten texts as the value overload, so no number from an earlier unit stays
  // visible.
  for (const auto& text : {m_hp, m_blockNum, m_atk, m_range, m_def, m_attackSpeed, m_resist, m_cost, m_critical,
                           m_criticalRate}) {
    if (text) text->SetText(NULL_TEXT);
  }
}

void cUnitParamsView::Setup(const UnitParamValues& paramValues, bool isDiffValue) {
  const std::string signedFormat = cMessageExpand::GetMessage(eMessage::UNIT_PARAM_SIGNED_VALUE).messageBase();
  // Eight of the texts follow isDiffValue: an attack of 120 goes through "{0}" and reads 120,
  // while a difference of 120 goes through the signed message format. The two critical texts use
  // the signed format in both modes.
  const std::string plain = isDiffValue ? signedFormat : "{0}";
  SetText(m_hp, plain, paramValues.Life);
  SetText(m_atk, plain, paramValues.Power);
  SetText(m_def, plain, paramValues.Defense);
  SetText(m_resist, plain, paramValues.MagicDefense);
  SetText(m_range, plain, paramValues.DrawAttackRange);
  SetText(m_attackSpeed, plain, paramValues.AttackSpeed);
  SetText(m_blockNum, plain, paramValues.BlockNum);
  SetText(m_cost, plain, paramValues.Cost);
  SetText(m_critical, signedFormat, paramValues.Critical);
  // An absolute rate is shown as what it adds to 100 %; a difference is one already.
  const int64_t rate = isDiffValue ? int64_t{paramValues.CriticalRate} : int64_t{paramValues.CriticalRate} - 100;
  SetText(m_criticalRate, signedFormat, static_cast<int>(std::max<int64_t>(rate, std::numeric_limits<int>::min())));
}

void cUnitParamsView::SetText(engine::Ref<engine::Text> text, const std::string& format, int value) {
  if (!text) return;
  m_stringBuilder.clear();
  m_stringBuilder = engine::text::Format(format, value);
  text->SetText(m_stringBuilder);
}

UnitParamValues cUnitParamsView::ValuesOf(const PlayerData& playerData) {
  // Draw range and cost are overwritten after construction, so the panel shows the values the
  // unit's own getters return.
  UnitParamValues values(playerData);
  values.DrawAttackRange = playerData.drawRange();
  values.Cost = playerData.Cost();
  return values;
}

void cUnitParamsView::OnCloned(const engine::CloneMap& map) {
  // The list holds pointers so that the assignment reaches the members; a list of Refs would hold
  // only constant copies.
  for (auto* text : {&m_hp, &m_blockNum, &m_atk, &m_range, &m_def, &m_attackSpeed, &m_resist, &m_cost, &m_critical,
                     &m_criticalRate}) {
    *text = map(*text);
  }
}

void cParamBox::SetActive(bool isActive) {
  for (const auto& text : {m_title, m_param1, m_param2}) {
    if (text) text->gameObject()->SetActive(isActive);
  }
}

void cParamBox::OnCloned(const engine::CloneMap& map) {
  m_title = map(m_title);
  m_param1 = map(m_param1);
  m_param2 = map(m_param2);
}
