/*
 * Keeps handlers in a list and calls them in the order they were added. Removing one empties its
 * entry at once, but the entry leaves the list only when no call is running, so the positions a
 * running Invoke walks over stay valid.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Handlers added while it is being invoked run from the next
// invocation; handlers removed while invoking are skipped.
template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::size_t;

  Id Add(Handler h) {
    // Ids start at 1 and are not reused, even after Clear.
    const Id id = ++lastId_;
    entries_.push_back({id, std::move(h)});
    return id;
  }
  bool Remove(Id id) {
    for (auto& e : entries_) {
      if (e.id == id && e.fn) {
        e.fn = nullptr;
        ++holes_;
        Compact();
        return true;
      }
    }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e.fn = nullptr;
    holes_ = entries_.size();
    Compact();
  }
  std::size_t Count() const { return entries_.size() - holes_; }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    // Works as a destructor so that the depth is restored when a handler throws, too.
    struct Guard {
      Action* a;
      ~Guard() {
        --a->depth_;
        a->Compact();
      }
    } guard{this};
    // The count is taken first, which keeps new handlers out of this round; indexes are used
    // because an added handler may move the vector's storage.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!entries_[i].fn) continue;
      Handler h = entries_[i].fn;  // a handler may remove itself
      h(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Handler fn;
  };
  void Compact() {
    // In nested calls only the outermost one, back at depth 0, removes the holes.
    if (depth_ > 0 || holes_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    holes_ = 0;
  }
  std::vector<Entry> entries_;
  Id lastId_ = 0;
  std::size_t holes_ = 0;
  int depth_ = 0;
};

}  // namespace engine
