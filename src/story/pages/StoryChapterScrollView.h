/*
 * Declares the view tree of the main story tab: the root refers to a chapter list, the list clones
 * chapters from a template and each chapter clones its rows from another. Completion travels up
 * the same tree through callbacks that the parent sets on each clone. The OnCloned overrides
 * redirect template references to the clone's own parts, so a newly added reference to a child
 * object has to be mapped there too.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryFoldingChapter.h"
#include "story/pages/StoryPageStateData.h"

struct cQuestChapterBaseData;

// One cleared quest of a main chapter: replays that quest's stories.
class StoryMainContent : public engine::Cloneable<StoryMainContent, engine::Behaviour> {
 public:
  using StoryFamily = StoryDataBaseTables::StoryFamily;

  engine::Ref<engine::Text> m_titleText;
  int m_questId = 0;
  // The row keeps its own copy of the map, but the stories in it are pointers, so the story tables
  // must stay loaded while the row can be played.
  StoryFamily m_storyes;
  // Receives the finished row itself, which the chapter compares with its list to find the next
  // one. It may be empty, in which case playback ends with this row.
  std::function<void(engine::Ref<StoryMainContent>)> OnStoryPlayCompleteAction;

  // Takes the first key in the map's own order, or null when the family is empty.
  virtual const StoryData* BeginningStory() const { return m_storyes.empty() ? nullptr : m_storyes.begin()->first; }
  void Setup(int questId, StoryFamily storyes);
  void PlayStory(bool isNextPlayMode);
  void OnPlayStory() { PlayStory(false); }

  void OnCloned(const engine::CloneMap& map) override { m_titleText = map(m_titleText); }

 private:
  std::string m_questName;
};

// One main chapter: its header folds open into one row per cleared quest with stories.
class StoryChapterContent : public engine::Cloneable<StoryChapterContent, StoryFoldingChapter> {
 public:
  engine::Ref<engine::Text> m_titleText;
  // Serves only as a template: it is hidden once the rows are made and is not part of the row
  // list.
  engine::Ref<StoryMainContent> m_storyMainContent;
  engine::Ref<engine::Transform> m_storyMainContentParent;
  int m_chapterId = 0;
  // Holds the rows in ascending quest id. The position here is the contentIndex that PlayStory
  // takes, and a filled list stops a second build.
  std::vector<engine::Ref<StoryMainContent>> m_storyMainContentList;
  // Called after the last row has finished, not after each one.
  std::function<void(engine::Ref<StoryChapterContent>)> OnStoryPlayCompleteAction;

  const cQuestChapterBaseData* QuestChapterData() const;
  void Setup(int chapterId);
  void SetupStoryContent();
  void PlayStory(int contentIndex, bool isNextPlayMode);
  void PlayNextStory(engine::Ref<StoryMainContent> completeContent);
  void OnAnimation() { StartAnimation(); }

  void OnCloned(const engine::CloneMap& map) override;
};

// The main tab's chapter list, built once per page object.
class StoryChapterScrollView : public engine::Cloneable<StoryChapterScrollView, engine::Behaviour> {
 public:
  engine::Ref<engine::ScrollRect> m_scrollRect;
  engine::Ref<StoryChapterContent> m_storyChapterContent;
  // Holds the chapters in ascending id, which is also the order in which playback moves on.
  std::vector<engine::Ref<StoryChapterContent>> m_storyChapterContentList;

  void Setup();
  void SetupChapterContent();
  // The chapters of these quests, distinct and ascending.
  void SetupChapterContent(const std::vector<int>& questChapters);
  // Starts the first row of the chapter after the given one; after the last chapter nothing more
  // is started.
  void PlayNextChapterStory(engine::Ref<StoryChapterContent> completeContent);

  void OnCloned(const engine::CloneMap& map) override {
    m_scrollRect = map(m_scrollRect);
    m_storyChapterContent = map(m_storyChapterContent);
  }
};

// The main tab's root.
class StoryPageMain : public engine::Cloneable<StoryPageMain, engine::Behaviour> {
 public:
  engine::Ref<StoryChapterScrollView> m_storyChapterScrollView;

  void Setup(const StoryPageStateData& data);

  void OnCloned(const engine::CloneMap& map) override { m_storyChapterScrollView = map(m_storyChapterScrollView); }
};
