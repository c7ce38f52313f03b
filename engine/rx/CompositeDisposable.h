#pragma once

#include <cstddef>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine::rx {

// Disposes a group of handles together, in the order they were added. Once disposed, anything
// added is disposed at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable d);
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  std::size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine::rx
