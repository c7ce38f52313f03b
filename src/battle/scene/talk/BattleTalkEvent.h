#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/characters/CharacterTypeLookups.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "masterdata/quest/QuestData.h"

class GameScene;

// Talks over the battle: hiding and blocking the battle's interface while a story scene plays,
// the enemies' parameter stories, and the story lists played around a battle.
class BattleTalkEvent {
 public:
  explicit BattleTalkEvent(engine::Ref<GameScene> scene) : m_scene(std::move(scene)) {}

  // The talk of the talk-event call once its phase is Event: blocks the battle and starts the
  // one-entry story list; callback runs when the story scene is taken away (at once when no
  // story scene can start).
  void PlayTalkEvent(const std::string& chapter, bool isBgmStop, std::function<void()> callback);
  // Hides and blocks the battle for a talk; the story scene's take-finish restores it and then
  // calls callback.
  void PrepareTalkEvent(std::function<void()> callback);
  void SetTalkingHideObjCanvasList(const engine::Ref<engine::GameObject>& object);
  // The enemies' parameter action: entry 0 the timing, entry 1 the first other-story id.
  void ParamExec(CharacterType::ParamActionTiming timing, const std::vector<int>& param);

  static engine::Routine CallBeforeAdv(std::string chapter, std::string scenario, int questId, bool playScenario,
                                       std::string txid, bool isReplay, bool useReplayUnit);
  static engine::Routine BtlAfterAdv(QuestData quest);

  const std::vector<engine::Ref<engine::CanvasGroup>>& TalkingHideObjCanvasList() const {
    return m_state->m_talkingHideObjCanvasList;
  }
  bool IsTalking() const { return m_state->m_talking; }

 private:
  // Shared with a pending restore, which may run after this object is gone.
  struct State {
    std::vector<engine::Ref<engine::CanvasGroup>> m_talkingHideObjCanvasList;
    bool m_talking = false;
    void SetHideObjAlpha(float alpha);
  };
  static void SetBackGroundColliderActive(bool active);
  static engine::Routine PlayStoriesAround(std::vector<std::string> list);

  engine::Ref<GameScene> m_scene;
  std::shared_ptr<State> m_state = std::make_shared<State>();
};
