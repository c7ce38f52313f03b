#include "FuzzTargets.h"

#include <string_view>

#include "engine/json/Json.h"

// The reader as answers use it (each key once, nesting capped) and as files use it (last key wins).
int FuzzJson(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::json::ParseOptions strict;
  strict.rejectDuplicateKeys = true;
  strict.maxDepth = 64;
  auto parsed = engine::json::Parse(text, strict);
  if (parsed.ok()) (void)engine::json::Dump(*parsed.value);
  auto ordered = engine::json::ParseOrdered(text);
  if (ordered.ok()) (void)engine::json::Dump(*ordered.value, 1);
  return 0;
}
