/*
 * Connects the battle's talks to the story tables, the story scenes and the page manager, mostly
 * by forwarding. It keeps no state, looking up each singleton or service at the moment of the
 * call. Where a target may be absent, the call either does nothing or logs an error, and a finish
 * callback is still run so that the waiting battle can continue.
 */
#include "story/battle/StoryBattleTalkNeighbours.h"

#include "battle/scene/end/BattleEndReport.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/scenes/AdvScene.h"
#include "story/scenes/StandAdvScene.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageManager.h"

// The two fields are copied out of the table row, so the caller holds no pointer into the table.
// An unknown id gives an empty optional.
std::optional<IBattleTalkNeighbours::OtherStory> StoryBattleTalkNeighbours::GetOtherStory(int id) const {
  const OtherStoryData* row = StoryDataBaseTables::Instance()->GetOtherStory(id);
  if (row == nullptr) return std::nullopt;
  return OtherStory{row->scenario_name, row->next_id};
}

std::vector<std::string> StoryBattleTalkNeighbours::GetNextListInMainAndEvent(const std::string& scenario,
                                                                              const std::string& chapter) const {
  return StoryDataBaseTables::Instance()->GetNextListInMainAndEvent(scenario, chapter);
}

void StoryBattleTalkNeighbours::CallAdvScene(const std::vector<std::string>& list, bool isCanvas, bool isBgmStop,
                                             bool isRestartBgm) {
  AdvScene::CallAdvScene(list, isCanvas, isBgmStop, isRestartBgm);
}

void StoryBattleTalkNeighbours::CallGameAdv(std::vector<std::string> list, std::function<void()> onEnd, bool isBgmRestart) {
  StandAdvScene::CallGameAdv(std::move(list), std::move(onEnd), isBgmRestart);
}

bool StoryBattleTalkNeighbours::IsAdvSceneExists() const { return engine::FindObjectOfType<AdvScene>() != nullptr; }

void StoryBattleTalkNeighbours::SetTakeFinishFunction(std::function<void()> function) {
  const engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    // Nothing would ever call it: run it now so the battle is not left blocked.
    engine::Debug::LogError("battle talk: no scene changer to take the story's end");
    // An empty std::function would throw when called, hence the test.
    if (function) function();
    return;
  }
  changer->SetTakeFinishFunction(std::move(function));
}

void StoryBattleTalkNeighbours::OpenBlockingPage(engine::Ref<engine::GameObject> object, PageParentType layer) {
  if (object == nullptr) return;
  engine::Ref<WindowPage> page = object->GetComponent<WindowPage>();
  // An object that already has a page keeps it, so opening it again does not add a second one.
  if (page == nullptr) page = object->AddComponent<WindowPage>();
  // The back key stops at the page while it is up.
  page->SetBackAction([] { return true; });
  // The layer is converted by number, so both enums must keep the same values for the same layers.
  if (const engine::Ref<WindowPageManager> pages = WindowPageManager::Instance())
    pages->OpenPage(page, static_cast<WindowPageManager::ParentType>(layer));
}

void StoryBattleTalkNeighbours::ClosePage(engine::Ref<engine::GameObject> object) {
  const engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  if (object == nullptr || pages == nullptr) return;
  // An object that never received a page is left alone.
  if (const engine::Ref<WindowPage> page = object->GetComponent<WindowPage>()) pages->ClosePage(page);
}

void StoryBattleTalkNeighbours::MoveNextScene(const QuestData&) {
  const auto end = ServiceLocator::Find<IBattleEndNeighbours>();
  if (end == nullptr) {
    engine::Debug::LogError("battle talk: no battle end to move on after the story");
    return;
  }
  // A true result means the tutorial has taken over the scene change; going on would ask for a
  // second move, to home.
  if (end->TutorialMoveNextScene()) return;
  end->SetAfterRecomend();
  end->MoveHomeScene();
}
