#include "battle/talents/skills/SpSkillCutinRequest.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's player; kept across resets of the statics, as the scene installs it at each start.
struct InstalledCutinPlayer {
  SpecialSkillCutins::Player player;
};

SpecialSkillCutins::Player& InstalledCutin() { return engine::ThreadStatic<InstalledCutinPlayer>().player; }

}  // namespace

void SpecialSkillCutins::Set(Player player) { InstalledCutin() = std::move(player); }

bool SpecialSkillCutins::IsSet() { return static_cast<bool>(InstalledCutin()); }

engine::Routine SpecialSkillCutins::Play(SpecialSkillCutinRequest request, EndCall end) {
  const Player& player = InstalledCutin();
  return player ? player(std::move(request), std::move(end)) : engine::Routine();
}
