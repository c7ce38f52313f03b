#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::di {

namespace detail {

class TopicBase {
 public:
  virtual ~TopicBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
  virtual bool Contains(std::uint64_t id) const = 0;
};

template <class T>
class Topic final : public TopicBase {
 public:
  struct Entry {
    std::uint64_t id = 0;
    std::function<void(const T&)> handler;
    std::function<bool(const T&)> filter;
    bool active = true;
  };

  void Remove(std::uint64_t id) override {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries.end()) return;
    (*it)->active = false;
    entries.erase(it);
  }
  bool Contains(std::uint64_t id) const override {
    return std::any_of(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace detail

// An RAII handle on one subscription: disposing it (or destroying it) stops delivery at once,
// also in the middle of a publish. Outliving the bus is harmless.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::TopicBase> topic, std::uint64_t id) : topic_(std::move(topic)), id_(id) {}
  ~Subscription() { Dispose(); }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : topic_(std::move(other.topic_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      topic_ = std::move(other.topic_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

  void Dispose() {
    if (auto topic = topic_.lock()) topic->Remove(id_);
    topic_.reset();
    id_ = 0;
  }
  bool IsActive() const {
    auto topic = topic_.lock();
    return topic && topic->Contains(id_);
  }

 private:
  std::weak_ptr<detail::TopicBase> topic_;
  std::uint64_t id_ = 0;
};

// In-process typed message bus; one topic per message type. Publish delivers synchronously, in
// subscription order, to the subscribers present when it starts and still subscribed when their
// turn comes. A handler's exception propagates to the publisher.
class MessageBus {
 public:
  template <class T>
  void Publish(const T& message) {
    auto it = topics_.find(std::type_index(typeid(T)));
    if (it == topics_.end()) return;
    auto topic = std::static_pointer_cast<detail::Topic<T>>(it->second);
    const auto snapshot = topic->entries;
    for (const auto& entry : snapshot) {
      if (!entry->active) continue;
      if (entry->filter && !entry->filter(message)) continue;
      entry->handler(message);
    }
  }

  // The filter, when given, decides per message whether the handler sees it.
  template <class T>
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler,
                                       std::function<bool(const T&)> filter = nullptr) {
    auto& slot = topics_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<detail::Topic<T>>();
    auto topic = std::static_pointer_cast<detail::Topic<T>>(slot);
    auto entry = std::make_shared<typename detail::Topic<T>::Entry>();
    entry->id = nextId_++;
    entry->handler = std::move(handler);
    entry->filter = std::move(filter);
    topic->entries.push_back(entry);
    return Subscription(std::weak_ptr<detail::TopicBase>(slot), entry->id);
  }

  template <class T>
  std::size_t SubscriberCount() const {
    auto it = topics_.find(std::type_index(typeid(T)));
    if (it == topics_.end()) return 0;
    return std::static_pointer_cast<detail::Topic<T>>(it->second)->entries.size();
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<detail::TopicBase>> topics_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine::di
