#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"

// The battle time limit: counts running ticks down, tells the seconds left at each update (the HUD
// shows them as minutes and seconds on the counter's object), tells the red zone from 59 seconds
// left and calls its finish action once at zero.
class GameTimeLimitCounter {
 public:
  static constexpr int TimerRedZoneCount = 1770;
  static constexpr const char* TimeLimitPrefabPath = "UI/Game/Game_TimeLimitObject.prefab";
  static constexpr const char* EndlessTimeLimitPrefabPath = "UI/Game/Game_EndlessTimeLimitObject.prefab";

  using CreateCallback = std::function<void(std::shared_ptr<GameTimeLimitCounter>)>;

  // A counter around the scene object that shows it.
  explicit GameTimeLimitCounter(engine::Ref<engine::GameObject> object = nullptr);
  virtual ~GameTimeLimitCounter() = default;

  // Loads the counter's template and hands the hidden counter over (none without its template).
  static engine::Routine Create(bool isEndless, CreateCallback callback);

  void SetData(int time, std::function<void()> finishAction);
  virtual void Action();
  void UpdateText();
  bool IsDoing() const { return static_cast<bool>(m_FinishAction); }
  int GetNowTime() const { return m_Time; }
  void Delete();

  engine::Ref<engine::GameObject> GetObject() const { return m_object; }
  // The whole seconds left, rounded up.
  int GetSecondsLeft() const;
  // Raised at every update with the seconds left; the HUD writes them on the counter's text.
  engine::Action<int>& OnTimeShown() { return m_onTimeShown; }
  // Raised at every shown update in the last stretch; the HUD plays its warning on it.
  engine::Action<>& OnRedZone() { return m_onRedZone; }

 private:
  engine::Ref<engine::GameObject> m_object;
  int m_Time = 0;
  std::function<void()> m_FinishAction;
  engine::Action<> m_onRedZone;
  engine::Action<int> m_onTimeShown;
};
