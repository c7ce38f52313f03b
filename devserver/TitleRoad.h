#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// What the title road needs beyond the account API: the player initialisation, the bundle
// version the asset host serves (asset_bundle/version, before any login), and a sample
// account written to the store on first use, so a fresh machine has an account to load.
class TitleRoad {
 public:
  static constexpr const char* SampleAccountId = "sample-player";

  explicit TitleRoad(ApiHost& api);

  // Writes the sample account unless the store already holds one under that id; false (with
  // the reason) when it could not be written.
  static bool SeedSampleAccount(AccountStore& store, std::string* error = nullptr);
  static nlohmann::ordered_json SampleAccount();

  int Initializations() const { return initializations_.load(); }
  void SetBundleVersion(std::string version);
  std::string BundleVersion() const;
  // The cvr of each bundle-version request, in order (empty when it carried none).
  std::vector<std::string> AskedBy() const;

 private:
  std::atomic<int> initializations_{0};
  mutable std::mutex mutex_;
  std::string bundleVersion_ = "1";
  std::vector<std::string> askedBy_;
};

}  // namespace devserver
