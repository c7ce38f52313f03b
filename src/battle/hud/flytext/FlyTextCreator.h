#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/hud/flytext/FlyTextCache.h"
#include "battle/hud/flytext/FlyTextData.h"
#include "battle/hud/flytext/FlyTextInstanceInfo.h"
#include "engine/tasks/Routine.h"

namespace FlyText {

// Picks a floating text's template, makes or reuses an instance of it and writes the text in.
class Creator {
 public:
  using Callback = std::function<void(std::shared_ptr<InstanceInfo>)>;

  // Hands an instance for the data to the callback, at once or after a load (the load's task is
  // answered then); null data or a template that cannot be loaded hands null.
  static engine::RoutineHandle Create(std::shared_ptr<const DataBase> data, Callback callback);
  // Loads the common templates into the battle's template cache, one after the other.
  static engine::Routine Preload();
  static engine::Routine PreloadPrefab(std::string path);

  static std::string GetPrefabPath(eType type);
  static std::string GetBuffPrefabPath(eAnimType animType, eGiveType giveType, eBuffType buffType);
  static std::string GetStatusPrefabPath(uint32_t statusType);
  static std::string GetDamagePrefabPath(eSizeType sizeType, eAnimType animType);
  static std::string GetHealPrefabPath(eSizeType sizeType, eAnimType animType);

  static void SetupFlyText(std::shared_ptr<const DataBase> data, InstanceInfo& info);

  // The object all floating texts are created under; none until the first text of a battle.
  static engine::Transform* FlyTextCanvas() { return mFlyTextCanvas().get(); }

 private:
  static engine::Ref<engine::Transform>& mFlyTextCanvas();
  static void CreateWith(const std::shared_ptr<engine::Template>& prefab, std::shared_ptr<const DataBase> data,
                         const Callback& callback);
  static engine::RoutineHandle LoadAndCreate(const std::string& path, std::shared_ptr<const DataBase> data,
                                             Callback callback);
  static void SetText(const DataBase& data, engine::GameObject& instance);
};

}  // namespace FlyText
