#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/tasks/Routine.h"
#include "foundation/resources/AssetBundleRef.h"
#include "foundation/resources/GeneralResourceLoadExecuter.h"
#include "foundation/resources/IAssetBundleRef.h"
#include "foundation/resources/cAssetBundleData.h"

// The loader's way to its assets through the resource bundles of the asset host: the bundle
// list of the current version, shared and throttled bundle fetches, scrambled bundles decoded
// in memory, dependencies, handles, the download size and the bulk first download.
class AssetBundleLoadExecuter final : public GeneralResourceLoadExecuter,
                                      public std::enable_shared_from_this<AssetBundleLoadExecuter> {
 public:
  using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

  static constexpr float RetryWait = 0.5f;  // seconds of real time
  static constexpr int kMaxConcurrentDownloads = 8;
  static constexpr double kMaxConcurrentSize = 104857600.0;
  // Tries of one bulk-download bundle that keeps failing with a lasting fault (a 404, a wrong
  // body); failures of the connection, 408, 429 and 5xx are retried without limit.
  static constexpr int kMaxBulkLastingFailures = 3;
  static const std::vector<std::string> RefCountedBundlePaths;
  static constexpr std::string_view kEncryptPathMark = "MdF_Output";
  // After a failed list fetch the list is not asked again for this long (real seconds), so an
  // offline client does not wait for the list's time-out on every load; ClearFileList forgets it.
  static constexpr double kListRetrySeconds = 60.0;

  // Naming. An asset path is <top>/<middle...>/<bundle folder>/<file>: bundle key <top>/<bundle
  // folder>, file name <file>. False (both outputs empty) for fewer than three parts or an empty file.
  static bool TryGetAssetBundleName(std::string_view path, std::string& assetBundleName, std::string& fileName);
  // A folder path <top>/.../<last> names the key <top>/<last>; false for fewer than two parts.
  static bool TryGetAssetBundleFolderName(std::string_view path, std::string& assetBundleName);
  // MD5 of the lower-cased key (with "/" as "-") + ".bytes".
  static std::string GetAssetBundleFileName(std::string_view key);
  static bool IsEncryptPath(std::string_view path) { return path.find(kEncryptPathMark) != std::string_view::npos; }
  // Under a top folder "pose" (any case).
  static bool IsRefCountedBundlePath(std::string_view path);

  // Loaded bundles and their handles, by bundle key.
  static std::shared_ptr<engine::AssetBundle> GetLoadedAssetBundle(std::string_view assetBundleName);
  static std::shared_ptr<AssetBundleRef> GetAssetBundleRefByName(std::string_view assetBundleName);
  // The handle of a "pose/" path's bundle; none for any other path.
  static std::shared_ptr<IAssetBundleRef> GetAssetBundleRef(std::string_view path);
  // Unloads the bundle of an asset path, with its dependencies nobody else holds; the keep list spares it.
  static void UnloadAssetBundle(std::string_view path, bool unloadAllLoadedObjects);
  static void ToExplicitBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle,
                               const std::optional<std::string>& basePath);
  // Decodes in place and loads from memory; none when the bytes are no bundle.
  static std::shared_ptr<engine::AssetBundle> DecryptAssetBundle(std::vector<std::uint8_t>& bytes);

  // Unloads every loaded bundle not on the keep list (nothing without the list).
  void ClearCache() override;
  void ClearFileList() override {
    m_fileList.reset();
    m_fileListFailedAt.reset();
  }
  engine::Routine GetDownloadSize(SizeCallback callBack) override;
  engine::Routine ExcLoadAsset(std::string path, bool useCache, ResourceType type, AssetCallback callback) override;
  engine::Routine ExecLoadAssetAll(std::string assetPath, bool useCache, ResourceType type, AssetCallback callback) override;
  engine::Routine ExecDownloadUpdateAsset(CompleteCallback onComplete, ProgressCallback progress) override;

  // Makes the bundle named `assetBundleName` available; calls back once with it or none.
  engine::Routine LoadAssetBundle(std::optional<std::string> basePath, std::string assetBundleName, bool isPreload,
                                  BundleCallback callback, bool isEncrypt, std::shared_ptr<AssetBundleRef> parentBundleRef);
  engine::Routine LoadFileList();
  const cAssetBundleInfo* LoadAbInfo(std::string_view path) const;

  const std::optional<cAssetBundleData>& FileList() const { return m_fileList; }
  int DownloadingCount() const { return static_cast<int>(m_downloadingAssetBundles.size()); }
  double DownloadingSize() const { return m_downloadingSize; }

 private:
  using Self = std::shared_ptr<AssetBundleLoadExecuter>;
  using ResultCallback = std::function<void(std::shared_ptr<engine::AssetBundle>, bool succeeded)>;

  static engine::Routine CoLoadAssetBundle(Self self, std::optional<std::string> basePath, std::string assetBundleName,
                                           bool isPreload, ResultCallback callback, bool isEncrypt,
                                           std::shared_ptr<AssetBundleRef> parentBundleRef);
  static engine::Routine CoLoadFileList(Self self);
  static engine::Routine CoGetDownloadSize(Self self, SizeCallback callBack);
  static engine::Routine CoLoadAsset(Self self, std::string path, bool useCache, ResourceType type, AssetCallback callback);
  static engine::Routine CoLoadAssetAll(Self self, std::string assetPath, bool useCache, ResourceType type,
                                        AssetCallback callback);
  static engine::Routine CoDownloadUpdateAsset(Self self, CompleteCallback onComplete, ProgressCallback progress);

  void Attach(const std::shared_ptr<engine::AssetBundle>& bundle, const std::optional<std::string>& basePath,
              const std::shared_ptr<AssetBundleRef>& parent, bool isPreload) const;
  void LinkDependencies(const std::shared_ptr<AssetBundleRef>& handle) const;
  int FailedFetches(const std::string& key) const;
  void NoteFetch(const std::string& key, bool ok);

  std::set<std::string> m_downloadingAssetBundles;
  double m_downloadingSize = 0;
  bool m_isDownloadingFileList = false;
  std::optional<cAssetBundleData> m_fileList;
  // Real time of the last failed list fetch; none after a success or ClearFileList.
  std::optional<double> m_fileListFailedAt;
  // Failed normal fetches per bundle key: a load that waited for another's fetch of the same
  // bundle takes that fetch's failure rather than fetching again.
  std::map<std::string, int> m_failedFetches;
};
