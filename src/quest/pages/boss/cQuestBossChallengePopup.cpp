/*
 * Lists the levels below a given boss quest and starts the one whose card is pressed. Setup builds
 * one node per level and gives the scroll two functions, one that clones a card from the template
 * and one that fills a card from a node. A press comes back through the card's callback to
 * OnSortie.
 */
#include "quest/pages/boss/cQuestBossChallengePopup.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "masterdata/quest/QuestDataBase.h"

void cQuestBossChallengePopup::Setup(int questId) {
  // 1.
  const QuestDataBase& quests = *QuestDataBase::Instance();
  m_selectedQuest = quests.GetDataFromId(questId);
  // 2. - 3.
  m_nodeList.clear();
  engine::Vector2 size{};
  if (m_contentOrigin != nullptr) {
    m_contentOrigin->gameObject()->SetActive(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_contentOrigin->transform())) size = rect->sizeDelta();
  }
  // Lower levels have the ids just below: a quest 10304 at level 4 gives 10303, 10302 and 10301,
  // and level 1 gives an empty list.
  const int levels = QuestDataBase::GetBossLevelCalc(questId);
  for (int i = 1; i < levels; ++i)
    m_nodeList.push_back(std::make_shared<cQuestBossChallengeScrollNode>(quests.GetDataFromId(questId - i), size));
  // 4.
  engine::Ref<cQuestBossChallengePopup> self(this);
  if (m_scroll != nullptr && m_contentOrigin != nullptr) {
    m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
      if (self == nullptr || self->m_contentOrigin == nullptr) return nullptr;
      engine::Ref<engine::RectTransform> content = self->m_scroll->GetContent();
      engine::Transform* parent = content != nullptr ? content.get() : self->m_contentOrigin->transform()->parent();
      engine::Ref<cQuestBossChallengeContent> card = engine::Instantiate(self->m_contentOrigin, parent);
      if (card == nullptr) return nullptr;
      // The template is hidden before the scroll receives its nodes, so a card cloned from then on
      // starts inactive and must be switched on.
      card->gameObject()->SetActive(true);
      return cPoolingScroll::ContentRef(card.get());
    };
    m_scroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
      auto card = engine::RefCast<cQuestBossChallengeContent>(content);
      auto level = std::dynamic_pointer_cast<cQuestBossChallengeScrollNode>(node);
      if (self == nullptr || card == nullptr || level == nullptr) return;
      // The popup is checked at the time of the press, so a card pressed while it is closing
      // starts nothing.
      card->Setup(level->QuestData, [self](const QuestData& quest) {
        if (self != nullptr && !self->IsClosing()) self->OnSortie(quest);
      });
    };
  } else {
    engine::Debug::LogError("quest: the boss level popup has no list or card template");
  }
  // 5.
  if (m_contentOrigin != nullptr) m_contentOrigin->gameObject()->SetActive(false);
  if (m_scroll != nullptr) m_scroll->Setup(m_nodeList);
  SetHideWithPanelBack(true);
}

void cQuestBossChallengePopup::OnSortie(const QuestData& data) { StartQuest(data, false, false, nullptr, true); }
