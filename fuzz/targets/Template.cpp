/*
 * Parses arbitrary bytes as the text of a prefab template and discards both the result and the
 * error.
 */
#include "FuzzTargets.h"

#include <string>
#include <string_view>

#include "engine/assets/Template.h"

int FuzzTemplate(const uint8_t* data, size_t size) {
  std::string error;
  (void)engine::Template::ParseText("Fuzz", "UI/Fuzz/Fuzz.prefab",
                                    std::string_view(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
