#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine::rx {

namespace detail {

// The subscriber list behind a subject. Subscribers are called in subscription order. A
// subscriber added while values are being delivered gets the next value; one removed meanwhile
// gets nothing more. Completion or an error ends every subscription; later subscribers are told
// the end at once.
template <class T>
class SubjectCore {
 public:
  static Disposable Add(const std::shared_ptr<SubjectCore>& self, Observer<T> o) {
    if (self->stopped_) {
      if (self->error_)
        o.OnError(self->error_);
      else
        o.OnCompleted();
      return {};
    }
    auto e = std::make_shared<Entry>();
    e->observer = std::move(o);
    self->entries_.push_back(e);
    std::weak_ptr<SubjectCore> weakCore = self;
    std::weak_ptr<Entry> weakEntry = e;
    return Disposable([weakCore, weakEntry] {
      auto entry = weakEntry.lock();
      if (!entry || !entry->active) return;
      entry->active = false;
      if (auto core = weakCore.lock()) core->Removed();
    });
  }

  // Static with the core held by value: a subscriber may destroy the subject that calls it.
  // With a generation given, the delivery stops once it changes (a newer value went out).
  static void Next(std::shared_ptr<SubjectCore> self, const T& v, const std::uint64_t* generation = nullptr) {
    if (self->stopped_) return;
    Delivery d(*self);
    const std::uint64_t gen = generation ? *generation : 0;
    const std::size_t n = self->entries_.size();
    for (std::size_t i = 0; i < n && i < self->entries_.size(); ++i) {
      if (generation && *generation != gen) break;
      std::shared_ptr<Entry> e = self->entries_[i];
      if (e->active) e->observer.OnNext(v);
    }
  }

  static void Stop(std::shared_ptr<SubjectCore> self, std::exception_ptr error) {
    if (self->stopped_) return;
    self->stopped_ = true;
    self->error_ = error;
    auto entries = std::move(self->entries_);
    self->entries_.clear();
    self->holes_ = 0;
    for (auto& e : entries) e->active = false;
    for (auto& e : entries) {
      if (error)
        e->observer.OnError(error);
      else
        e->observer.OnCompleted();
    }
  }

  bool HasObservers() const { return entries_.size() > holes_; }

 private:
  struct Entry {
    Observer<T> observer;
    bool active = true;
  };
  struct Delivery {
    explicit Delivery(SubjectCore& c) : core(c) { ++core.depth_; }
    ~Delivery() {
      --core.depth_;
      core.Compact();
    }
    SubjectCore& core;
  };

  void Removed() {
    ++holes_;
    Compact();
  }
  void Compact() {
    if (depth_ > 0 || holes_ == 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
    holes_ = 0;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::size_t holes_ = 0;
  int depth_ = 0;
  bool stopped_ = false;
  std::exception_ptr error_;
};

}  // namespace detail

// A stream that its holder raises by hand. As an Observable it can be handed out (a copy shares
// the subscribers but cannot raise).
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::SubjectCore<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& v) { detail::SubjectCore<T>::Next(core_, v); }
  void OnError(std::exception_ptr e) { detail::SubjectCore<T>::Stop(core_, e ? e : MissingError()); }
  void OnCompleted() { detail::SubjectCore<T>::Stop(core_, nullptr); }
  bool HasObservers() const { return core_->HasObservers(); }
  Observable<T> AsObservable() const { return *this; }

 private:
  explicit Subject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>([core](Observer<T> o) { return detail::SubjectCore<T>::Add(core, std::move(o)); }),
        core_(std::move(core)) {}
  static std::exception_ptr MissingError() {
    return std::make_exception_ptr(std::runtime_error("OnError was raised without an error"));
  }
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace engine::rx
