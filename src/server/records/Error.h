#pragma once

#include "engine/json/RecordFields.h"

#include <string>
#include <vector>

namespace pav::api {

// One validation error of a 400 answer.
struct Error {
  std::string key;
  std::vector<std::string> val;
};
ENGINE_JSON_RECORD(Error, key, val)

}  // namespace pav::api
