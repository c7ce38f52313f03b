/*
 * Compares a unit's present numbers with a second set of battle data. The id-based set-up runs the
 * inherited panel first and the comparison after it, because the comparison replaces part of what
 * the panel wrote. Both labels of a pair receive their text whether visible or not; visibility
 * alone tells the player what changed.
 */
#include "unit/detail/cUnitLevelUpParamsView.h"

#include <string>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Transform.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (label != nullptr) label->gameObject()->SetActive(shown);
}

}  // namespace

void cUnitLevelUpParamsView::Setup(int unitInvId, const PlayerData* comparisonData, int orderInLayer) {
  if (gameObject() == nullptr) return;
  gameObject()->SetActive(unitInvId != -1);
  // Leaves before any lookup, so the labels keep their old text while hidden.
  if (unitInvId == -1) return;
  const auto& user = UserData::Instance();
  const auto owned = user != nullptr ? user->GetPossUnitFromInvId(unitInvId) : nullptr;
  // Stays null when the user data or the unit is absent. The comparison then runs without a before
  // unit, which hides the after labels and writes no numbers.
  const auto current = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false) : nullptr;
  cUnitParamView::Setup(unitInvId, orderInLayer);
  // Must follow the inherited set-up, which writes level and maximum, such as 10/50, into this
  // same label; here it becomes just 10.
  if (current != nullptr) Write(m_level, current->Level());
  Setup(current.get(), comparisonData);
}

void cUnitLevelUpParamsView::Setup(const PlayerData* before, const PlayerData* after) {
  SetupActiveTexts(before, after);
  if (after == nullptr || before == nullptr) return;
  // The inherited set-up drew the bar for the current unit; it is redrawn for the after unit. A
  // rate of 45 gives a horizontal scale of 0.45.
  if (m_expBar != nullptr) m_expBar->transform()->SetLocalScale({after->GetNowExpRate() / 100.f, 1.f, 1.f});
  Write(m_levelBefore, before->Level());
  Write(m_hpBefore, before->Life());
  Write(m_atkBefore, before->Power());
  Write(m_defBefore, before->Defense());
  Write(m_resistBefore, before->MagicDefense());
  Write(m_nextLevel, before->NextLevelExp());
  Write(m_levelAfter, after->Level());
  Write(m_hpAfter, after->Life());
  Write(m_atkAfter, after->Power());
  Write(m_defAfter, after->Defense());
  Write(m_resistAfter, after->MagicDefense());
  Write(m_nextLevelAfter, after->NextLevelExp());
  if (m_nextLevelTitle != nullptr) {
    // The inherited panel judges by the current unit alone; here the title is emptied as soon as
    // either side is at its maximum.
    m_nextLevelTitle->SetText(before->IsLevelMax() || after->IsLevelMax()
                                  ? std::string()
                                  : cMessageExpand::GetMessage(eMessage::UNIT_NEXT_TEXT).message());
  }
}

void cUnitLevelUpParamsView::SetupActiveTexts(const PlayerData* before, const PlayerData* after) {
  const bool any = before != nullptr && after != nullptr;
  // Set when a unit goes from below its maximum to its maximum. Both next-level numbers and the
  // before mark are then hidden, and only the after mark remains.
  const bool capChanged = any && before->IsLevelMax() != after->IsLevelMax();
  const bool levelChanged = any && before->Level() != after->Level();
  // Levels 10 and 12, neither at the maximum, set this; so does an equal level with a different
  // remaining amount.
  const bool nextShown = any && !capChanged && (levelChanged || before->NextLevelExp() != after->NextLevelExp());
  const std::pair<bool, std::pair<engine::Ref<engine::Text>, engine::Ref<engine::Text>>> pairs[] = {
      {levelChanged, {m_levelBefore, m_levelAfter}},
      {any && before->Life() != after->Life(), {m_hpBefore, m_hpAfter}},
      {any && before->Power() != after->Power(), {m_atkBefore, m_atkAfter}},
      {any && before->Defense() != after->Defense(), {m_defBefore, m_defAfter}},
      {any && before->MagicDefense() != after->MagicDefense(), {m_resistBefore, m_resistAfter}}};
  for (const auto& [changed, labels] : pairs) {
    Show(labels.first, !changed);
    Show(labels.second, changed);
  }
  const bool beforeAtCap = before != nullptr && before->IsLevelMax();
  // Also covers a missing after unit: a before unit below its maximum still shows its own
  // remaining amount.
  Show(m_nextLevel, !capChanged && !nextShown && before != nullptr && !beforeAtCap);
  if (m_maxLevelBeforeText != nullptr) m_maxLevelBeforeText->SetActive(beforeAtCap && !capChanged);
  Show(m_nextLevelAfter, nextShown);
  Show(m_maxLevelAfterText, capChanged);
}

void cUnitLevelUpParamsView::OnCloned(const engine::CloneMap& map) {
  // The base remaps the inherited references, m_nextLevel among them; the loop below handles just
  // the labels declared in this class.
  cUnitParamView::OnCloned(map);
  for (auto* label : {&m_levelBefore, &m_levelAfter, &m_hpBefore, &m_hpAfter, &m_atkBefore, &m_atkAfter, &m_defBefore,
                      &m_defAfter, &m_resistBefore, &m_resistAfter, &m_nextLevelAfter, &m_maxLevelAfterText}) {
    *label = map(*label);
  }
}
