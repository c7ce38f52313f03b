#pragma once

#include "engine/core/LentList.h"

// A scratch list lent for one pass over a copy (a pass may start another, which takes its own),
// so the pass allocates only while more copies are in use at once than were made before. Per
// thread, per element type.
template <class T>
class ListLease : public engine::LentList<T> {
 public:
  ListLease() : engine::LentList<T>(Pool()) {}

  static engine::SpareLists<T>& Pool() {
    thread_local engine::SpareLists<T> pool;
    return pool;
  }
};
