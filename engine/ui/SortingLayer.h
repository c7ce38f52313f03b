#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, back to front. "Default" is always there (at index 0 unless the
// list places it elsewhere).
class SortingLayer {
 public:
  // Replaces the list (back to front); "Default" is put first when the list lacks it.
  static void SetLayers(std::vector<std::string> backToFront);
  static const std::vector<std::string>& layers();
  static bool Exists(std::string_view name);
  // The layer's place from the back, counted from Default = 0; unknown names answer 0.
  static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
