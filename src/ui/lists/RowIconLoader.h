#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

class PlayerData;

// Loads one unit's list icon (its own icon, or its origin's when it has none); done runs once the
// load ends, whatever it gave, and at once when there is nothing to load.
void LoadRowUnitIconAsync(const std::shared_ptr<PlayerData>& unit, std::function<void()> done);

// Loads the icons of one list row's team (its units, rental unit and support unit), then tells the
// row (OnIconLoaded). A cancelled loader never starts, and a running one finishes without touching
// its row. RunOnWindow: the load runs on the window's routines when it has one, so it ends with it.
template <class Banner, class Node, class Window, bool RunOnWindow>
class RowIconLoader {
 public:
  enum class State : int { Waiting = 0, Running = 1, Finished = 2 };
  using InfoPtr = decltype(std::declval<Node&>().Info);
  using BannerType = Banner;
  using NodeType = Node;
  using WindowType = Window;

  RowIconLoader(engine::Ref<Banner> banner_, std::shared_ptr<Node> node_, engine::Ref<Window> window_)
      : banner(std::move(banner_)),
        info(node_ != nullptr ? node_->Info : nullptr),
        window(std::move(window_)),
        node(std::move(node_)) {}
  // A loader that can start itself.
  static std::shared_ptr<RowIconLoader> Make(engine::Ref<Banner> banner, std::shared_ptr<Node> node,
                                             engine::Ref<Window> window) {
    auto loader = std::make_shared<RowIconLoader>(std::move(banner), std::move(node), std::move(window));
    loader->m_self = loader;
    return loader;
  }

  void StartAsync() {
    if (!IsWaiting()) return;
    std::shared_ptr<RowIconLoader> self = m_self.lock();
    if (self == nullptr) return;
    m_task = RunOnWindow && window != nullptr
                 ? CoroutineRunner::Run(Load(self), engine::Ref<engine::Behaviour>(window.get()))
                 : CoroutineRunner::Run(Load(self));
  }
  void Cancel() { isCancel = true; }
  bool IsWaiting() const { return state == State::Waiting && !isCancel; }
  bool IsFinished() const { return state == State::Finished; }

  engine::Ref<Banner> banner;
  InfoPtr info;
  engine::Ref<Window> window;
  std::shared_ptr<Node> node;
  bool isCancel = false;
  State state = State::Waiting;

 private:
  static engine::Routine Load(std::shared_ptr<RowIconLoader> self) {
    self->state = State::Running;
    std::vector<std::shared_ptr<PlayerData>> units;
    if (self->info != nullptr) units = self->info->Units();
    units.push_back(self->info != nullptr ? std::shared_ptr<PlayerData>(self->info->RentalUnit()) : nullptr);
    units.push_back(self->info != nullptr ? std::shared_ptr<PlayerData>(self->info->Bom()) : nullptr);
    auto count = std::make_shared<int>(static_cast<int>(units.size()));
    for (const auto& unit : units) LoadRowUnitIconAsync(unit, [count] { --*count; });
    while (*count > 0) co_yield nullptr;
    if (!self->isCancel && self->banner != nullptr) self->banner->OnIconLoaded();
    self->state = State::Finished;
  }

  std::shared_ptr<CoroutineRunner> m_task;
  std::weak_ptr<RowIconLoader> m_self;
};

// Lets one row loader run at a time, first in first out. A row recycled for another entry drops
// its old loader; the same row and entry again adds nothing.
template <class Loader>
class RowIconLoaderQueue {
 public:
  void Enqueue(engine::Ref<typename Loader::BannerType> banner, std::shared_ptr<typename Loader::NodeType> node,
               engine::Ref<typename Loader::WindowType> window) {
    for (auto it = queue.begin(); it != queue.end();) {
      if ((*it)->banner == banner) {
        if ((*it)->node == node) return;
        it = queue.erase(it);
        continue;
      }
      ++it;
    }
    queue.push_back(Loader::Make(std::move(banner), std::move(node), std::move(window)));
  }

  void Update() {
    if (currentLoader != nullptr && !currentLoader->IsFinished()) return;
    currentLoader = nullptr;
    if (queue.empty()) return;
    currentLoader = queue.front();
    queue.pop_front();
    currentLoader->StartAsync();
  }

  void Clear() {
    if (currentLoader != nullptr) currentLoader->Cancel();
    currentLoader = nullptr;
    for (auto& loader : queue) loader->Cancel();
    queue.clear();
  }

  std::shared_ptr<Loader> currentLoader;
  std::list<std::shared_ptr<Loader>> queue;
};
