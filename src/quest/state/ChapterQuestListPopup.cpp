/*
 * Narrows a category's quests to one chapter, shows them in the popup's list and preselects one.
 * Setup does the filtering and passes the result to SetupQuestViewController, which can also be
 * called directly with a ready list.
 */
#include "quest/state/ChapterQuestListPopup.h"

#include "masterdata/quest/QuestDataBase.h"

void ChapterQuestListPopup::Setup(eQuestCategory category, int chapter, int selectQuestId, QuestClick onQuestClick) {
  SetHideWithPanelBack(true);
  std::vector<QuestData> quests;
  // The category's unlocked quests within their term, highest id first.
  for (const QuestData& quest : QuestDataBase::Instance()->GetQuest(category)) {
    if (quest.Chapter() == chapter) quests.push_back(quest);
  }
  SetupQuestViewController(quests, selectQuestId, std::move(onQuestClick));
}

void ChapterQuestListPopup::SetupQuestViewController(const std::vector<QuestData>& targetQuest, int selectQuestId,
                                                     QuestClick onQuestClick) {
  if (m_questViewController == nullptr) return;
  // The list is set up first, then given its data, and only then asked to select, because the
  // quest to select must already be a row.
  m_questViewController->Setup(nullptr);
  auto info = std::make_shared<QuestViewController::AddInfo>();
  info->QuestDataArray = targetQuest;
  info->QuestStartAction = [onQuestClick](const std::shared_ptr<cQuestContentData>& node) {
    if (onQuestClick && node != nullptr) onQuestClick(node->Data);
  };
  m_questViewController->SetData(info);
  // An id of 0 means no wish and selects the first quest. Any other id selects just that quest; if
  // it is not listed, Select is not called.
  if (selectQuestId != 0) {
    for (const QuestData& quest : targetQuest) {
      if (quest.Id() == selectQuestId) {
        m_questViewController->Select(quest);
        break;
      }
    }
  } else if (!targetQuest.empty()) {
    m_questViewController->Select(targetQuest.front());
  }
}

void ChapterQuestListPopup::SetTitle(const std::string& text) {
  if (m_titleText != nullptr) m_titleText->SetText(text);
}
