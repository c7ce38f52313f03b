/*
 * Declares a popup that takes either a category and chapter or a ready list of quests, and reports
 * a started quest through the QuestClick callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quest/state/QuestViewController.h"
#include "ui/pages/WindowCreatePage.h"

// A popup that lists the quests of one chapter.
class ChapterQuestListPopup : public engine::Cloneable<ChapterQuestListPopup, WindowCreatePage> {
 public:
  using QuestClick = std::function<void(const QuestData&)>;

  void Setup(eQuestCategory category, int chapter, int selectQuestId, QuestClick onQuestClick);
  void SetupQuestViewController(const std::vector<QuestData>& targetQuest, int selectQuestId, QuestClick onQuestClick);
  void SetTitle(const std::string& text);
  engine::Ref<QuestViewController> QuestListView() const { return m_questViewController; }

  // Both references may be null: without the list nothing is filled, and without the text the
  // title is skipped.
  engine::Ref<QuestViewController> m_questViewController;
  engine::Ref<engine::Text> m_titleText;
};
