#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData {

// One experience material chosen for a level-up: the wallet resource id when its icon is a wallet
// possession (none for any other icon, or none at all), and the chosen count.
struct ReinforceUnitMaterial {
  std::optional<std::string> walletRid;
  std::int64_t Num = 0;
};

}  // namespace ServerData
