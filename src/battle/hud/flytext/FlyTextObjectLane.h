#pragma once

#include <deque>
#include <memory>

#include "battle/hud/flytext/FlyTextInstanceInfo.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/FlyTextRecord.h"

namespace FlyText {

// One object's floating texts: each made by the creator, kept hidden, and shown over the object
// one at a time, the object's interval of actions apart.
class ObjectLane final : public Lane {
 public:
  explicit ObjectLane(BattleObject& object);
  ~ObjectLane() override;

  // Makes this lane the one every battle object of the calling thread gets.
  static void Install();

  void Raise(std::shared_ptr<const DataBase> data) override;
  void Acted() override;
  void Clear() override;
  int StockCount() const override { return static_cast<int>(m_state->m_flyTextStock.size()); }
  int IntervalCounter() const override { return m_state->m_flyTextIntervalCounter; }

 private:
  // Shared with the creator's callbacks, which may answer after the object is gone.
  struct State {
    engine::Ref<BattleObject> object;
    std::deque<std::shared_ptr<InstanceInfo>> m_flyTextStock;
    int m_flyTextIntervalCounter = BattleObject::FlyTextInterval;
  };
  static void UpdateFlyText(State& state);
  // Shows the first kept text that still has its instance, and starts the interval.
  static void ShowNext(State& state, BattleObject* object);

  std::shared_ptr<State> m_state;
};

}  // namespace FlyText
