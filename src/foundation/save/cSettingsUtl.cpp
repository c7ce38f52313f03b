/*
 * Reads a fixed-length list of 32-bit integers from the process settings, checking presence,
 * shape, type and range in turn, so a caller gets either the complete list or an
 * engine::SettingsError naming the key.
 */
#include "foundation/save/cSettingsUtl.h"

#include "engine/json/Json.h"

#include <cstdint>
#include <limits>
#include <string>

std::vector<int> cSettingsUtl::GetIntList(std::string_view path, size_t count) {
  const std::string name(path);
  const nlohmann::json* value = engine::Settings::Current().FindJson(path);
  if (value == nullptr) throw engine::SettingsError(name, "settings key '" + name + "' is missing");
  if (!value->is_array() || value->size() != count) {
    throw engine::SettingsError(name,
                                "settings key '" + name + "' must be an array of " + std::to_string(count) + " integers");
  }
  std::vector<int> out;
  out.reserve(count);
  for (const nlohmann::json& item : *value) {
    if (!item.is_number_integer()) {
      throw engine::SettingsError(name, "settings key '" + name + "' holds a value that is not an integer");
    }
    const int64_t v = item.get<int64_t>();
    // The conversion above wraps unsigned values beyond the int64 range, so 18446744073709551615
    // would come out as -1 and pass the signed test below. The unsigned value is therefore
    // compared first.
    if (item.is_number_unsigned() && item.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      throw engine::SettingsError(name, "settings key '" + name + "' holds a value outside 32 bits");
    }
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      throw engine::SettingsError(name, "settings key '" + name + "' holds a value outside 32 bits");
    }
    out.push_back(static_cast<int>(v));
  }
  return out;
}
