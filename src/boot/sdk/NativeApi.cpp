/*
 * Opens web addresses and empties the bundle cache. The clearing routine first checks the cache
 * root, then lists the folders, deletes them in batches over several frames and finally has the
 * engine's own cache emptied.
 */
#include "boot/sdk/NativeApi.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "boot/title/TitleCacheClear.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"

namespace fs = std::filesystem;

bool NativeApi::OpenUrl(const std::string& url) { return engine::platform::Browser::OpenUrl(url); }

engine::Routine NativeApi::ClearCache() {
  engine::AssetBundle::UnloadAllAssetBundles(false);
  const fs::path root = engine::Caching::CacheFolder();
  // A returned value is the reason for refusing; in that case nothing on disk is touched.
  if (const auto refused = TitleCacheClear::CheckCacheRoot(root, engine::Application::persistentDataPath())) {
    engine::Debug::LogError("native cache clear refused: " + *refused);
    co_return;
  }
  std::error_code ec;
  // Listed completely before deleting, so the iterator never walks a folder that is changing under
  // it.
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    // A link is removed itself; what it points at is never entered.
    if (it->is_symlink(ec) || it->is_directory(ec)) folders.push_back(it->path());
  }
  if (ec) engine::Debug::LogWarning("native cache clear: the cache folder could not be listed completely");
  int deleted = 0;
  for (const fs::path& folder : folders) {
    std::error_code removeError;
    // symlink_status looks at the link and not its target, so a link is removed alone.
    if (fs::is_symlink(fs::symlink_status(folder, removeError))) {
      fs::remove(folder, removeError);
    } else {
      fs::remove_all(folder, removeError);
    }
    if (removeError) engine::Debug::LogWarning("native cache clear: a cached bundle could not be deleted");
    // Failed deletions count too, so the work per frame stays bounded.
    if (++deleted % FoldersPerFrame == 0) co_yield nullptr;
  }
  if (!engine::Caching::ClearCache()) engine::Debug::LogWarning("the bundle cache could not be emptied completely");
}
