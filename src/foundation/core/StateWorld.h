#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A table of objects, one per kind, that one world owns: each made on first use, all freed newest
// first when the table is cleared or destroyed. Each thread reaches the objects of its current
// table: its own default table until a world is entered, so two worlds on two threads never share
// an object.
class StateWorld {
 public:
  StateWorld() = default;
  ~StateWorld();
  StateWorld(const StateWorld&) = delete;
  StateWorld& operator=(const StateWorld&) = delete;

  [[gnu::always_inline]] static StateWorld& Current() {
    StateWorld* world = tCurrent;
    if (world == nullptr) [[unlikely]]
      return CurrentDefault();
    return *world;
  }

  // Makes `world` the thread's current table (null: the thread's default one); returns the one
  // that was current, for the caller to put back.
  static StateWorld* Exchange(StateWorld* world);

  // The slot of kind Tag holding a T, empty until its owner fills it.
  template <class Tag, class T>
  [[gnu::always_inline]] std::shared_ptr<T>& Slot() {
    const std::size_t id = SlotId<Tag>();
    void* slot = id < m_slots.size() ? m_slots[id] : nullptr;
    if (slot == nullptr) [[unlikely]]
      slot = MakeSlot<T>(id);
    return *static_cast<std::shared_ptr<T>*>(slot);
  }

  // Makes a slot's object: out of line, as first uses are rare.
  template <class T>
  [[gnu::noinline]] static void Fill(std::shared_ptr<T>& slot) {
    slot = std::make_shared<T>();
  }

  // Empties every slot, newest first; an object made meanwhile (by another's destructor) is freed
  // in turn. The slots stay, so references to them stay valid.
  void Clear();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual void* Value() = 0;
    virtual bool Reset() = 0;  // whether there was an object to free
  };
  template <class T>
  struct Holder final : HolderBase {
    std::shared_ptr<T> value;
    void* Value() override { return &value; }
    bool Reset() override {
      if (value == nullptr) return false;
      std::shared_ptr<T> gone = std::move(value);  // the slot is empty while the object dies
      return true;
    }
  };

  static constexpr std::size_t kNoSlotId = SIZE_MAX;
  // A kind's id, given on its first use by any thread and fixed from then on. Constant-initialised,
  // so that the hot path reads it with no guard: the lookups stay small enough to inline.
  template <class Tag>
  [[gnu::always_inline]] static std::size_t SlotId() {
    static constinit std::atomic<std::size_t> id{kNoSlotId};
    const std::size_t given = id.load(std::memory_order_relaxed);
    if (given == kNoSlotId) [[unlikely]]
      return GiveSlotId(id);
    return given;
  }
  [[gnu::noinline]] static std::size_t GiveSlotId(std::atomic<std::size_t>& id);

  template <class T>
  [[gnu::noinline]] void* MakeSlot(std::size_t id) {
    return NewSlot(id, std::make_unique<Holder<T>>());
  }
  void* NewSlot(std::size_t id, std::unique_ptr<HolderBase> holder);
  [[gnu::noinline]] static StateWorld& CurrentDefault();

  static inline thread_local StateWorld* tCurrent = nullptr;

  std::vector<void*> m_slots;                          // by kind: the holder's value, or null
  std::vector<std::unique_ptr<HolderBase>> m_holders;  // in the order the slots were made
};

// A state object of the current world, made on first use and freed with the world (or set back
// to T() by a reset of the statics). Give each facility its own T.
template <class T>
[[gnu::always_inline]] inline T& WorldStatic() {
  struct StaticTag;
  std::shared_ptr<T>& slot = StateWorld::Current().Slot<StaticTag, T>();
  if (slot == nullptr) [[unlikely]]
    StateWorld::Fill(slot);
  return *slot;
}
