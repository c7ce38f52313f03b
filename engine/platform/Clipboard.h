#pragma once

#include <string>
#include <vector>

namespace engine::platform {

// The system clipboard; every text put on it is kept in order for tests.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
  static const std::vector<std::string>& History();
};

}  // namespace engine::platform
