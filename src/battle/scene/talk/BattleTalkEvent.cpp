/*
 * Plays story scenes before, during and after a battle. Talks during a battle go through
 * PrepareTalkEvent, which hides the registered HUD objects, blocks input and leaves a finish
 * function that undoes this; only then is the story scene called. ParamExec also holds the battle
 * in the Event phase until the talk ends. Stories around a battle run as routines that wait for
 * the story scene to come and go before moving on.
 */
#include "battle/scene/talk/BattleTalkEvent.h"

#include <memory>
#include <set>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "battle/stage/map/manager/MapManager.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

void BattleTalkEvent::PlayTalkEvent(const std::string& chapter, bool isBgmStop, std::function<void()> callback) {
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) {
    // No story scene can start, and nothing would ever call back: go on at once.
    if (callback) callback();
    return;
  }
  // Comes before the story call, so the finish function is already in place when the story starts.
  PrepareTalkEvent(std::move(callback));
  neighbours->CallAdvScene({chapter}, false, isBgmStop, true);
}

void BattleTalkEvent::PrepareTalkEvent(std::function<void()> callback) {
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) {
    if (callback) callback();
    return;
  }
  m_state->m_talking = true;
  SetBackGroundColliderActive(false);
  m_state->SetHideObjAlpha(0.f);
  neighbours->SetPhysicsRaycasterEnabled(false);
  // An empty page on top takes the back key, so it does nothing during the talk.
  engine::Ref<engine::GameObject> page = engine::GameObject::Create("TalkEventPage");
  neighbours->OpenBlockingPage(page, PageParentType::Main);
  // Captures the shared state and not this, so the clean-up still works if the BattleTalkEvent is
  // destroyed during the talk.
  neighbours->SetTakeFinishFunction([state = m_state, page, callback = std::move(callback)] {
    // Looked up afresh, as the service may have changed since the talk began; if it is gone, the
    // steps that need it are skipped.
    auto restore = ServiceLocator::Find<IBattleTalkNeighbours>();
    if (restore != nullptr && page != nullptr) restore->ClosePage(page);
    if (page != nullptr) engine::Destroy(page.get());
    // Runs before the collider, the HUD and the talking flag are restored, so the callback still
    // sees the talk as going on.
    if (callback) callback();
    SetBackGroundColliderActive(true);
    state->SetHideObjAlpha(1.f);
    if (restore != nullptr) restore->SetPhysicsRaycasterEnabled(true);
    state->m_talking = false;
  });
}

void BattleTalkEvent::SetTalkingHideObjCanvasList(const engine::Ref<engine::GameObject>& object) {
  if (object == nullptr) return;
  engine::Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
  // The alpha is set through a CanvasGroup, so an object without one gets it here.
  if (group == nullptr) group = object->AddComponent<engine::CanvasGroup>();
  m_state->m_talkingHideObjCanvasList.push_back(group);
}

void BattleTalkEvent::State::SetHideObjAlpha(float alpha) {
  for (const engine::Ref<engine::CanvasGroup>& group : m_talkingHideObjCanvasList)
    if (group != nullptr) group->SetAlpha(alpha);
}

void BattleTalkEvent::SetBackGroundColliderActive(bool active) {
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  if (map != nullptr && map->BackGroundColl() != nullptr) map->BackGroundColl()->SetActive(active);
}

void BattleTalkEvent::ParamExec(CharacterType::ParamActionTiming timing, const std::vector<int>& param) {
  using Timing = CharacterType::ParamActionTiming;
  // Two values are needed: param[0] is a timing and param[1] the id of the first story.
  if (param.size() < 2) return;
  // Only Create and Dead are matched against param[0]: Create with {Create, 5} goes on, Create
  // with {Dead, 5} returns. Other timings ignore that value.
  if ((timing == Timing::Create || timing == Timing::Dead) && param[0] != static_cast<int>(timing)) return;
  if (m_scene == nullptr) return;
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) return;

  std::vector<std::string> list;
  std::set<int> seen;
  // Follows next_id from story to story until an id of 0 or less. With 5 leading to 6 and 6 to 0,
  // the list gets the titles of 5 and 6. A missing or repeated story ends the walk, but the titles
  // gathered so far are still played.
  for (int id = param[1]; id > 0;) {
    // A next_id that leads back into the chain would never end the list.
    if (!seen.insert(id).second) {
      engine::Debug::LogError("ParamExec: other story " + std::to_string(id) + " comes round again; the list ends there");
      break;
    }
    const std::optional<IBattleTalkNeighbours::OtherStory> story = neighbours->GetOtherStory(id);
    if (!story) {
      engine::Debug::LogError("ParamExec: no other story " + std::to_string(id));
      break;
    }
    list.push_back(story->scenario_name);
    id = story->next_id;
  }
  if (list.empty()) return;  // no story would start, and nothing would give the phase back

  m_scene->SetTimeUpdateFlag(true);
  // Read before the change to Event, since this is the phase to return to after the talk.
  const eGamePhase held = m_scene->Phase();
  m_scene->ChangePhase(eGamePhase::Event);
  engine::Ref<GameScene> scene = m_scene;
  // Holds its own reference to the scene, which may be gone when the talk ends. A phase other than
  // Event at that point was set by something else and is left alone.
  PrepareTalkEvent([scene, held] {
    if (scene == nullptr) return;
    scene->SetTimeUpdateFlag(true);
    // Back to the phase the talk interrupted, or the battle would stay frozen in Event.
    if (scene->Phase() == eGamePhase::Event) scene->RestorePhase(held);
  });
  neighbours->CallAdvScene(list, false, false, true);
}

// Starts the stories and ends once they are over. It first waits for the story scene to appear,
// because waiting only for its absence would pass at once while it is still loading; then for it
// to go, and last for the finish function.
engine::Routine BattleTalkEvent::PlayStoriesAround(std::vector<std::string> list) {
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) co_return;
  neighbours->CallAdvScene(list, true, true, true);
  // Shared with the finish function, which may be called after this routine's frame is gone.
  auto ended = std::make_shared<bool>(false);
  neighbours->SetTakeFinishFunction([ended] { *ended = true; });
  while (!neighbours->IsAdvSceneExists()) co_yield nullptr;
  while (neighbours->IsAdvSceneExists()) co_yield nullptr;
  while (!*ended) co_yield nullptr;
}

// The strings are taken by value, as the routine outlives the call that made it and references
// could dangle across the wait.
engine::Routine BattleTalkEvent::CallBeforeAdv(std::string chapter, std::string scenario, int questId, bool playScenario,
                                               std::string txid, bool isReplay, bool useReplayUnit) {
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) co_return;
  // The given chapter plays first, followed by those the service lists after it.
  std::vector<std::string> list{chapter};
  for (std::string& next : neighbours->GetNextListInMainAndEvent(scenario, chapter)) list.push_back(std::move(next));
  co_yield PlayStoriesAround(std::move(list));

  // Reached only when the stories have ended, so the battle does not start beneath them.
  GameScene::StartBattle(questId, 0, playScenario, txid, {}, isReplay, useReplayUnit);
}

// The counterpart after the battle: plays the quest's closing chapter and those that follow it,
// then hands the quest on for the next scene.
engine::Routine BattleTalkEvent::BtlAfterAdv(QuestData quest) {
  auto neighbours = ServiceLocator::Find<IBattleTalkNeighbours>();
  if (neighbours == nullptr) co_return;
  const std::string chapter = quest.BtlAfterStoryChapterId();
  std::vector<std::string> list{chapter};
  for (std::string& next : neighbours->GetNextListInMainAndEvent(quest.BtlAfterStoryId(), chapter))
    list.push_back(std::move(next));
  co_yield PlayStoriesAround(std::move(list));
  neighbours->MoveNextScene(quest);
}
