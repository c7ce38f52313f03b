/*
 * Builds the cards of the boss challenge page. Setup filters the quests of the page's category,
 * notes the selected one, sorts them and clones a card for each from the normal or the endless
 * template. A card's press returns through a callback to OnSortie, and JumpToDeck starts a quest
 * in the same way from an id.
 */
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"

#include <algorithm>

#include "masterdata/quest/QuestDataBase.h"

// A negative result puts a first. Later closing times lead and quests without one come last:
// closing on the 20th goes before the 10th, and both go before no closing time. Equal times give
// 0, which leaves the order to the stable sort.
int cQuestStatePageBossChallenge::QuestDataComparer::Compare(const QuestData& a, const QuestData& b) const {
  const auto& x = a.CloseTime();
  const auto& y = b.CloseTime();
  if (!x && !y) return 0;
  if (x && !y) return -1;
  if (!x && y) return 1;
  if (*x == *y) return 0;
  return *y < *x ? -1 : 1;
}

void cQuestStatePageBossChallenge::OnCloned(const engine::CloneMap& map) {
  cQuestStatePageBase::OnCloned(map);
  m_content = map(m_content);
  m_contentOrigin = map(m_contentOrigin);
  m_endlessContentOrigin = map(m_endlessContentOrigin);
}

// Only the endless quests are sorted by closing time. The others follow them in the order they
// came in.
std::vector<QuestData> cQuestStatePageBossChallenge::SortQuestData(const std::vector<QuestData>& quests) {
  std::vector<QuestData> endless;
  std::vector<QuestData> others;
  for (const QuestData& quest : quests) (quest.IsEndless() ? endless : others).push_back(quest);
  const QuestDataComparer& comparer = QuestDataComparer::Instance();
  std::stable_sort(endless.begin(), endless.end(),
                   [&comparer](const QuestData& a, const QuestData& b) { return comparer.Compare(a, b) < 0; });
  endless.insert(endless.end(), others.begin(), others.end());
  return endless;
}

void cQuestStatePageBossChallenge::Setup(int, int questId, engine::Ref<cHeader>) {
  // 1. Unlocked and within their term, highest id first.
  std::vector<QuestData> quests = QuestDataBase::Instance()->GetQuest(m_category);
  // 2.
  if (m_category == eQuestCategory::BossChallenge) {
    std::vector<QuestData> kept;
    for (const QuestData& quest : quests) {
      if (quest.IsEndless()) {
        kept.push_back(quest);
        continue;
      }
      // Only the top of a run of ids stays: of 10300 and 10301 just 10301 gets a card, and the
      // lower level is reached through the level popup.
      const bool higher = std::any_of(quests.begin(), quests.end(),
                                      [&quest](const QuestData& other) { return other.Id() == quest.Id() + 1; });
      if (!higher) kept.push_back(quest);
    }
    quests = std::move(kept);
  }
  // 3.
  m_selectedQuest.reset();
  // The search runs on the filtered list, so the id of a level dropped above selects nothing.
  for (const QuestData& quest : quests)
    if (quest.Id() == questId) m_selectedQuest = quest;
  // 4.
  m_quests = SortQuestData(quests);
  // 5.
  for (const engine::Ref<cQuestBossChallengeContent>& card : m_cards)
    if (card != nullptr) engine::Destroy(card->gameObject());
  // Cards from an earlier Setup are destroyed and forgotten first, so a repeated call does not
  // double them.
  m_cards.clear();
  for (const auto& origin : {m_contentOrigin, m_endlessContentOrigin})
    if (origin != nullptr) origin->gameObject()->SetActive(true);
  engine::Ref<cQuestStatePageBossChallenge> self(this);
  const auto onSortie = [self](const QuestData& quest) {
    if (self != nullptr && !self->IsClosing()) self->OnSortie(quest);
  };
  for (const QuestData& quest : m_quests) {
    const engine::Ref<cQuestBossChallengeContent>& origin = quest.IsEndless() ? m_endlessContentOrigin : m_contentOrigin;
    if (origin == nullptr) continue;
    engine::Ref<cQuestBossChallengeContent> card =
        engine::Instantiate(origin, m_content != nullptr ? m_content.get() : origin->transform()->parent());
    if (card == nullptr) continue;
    if (quest.IsEndless()) {
      card->SetupEndless(quest, onSortie);
    } else {
      card->Setup(quest, onSortie);
    }
    card->gameObject()->SetActive(true);
    m_cards.push_back(card);
  }
  // The templates are hidden again after cloning, or they would show as extra cards.
  for (const auto& origin : {m_contentOrigin, m_endlessContentOrigin})
    if (origin != nullptr) origin->gameObject()->SetActive(false);
}

// An id that yields no quest is ignored. Otherwise the list selects the quest before it starts.
void cQuestStatePageBossChallenge::JumpToDeck(int questId) {
  std::optional<QuestData> quest = FindInstructionQuest(questId);
  if (!quest) return;
  if (m_scrollView != nullptr) m_scrollView->Select(*quest);
  StartQuest(*quest, false, false, nullptr, false);
}

void cQuestStatePageBossChallenge::OnSortie(const QuestData& data) { StartQuest(data, false, false, nullptr, false); }
