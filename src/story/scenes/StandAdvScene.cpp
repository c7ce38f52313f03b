/*
 * Plays a story as a scene of its own and then runs the caller's end action. CallGameAdv stores
 * the request in static state and asks for the scene change; the factory set by RegisterScene then
 * creates the component, whose ActStart opens the overlay from that stored request. Two routines
 * follow in turn, one until the overlay appears and one until it has gone.
 */
#include "story/scenes/StandAdvScene.h"

#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "story/scenes/AdvScene.h"

namespace {

// Kept outside the component because the request is made before the scene that serves it exists.
// There is one slot, so a later call replaces an earlier one.
struct GameAdvCall {
  std::vector<std::string> nextList;
  std::function<void()> endAction;
  bool isBgmRestart = false;
};

GameAdvCall& Call() { return engine::ResettableStatic<GameAdvCall>(); }

bool AnyAdvScene() { return !engine::FindObjectsOfType<AdvScene>().empty(); }

}  // namespace

std::vector<std::string>& StandAdvScene::NextList() { return Call().nextList; }
std::function<void()>& StandAdvScene::EndAction() { return Call().endAction; }
bool& StandAdvScene::IsBgmRestart() { return Call().isBgmRestart; }

void StandAdvScene::CallGameAdv(std::vector<std::string> scinario, std::function<void()> end, bool isBgmRestart) {
  NextList() = std::move(scinario);
  EndAction() = std::move(end);
  IsBgmRestart() = isBgmRestart;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("story: no scene changer; the story scene does not open");
    return;
  }
  changer->MoveScene(SceneType::GameAdv, std::nullopt);
}

void StandAdvScene::RegisterScene() {
  engine::SceneManager::RegisterScene(SceneTypeExpand::GetSceneName(SceneType::GameAdv), [](engine::Scene) {
    engine::GameObject::Create("StandAdvScene")->AddComponent<StandAdvScene>();
  });
}

engine::Routine StandAdvScene::ActStart() {
  AdvScene::CallAdvScene(NextList(), true, true, IsBgmRestart());
  engine::Ref<StandAdvScene> self(this);
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    // The changer may hold this function longer than the scene lives, so it captures a Ref that
    // reads as null once the component is destroyed.
    changer->SetTakeFinishFunction([self] {
      if (self != nullptr) self->end = true;
    });
  }
  StartRoutine(WaitForOverlay(self));
  co_return;
}

// The overlay is not there at once. Without this first wait, WaitForEnd would find no AdvScene and
// take the story for finished before it began.
engine::Routine StandAdvScene::WaitForOverlay(engine::Ref<StandAdvScene> self) {
  while (!AnyAdvScene()) co_yield nullptr;
  if (self != nullptr) self->StartRoutine(WaitForEnd(self));
}

// The action needs both: no overlay left and the changer's finish call received, in whichever
// order they come. It is not run if the component goes first.
engine::Routine StandAdvScene::WaitForEnd(engine::Ref<StandAdvScene> self) {
  while (AnyAdvScene()) co_yield nullptr;
  while (self != nullptr && !self->end) co_yield nullptr;
  if (self == nullptr) co_return;
  // Cleared before it runs: the action may start the next story.
  std::function<void()> action = std::exchange(EndAction(), nullptr);
  if (action) action();
}
