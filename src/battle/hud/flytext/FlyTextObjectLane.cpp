/*
 * Queues a battle object's floating texts and lets them out one at a time, spaced by the number of
 * times the object acts. Raise asks Creator for an instance, hides it and adds it to the stock;
 * Acted advances the counter, and ShowNext takes the next usable text when the counter reaches the
 * interval. A counter equal to FlyTextInterval means the lane is free, and showing a text sets it
 * back to 0.
 */
#include "battle/hud/flytext/FlyTextObjectLane.h"

#include <utility>

#include "battle/hud/flytext/FlyTextCache.h"
#include "battle/hud/flytext/FlyTextCreator.h"
#include "engine/core/Transform.h"

namespace FlyText {

ObjectLane::ObjectLane(BattleObject& object) : m_state(std::make_shared<State>()) {
  m_state->object = engine::Ref<BattleObject>(&object);
}

ObjectLane::~ObjectLane() = default;

void ObjectLane::Install() {
  Lanes::Set([](BattleObject& object) -> std::unique_ptr<Lane> { return std::make_unique<ObjectLane>(object); });
}

void ObjectLane::Raise(std::shared_ptr<const DataBase> data) {
  // The callback holds the state weakly, so a slow load does not keep the state of a destroyed
  // lane alive.
  std::weak_ptr<State> weak = m_state;
  Creator::Create(std::move(data), [weak](std::shared_ptr<InstanceInfo> info) {
    const std::shared_ptr<State> state = weak.lock();
    if (state == nullptr || state->object == nullptr || info == nullptr) {
      // With nobody left to show it, the finished instance goes back to the cache instead of
      // staying unowned.
      if (info != nullptr) Cache::Return(info);
      return;
    }
    if (info->gameObject() != nullptr) info->gameObject()->SetActive(false);
    state->m_flyTextStock.push_back(info);
    if (state->m_flyTextIntervalCounter == BattleObject::FlyTextInterval) {
      // A free lane does not wait for the next action: one step below the interval, the increment
      // in UpdateFlyText reaches it and shows this text at once.
      state->m_flyTextIntervalCounter = BattleObject::FlyTextInterval - 1;
      UpdateFlyText(*state);
    }
  });
}

void ObjectLane::Acted() { UpdateFlyText(*m_state); }

void ObjectLane::UpdateFlyText(State& state) {
  if (state.m_flyTextIntervalCounter >= BattleObject::FlyTextInterval) return;
  ++state.m_flyTextIntervalCounter;
  if (state.m_flyTextIntervalCounter < BattleObject::FlyTextInterval) return;
  BattleObject* object = state.object.get();
  ShowNext(state, object);
  // ShowNext has reset the counter to 0 if it showed something, so the object waits only while a
  // text holds the lane.
  if (object != nullptr) SetWaiting(*object, state.m_flyTextIntervalCounter < BattleObject::FlyTextInterval);
}

void ObjectLane::ShowNext(State& state, BattleObject* object) {
  while (object != nullptr && !state.m_flyTextStock.empty()) {
    std::shared_ptr<InstanceInfo> info = state.m_flyTextStock.front();
    state.m_flyTextStock.pop_front();
    // An instance destroyed while in the stock is skipped without costing an interval.
    if (info == nullptr || info->gameObject() == nullptr) continue;
    info->gameObject()->SetActive(true);
    const engine::Vector3 local = object->transform()->localPosition();
    const engine::Vector2 offset = object->GrantObjectOffset();
    const engine::Vector3 floating = object->FloatingPosition();
    info->transform()->SetLocalPosition(
        {local.x + floating.x + offset.x, local.y + floating.y + offset.y, local.z + floating.z});
    Cache::ReturnOnEnd(info);
    state.m_flyTextIntervalCounter = 0;
    return;
  }
}

void ObjectLane::Clear() {
  while (!m_state->m_flyTextStock.empty()) {
    Cache::Return(m_state->m_flyTextStock.front());
    m_state->m_flyTextStock.pop_front();
  }
}

}  // namespace FlyText
