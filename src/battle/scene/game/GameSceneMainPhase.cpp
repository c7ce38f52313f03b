/*
 * Runs the queued main-phase functions as one coroutine while the battle is held, then lets
 * LateUpdateMainPhase judge whether the fight is over. UpdateMainPhaseFunction either hands that
 * coroutine to its caller or, with nothing queued, does the end tests at once. The run and
 * WaitMainPhaseFunction meet in m_IsMainPhaseFunctionDoing: the run sets and clears it, and the
 * wait holds or releases the battle when it changes.
 */
#include "battle/scene/game/GameScene.h"

#include "battle/core/system/GameSystem.h"
#include "foundation/core/Global.h"

bool GameScene::UpdateMainPhaseFunction(engine::Routine& routine) {
  if (GameSystem::Instance()->HasMainPhaseEvent()) {
    routine = MainPhaseFunctionRun();
    return true;
  }
  LateUpdateMainPhase();
  return false;
}

engine::Routine GameScene::MainPhaseFunctionRun() {
  if (!GameSystem::Instance()->HasMainPhaseEvent()) {
    LateUpdateMainPhase();
    co_return;
  }
  // The list is taken out whole: what the functions register meanwhile waits for the next run
  // instead of being emptied unseen at this run's end.
  std::vector<RegisterMainPhaseFunction> functions;
  functions.swap(GameSystem::Instance()->GetMainPhaseEvent());
  m_IsMainPhaseFunctionDoing = true;
  std::vector<engine::RoutineHandle> concurrent;
  std::vector<engine::RoutineHandle> separation;

  IBattleSceneParts& parts = Parts();
  const engine::Vector2 scroll = parts.MainCameraPosition();
  engine::Ref<GameScene> self(this);
  // A fresh record for each run: the functions write the sudden win or lose flag into it, and
  // LateUpdateMainPhase reads it at the run's close.
  m_MainPhaseFunctionData = std::make_shared<MainPhaseFunctionData>(
      GameSystem::Instance()->MapManager(), scroll.x, scroll.y, parts.MainCameraOrthographicSize(), m_isReplay,
      [self](eGamePhase phase, std::function<void()> callback) {
        if (self != nullptr) self->ActionPhaseObject(phase, std::move(callback));
      });
  const std::shared_ptr<MainPhaseFunctionData> data = m_MainPhaseFunctionData;

  auto startAll = [&](eSimultaneousPattern pattern, std::vector<engine::RoutineHandle>& started) {
    for (const RegisterMainPhaseFunction& entry : functions) {
      if (entry.Pattern() == pattern && entry.Func()) started.push_back(StartRoutine(entry.Func()(data)));
    }
  };
  startAll(eSimultaneousPattern::Separation, separation);
  startAll(eSimultaneousPattern::Concurrent, concurrent);

  // SingleAllWait entries go before Single ones, whatever the registration order. Without either
  // kind the loop awaits nothing, and concurrent functions play on past the run.
  for (const eSimultaneousPattern pattern : {eSimultaneousPattern::SingleAllWait, eSimultaneousPattern::Single}) {
    for (const RegisterMainPhaseFunction& entry : functions) {
      if (entry.Pattern() != pattern) continue;
      for (const engine::RoutineHandle& handle : concurrent)
        if (handle.IsRunning()) co_yield handle;
      concurrent.clear();
      if (pattern == eSimultaneousPattern::SingleAllWait) {
        for (const engine::RoutineHandle& handle : separation)
          if (handle.IsRunning()) co_yield handle;
        separation.clear();
      }
      if (entry.Func()) co_yield entry.Func()(data);
    }
  }
  // One frame passes even when nothing was awaited; otherwise the flag would rise and fall unseen
  // by WaitMainPhaseFunction.
  co_yield nullptr;

  m_IsMainPhaseFunctionDoing = false;
  LateUpdateMainPhase();
}

void GameScene::WaitMainPhaseFunction() {
  // Only a change of the flag passes, so performers are stopped or started once for each hold.
  if (m_IsMainPhaseFunctionDoing == m_IsOldMainPhaseFunctionDoing) return;
  m_IsOldMainPhaseFunctionDoing = m_IsMainPhaseFunctionDoing;
  IBattleSceneParts& parts = Parts();
  const bool hold = m_IsMainPhaseFunctionDoing;
  if (hold) {
    StopAllPerformer();
  } else {
    StartAllPerformer();
  }
  parts.SetStopMissile(hold);
  parts.SetStopDamageField(hold);
  m_IsMainPhaseFunctionCallingFlag = hold;
  Global::SetTimeScale(hold ? 1.f : static_cast<float>(m_GameSpeed));
  parts.SetCoverPage(hold);
  parts.AdjustCharacterSpeed();
}
