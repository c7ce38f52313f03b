#pragma once

#include <atomic>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// What the title road needs beyond the account API: the player initialisation, and a sample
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

 private:
  std::atomic<int> initializations_{0};
};

}  // namespace devserver
