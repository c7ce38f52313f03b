/*
 * Hands its shared talents to the target whenever the buff acts, and leaves a null target alone.
 */
#pragma once

#include <memory>
#include <vector>

#include <utility>

#include "battle/units/buffs/BuffBase.h"

class Talent;

// Gives the holder talents for as long as it lasts.
class BuffTalent : public BuffBase {
 public:
  // The list is moved in, so a temporary costs no reference counting.
  BuffTalent(std::vector<std::shared_ptr<Talent>> talents, int terminal)
      : BuffBase(eBuffType::None, terminal), m_talents(std::move(talents)) {}

  void BuffAction(BattleObject* target, BuffParamData& param) override;
  const std::vector<std::shared_ptr<Talent>>& Talents() const { return m_talents; }

 private:
  std::vector<std::shared_ptr<Talent>> m_talents;
};
