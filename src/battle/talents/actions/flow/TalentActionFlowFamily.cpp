/*
 * Executing one of these actions registers its ExecuteFunction for the main phase. That routine
 * then waits, sets a win or lose flag on the run's data, plays the start motion or sets the
 * battle's time limit. A limit that runs out takes a second trip through the queue: the counter's
 * callback registers a new event, and its routine flags the run that executes it.
 */
#include "battle/talents/actions/flow/TalentActionFlowFamily.h"

#include <string>

#include "battle/core/cores/GameTimeLimitCounter.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"

namespace {

// A plain function, not a capturing lambda: the routine keeps its own copy of the argument.
engine::Routine SetSuddenlyFlag(std::shared_ptr<MainPhaseFunctionData> run, bool win) {
  // The conditional picks one of the two flags itself, not its value, so the assignment sets that
  // flag and leaves the other alone.
  if (run != nullptr) (win ? run->SuddenlyWinFlag : run->SuddenlyLoseFlag) = true;
  co_return;
}

}  // namespace

void TalentActionFlowBase::ActExecute(BattleObject*, BattleObject*, TalentOption*) { AddMainPhaseFunction(); }

engine::Routine TalentActionWaitGame::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData>) {
  const int frames = GetParam(0);
  // Each yield holds the run for one frame; a count of 0 or less ends the routine at once.
  for (int i = 0; i < frames; ++i) co_yield nullptr;
}

engine::Routine TalentActionSuddenlyWin::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (data != nullptr) data->SuddenlyWinFlag = true;
  co_return;
}

engine::Routine TalentActionSuddenlyLose::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (data != nullptr) data->SuddenlyLoseFlag = true;
  co_return;
}

engine::Routine TalentActionStartPhase::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (data == nullptr || !data->CallBattleMotionFunction()) {
    engine::Debug::LogError("TalentActionStartPhase: the run has no battle motion function; the start motion is skipped");
    co_return;
  }
  // Shared with the motion, which may end after this routine is gone.
  auto finished = std::make_shared<bool>(false);
  // The callback sets the shared flag and the loop below yields until it is set. If the motion
  // finishes inside this call, the loop does not wait at all.
  data->CallBattleMotionFunction()(eGamePhase::Start, [finished] { *finished = true; });
  while (!*finished) co_yield nullptr;
}

engine::Routine TalentActionSetTimeLimitBase::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData>) {
  const std::shared_ptr<GameTimeLimitCounter>& counter = GameSystem::Instance()->GetGameTimeLimitCounter();
  if (counter == nullptr) {
    engine::Debug::LogError(std::string(ClassName()) + ": the battle has no time-limit counter; the limit is dropped");
    co_return;
  }
  // Read now and captured as a plain bool, so the counter's callback does not need this action to
  // be alive when the limit runs out.
  const bool win = IsWin();
  counter->SetData(GetParam(0), [win] {
    // The flag is set on the data of the run that executes this new event, not on the run that set
    // the limit.
    GameSystem::Instance()->AddMainPhaseEvent(RegisterMainPhaseFunction(
        eSimultaneousPattern::Single,
        [win](std::shared_ptr<MainPhaseFunctionData> run) { return SetSuddenlyFlag(std::move(run), win); }));
  });
  co_return;
}
