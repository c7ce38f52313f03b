#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "masterdata/quest/cQuestSynopsisMessageDataTable.h"
#include "masterdata/quest/eQuestCategory.h"
#include "quest/state/cQuestSectionToggleButton.h"
#include "quest/state/cQuestStatePageBase.h"

// The page of quests organised in chapters: a tab per chapter of its category, the chosen
// chapter's quests in the list and its synopsis beside the navigator, and the tutorial's first
// steps.
class cQuestStatePageMain : public engine::Cloneable<cQuestStatePageMain, cQuestStatePageBase> {
 public:
  static constexpr int NavigatorResource = 30005;

  bool IsPlayRecomendInControl() override { return false; }
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  virtual void SetupChapterTab();

  // Shows a chapter's quests; the task runs on the canvas manager so it outlives the page.
  void SelectChapter(std::shared_ptr<QuestViewController::AddInfo> placementData, int chapter, int selectQuestId,
                     bool isPlayAnimation);
  void SetQuestSynopsisMessage(int chapter);
  void TutorialStepAction();
  void AfterTutorialAction();
  void AfterTutorialBrowsing(const std::string& key, const std::string& helpId);

  const std::map<int, engine::Ref<cQuestSectionToggleButton>>& ChapterTabs() const { return m_chapterTabData; }
  const std::shared_ptr<QuestViewController::AddInfo>& PlacementData() const { return m_placementData; }
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cQuestSectionToggleButton> m_sectionButton;
  engine::Ref<cToggleButtonGroup> m_tab;
  eQuestCategory m_category = eQuestCategory::StoryNormal;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<engine::Text> m_standingPictureMessageText;
  engine::Ref<engine::GameObject> m_standingPictureMessageRoot;

 protected:
  static engine::Routine ExecUpdateQuestView(engine::Ref<cQuestStatePageMain> self,
                                             std::shared_ptr<QuestViewController::AddInfo> placementData, int chapter,
                                             int selectQuestId, bool isPlayAnimation);

  std::shared_ptr<QuestViewController::AddInfo> m_placementData = std::make_shared<QuestViewController::AddInfo>();
  std::map<int, engine::Ref<cQuestSectionToggleButton>> m_chapterTabData;
  std::optional<QuestSynopsisMessageData> m_questSynopsisMessageData;
};

// The daily quests: the main page with a row template of its own for item-consuming quests.
class cQuestStatePageDaily : public engine::Cloneable<cQuestStatePageDaily, cQuestStatePageMain> {
 public:
  bool IsPlayRecomendInControl() override { return true; }
  engine::Ref<cQuestContent> GetQuestScrollCustomContent(const QuestData& data) override;
  void OnCloned(const engine::CloneMap& map) override {
    cQuestStatePageMain::OnCloned(map);
    m_superReinforceContentOrigin = map(m_superReinforceContentOrigin);
  }

  engine::Ref<cQuestContent> m_superReinforceContentOrigin;
};
