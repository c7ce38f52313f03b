#pragma once

#include <cstddef>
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

  static StateWorld& Current() {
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
  std::shared_ptr<T>& Slot() {
    const std::size_t id = SlotId<Tag>();
    void* slot = id < m_slots.size() ? m_slots[id] : nullptr;
    if (slot == nullptr) [[unlikely]]
      slot = NewSlot(id, std::make_unique<Holder<T>>());
    return *static_cast<std::shared_ptr<T>*>(slot);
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

  static std::size_t NextSlotId();
  template <class Tag>
  static std::size_t SlotId() {
    static const std::size_t id = NextSlotId();
    return id;
  }

  [[gnu::noinline]] void* NewSlot(std::size_t id, std::unique_ptr<HolderBase> holder);
  [[gnu::noinline]] static StateWorld& CurrentDefault();

  static inline thread_local StateWorld* tCurrent = nullptr;

  std::vector<void*> m_slots;                          // by kind: the holder's value, or null
  std::vector<std::unique_ptr<HolderBase>> m_holders;  // in the order the slots were made
};

// A state object of the current world, made on first use and freed with the world (or set back
// to T() by a reset of the statics). Give each facility its own T.
template <class T>
T& WorldStatic() {
  struct StaticTag;
  std::shared_ptr<T>& slot = StateWorld::Current().Slot<StaticTag, T>();
  if (slot == nullptr) [[unlikely]]
    slot = std::make_shared<T>();
  return *slot;
}
