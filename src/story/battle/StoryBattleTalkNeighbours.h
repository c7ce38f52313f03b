#pragma once

#include "battle/scene/talk/IBattleTalkNeighbours.h"

// The story side of the battle's talks: the story tables, the story overlay scene, the scene
// changer's take-finish slot and the page manager. The engine's cameras carry no 2D physics
// raycaster, so switching it is a hook that does nothing.
class StoryBattleTalkNeighbours : public IBattleTalkNeighbours {
 public:
  std::optional<OtherStory> GetOtherStory(int id) const override;
  std::vector<std::string> GetNextListInMainAndEvent(const std::string& scenario, const std::string& chapter) const override;
  void CallAdvScene(const std::vector<std::string>& list, bool isCanvas, bool isBgmStop, bool isRestartBgm) override;
  bool IsAdvSceneExists() const override;
  void CallGameAdv(std::vector<std::string> list, std::function<void()> onEnd, bool isBgmRestart) override;
  void SetTakeFinishFunction(std::function<void()> function) override;
  void OpenBlockingPage(engine::Ref<engine::GameObject> object, PageParentType layer) override;
  void ClosePage(engine::Ref<engine::GameObject> object) override;
  void SetPhysicsRaycasterEnabled(bool) override {}
  // The battle end's last step: the tutorial takes the scene change over, else home.
  void MoveNextScene(const QuestData& quest) override;
};
