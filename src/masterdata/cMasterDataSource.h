#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ScriptableAsset.h"
#include "engine/tasks/Routine.h"

// Where the table manager gets its assets from. Each load calls back exactly once per asset
// (none when it could not be loaded) before its routine ends.
class cMasterDataSource {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::ScriptableAsset>)>;

  virtual ~cMasterDataSource() = default;
  // One asset by its path ("MdF_Output/Data/message_data.asset").
  virtual engine::Routine LoadAsset(std::string path, Callback callback) = 0;
  // Every asset of a folder ("MdF_Output/UnitCard"), or one none when the folder cannot be read.
  virtual engine::Routine LoadAssetAll(std::string folder, Callback callback) = 0;
};
