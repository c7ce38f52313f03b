#pragma once

#include <optional>
#include <string>

namespace ServerData {

// Base of the client records that belong to one player: the user id kept in the local save data
// when the record was made, none before one was ever saved.
class Base {
 public:
  Base();
  std::optional<std::string> playerId;
};

}  // namespace ServerData
