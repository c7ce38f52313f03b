#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/tasks/Routine.h"

namespace engine {

class NovelEngine;

// What a scenario page asks for: the file kind follows from the extension.
enum class NovelFileKind : int { Text = 0, Texture = 1, Sound = 2, Other = 3 };

struct NovelFileInfo {
  std::string path;  // as written in the book, "/"-separated
  NovelFileKind kind = NovelFileKind::Other;
  // .txt/.json text, .png/.jpg texture, .ogg/.wav/.mp3 sound, anything else other.
  static NovelFileKind KindOf(const std::string& path);
};

// The player's own settings for a file (none are used by this stand-in beyond the name).
struct NovelSettingData {
  std::string name;
};

// One file the player needs. The player never reads files itself: every file comes from the
// custom-load hook as one of these, and its owner decides where the bytes come from.
class NovelFileAsset {
 public:
  static constexpr int kPriorityDownloadOnly = 3;

  NovelFileAsset(NovelEngine* manager, NovelFileInfo info, NovelSettingData setting)
      : m_manager(manager), m_info(std::move(info)), m_setting(std::move(setting)) {}
  virtual ~NovelFileAsset() = default;

  // True when the file needs no download before LoadAsync.
  virtual bool CheckCacheOrLocal() { return false; }
  // Loads the file; exactly one of the two runs when it ends.
  virtual Routine LoadAsync(std::function<void()> onComplete, std::function<void()> onFailed);
  virtual void Unload();

  NovelEngine* Manager() const { return m_manager; }
  const NovelFileInfo& FileInfo() const { return m_info; }
  const NovelSettingData& Setting() const { return m_setting; }
  // The path the base parses from the file information.
  const std::string& LoadPathOfInfo() const { return m_info.path; }
  NovelFileKind FileType() const { return m_info.kind; }

  bool IsLoadEnd = false;
  bool IsLoadError = false;
  std::string LoadErrorMsg;
  std::shared_ptr<Asset> Text;
  std::shared_ptr<Asset> Texture;
  std::shared_ptr<Asset> Sound;
  std::shared_ptr<Asset> UnityObject;
  int Priority = 0;

 private:
  NovelEngine* m_manager;
  NovelFileInfo m_info;
  NovelSettingData m_setting;
};

// The hook through which the player asks for every file. A finder answers true and sets the asset
// when it takes the file; the first finder that does wins.
class NovelCustomLoad {
 public:
  using Finder = std::function<bool(NovelEngine* manager, const NovelFileInfo& info, const NovelSettingData& setting,
                                    std::shared_ptr<NovelFileAsset>& asset)>;
  static int Add(Finder finder);
  static void Remove(int id);
  // None when no finder took the file.
  static std::shared_ptr<NovelFileAsset> Find(NovelEngine* manager, const NovelFileInfo& info,
                                              const NovelSettingData& setting);
};

}  // namespace engine
