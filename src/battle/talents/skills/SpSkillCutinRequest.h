#pragma once

#include <functional>
#include <string>

#include "account/units/eDrawIllust.h"
#include "engine/tasks/Routine.h"

// What a special skill's cut-in shows: the skill's name over the unit's cut-in picture.
struct SpecialSkillCutinRequest {
  std::string name;
  int resourceId = 0;
  CharacterType::DrawIllust type = CharacterType::DrawIllust::Normal;
};

// Who shows the special skills' cut-ins. The battle stands from the skill's activation until the
// cut-in's end is called; the battle scene installs the HUD's cut-in as it builds its parts. With
// none installed, no cut-in is shown and the battle goes on at once.
class SpecialSkillCutins {
 public:
  using EndCall = std::function<void()>;
  // The routine that shows the cut-in for the request and calls end once when it is over, at once
  // when it shows nothing.
  using Player = std::function<engine::Routine(SpecialSkillCutinRequest request, EndCall end)>;

  // Replaces the calling thread's player (an empty one: no cut-in is shown).
  static void Set(Player player);
  static bool IsSet();
  // The routine showing the request; an empty one when no player is installed.
  static engine::Routine Play(SpecialSkillCutinRequest request, EndCall end);
};
