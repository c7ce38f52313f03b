#pragma once

// Level and unlock state of one of a unit's three skills.
class SkillBasisData {
 public:
  SkillBasisData() = default;
  SkillBasisData(int level, bool unlocked) : Level(level), Unlocked(unlocked) {}

  int Level = 0;
  bool Unlocked = false;
};
