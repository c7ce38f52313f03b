#pragma once

#include <algorithm>
#include <cstddef>

// Orders a list of buffs or area buffs by ascending priority, equal ones keeping their order: the
// order std::stable_sort gives, without the buffer it takes on every call. The lists are a handful
// long and, past the entry just added or removed, already in order. Whether any entry moved.
template <class List>
bool SortByPriorityStably(List& list) {
  bool moved = false;
  for (std::size_t i = 1; i < list.size(); ++i) {
    const int priority = list[i]->Priority();
    std::size_t j = i;
    while (j > 0 && priority < list[j - 1]->Priority()) --j;
    if (j != i) {
      std::rotate(list.begin() + static_cast<std::ptrdiff_t>(j), list.begin() + static_cast<std::ptrdiff_t>(i),
                  list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      moved = true;
    }
  }
  return moved;
}
