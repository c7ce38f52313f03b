#pragma once

#include "engine/json/RecordFields.h"

#include <string>

namespace pav::api {

// The player's public name and self-introduction.
struct PlayerText {
  std::string name;
  std::string bio;
};
ENGINE_JSON_RECORD(PlayerText, name, bio)

}  // namespace pav::api
