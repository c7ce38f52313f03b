/*
 * Decides how a fight starts, goes on and ends. LateUpdateMainPhase tests for loss, then for a
 * win, and calls ChangePhase, which stops input and reserves the header and footer animation;
 * ActionPhaseObject then plays the phase's motion. When the awaited motions end,
 * OpeningContinuation or ClosingContinuation takes over, passes through CallTalkEvent for a story,
 * and leads to the Main phase or to the report by FinishServerFunc. The scene may go away while
 * these steps wait, so they hold it as a Ref and test it before using it again.
 */
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/stage/map/manager/MapManager.h"

#include <algorithm>

#include "battle/core/phases/cGamePhaseExpand.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/replay/GameRecorder.h"
#include "boot/CanvasManager.h"
#include "boot/SceneServices.h"
#include "foundation/core/Global.h"
#include "ui/input/InputManager.h"

void GameScene::ChangePhase(eGamePhase phase) {
  // The old phase is read before it is overwritten: leaving Victory or Defeat takes back the cover
  // that entering it put up.
  if (m_Phase == eGamePhase::Victory || m_Phase == eGamePhase::Defeat)
    SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
  m_Phase = phase;
  IBattleSceneParts& parts = Parts();
  switch (phase) {
    case eGamePhase::Main:
      UpdateCoreLifeAnimation();
      parts.ResetScrollStartPosition();
      return;
    // The grade is fixed here, against the quest's core life, before the presentation reads
    // GetEvaluation; 5 left of 10 gives 2.
    case eGamePhase::Victory: GameSystem::Instance()->Evaluate(m_QuestData ? m_QuestData->CoreLife() : 0); break;
    case eGamePhase::Defeat: break;
    default: return;
  }
  // The fight is over.
  parts.CancelSelectPlayer();
  SceneServices::Pages().CloseAllPage();
  parts.CancelActionViewSelect();
  ChangeGameSpeed(1);
  if (engine::Ref<InputManager> input = InputManager::Instance()) input->CancelTouching();
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  parts.SetScrollActive(false);
  engine::Ref<GameScene> self(this);
  AddReserveTimeFunction(HeaderFooterResultCallTime, [self] {
    if (self == nullptr) return;
    // Read when the reserve fires, not when it was made, so the animation follows a phase changed
    // in between.
    const eGamePhase now = self->m_Phase;
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine frame while captures would stay in the temporary lambda.
    CanvasManager::RunHosted([](engine::Ref<GameScene> scene, eGamePhase shown) -> engine::Routine {
      co_yield Parts().SetHeaderFooterAnimation(shown);
      if (scene != nullptr) scene->ActionPhaseObject(shown, nullptr);
    }(self, now));
  });
}

void GameScene::LateUpdateMainPhase() {
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  const std::shared_ptr<MapManager>& map = system->MapManager();
  const bool endless = m_QuestData && m_QuestData->IsEndless();
  const bool loseFlag = m_MainPhaseFunctionData && m_MainPhaseFunctionData->SuddenlyLoseFlag;
  // Loss is tested before the win, so a core falling in the tick that removes the last enemy still
  // decides the fight. Endless and everyone-kill quests turn that loss into Victory.
  if (system->CoreLife() < 1 || loseFlag) {
    const bool winsAnyway = endless || (m_QuestData && m_QuestData->IsEveryoneKillEvent());
    ChangePhase(winsAnyway ? eGamePhase::Victory : eGamePhase::Defeat);
  } else {
    // The sudden win is used up by this test: otherwise each tick would open one more group.
    bool winFlag = false;
    if (m_MainPhaseFunctionData) winFlag = std::exchange(m_MainPhaseFunctionData->SuddenlyWinFlag, false);
    const bool cleared = Parts().IsExcludeAllBattleObject() && (map == nullptr || map->IsAllEventFinished(true, true));
    if (winFlag || cleared) {
      // With EndlessKillLimit at 999, 998 kills go on to the next group and 999 end the fight.
      if (endless && (system->TargetKillCount() > EndlessKillLimit - 1 || system->IsForceBattleEnd())) {
        ChangePhase(eGamePhase::Victory);
      } else if (map != nullptr && map->CallNextGroup()) {
        OnCallNextGroup();
      } else {
        ChangePhase(eGamePhase::Victory);
      }
    }
  }
  system->CountupGameTime(static_cast<int>(Global::DeltaTime()));
}

void GameScene::OnCallNextGroup() {
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  Parts().ShowBuffLines(map != nullptr ? map->GetActivateBuffInfos() : std::vector<std::string>{});
}

void GameScene::ActionPhaseObject(eGamePhase phase, std::function<void()> callback) {
  CanvasManager::RunHosted(CoActionPhaseObject(engine::Ref<GameScene>(this), phase, std::move(callback)));
}

engine::Routine GameScene::CoActionPhaseObject(engine::Ref<GameScene> self, eGamePhase phase,
                                               std::function<void()> callback) {
  // Shared by the routine and the motions' end callbacks, which can run after the routine has
  // returned.
  struct Waits {
    int animations = 0;
    int finished = 0;
    bool continued = false;
    std::function<void()> continuation;
  };
  auto waits = std::make_shared<Waits>();
  IBattleSceneParts& parts = Parts();
  if (self == nullptr) co_return;
  switch (phase) {
    case eGamePhase::Start:
      waits->continuation = [self] {
        if (self != nullptr) self->OpeningContinuation();
      };
      break;
    case eGamePhase::Victory: {
      const QuestData* quest = self->m_QuestData ? &*self->m_QuestData : nullptr;
      const bool noAfterStory = quest == nullptr || (quest->AfterStoryId().empty() && quest->AfterStoryChapterId().empty());
      // With both story ids set and m_playScenario on, the music is left to ClosingContinuation,
      // which starts it after the story.
      if (noAfterStory || !self->m_playScenario) parts.PlayBattleResultBgm();
      waits->continuation = [self] {
        if (self != nullptr) self->ClosingContinuation(eGamePhase::Victory);
      };
      break;
    }
    case eGamePhase::Defeat:
      co_yield parts.PlayDefeatEffect();
      if (self == nullptr) co_return;
      waits->continuation = [self] {
        if (self != nullptr) self->ClosingContinuation(eGamePhase::Defeat);
      };
      break;
    default: break;
  }

  auto loaded = std::make_shared<std::shared_ptr<IPhaseMotion>>();
  engine::Routine load = parts.CreateActionObject(cGamePhaseExpand::GetPhaseAction(phase),
                                                  [loaded](std::shared_ptr<IPhaseMotion> m) { *loaded = std::move(m); });
  co_yield std::move(load);
  if (self == nullptr) co_return;
  std::shared_ptr<IPhaseMotion> motion = *loaded;
  // Without a motion there is no end to wait for: the continuation runs at once, time is not held,
  // and Victory shows no star.
  if (motion == nullptr) {
    if (waits->continuation) waits->continuation();
    if (callback) callback();
    co_return;
  }
  motion->SetScale(parts.DefaultOrthographicRateScale());
  self->m_TimeUpdateFlag = false;
  // The continuation acts once, after the last awaited motion; the callback at each end.
  auto onEnd = [waits, callback] {
    ++waits->finished;
    // Victory with a star counts 2 motions: the first end gives 1 >= 2, false, the second 2 >= 2.
    // If the first ends before the star is counted, 1 >= 1 continues at once, and the continued
    // flag then blocks the star's end.
    if (waits->continuation && !waits->continued && waits->finished >= waits->animations) {
      waits->continued = true;
      waits->continuation();
    }
    if (callback) callback();
  };
  ++waits->animations;
  motion->Play(onEnd);
  if (phase != eGamePhase::Victory) co_return;

  co_yield engine::WaitForSeconds{StarMotionDelaySeconds};
  const int evaluation = GameSystem::Instance()->GetEvaluation();
  auto starLoaded = std::make_shared<std::shared_ptr<IPhaseMotion>>();
  engine::Routine starLoad =
      Parts().CreateActionObject(cGamePhaseExpand::GetEvaluationAction(evaluation),
                                 [starLoaded](std::shared_ptr<IPhaseMotion> m) { *starLoaded = std::move(m); });
  co_yield std::move(starLoad);
  std::shared_ptr<IPhaseMotion> star = *starLoaded;
  if (star == nullptr) co_return;
  // Counted before Play, so a star that ends inside Play cannot pass 1 >= 1 while the first motion
  // still runs.
  ++waits->animations;
  star->Play(onEnd);
  star->SetScale(parts.DefaultOrthographicRateScale());
}

void GameScene::OpeningContinuation() {
  const QuestData* quest = m_QuestData ? &*m_QuestData : nullptr;
  const std::string storyId = quest ? quest->BeforeStoryId() : std::string();
  const std::string chapterId = quest ? quest->BeforeStoryChapterId() : std::string();
  engine::Ref<GameScene> self(this);
  CallTalkEvent(storyId, chapterId, true, [self, storyId, chapterId] {
    if (self == nullptr) return;
    IBattleSceneParts& parts = Parts();
    if ((!storyId.empty() || !chapterId.empty()) && self->m_playScenario) self->StartLoadAfterAction(false);
    // The time held by CoActionPhaseObject runs again here, once the story is over. ChangePhase
    // comes last and also leaves the Event phase that a story sets.
    self->m_TimeUpdateFlag = true;
    parts.SetCoverPage(false);
    parts.PlaySe(StartSeId);
    parts.ChangeBgm(self->m_QuestData ? self->m_QuestData->BgmId() : 0);
    parts.FlashingCores();
    self->ChangePhase(eGamePhase::Main);
  });
}

void GameScene::ClosingContinuation(eGamePhase phase) {
  m_TimeUpdateFlag = true;
  engine::Ref<GameScene> self(this);
  AddReserveTimeFunction(ResultConnectWaitLowestTime, [self, phase] {
    if (self == nullptr) return;
    if (phase != eGamePhase::Victory) {
      Parts().FinishServerFunc(phase);
      return;
    }
    const QuestData* quest = self->m_QuestData ? &*self->m_QuestData : nullptr;
    const std::string storyId = quest ? quest->AfterStoryId() : std::string();
    const std::string chapterId = quest ? quest->AfterStoryChapterId() : std::string();
    self->CallTalkEvent(storyId, chapterId, false, [self, storyId, chapterId] {
      // The report is made even if the scene is gone; the music is what depends on it.
      Parts().FinishServerFunc(eGamePhase::Victory);
      if (self != nullptr && !storyId.empty() && !chapterId.empty() && self->m_playScenario) Parts().PlayBattleResultBgm();
    });
  });
}

// A story needs m_playScenario and both ids. Otherwise onEnd runs before this returns, so callers
// must be ready for a direct call. When a story plays, the phase becomes Event, and this method
// does not set it back.
void GameScene::CallTalkEvent(const std::string& storyId, const std::string& chapterId, bool stopBgm,
                              std::function<void()> onEnd) {
  if (!m_playScenario || storyId.empty() || chapterId.empty()) {
    if (onEnd) onEnd();
    return;
  }
  ChangePhase(eGamePhase::Event);
  Parts().PlayTalkEvent(storyId, chapterId, stopBgm, std::move(onEnd));
}

void GameScene::UpdateCoreLifeAnimation() {
  IBattleSceneParts& parts = Parts();
  const int life = GameSystem::Instance()->CoreLife();
  const bool playing = parts.IsCoreLifeRedZonePlaying();
  // Only a crossing acts: a life of 4 leaves the zone off, 3 starts it, and further loss changes
  // nothing while it plays.
  if (playing && life > CoreLifeRedZoneCount) {
    parts.StopCoreLifeRedZone();
  } else if (!playing && life <= CoreLifeRedZoneCount) {
    parts.PlayCoreLifeRedZone();
  }
}

void GameScene::SetupEndless() {
  IBattleSceneParts& parts = Parts();
  parts.SetEnemyCountActive(false);
  parts.SetKillCounterActive(true);
  parts.SetStatusPanelActive(true);
  parts.SetKillCounterMax(std::min(m_QuestData ? m_QuestData->TargetMaxKillCount() : 0, EndlessKillLimit));
  m_isEndlessSetup = true;
  // -1 differs from a count of 0, so the first ActUpdate writes the counter before there is a
  // kill.
  m_lastTargetKillCount = -1;
  OnCallNextGroup();
  parts.SetTargetInfoActiveChanged([](bool active) {
    Parts().SetKillCounterActive(!active);
    Parts().SetStatusPanelActive(!active);
  });
}

void GameScene::OnTargetKillCountChanged(int killCount) {
  Parts().SetKillCounterValue(std::min(killCount, EndlessKillLimit));
}

void GameScene::ActUpdate() {
  Input().ActUpdate();
  if (!m_isEndlessSetup) return;
  const int count = GameSystem::Instance()->TargetKillCount();
  if (count == m_lastTargetKillCount) return;
  m_lastTargetKillCount = count;
  OnTargetKillCountChanged(count);
}
