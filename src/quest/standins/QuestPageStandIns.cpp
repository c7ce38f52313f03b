/*
 * Fills a plain quest page with the quests of one chapter and logs their number when the page
 * starts to open. Setup finds the category, reads the chapter's quests, picks one and passes the
 * list to the base class for display.
 */
#include "engine/core/Debug.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/standins/cQuestStatePageStandIn.h"

void cQuestStatePageStandIn::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  cQuestStatePageBase::Setup(chapterId, questId, header);
  const QuestDataBase& quests = *QuestDataBase::Instance();
  eQuestCategory category = eQuestCategory::None;
  if (questId > 0) {
    QuestData quest = quests.GetDataFromId(questId);
    if (quest.IsValid()) category = quest.Category();
  }
  // A missing or unknown quest leaves the category open, so the chapter's own category is used.
  if (category == eQuestCategory::None) {
    if (const cQuestChapterBaseData* chapter = quests.GetQuestChapterData(chapterId)) category = chapter->quest_category;
  }
  m_quests = quests.GetQuestFromChapter(category, chapterId);
  m_selectedQuest.reset();
  for (const QuestData& quest : m_quests)
    if (quest.Id() == questId) m_selectedQuest = quest;
  // An id that is not in the chapter falls back to the first quest; an empty chapter leaves
  // nothing selected.
  if (!m_selectedQuest && !m_quests.empty()) m_selectedQuest = m_quests.front();
  auto info = std::make_shared<QuestViewController::AddInfo>();
  info->QuestDataArray = m_quests;
  PlacementQuestIcon(info);
}

void cQuestStatePageStandIn::ActStartOpenFunction() {
  cQuestStatePageBase::ActStartOpenFunction();
  engine::Debug::Log("quest: the quest page " + gameObject()->name() + " is a stand-in listing " +
                     std::to_string(m_quests.size()) + " quests");
}
