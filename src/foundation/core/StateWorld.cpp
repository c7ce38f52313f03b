#include "foundation/core/StateWorld.h"

#include <atomic>
#include <memory>

#include "engine/core/StaticReset.h"

namespace {

// The thread's own table, owned with the thread's other states: the main thread's is never freed
// (statics of other units may still reach it at exit); a worker's goes when the thread ends.
struct StateWorldDefault {
  std::unique_ptr<StateWorld> world;
  StateWorldDefault() = default;
  StateWorldDefault& operator=(StateWorldDefault&&) = default;
  // Freed while current, as a battle's world is: a destructor reaches its neighbours here.
  ~StateWorldDefault() {
    if (world == nullptr) return;
    StateWorld* const before = StateWorld::Exchange(world.get());
    world->Clear();
    StateWorld::Exchange(before == world.get() ? nullptr : before);
  }
};

}  // namespace

StateWorld::~StateWorld() {
  if (tCurrent == this) tCurrent = nullptr;
  Clear();
}

std::size_t StateWorld::GiveSlotId(std::atomic<std::size_t>& id) {
  static std::atomic<std::size_t> next{0};
  // Two threads may ask at once: the first to store wins, the other's number stays unused.
  std::size_t expected = kNoSlotId;
  const std::size_t mine = next.fetch_add(1, std::memory_order_relaxed);
  if (id.compare_exchange_strong(expected, mine, std::memory_order_relaxed)) return mine;
  return expected;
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
  StateWorldDefault& own = engine::ThreadStatic<StateWorldDefault>();
  if (own.world == nullptr) {
    own.world = std::make_unique<StateWorld>();
    // A reset of the thread's statics empties its default table and the world then entered.
    engine::RegisterStaticReset([] {
      if (auto& world = engine::ThreadStatic<StateWorldDefault>().world) world->Clear();
      if (tCurrent != nullptr) tCurrent->Clear();
    });
  }
  tCurrent = own.world.get();
  return *tCurrent;
}
