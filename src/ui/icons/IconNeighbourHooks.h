#pragma once

#include <functional>
#include <string>

class CharacterDataBase;

// What the icon views ask of the battle layers: holding the battle in play while a window shows
// over it, and a unit's skill name. The composition root sets them; unset, there is no battle to
// hold and no skill to name.
class IconNeighbourHooks {
 public:
  static std::function<void()>& SuspendBattle();
  static std::function<void()>& ResumeBattle();
  // "" when the unit has no skill.
  static std::function<std::string(const CharacterDataBase&)>& UnitSkillName();
};
