#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

// Sorts a whole subtree of renderers as one block among other renderers. Headless: it keeps the
// values, nothing is drawn.
class SortingGroup : public Cloneable<SortingGroup> {
 public:
  SortingGroup() { receivesUpdates_ = false; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

 private:
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace engine
