#include "unit/detail/cUnitLevelUpParamsView.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void cUnitLevelUpParamsView::Setup(int unitInvId, std::shared_ptr<PlayerData> comparisonData, int orderInLayer) {
  if (gameObject() == nullptr) return;
  gameObject()->SetActive(unitInvId != -1);
  if (unitInvId == -1) return;
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  const auto current = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false) : nullptr;
  cUnitParamView::Setup(unitInvId, orderInLayer);
  if (current == nullptr) return;
  if (m_level != nullptr) m_level->SetText(std::to_string(current->Level()));
  if (comparisonData != nullptr) Setup(*current, *comparisonData);
}

void cUnitLevelUpParamsView::Setup(const PlayerData& before, const PlayerData& after) {
  Write(m_levelBefore, before.Level());
  Write(m_levelAfter, after.Level());
  Write(m_hpBefore, before.Life());
  Write(m_hpAfter, after.Life());
  Write(m_atkBefore, before.Power());
  Write(m_atkAfter, after.Power());
  Write(m_defBefore, before.Defense());
  Write(m_defAfter, after.Defense());
  Write(m_resistBefore, before.MagicDefense());
  Write(m_resistAfter, after.MagicDefense());
  const bool max = after.IsLevelMax();
  if (m_nextLevelAfter != nullptr) {
    m_nextLevelAfter->gameObject()->SetActive(!max);
    if (!max) Write(m_nextLevelAfter, after.NextLevelExp());
  }
  if (m_maxLevelAfterText != nullptr) m_maxLevelAfterText->SetActive(max);
  if (m_nextLevelTitle != nullptr) {
    m_nextLevelTitle->SetText(max ? std::string() : cMessageExpand::GetMessage(eMessage::UNIT_NEXT_TEXT).message());
  }
}

void cUnitLevelUpParamsView::OnCloned(const engine::CloneMap& map) {
  cUnitParamView::OnCloned(map);
  for (auto* label : {&m_levelBefore, &m_levelAfter, &m_hpBefore, &m_hpAfter, &m_atkBefore, &m_atkAfter, &m_defBefore,
                      &m_defAfter, &m_resistBefore, &m_resistAfter, &m_nextLevelAfter}) {
    *label = map(*label);
  }
  m_maxLevelAfterText = map(m_maxLevelAfterText);
}
