#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/json/RecordFields.h"
#include "engine/tasks/Routine.h"

// A serialised list of object-template paths that a screen loads one after another before it
// starts. The loads leave their bundles loaded, so later loads of the same templates need no
// fetch; they do not fill the loader's stock.
struct PreloadAssetPathList {
  using Callback = std::function<void(const std::string& path, std::shared_ptr<engine::Template> loaded)>;

  static constexpr std::string_view kBattlePath = "Battle/Btl_Setting/PreloadAssetPathList.asset";

  std::vector<std::string> m_gameObjectPathList;

  // Loads the list at `path`, then preloads it. A missing list ends the task without a call.
  static engine::Routine LoadAndPreloadAsync(std::string path, Callback callBack);
  // Each path in order, waiting for one load before the next; callBack (when given) gets the
  // path and the template, or none when it did not load.
  engine::Routine Preload(Callback callBack) const;
};
ENGINE_JSON_FIELDS(PreloadAssetPathList, m_gameObjectPathList)
