#include "engine/rx/Disposable.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tasks/CancellationToken.h"

namespace engine::rx {

namespace {
struct Bound {
  std::function<void()> fn;
  CancellationRegistration registration;
};
}  // namespace

void Disposable::AddTo(Object* owner) && {
  if (!fn_) return;
  if (!owner) {
    Debug::LogWarning("AddTo: the owner is missing; the subscription ends now");
    Dispose();
    return;
  }
  auto bound = std::make_shared<Bound>();
  bound->fn = std::exchange(fn_, nullptr);
  // The object's destroy token fires right after its OnDestroy; a token already fired runs the
  // callback at once.
  bound->registration = owner->GetCancellationTokenOnDestroy().Register([bound] {
    if (auto f = std::exchange(bound->fn, nullptr)) f();
  });
}

void Disposable::AddTo(CompositeDisposable& composite) && { composite.Add(std::move(*this)); }

void CompositeDisposable::Add(Disposable d) {
  if (disposed_) {
    d.Dispose();
    return;
  }
  items_.push_back(std::move(d));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  // Taken out first: a disposal may add to this composite (it is then disposed at once).
  auto items = std::move(items_);
  items_.clear();
  for (auto& d : items) d.Dispose();
}

}  // namespace engine::rx
