#include "foundation/core/StateWorld.h"

#include <atomic>
#include <thread>

#include "engine/core/StaticReset.h"

namespace {

const std::thread::id kStateWorldMainThread = std::this_thread::get_id();

// The thread's own table. The main thread's is never freed (statics of other units may still
// reach it at exit); another thread's goes with the thread.
struct StateWorldDefault {
  StateWorld* world = nullptr;
  ~StateWorldDefault() {
    if (std::this_thread::get_id() != kStateWorldMainThread) delete world;
  }
};

thread_local StateWorldDefault tStateWorldDefault;

}  // namespace

StateWorld::~StateWorld() {
  if (tCurrent == this) tCurrent = nullptr;
  Clear();
}

std::size_t StateWorld::NextSlotId() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

StateWorld* StateWorld::Exchange(StateWorld* world) {
  StateWorld* previous = tCurrent;
  tCurrent = world;
  return previous;
}

void StateWorld::Clear() {
  // A destructor may fill a slot again or make a new one: pass again until a pass frees nothing.
  for (bool freed = true; freed;) {
    freed = false;
    for (std::size_t i = m_holders.size(); i > 0; --i) freed = m_holders[i - 1]->Reset() || freed;
  }
}

void* StateWorld::NewSlot(std::size_t id, std::unique_ptr<HolderBase> holder) {
  if (id >= m_slots.size()) m_slots.resize(id + 1, nullptr);
  void* value = holder->Value();
  m_slots[id] = value;
  m_holders.push_back(std::move(holder));
  return value;
}

StateWorld& StateWorld::CurrentDefault() {
  if (tStateWorldDefault.world == nullptr) {
    tStateWorldDefault.world = new StateWorld();
    // A reset of the statics empties the thread's default table and the world then entered.
    static std::atomic<bool> registered{false};
    if (!registered.exchange(true)) {
      engine::RegisterStaticReset([] {
        if (tStateWorldDefault.world != nullptr) tStateWorldDefault.world->Clear();
        if (tCurrent != nullptr) tCurrent->Clear();
      });
    }
  }
  tCurrent = tStateWorldDefault.world;
  return *tCurrent;
}
