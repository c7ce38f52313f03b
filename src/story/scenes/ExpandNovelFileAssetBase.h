#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scenario/NovelFileAsset.h"

// A file of the scenario player, loaded by the client's resource loader from the bundles after its
// path has been mapped from the player's folder layout to the bundle layout.
class ExpandNovelFileAssetBase : public engine::NovelFileAsset {
 public:
  using PathTable = std::vector<std::pair<std::string, std::string>>;
  // Keys tested against the lower-case file name, in order.
  static const PathTable ConvertPath;
  // Keys tested against the lower-case folder name, for names with an edition mark.
  static const PathTable ConvertEnvPath;

  ExpandNovelFileAssetBase(engine::NovelEngine* manager, engine::NovelFileInfo info, engine::NovelSettingData setting);

  // The bundle key of a player path; the path itself (warned) when no rule maps it. A path that
  // could leave the bundle keys ("..", a leading "/", "\" or ":") maps to nothing (logged).
  static std::string ConvertPAVPath(const std::string& path, engine::NovelFileKind kind);
  std::string ConvertPAVPath(const std::string& path) const { return ConvertPAVPath(path, FileType()); }
  static bool CheckEnv(const std::string& fileName);

  bool CheckCacheOrLocal() override { return true; }
  engine::Routine LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed) override;
  void LoadAsset(std::shared_ptr<engine::Asset> loaded, const std::function<void()>& onComplete,
                 const std::function<void()>& onFailed);
  void SetLoadError(const std::string& message);
  void Unload() override;

  std::string LoadPath;
};

// Hands every file the scenario player asks for to ExpandNovelFileAssetBase.
class NovelCustomRegister : public engine::Behaviour {
 public:
  static bool FindAsset(engine::NovelEngine* manager, const engine::NovelFileInfo& info,
                        const engine::NovelSettingData& setting, std::shared_ptr<engine::NovelFileAsset>& asset);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int m_hookId = 0;
};
