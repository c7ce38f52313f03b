#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "quest/result/ResultDialogs.h"
#include "ui/pages/WindowCreatePage.h"

// The victory animation between a won battle and the summary: one animation per star count, and
// once in the tutorial a help page about stars. It runs its action and destroys itself at the end.
class WindowPageResultVictory : public engine::Cloneable<WindowPageResultVictory, WindowCreatePage> {
 public:
  static constexpr const char* DelegateCanvasName = "DelegateCanvas";
  static constexpr int StarHelpQuestId = 10000;

  struct AnimationAssetSet {
    int rank = 0;
    engine::Ref<engine::PlayableDirector> animation;
  };

  virtual void Setup(bool showAnimation, std::function<void()> callback);
  void OnEnd();

  void SetDialogs(std::shared_ptr<ResultDialogs> dialogs) { m_dialogs = std::move(dialogs); }
  ResultDialogs& Dialogs();
  const engine::Ref<engine::PlayableDirector>& PlayAnimation() const { return m_playAnimation; }
  bool IsStarHelpOpened() const { return m_isStarHelpOpened; }

  std::vector<AnimationAssetSet> m_animationAssets;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  std::function<void()> m_callback;
  bool m_isStarHelpOpened = false;
  engine::Ref<engine::PlayableDirector> m_playAnimation;

 private:
  std::shared_ptr<ResultDialogs> m_dialogs;
  bool m_ended = false;
};

// The victory of a dungeon attack: also the lines of the non-unit rewards the attack reached.
class WindowPageDungeonAttackResultVictory
    : public engine::Cloneable<WindowPageDungeonAttackResultVictory, WindowPageResultVictory> {
 public:
  void Setup(bool showAnimation, std::function<void()> callback) override;
  void SetResultRewardText(const std::vector<int>& achievedList);
  // Called by a signal of the animation: without reward lines the reward part is cut.
  void OnSignalCheckSkip();

  bool IsContentAdd() const { return m_isContentAdd; }

  // A reward line: its text shows the reward's text.
  engine::Ref<engine::Text> m_originalContent;
  engine::Ref<engine::GameObject> m_contentParent;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool m_isContentAdd = false;
};

// The victory of a training-event battle.
class WindowPageResultTrainingEventVictory
    : public engine::Cloneable<WindowPageResultTrainingEventVictory, WindowCreatePage> {
 public:
  static constexpr const char* DelegateCanvasName = "DelegateCanvas";
  void Setup(std::function<void()> callback);

  engine::Ref<engine::PlayableDirector> m_animation;

 protected:
  void OnCloned(const engine::CloneMap& map) override { m_animation = map(m_animation); }

 private:
  bool m_ended = false;
};
