/*
 * Empties the loader's caches, then loads the title's resources and tables again, as one routine
 * that reports its result through done. The folder is checked before anything is emptied, and the
 * busy flag is raised only after the last refusal, so a refused call has nothing to undo. From
 * then on the order is clear, onCleared, loading cover, preload, tables, cover off, flag down,
 * done.
 */
#include "boot/title/TitleCacheClear.h"

#include <memory>
#include <system_error>

#include "boot/SceneServices.h"
#include "engine/assets/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "masterdata/DataBaseManager.h"

namespace fs = std::filesystem;

namespace {

struct CacheClearState {
  bool clearing = false;
};

bool& Clearing() { return engine::ResettableStatic<CacheClearState>().clearing; }

}  // namespace

std::optional<std::string> TitleCacheClear::CheckCacheRoot(const fs::path& root, const fs::path& dataDir) {
  if (root.empty()) return "no bundle-cache folder is set";
  if (dataDir.empty()) return "no data directory is set";
  std::error_code ec;
  // Links in the data directory's own path are resolved here, so only links below it count against
  // the folder.
  const fs::path base = fs::weakly_canonical(dataDir, ec);
  if (ec) return "the data directory cannot be resolved";
  // Normalising folds ".." away without reading the disk: data directory /d/app and folder
  // /d/app/../x give /d/x, whose relative path ../x is refused in the loop.
  const fs::path absolute = fs::absolute(root, ec).lexically_normal();
  if (ec) return "the bundle-cache folder cannot be resolved";
  // Walk from the data directory down to the folder; every step must be a plain name that is
  // not a link, so the folder is where it looks to be.
  const fs::path relative = absolute.lexically_relative(fs::absolute(dataDir, ec).lexically_normal());
  if (ec || relative.empty() || relative == ".") return "the bundle-cache folder is not inside the data directory";
  fs::path step = base;
  for (const fs::path& part : relative) {
    if (part == ".." || part == ".") return "the bundle-cache folder is not inside the data directory";
    step /= part;
    const fs::file_status status = fs::symlink_status(step, ec);
    // A step that does not exist yet is accepted, so a cache folder can be checked before it is
    // made.
    if (ec && ec != std::errc::no_such_file_or_directory) return "the bundle-cache folder cannot be examined";
    if (fs::is_symlink(status)) return "the bundle-cache folder is reached through a link";
  }
  return std::nullopt;
}

bool TitleCacheClear::IsClearing() { return Clearing(); }

engine::Routine TitleCacheClear::ClearCache(std::function<void(bool cleared)> done, std::function<void()> onCleared) {
  if (Clearing()) {
    engine::Debug::LogWarning("title: a cache clear is already running");
    if (done) done(false);
    co_return;
  }
  const std::optional<std::string> refused =
      CheckCacheRoot(engine::Caching::CacheFolder(), engine::Application::persistentDataPath());
  if (refused) {
    engine::Debug::LogError("title: the cache clear is refused: " + *refused);
    if (done) done(false);
    co_return;
  }
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("title: no resource loader; the cache is not cleared");
    if (done) done(false);
    co_return;
  }
  Clearing() = true;
  {
    auto cleared = std::make_shared<bool>(false);
    engine::Routine clear = loader->CacheClear([cleared] { *cleared = true; });
    co_yield std::move(clear);
  }
  if (onCleared) onCleared();
  SceneServices::Covers().SetActiveCover(CoverType::LoadingText, true);
  cPreloadResourceList::PreloadResources();
  {
    // Without a runner there is nothing to wait for; otherwise the routine yields until the
    // preload stops.
    std::shared_ptr<CoroutineRunner> preload = loader->Preload();
    while (preload != nullptr && preload->IsRunning()) co_yield nullptr;
  }
  if (engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance(); tables != nullptr) {
    engine::Routine before = tables->PreloadBeforeTitle();
    co_yield std::move(before);
  }
  SceneServices::Covers().SetActiveCover(CoverType::LoadingText, false);
  // Lowered before done, so the callback may start another clear.
  Clearing() = false;
  if (done) done(true);
}
