/*
 * Shows the quests of one chapter in the base page's list view and selects one of them. The base
 * Setup runs first, then the quests and the selection are filled in, and PlacementQuestIcon puts
 * them on screen.
 */
#include "quest/pages/portal/cQuestStatePageEventPortalStandIn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "masterdata/quest/QuestDataBase.h"

void cQuestStatePageEventPortalStandIn::Setup(int chapterId, int questId, engine::Ref<cHeader> header) {
  cQuestStatePageBase::Setup(chapterId, questId, header);
  const QuestDataBase& quests = *QuestDataBase::Instance();
  eQuestCategory category = eQuestCategory::None;
  // The quest's own category wins; the chapter's is the fallback when the quest id is 0 or
  // unknown.
  if (questId > 0) {
    QuestData quest = quests.GetDataFromId(questId);
    if (quest.IsValid()) category = quest.Category();
  }
  if (category == eQuestCategory::None) {
    if (const cQuestChapterBaseData* chapter = quests.GetQuestChapterData(chapterId)) category = chapter->quest_category;
  }
  m_quests = quests.GetQuestFromChapter(category, chapterId);
  m_selectedQuest.reset();
  for (const QuestData& quest : m_quests)
    if (quest.Id() == questId) m_selectedQuest = quest;
  // The first quest is the fallback selection, also when the requested one is not in this chapter.
  if (!m_selectedQuest && !m_quests.empty()) m_selectedQuest = m_quests.front();
  auto info = std::make_shared<QuestViewController::AddInfo>();
  info->QuestDataArray = m_quests;
  PlacementQuestIcon(info);
}

void cQuestStatePageEventPortalStandIn::ActStartOpenFunction() {
  cQuestStatePageBase::ActStartOpenFunction();
  engine::Debug::Log("quest: the event portal page is a stand-in listing " + std::to_string(m_quests.size()) +
                     " quests (its screen is not built yet)");
}

// Uses the real portal page's name, so the same templates work with either class.
void RegisterEventPortalStandInType() {
  engine::ComponentRegistry::Register<cQuestStatePageEventPortalStandIn>("cQuestStatePageEventPortal", {});
}
