#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "ui/icons/data/cIconKeysData.h"

class cIconBase;
class cIconKeysDataUnit;
class ToastFastObject;

// One episode row: the head story of a chain with its title, costume label, first-read reward
// and play button; locked rows answer the button with their locked action.
class StoryScrollViewContentBase : public engine::Cloneable<StoryScrollViewContentBase, engine::Behaviour> {
 public:
  using StoryFamily = StoryDataBaseTables::StoryFamily;

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<cIconBase> m_itemIcon;
  engine::Ref<engine::CanvasGroup> m_itemIconCanvasGroup;
  engine::Ref<engine::GameObject> m_lockRoot;
  engine::Ref<engine::GameObject> m_ItemGetImage;
  engine::Ref<engine::GameObject> m_CostumeStoryLabelImage;

  std::function<void(engine::Ref<StoryScrollViewContentBase>)> StoryPlayAction;
  std::function<void(const StoryData*)> CompleteStoryPlayAction;
  std::function<void()> LockedPlayAction;

  // The head story: the first key of the row's family.
  virtual const StoryData* BeginningStory() const;
  virtual void Setup(StoryFamily storyes);
  virtual void PlayComplete(const StoryData* story);
  virtual bool AutoNextStory(const StoryData*) { return false; }
  // False only for a unit story whose required item is not held.
  virtual bool AnyRequestItem() const;

  bool IsLocked() const { return m_isLocked; }
  const StoryFamily& Storyes() const { return m_storyes; }

  void OnPlayButton();
  void PlayBeginningStoryAction();
  void SetupLockButton(bool isLock);
  void UpdateItemIconInteractable();
  void SetupRewardIcon();
  void SetupCostumeStoryLabel();
  void SetupIcon(const cIconKeysDataPtr& iconData, std::function<void()> clickAction);

  // The reward icon of a row's head, shared with the group story rows: the first positive reward
  // (hidden without one) opening its simple detail, the received mark, the count while acceptable.
  static void SetupRewardIcon(const StoryData* head, engine::Ref<cIconBase> itemIcon,
                              engine::Ref<engine::GameObject> receivedMark);
  // Touches reach the reward icon exactly while the reward can be accepted and the row is open.
  static void UpdateItemIconInteractable(const StoryData* head, bool isLocked,
                                         engine::Ref<engine::CanvasGroup> itemIconCanvasGroup);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool m_isLocked = false;
  StoryFamily m_storyes;
};

// The episode list of the selected character: one row per chain head, plays a row's chain and
// offers the next row, and applies the unit story locks when its owner asks for them.
class StoryScrollView : public engine::Cloneable<StoryScrollView, engine::Behaviour> {
 public:
  using StoryFamily = StoryDataBaseTables::StoryFamily;
  using GroupedFamilies = StoryDataBaseTables::GroupedFamilies;
  static constexpr int MIN_VIEW_CONTENT = 2;
  static constexpr int NextPlayDialogOrder = 1600;
  static constexpr int LockDialogOrder = 1710;

  engine::Ref<StoryScrollViewContentBase> m_storyScrollViewContent;
  engine::Ref<engine::ScrollRect> m_scrollRect;
  float m_minViewSize = 195.f;
  float m_maxViewSize = 287.f;

  int SortingOrder = 0;
  std::function<void()> PlayCompleteAction;
  std::function<void()> ReSetupAction;
  std::function<void(engine::Ref<StoryScrollViewContentBase>)> CreateStoryContentAction;

  const std::vector<engine::Ref<StoryScrollViewContentBase>>& Contents() const { return m_storyContent; }

  void CreateStoryContent(const GroupedFamilies& storyDataDictionary);
  void StoryPlayAction(engine::Ref<StoryScrollViewContentBase> storyContent) { StoryPlayAction(storyContent, nullptr); }
  void StoryPlayAction(engine::Ref<StoryScrollViewContentBase> storyContent, std::function<void()> cancelAction);
  void UnitStoryLockAction(engine::Ref<StoryScrollViewContentBase> storyContent,
                           const std::shared_ptr<cIconKeysDataUnit>& unitIconData, engine::Ref<ToastFastObject> fastToast);
  void SetupViewSize(int count);
  static void PlayToast(engine::Ref<ToastFastObject> toastFast, const std::string& toastText);

  // Whether a quest story of an unlocked quest is followed by this scenario.
  static bool FollowsUnlockedQuestStory(const std::string& scenarioName);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The row after the first row whose head has this id, or none.
  engine::Ref<StoryScrollViewContentBase> NextContent(int headId) const;

  std::vector<engine::Ref<StoryScrollViewContentBase>> m_storyContent;
};
