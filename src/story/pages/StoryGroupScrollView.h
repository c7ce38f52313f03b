#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryFoldingChapter.h"
#include "ui/icons/data/cIconKeysData.h"

class cIconBase;
class cIconKeysDataUnit;

// One unit icon of a group chapter, greyed and marked when the unit is not owned.
class StoryGroupIconSlot : public engine::Cloneable<StoryGroupIconSlot, engine::Behaviour> {
 public:
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::GameObject> m_notAvailable;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;

  void Setup(const std::shared_ptr<cIconKeysDataUnit>& iconDataUnit,
             std::function<void(const cIconKeysDataPtr&)> onIconSelectAction);

  void OnCloned(const engine::CloneMap& map) override;
};

// One group story: plays when its units are owned and strong enough and its quest is cleared.
class StoryGroupContent : public engine::Cloneable<StoryGroupContent, engine::Behaviour> {
 public:
  using StoryFamily = StoryDataBaseTables::StoryFamily;
  static constexpr int LockDialogOrder = 1600;

  engine::Ref<engine::Text> m_title;
  engine::Ref<cIconBase> m_itemIcon;
  engine::Ref<engine::CanvasGroup> m_itemIconCanvasGroup;
  engine::Ref<engine::GameObject> m_ItemGetImageObj;
  engine::Ref<engine::GameObject> m_LockImageObj;

  StoryFamily m_stories;
  const GroupStoryData* m_beginningStory = nullptr;
  int m_notOverLevelUnitInvId = 0;
  std::function<void()> m_onCloseUnitDetailAction;
  std::function<void(engine::Ref<StoryGroupContent>)> OnStoryPlayCompleteAction;
  bool IsLocked = false;

  // The head with the smallest view priority, the smaller id among equals.
  virtual const GroupStoryData* BeginningStory() const;
  void Setup(StoryFamily stories, std::function<void()> onCloseUnitDetailAction);
  void SetupLockStory();
  void SetupRewardIcon();
  void UpdateItemIconInteractable();
  void PlayStory(bool isNextPlayMode);
  void OnPlayStory();

  void OnCloned(const engine::CloneMap& map) override;
};

// One group chapter: the icons of its units and, folded under its header, its group stories.
class StoryGroupChapterContent : public engine::Cloneable<StoryGroupChapterContent, StoryFoldingChapter> {
 public:
  static constexpr const char* DetailPrefabPath = "UI/Story/Story_Detail.prefab";

  engine::Ref<StoryGroupContent> m_content;
  engine::Ref<engine::Transform> m_contentParent;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::GameObject> m_LockImageObj;
  std::vector<engine::Ref<StoryGroupIconSlot>> m_iconSlotList;

  std::vector<engine::Ref<StoryGroupContent>> m_contentList;
  int m_chapterId = 0;
  bool m_isLockedChapter = false;
  engine::Ref<ToastFastObject> m_fastToast;
  std::function<void()> m_onCloseUnitDetailAction;

  void Setup(int chapterId, engine::Ref<ToastFastObject> fastToast, std::function<void()> onCloseUnitDetailAction);
  void SetupStoryContent();
  void SetupUnitIcon();
  void SetupLockChapter();
  void UpdateContentLockStory();
  void PlayNextStory(engine::Ref<StoryGroupContent> completeContent);
  void OnAnimation();
  void OpenCharacterDetail(const cIconKeysDataPtr& icon);
  void PlayToast(const std::string& toastText);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The group story row whose units the chapter shows: that of its first row's head.
  const GroupStoryData* UnitsRow() const;
};

// The group tab's chapter list, rebuilt on every visit.
class StoryGroupScrollView : public engine::Cloneable<StoryGroupScrollView, engine::Behaviour> {
 public:
  engine::Ref<engine::ScrollRect> m_scrollRect;
  engine::Ref<StoryGroupChapterContent> m_content;
  std::vector<engine::Ref<StoryGroupChapterContent>> m_contentList;

  void Setup(engine::Ref<ToastFastObject> fastToast) { SetupChapterContent(fastToast); }
  void SetupChapterContent(engine::Ref<ToastFastObject> fastToast);
  void UpdateGroupContent();

  void OnCloned(const engine::CloneMap& map) override {
    m_scrollRect = map(m_scrollRect);
    m_content = map(m_content);
  }
};
