/*
 * Connects three hooks that the battle rules call (talk stage, tutorial and treasure toasts) to
 * the battle scene. Install registers an object or function for each hook, and none of them keeps
 * a scene or service between calls: they look it up when called. Where the scene or service may be
 * absent, the result says so through nullopt or false, or the end callback runs at once. The
 * tutorial hooks go straight to the tutorial manager's instance.
 */
#include "battle/scene/game/GameSceneRuleCalls.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/core/tutorial/BattleTutorial.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/IBattleSceneParts.h"
#include "battle/scene/talk/BattleTalkEvent.h"
#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/talents/actions/rewards/TreasureToasts.h"
#include "battle/talents/actions/talk/BattleTalkStage.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/widgets/toast/cToastUtl.h"

namespace {

class GameSceneTalkStage : public BattleTalkStage {
 public:
  std::optional<Story> FindStory(int storyId) const override {
    // The scene is not used further here; its presence is a condition, so no story is offered
    // outside a running battle.
    if (GameScene::Find() == nullptr) return std::nullopt;
    const auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
    if (neighbours == nullptr) return std::nullopt;
    std::optional<IBattleTalkNeighbours::OtherStory> story = neighbours->GetOtherStory(storyId);
    if (!story) return std::nullopt;
    return Story{std::move(story->scenario_name), story->next_id};
  }

  void PlayTalks(const std::vector<std::string>& scenarioNames, std::function<void()> onEnd) override {
    const engine::Ref<GameScene> scene = GameScene::Find();
    const auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
    if (scene == nullptr || neighbours == nullptr) {
      // With nothing to play the talk on, it counts as finished at once, so a caller waiting for
      // onEnd still moves on. An empty onEnd is allowed.
      if (onEnd) onEnd();
      return;
    }
    // onEnd is handed over before the talk scene is called, so it is already in place however soon
    // the talk ends.
    scene->TalkEvent().PrepareTalkEvent(std::move(onEnd));
    neighbours->CallAdvScene(scenarioNames, false, false, true);
  }

  bool OpenHelpWindow(int helpWindowId, std::function<void()> onClosed) override {
    const auto parts = ServiceLocator::Find<IBattleSceneParts>();
    // On false the callback is dropped without running, so the caller has to carry on by itself.
    if (parts == nullptr) return false;
    parts->OpenHelpWindow(helpWindowId, std::move(onClosed));
    return true;
  }

  bool OpenMessagePopup(int messageKey, std::function<void()> onClosed) override {
    const auto parts = ServiceLocator::Find<IBattleSceneParts>();
    if (parts == nullptr) return false;
    parts->OpenMessagePopup(messageKey, std::move(onClosed));
    return true;
  }

  std::optional<engine::Routine> PlayTutorialMessage(int messageId) override {
    const engine::Ref<GameScene> scene = GameScene::Find();
    if (scene == nullptr) return std::nullopt;
    return scene->PlayTutorialMessage(messageId);
  }
};

class GameSceneTutorialCalls : public BattleTutorial {
 public:
  void OnSummon(const PlayerData& playerData) override { GameTutorialManager::Instance()->OnSummon(playerData); }

  void OnHelpWindowClosed() override {
    const std::shared_ptr<GameTutorialManager>& tutorial = GameTutorialManager::Instance();
    // Only this one step advances; a help window closed at another step leaves the tutorial where
    // it is.
    if (tutorial->IsMatchStep(GameTutorialManager::Step::Quest_10005_BomBefore_Can))
      tutorial->SetStep(GameTutorialManager::Step::Quest_10005_BomBefore_Active);
  }

  void CoverButtons(int coverId) override {
    GameTutorialManager::Instance()->GameButtonCover().SetRectByCoverID(
        static_cast<GameTutorialButtonCover::CoverID>(coverId));
  }

  void UncoverButtons() override { GameTutorialManager::Instance()->GameButtonCover().SetActive(false); }
};

bool ShowTreasureToastInScene(int delayTicks, const std::string& message) {
  const engine::Ref<GameScene> scene = GameScene::Find();
  if (scene == nullptr) return false;
  // The toast appears in a later visit of the reserved actions, when the caller's string may be
  // gone, so the lambda holds its own copy.
  scene->AddReserveTimeFunction(delayTicks, [message] { (void)cToastTypeExpand::MakeToast(eToastType::Bottom, message); });
  return true;
}

}  // namespace

void GameSceneRuleCalls::Install() {
  BattleTalkStage::Set(std::make_shared<GameSceneTalkStage>());
  BattleTutorial::Set(std::make_shared<GameSceneTutorialCalls>());
  TreasureToasts::Set(ShowTreasureToastInScene);
}
