/*
 * Builds the main story tab as chapters that hold one row per quest, and carries playback from one
 * row to the next. Setup clones a template for each chapter and each quest, and the parent hooks
 * the clone's completion. When a row finishes, its chapter starts the following row; after the
 * last row the chapter reports to the list, which starts the first row of the next chapter. A list
 * that already has entries is not built again.
 */
#include "story/pages/StoryChapterScrollView.h"

#include <set>

#include "engine/core/Debug.h"
#include "masterdata/quest/QuestDataBase.h"
#include "story/pages/StoryPagePlay.h"

// ---- row

void StoryMainContent::Setup(int questId, StoryFamily storyes) {
  m_questId = questId;
  m_storyes = std::move(storyes);
  // The name is kept as well as shown, because PlayStory later passes it to the confirmation that
  // names the story.
  m_questName = QuestDataBase::Instance()->GetDataFromId(questId).Name();
  if (m_titleText != nullptr) m_titleText->SetText(m_questName);
}

void StoryMainContent::PlayStory(bool isNextPlayMode) {
  engine::Ref<StoryMainContent> self(this);
  StoryPagePlay::Current().named(
      m_questName, isNextPlayMode, BeginningStory(), m_storyes,
      [self](const StoryData*) {
        // The story may end after the page has gone, so the row is tested before its callback is
        // used. It passes itself on so that the chapter can find its place in the list.
        if (self != nullptr && self->OnStoryPlayCompleteAction) self->OnStoryPlayCompleteAction(self);
      },
      nullptr);
}

// ---- chapter

const cQuestChapterBaseData* StoryChapterContent::QuestChapterData() const {
  return QuestDataBase::Instance()->GetQuestChapterData(m_chapterId);
}

void StoryChapterContent::Setup(int chapterId) {
  m_chapterId = chapterId;
  UpdateNodeTouch();
  const cQuestChapterBaseData* chapter = QuestChapterData();
  // A chapter id without data gets an empty title, and its rows are still set up.
  if (m_titleText != nullptr) m_titleText->SetText(chapter != nullptr ? chapter->title : "");
  SetupStoryContent();
}

void StoryChapterContent::SetupStoryContent() {
  // Existing rows mark the chapter as built, so repeating Setup with another id would change the
  // title but keep the old rows.
  if (!m_storyMainContentList.empty() || m_storyMainContent == nullptr) return;
  // The template is switched on while the rows are cloned from it and off again at the end, so
  // that it does not appear as a row of its own.
  m_storyMainContent->gameObject()->SetActive(true);
  // Keyed by quest id; walked in ascending quest id.
  const auto families = StoryDataBaseTables::Instance()->GetMainQuestChapterStoryFamily(1, m_chapterId);
  std::vector<int> questIds;
  for (const auto& [questId, family] : families) questIds.push_back(questId);
  // The order matters beyond display: PlayNextStory follows the list, so ascending quest ids are
  // also the playing order.
  std::sort(questIds.begin(), questIds.end());
  engine::Transform* parent =
      m_storyMainContentParent != nullptr ? m_storyMainContentParent.get() : m_storyMainContent->transform()->parent();
  engine::Ref<StoryChapterContent> self(this);
  for (int questId : questIds) {
    engine::Ref<StoryMainContent> row = engine::Instantiate(m_storyMainContent, parent);
    if (row == nullptr) continue;
    row->Setup(questId, StoryDataBaseTables::ConvertStoryData(families.at(questId)));
    row->OnStoryPlayCompleteAction = [self](engine::Ref<StoryMainContent> done) {
      if (self != nullptr) self->PlayNextStory(done);
    };
    m_storyMainContentList.push_back(row);
  }
  m_storyMainContent->gameObject()->SetActive(false);
}

void StoryChapterContent::PlayStory(int contentIndex, bool isNextPlayMode) {
  // An index outside the list is ignored, which covers a request for row 0 of a chapter without
  // rows. The negative test must come before the cast, where -1 would turn into a huge index.
  if (contentIndex < 0 || static_cast<std::size_t>(contentIndex) >= m_storyMainContentList.size()) return;
  const engine::Ref<StoryMainContent>& row = m_storyMainContentList[static_cast<std::size_t>(contentIndex)];
  if (row != nullptr) row->PlayStory(isNextPlayMode);
}

void StoryChapterContent::PlayNextStory(engine::Ref<StoryMainContent> completeContent) {
  for (std::size_t i = 0; i < m_storyMainContentList.size(); ++i) {
    if (m_storyMainContentList[i] != completeContent) continue;
    // With three rows, finishing row 0 starts row 1 in next-play mode, and finishing row 2 passes
    // completion up to the chapter list. A row that is not in the list starts nothing.
    if (i + 1 < m_storyMainContentList.size()) {
      PlayStory(static_cast<int>(i + 1), true);
    } else if (OnStoryPlayCompleteAction) {
      OnStoryPlayCompleteAction(engine::Ref<StoryChapterContent>(this));
    }
    return;
  }
}

void StoryChapterContent::OnCloned(const engine::CloneMap& map) {
  StoryFoldingChapter::OnCloned(map);
  // These references are mapped to their counterparts in the clone, so that a cloned chapter sets
  // its own title and builds rows from its own template.
  m_titleText = map(m_titleText);
  m_storyMainContent = map(m_storyMainContent);
  m_storyMainContentParent = map(m_storyMainContentParent);
}

// ---- chapter list

void StoryChapterScrollView::Setup() {
  if (m_storyChapterContent != nullptr) m_storyChapterContent->gameObject()->SetActive(false);
  SetupChapterContent();
}

void StoryChapterScrollView::SetupChapterContent() {
  std::vector<int> chapters;
  for (const QuestData& quest : QuestDataBase::Instance()->GetQuest(eQuestCategory::StoryNormal)) {
    // One entry is added per quest, so a chapter with several quests appears several times here;
    // the overload removes the repeats.
    chapters.push_back(quest.Chapter());
  }
  SetupChapterContent(chapters);
}

void StoryChapterScrollView::SetupChapterContent(const std::vector<int>& questChapters) {
  if (!m_storyChapterContentList.empty()) return;
  if (m_storyChapterContent == nullptr) {
    engine::Debug::LogError("story: the chapter list has no chapter template");
    return;
  }
  m_storyChapterContent->gameObject()->SetActive(true);
  // The set both removes repeats and sorts: chapters 2, 1, 2 give one entry for 1 followed by one
  // for 2.
  const std::set<int> chapters(questChapters.begin(), questChapters.end());
  engine::Transform* parent = m_scrollRect != nullptr && m_scrollRect->content() != nullptr
                                  ? static_cast<engine::Transform*>(m_scrollRect->content().get())
                                  : m_storyChapterContent->transform()->parent();
  engine::Ref<StoryChapterScrollView> self(this);
  for (int chapterId : chapters) {
    engine::Ref<StoryChapterContent> chapter = engine::Instantiate(m_storyChapterContent, parent);
    if (chapter == nullptr) continue;
    chapter->Setup(chapterId);
    chapter->OnStoryPlayCompleteAction = [self](engine::Ref<StoryChapterContent> done) {
      if (self != nullptr) self->PlayNextChapterStory(done);
    };
    m_storyChapterContentList.push_back(chapter);
  }
  m_storyChapterContent->gameObject()->SetActive(false);
}

void StoryChapterScrollView::PlayNextChapterStory(engine::Ref<StoryChapterContent> completeContent) {
  // The bound leaves out the last chapter, so playback ends there. Writing i + 1 < size also keeps
  // an empty list from wrapping, as size() - 1 would.
  for (std::size_t i = 0; i + 1 < m_storyChapterContentList.size(); ++i) {
    if (m_storyChapterContentList[i] != completeContent) continue;
    if (m_storyChapterContentList[i + 1] != nullptr) m_storyChapterContentList[i + 1]->PlayStory(0, true);
    return;
  }
}

// ---- main tab

void StoryPageMain::Setup(const StoryPageStateData& /*data*/) {
  if (m_storyChapterScrollView == nullptr) return;
  if (m_storyChapterScrollView->m_storyChapterContent != nullptr) {
    // The template is hidden here as well because SetupChapterContent returns early when the
    // chapters already exist and then does not reach its own hiding step.
    m_storyChapterScrollView->m_storyChapterContent->gameObject()->SetActive(false);
  }
  m_storyChapterScrollView->SetupChapterContent();
}
