/*
 * Each talk action runs as a coroutine that asks the thread's BattleTalkStage to show something
 * and then holds the main phase until that has ended. The end comes back through a callback that
 * changes a heap flag shared with the waiting loop, so either side may outlive the other. With no
 * stage, or when nothing opens, the routines end without waiting for the player. The two cover
 * actions skip all this and call the tutorial directly.
 */
#include "battle/talents/actions/talk/TalentActionTalkFamily.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/core/tutorial/BattleTutorial.h"
#include "battle/talents/actions/talk/BattleTalkStage.h"
#include "engine/core/Debug.h"

namespace {

bool IsReplay(const std::shared_ptr<MainPhaseFunctionData>& data) { return data != nullptr && data->Replay(); }

// Waits a frame at a time until the flag is set; the flag is shared with callbacks that may run
// after the routine is gone.
engine::Routine WaitFor(std::shared_ptr<bool> done) {
  while (!*done) co_yield nullptr;
}

}  // namespace

void TalentActionTalkBase::ActExecute(BattleObject*, BattleObject*, TalentOption*) { AddMainPhaseFunction(); }

engine::Routine TalentActionCallTalkEvent::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (IsReplay(data)) co_return;
  BattleTalkStage* const stage = BattleTalkStage::Current();
  if (stage == nullptr) co_return;
  std::optional<BattleTalkStage::Story> story = stage->FindStory(GetParam(0));
  if (!story) co_return;

  std::vector<std::string> names{story->scenarioName};
  // Holds the first id from the start, so a chain 1, 2, 1 stops at the second 1 with two names
  // collected.
  std::set<int> seen{GetParam(0)};
  while (story->nextId > 0) {
    const int next = story->nextId;
    if (!seen.insert(next).second || static_cast<int>(names.size()) >= MaxChainLength) {
      engine::Debug::LogError("TalentActionCallTalkEvent: the story chain of " + std::to_string(GetParam(0)) + " loops at " +
                              std::to_string(next) + "; it is played up to there");
      break;
    }
    story = stage->FindStory(next);
    // A missing link ends the chain, but the stories found before it are still played.
    if (!story) break;
    names.push_back(story->scenarioName);
  }

  auto done = std::make_shared<bool>(false);
  stage->PlayTalks(names, [done] { *done = true; });
  co_yield WaitFor(done);
}

engine::Routine TalentActionOpenHelpWindow::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (IsReplay(data)) co_return;
  auto done = std::make_shared<bool>(false);
  // Suspends before the window is asked for, so that each path through onClosed has a suspension
  // to undo.
  GameSystem::Instance()->Suspend();
  auto onClosed = [done] {
    // Resume and the tutorial step must happen once for one Suspend, even if the callback is
    // called again.
    if (*done) return;
    GameSystem::Instance()->Resume();
    if (BattleTutorial* const tutorial = BattleTutorial::Current()) tutorial->OnHelpWindowClosed();
    *done = true;
  };
  BattleTalkStage* const stage = BattleTalkStage::Current();
  // When no window opens the stage never calls back, so the callback is run here; otherwise the
  // battle would stay suspended.
  if (stage == nullptr || !stage->OpenHelpWindow(GetParam(0), onClosed)) onClosed();
  co_yield WaitFor(done);
}

engine::Routine TalentActionPopupGameWindow::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData>) {
  auto open = std::make_shared<bool>(true);
  auto onClosed = [open] { *open = false; };
  BattleTalkStage* const stage = BattleTalkStage::Current();
  // This routine does not look at the replay flag or suspend the battle; it only waits.
  if (stage == nullptr || !stage->OpenMessagePopup(GetParam(0), onClosed)) onClosed();
  while (*open) co_yield nullptr;
}

engine::Routine TalentActionTutorialMessage::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (IsReplay(data)) co_return;
  BattleTalkStage* const stage = BattleTalkStage::Current();
  if (stage == nullptr) co_return;
  std::optional<engine::Routine> message = stage->PlayTutorialMessage(GetParam(0));
  if (!message) co_return;
  co_yield std::move(*message);
}

void TalentActionTutorialButtonCoverEnable::ActExecute(BattleObject*, BattleObject*, TalentOption*) {
  if (BattleTutorial* const tutorial = BattleTutorial::Current()) tutorial->CoverButtons(GetParam(0));
}

void TalentActionTutorialButtonCoverDisable::ActExecute(BattleObject*, BattleObject*, TalentOption*) {
  if (BattleTutorial* const tutorial = BattleTutorial::Current()) tutorial->UncoverButtons();
}
