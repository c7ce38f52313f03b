#pragma once

// STAND-IN for an area buff: it wraps one buff and covers every battle object (and every
// previewed unit) with no range, centre object or activation condition, as an area over the
// whole map does; an acting-invincible object only for a Power Fixed change. The buff-area issue
// replaces this file.

#include <memory>
#include <utility>

#include "battle/units/buffs/BuffBase.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Vector3.h"

class BuffArea {
 public:
  explicit BuffArea(std::shared_ptr<BuffBase> buff) : m_buff(std::move(buff)) {}

  int Priority() const { return m_buff->Priority(); }
  const std::shared_ptr<BuffBase>& Buff() const { return m_buff; }
  void Action(BattleObject* target, BuffParamData& param) { m_buff->Action(target, param); }
  void UpdateTime() { m_buff->UpdateTime(); }
  bool IsArrivalTerminal() const { return m_buff->IsArrivalTerminal(); }
  bool IsNeedCenterObjectUpdate() const { return false; }
  void UpdateCenterObject(BattleObject* target) { (void)target; }
  bool CheckTarget(const BattleObject* target) const {
    return target != nullptr && (!target->IsActingInvincible || m_buff->IsActingInvincibleEnable());
  }
  bool CheckTarget(const CharacterDataBase* data, engine::Vector3 point) const {
    (void)data;
    (void)point;
    return true;
  }

 private:
  std::shared_ptr<BuffBase> m_buff;
};
