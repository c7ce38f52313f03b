#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "masterdata/quest/cQuestChapterTable.h"

// A chapter tab: the chapter's title and its achievement rate.
class cQuestSectionToggleButton : public engine::Cloneable<cQuestSectionToggleButton, cToggleButton> {
 public:
  void SetupChapter(const cQuestChapterBaseData& questChapterData, int percent);
  void SetPercentText(int value);
  int QuestChapterId() const { return m_questChapterData.id; }
  // A copy shows its percentage on its own labels.
  void OnCloned(const engine::CloneMap& map) override {
    cToggleButton::OnCloned(map);
    for (auto& label : m_percentTexts) label = map(label);
  }

  std::vector<engine::Ref<engine::Text>> m_percentTexts;

 private:
  cQuestChapterBaseData m_questChapterData;
};
