#pragma once

#include <memory>

#include "battle/talents/skills/Skill.h"
#include "engine/core/Object.h"
#include "foundation/screen/CanvasCoverTypes.h"

// A unit's special skill: a skill whose activation stops the battle for a full-screen cut-in and
// lets it go on when the cut-in ends.
class SpecialSkill : public Skill {
 public:
  SpecialSkill(const cSkillData& data, const PlayerData* player) : Skill(data, player) {}

  std::shared_ptr<Skill> Clone() const override { return std::make_shared<SpecialSkill>(*this); }
  // Covers the input, suspends the battle and starts the cut-in; EndFunction undoes both.
  void ActActivate() override;
  void EndFunction();

 private:
  std::shared_ptr<CanvasCoverScope> m_cover;
};
