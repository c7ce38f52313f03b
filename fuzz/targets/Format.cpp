#include "FuzzTargets.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/text/Format.h"

// The input is the pattern; the arguments cover each kind a caller passes.
int FuzzFormat(const uint8_t* data, size_t size) {
  const std::string_view pattern(reinterpret_cast<const char*>(data), size);
  (void)engine::text::TryFormat(pattern, 1234567, -3.25, std::string("text"), std::numeric_limits<std::int64_t>::min(), 0.1f,
                                true, std::numeric_limits<std::uint64_t>::max());
  return 0;
}
