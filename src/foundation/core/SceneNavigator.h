#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "foundation/core/SceneType.h"
#include "foundation/screen/UICanvasType.h"

// What the layers below boot/ ask of the scene changer: the scene in front of the player and a
// move to another. The live scene changer registers itself when it wakes and leaves when it is
// destroyed; with none, Current() is null and callers do what they do without a scene changer.
class ISceneNavigator {
 public:
  virtual ~ISceneNavigator() = default;

  // The scene in front (the front overlay, else the base scene); none when there is none.
  virtual std::optional<SceneType> NowSceneType() const = 0;
  // The menu state of the scene in front, as its eHomeStateData value; none without a scene.
  virtual std::optional<int> NowSceneState() const = 0;
  // A canvas of the scene in front; none without a scene.
  virtual engine::Ref<engine::Transform> NowSceneCanvas(UICanvasType type) const = 0;
  virtual void MoveTo(SceneType next) = 0;
  virtual void ForcedMoveTo(SceneType next) = 0;

  static ISceneNavigator* Current();
  static void Register(ISceneNavigator* navigator);
  // Leaves only when the navigator is the registered one.
  static void Unregister(const ISceneNavigator* navigator);
};
