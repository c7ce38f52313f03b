/*
 * Fills a chapter tab with its title and achievement rate; SetPercentText can also refresh the
 * rate alone, so 75 puts "75%" on each assigned label.
 */
#include "quest/state/cQuestSectionToggleButton.h"

#include "engine/text/Format.h"
#include "masterdata/quest/QuestDataBase.h"

void cQuestSectionToggleButton::SetupChapter(const cQuestChapterBaseData& questChapterData, int percent) {
  m_questChapterData = questChapterData;
  SetText(questChapterData.title);
  SetPercentText(percent);
}

void cQuestSectionToggleButton::SetPercentText(int value) {
  for (const auto& label : m_percentTexts)
    if (label != nullptr) label->SetText(engine::text::Format("{0}%", value));
}
