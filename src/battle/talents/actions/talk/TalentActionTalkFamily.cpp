#include "battle/talents/actions/talk/TalentActionTalkFamily.h"

#include <set>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/IBattleSceneParts.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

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
  const engine::Ref<GameScene> scene = GameScene::Find();
  if (scene == nullptr) co_return;
  const auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) co_return;
  std::optional<IBattleTalkNeighbours::OtherStory> story = neighbours->GetOtherStory(GetParam(0));
  if (!story) co_return;

  std::vector<std::string> names{story->scenario_name};
  std::set<int> seen{GetParam(0)};
  while (story->next_id > 0) {
    const int next = story->next_id;
    if (!seen.insert(next).second || static_cast<int>(names.size()) >= MaxChainLength) {
      engine::Debug::LogError("TalentActionCallTalkEvent: the story chain of " + std::to_string(GetParam(0)) + " loops at " +
                              std::to_string(next) + "; it is played up to there");
      break;
    }
    story = neighbours->GetOtherStory(next);
    if (!story) break;
    names.push_back(story->scenario_name);
  }

  auto done = std::make_shared<bool>(false);
  scene->TalkEvent().PrepareTalkEvent([done] { *done = true; });
  neighbours->CallAdvScene(names, false, false, true);
  co_yield WaitFor(done);
}

engine::Routine TalentActionOpenHelpWindow::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (IsReplay(data)) co_return;
  auto done = std::make_shared<bool>(false);
  GameSystem::Instance()->Suspend();
  auto onClosed = [done] {
    if (*done) return;
    GameSystem::Instance()->Resume();
    const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
    if (tutorial->IsMatchStep(GameTutorialManager::Step::Quest_10005_BomBefore_Can))
      tutorial->SetStep(GameTutorialManager::Step::Quest_10005_BomBefore_Active);
    *done = true;
  };
  if (const auto parts = ServiceLocator::Find<IBattleSceneParts>()) {
    parts->OpenHelpWindow(GetParam(0), onClosed);
  } else {
    onClosed();
  }
  co_yield WaitFor(done);
}

engine::Routine TalentActionPopupGameWindow::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData>) {
  auto open = std::make_shared<bool>(true);
  auto onClosed = [open] { *open = false; };
  if (const auto parts = ServiceLocator::Find<IBattleSceneParts>()) {
    parts->OpenMessagePopup(GetParam(0), onClosed);
  } else {
    onClosed();
  }
  while (*open) co_yield nullptr;
}

engine::Routine TalentActionTutorialMessage::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  if (IsReplay(data)) co_return;
  const engine::Ref<GameScene> scene = GameScene::Find();
  if (scene == nullptr) co_return;
  co_yield scene->PlayTutorialMessage(GetParam(0));
}

void TalentActionTutorialButtonCoverEnable::ActExecute(BattleObject*, BattleObject*, TalentOption*) {
  GameTutorialManager::Instance()->GameButtonCover().SetRectByCoverID(
      static_cast<GameTutorialButtonCover::CoverID>(GetParam(0)));
}

void TalentActionTutorialButtonCoverDisable::ActExecute(BattleObject*, BattleObject*, TalentOption*) {
  GameTutorialManager::Instance()->GameButtonCover().SetActive(false);
}
