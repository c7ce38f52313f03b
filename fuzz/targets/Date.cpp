#include "FuzzTargets.h"

#include <stdexcept>
#include <string_view>

#include "engine/time/DateTime.h"

// Up to the first NUL: the text; after it, a format for the exact parse and for writing.
int FuzzDate(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\0');
  const std::string_view text = input.substr(0, cut);
  (void)engine::DateTime::TryParse(text);
  if (cut == std::string_view::npos) return 0;
  const std::string_view format = input.substr(cut + 1);
  (void)engine::DateTime::TryParseExact(text, format);
  try {
    (void)engine::DateTime(2024, 2, 29, 23, 59, 58).ToString(format);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
