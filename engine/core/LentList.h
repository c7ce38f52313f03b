#pragma once

#include <utility>
#include <vector>

namespace engine {

// Emptied lists that keep their room. A pass over a copy takes one and gives it back after (a
// pass may start another, which takes its own), so passes allocate only while more lists are in
// use at once than were ever given back. Not thread-safe: a pool per thread or per owner.
template <class T>
class SpareLists {
 public:
  std::vector<T> Take() {
    if (spare_.empty()) return {};
    std::vector<T> v = std::move(spare_.back());
    spare_.pop_back();
    return v;
  }
  // Emptied here; its room is kept for the next Take.
  void Give(std::vector<T>&& v) {
    v.clear();
    spare_.push_back(std::move(v));
  }
  std::size_t spareCount() const { return spare_.size(); }

 private:
  std::vector<std::vector<T>> spare_;
};

// A list lent from a pool for one scope and given back, emptied, when the scope ends.
template <class T>
class LentList {
 public:
  explicit LentList(SpareLists<T>& pool) : pool_(pool), list_(pool.Take()) {}
  ~LentList() { pool_.Give(std::move(list_)); }
  LentList(const LentList&) = delete;
  LentList& operator=(const LentList&) = delete;

  std::vector<T>& Get() { return list_; }
  const std::vector<T>& Get() const { return list_; }

 private:
  SpareLists<T>& pool_;
  std::vector<T> list_;
};

}  // namespace engine
