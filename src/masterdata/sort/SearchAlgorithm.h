#pragma once

#include <vector>

// Halving search with the table rules: the first probe comes before any bound test, and with
// repeated keys the element found is whichever equal one the halving reaches first.
class SearchAlgorithm {
 public:
  // comparator(key, element): negative when the key lies before the element, 0 on a match.
  template <class TKey, class TElem, class Cmp>
  static bool BinaryCustom(const TElem*& result, const TKey& key, const std::vector<TElem>& sorted_arr, int start, int end,
                           Cmp&& comparator) {
    if (sorted_arr.empty() || start < 0 || end >= static_cast<int>(sorted_arr.size())) return false;
    while (start <= end) {
      const int mid = start + (end - start) / 2;
      const int c = comparator(key, sorted_arr[static_cast<size_t>(mid)]);
      if (c == 0) {
        result = &sorted_arr[static_cast<size_t>(mid)];
        return true;
      }
      if (c < 1) {
        end = mid - 1;
      } else {
        start = mid + 1;
      }
    }
    return false;
  }
};
