/*
 * Fills the before and after texts of a unit comparison and decides which of them are visible. The
 * overload taking an inventory id looks up the owned unit and passes it on as the before side. The
 * overload taking two units sets visibility first and then writes the numbers into both texts of a
 * pair, hidden or not. Missing texts are skipped, so a layout may leave some out.
 */
#include "unit/growth/cUnitLevelUpParamsView.h"

#include <string>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void Write(const engine::Ref<engine::Text>& text, int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

void Show(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

void cUnitLevelUpParamsView::Setup(int unitInvId, const PlayerData* comparisonData, int /*orderInLayer*/) {
  // Returns before any text is touched; a later call with a real id makes the object active again.
  if (unitInvId == -1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const auto& user = UserData::Instance();
  const auto basis = user != nullptr ? user->GetPossUnitFromInvId(unitInvId) : nullptr;
  const auto now = basis != nullptr ? GameDataBuilders::CreatePlayerData(basis.get(), false) : nullptr;
  if (now != nullptr) {
    if (m_unitName) m_unitName->SetText(now->Nickname().empty() ? now->Name() : now->FullName());
    Write(m_level, now->Level());
  }
  // A unit that was not found is passed on as null, so the visibility is still reset even though
  // no numbers are written.
  Setup(now.get(), comparisonData);
}

void cUnitLevelUpParamsView::Setup(const PlayerData* before, const PlayerData* after) {
  // Comes before the null check so that a missing side hides the after texts left from an earlier
  // comparison.
  SetupActiveTexts(before, after);
  if (after == nullptr || before == nullptr) return;
  // The rate is divided by 100 to give the horizontal scale, so 45 becomes 0.45. The bar shows the
  // after state.
  if (m_expBar) m_expBar->SetLocalScale({after->GetNowExpRate() / 100.f, 1.f, 1.f});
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
  // Cleared as soon as either side is at the cap, where there is no next level to announce.
  if (m_nextLevelTitle) {
    m_nextLevelTitle->SetText(before->IsLevelMax() || after->IsLevelMax()
                                  ? std::string()
                                  : cMessageExpand::GetMessage(eMessage::UNIT_NEXT_TEXT).message());
  }
}

// Each stat pair shows exactly one text: the after text if the value changed, otherwise the before
// text. If either unit is null, nothing counts as changed.
void cUnitLevelUpParamsView::SetupActiveTexts(const PlayerData* before, const PlayerData* after) {
  const bool any = before != nullptr && after != nullptr;
  const bool capChanged = any && before->IsLevelMax() != after->IsLevelMax();
  const bool levelChanged = any && before->Level() != after->Level();
  const bool lifeChanged = any && before->Life() != after->Life();
  const bool powerChanged = any && before->Power() != after->Power();
  const bool defChanged = any && before->Defense() != after->Defense();
  const bool resistChanged = any && before->MagicDefense() != after->MagicDefense();
  // A level change shows the new remainder even if the number happens to be equal, such as 100
  // missing both before and after. Crossing the cap suppresses it in favour of the cap text.
  const bool nextShown = any && !capChanged && (levelChanged || before->NextLevelExp() != after->NextLevelExp());
  const std::pair<bool, std::pair<engine::Ref<engine::Text>, engine::Ref<engine::Text>>> pairs[] = {
      {levelChanged, {m_levelBefore, m_levelAfter}}, {lifeChanged, {m_hpBefore, m_hpAfter}},
      {powerChanged, {m_atkBefore, m_atkAfter}},     {defChanged, {m_defBefore, m_defAfter}},
      {resistChanged, {m_resistBefore, m_resistAfter}}};
  for (const auto& [changed, texts] : pairs) {
    Show(texts.first, !changed);
    Show(texts.second, changed);
  }
  // These four texts share the next-level area. If feeding takes the unit to its cap, just
  // m_maxLevelAfterText shows; if the remainder merely falls from 1500 to 1200, just
  // m_nextLevelAfter does.
  const bool beforeAtCap = before != nullptr && before->IsLevelMax();
  Show(m_nextLevel, !capChanged && !nextShown && before != nullptr && !beforeAtCap);
  Show(m_maxLevelBeforeText, beforeAtCap && !capChanged);
  Show(m_nextLevelAfter, nextShown);
  Show(m_maxLevelAfterText, capChanged);
}

void cUnitLevelUpParamsView::OnCloned(const engine::CloneMap& map) {
  // Swaps each reference for the one the clone map gives. A text field added to the class must be
  // listed here as well, or a clone skips the mapping for it.
  for (auto* text : {&m_unitName, &m_level, &m_nextLevel, &m_nextLevelTitle, &m_maxLevelBeforeText, &m_levelBefore,
                     &m_levelAfter, &m_hpBefore, &m_hpAfter, &m_atkBefore, &m_atkAfter, &m_defBefore, &m_defAfter,
                     &m_resistBefore, &m_resistAfter, &m_nextLevelAfter, &m_maxLevelAfterText}) {
    *text = map(*text);
  }
  m_expBar = map(m_expBar);
}
