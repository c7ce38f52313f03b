#pragma once

#include <string_view>

// The display order of resource ids: wallets first (by sort priority, then text), then items by
// their templates, then ids without templates by their parts, so that decimal ids sort as
// numbers (unit.card.9 before unit.card.10).
class RidComparer {
 public:
  static const RidComparer& Instance();

  // Negative when x comes first.
  int Compare(std::string_view x, std::string_view y) const;
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};
