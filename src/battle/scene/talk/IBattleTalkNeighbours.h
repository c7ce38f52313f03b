#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boot/SceneServices.h"
#include "engine/core/GameObject.h"

class QuestData;

// What the battle's talks and its input cover call outside the battle: the story tables, the
// story scene and the scene changer's take-finish slot, the page manager, the main camera's 2D
// raycaster and the hand-over after a battle's closing story. Found through the service locator; the composition root
// binds it.
class IBattleTalkNeighbours {
 public:
  static constexpr const char* kServiceName = "battle talk neighbours service";
  virtual ~IBattleTalkNeighbours() = default;

  struct OtherStory {
    std::string scenario_name;
    int next_id = 0;
  };
  // None when the other-story table has no such row.
  virtual std::optional<OtherStory> GetOtherStory(int id) const = 0;
  virtual std::vector<std::string> GetNextListInMainAndEvent(const std::string& scenario,
                                                             const std::string& chapter) const = 0;
  virtual void CallAdvScene(const std::vector<std::string>& list, bool isCanvas, bool isBgmStop, bool isRestartBgm) = 0;
  virtual bool IsAdvSceneExists() const = 0;
  // The full story scene over the battle; onEnd runs when it has played.
  virtual void CallGameAdv(std::vector<std::string> list, std::function<void()> onEnd, bool isBgmRestart) = 0;
  // The one take-finish slot of the scene changer; a later setter replaces it.
  virtual void SetTakeFinishFunction(std::function<void()> function) = 0;
  // Gives the object a page whose back action answers true (used) and opens it on the layer.
  virtual void OpenBlockingPage(engine::Ref<engine::GameObject> object, PageParentType layer) = 0;
  virtual void ClosePage(engine::Ref<engine::GameObject> object) = 0;
  // The main camera's 2D physics raycaster, when it has one.
  virtual void SetPhysicsRaycasterEnabled(bool enabled) = 0;
  virtual void MoveNextScene(const QuestData& quest) = 0;
};
