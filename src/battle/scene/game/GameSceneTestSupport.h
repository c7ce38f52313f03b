/*
 * SceneFixture binds a ProbeParts as the scene's parts, and gives GameSystem a map, summon points
 * and a time limit that write to the same log. A tick therefore leaves one ordered list of
 * strings, which a test takes with TakeLog and can compare whole. Tests steer the scene by setting
 * public fields on the probes. Motions, talks and pause pages do not finish by themselves: their
 * callbacks are stored until a test calls them.
 */
#pragma once

// Test helpers of the battle scene: parts, map, deploy points and time limit that write each
// call into one journal, and a world holding a scene changer and a battle scene outside the
// scene pipeline, whose ticks a test drives itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/phases/cGamePhaseExpand.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/GameSceneRuleCalls.h"
#include "battle/scene/music/InGameBgmBattleOutput.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "boot/SceneChanger.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"

namespace scene_test {

// The names become part of the log lines, so the tests' expected lists depend on their spelling. A
// value outside the three cases gives "?".
inline const char* ManagerName(eBattleManager manager) {
  switch (manager) {
    case eBattleManager::Player: return "Player";
    case eBattleManager::Enemy: return "Enemy";
    case eBattleManager::Token: return "Token";
  }
  return "?";
}

// A motion that ends when the test says so.
class ProbeMotion : public IPhaseMotion {
 public:
  explicit ProbeMotion(std::string name) : name(std::move(name)) {}
  void SetScale(float s) override { scale = s; }
  // Playing again replaces the stored callback; the earlier one is then never called.
  void Play(std::function<void()> end) override {
    played = true;
    onEnd = std::move(end);
  }
  void End() {
    // onEnd is emptied before the callback runs. A second End does nothing, and a callback that
    // calls Play on this motion again keeps its new onEnd.
    if (auto end = std::exchange(onEnd, nullptr)) end();
  }
  std::string name;
  float scale = 0.f;
  bool played = false;
  std::function<void()> onEnd;
};

// Commands are mostly written to the log as text, while queries answer from public fields or fixed
// values. Queries, the kill counter setters, the status panel and the target info callback write
// no line, so calls to them do not show up in a comparison of the whole log.
class ProbeParts : public IBattleSceneParts {
 public:
  std::vector<std::string> log;
  // The probes for map, summon points and time limit write through this as well, which is what
  // puts their steps in order with those of the parts.
  void Note(std::string what) { log.push_back(std::move(what)); }

  bool graspIcon = false;
  bool infoZone = false;
  bool excludeAll = false;
  bool redZone = false;
  bool motions = false;  // phase and star motions have templates
  std::vector<std::shared_ptr<ProbeMotion>> madeMotions;
  std::function<void()> talkEnd;
  std::function<void(bool)> targetInfoChanged;
  std::vector<eGamePhase> reports;
  // Both counters start at -1, so a test can tell "never set" from a value of 0.
  int killCounterValue = -1;
  int killCounterMax = -1;
  bool killCounterActive = false;
  std::vector<std::string> buffLines;

  void UpdateAutoSkill() override { Note("AutoSkill"); }
  void ActionAnimInCaseOfInvalidPause(eBattleManager m) override { Note(std::string("AnimFallback ") + ManagerName(m)); }
  void MissileAction() override { Note("Missile"); }
  void DamageCalcAction() override { Note("DamageCalc"); }
  void SetScrollActive(bool on) override { Note(on ? "ScrollOn" : "ScrollOff"); }
  bool IsCharacterGraspIconShowing() const override { return graspIcon; }
  bool IsPlayerInfoZoneShowing() const override { return infoZone; }
  void SortieCostAction() override { Note("SortieCost"); }
  void WeatherAction() override { Note("Weather"); }
  void BeforeAction(eBattleManager m) override { Note(std::string("BeforeAction ") + ManagerName(m)); }
  void BuffAction() override { Note("Buff"); }
  void CollisionAction() override { Note("Collision"); }
  void Action(eBattleManager m) override { Note(std::string("Action ") + ManagerName(m)); }
  void DamageFieldAction() override { Note("DamageField"); }
  void KillMetamorphosedChara() override { Note("KillMetamorphosed"); }
  void InGameTimerAction() override { Note("InGameTimer"); }
  void PauseAllPerformer(bool pause) override { Note(pause ? "PausePerformers" : "ResumePerformers"); }
  void SetStopMissile(bool stop) override { Note(stop ? "StopMissile" : "GoMissile"); }
  void SetStopDamageField(bool stop) override { Note(stop ? "StopDamageField" : "GoDamageField"); }
  void SetCoverPage(bool open) override { Note(open ? "CoverOpen" : "CoverClose"); }
  void AdjustCharacterSpeed() override { Note("AdjustSpeed"); }
  engine::Vector2 MainCameraPosition() const override { return {1.5f, -2.f}; }
  float MainCameraOrthographicSize() const override { return 7.f; }
  bool IsExcludeAllBattleObject() const override { return excludeAll; }
  void CancelSelectPlayer() override { Note("CancelSelect"); }
  void SetPlayerIconTrigger(bool on) override { Note(on ? "IconTrigger on" : "IconTrigger off"); }
  void RefreshPlayerIcons() override { Note("RefreshIcons"); }
  void CancelActionViewSelect() override { Note("CancelActionViewSelect"); }
  void ResetScrollStartPosition() override { Note("ResetScrollStart"); }
  // The co_return is what makes this a coroutine. There is no wait in the body, so once it runs it
  // goes through to its end.
  engine::Routine SetHeaderFooterAnimation(eGamePhase phase) override {
    Note("HeaderFooter " + cGamePhaseExpand::GetAnimationName(phase));
    co_return;
  }
  // The made callback, if given, is called in either case: with a new ProbeMotion, or with null
  // when motions is false or the kind is None. A test that leaves motions at false thus exercises
  // the path without templates.
  engine::Routine CreateActionObject(eBattleMotionData motion,
                                     std::function<void(std::shared_ptr<IPhaseMotion>)> made) override {
    Note("Motion " + std::to_string(static_cast<int>(motion)));
    std::shared_ptr<IPhaseMotion> result;
    if (motions && motion != eBattleMotionData::None) {
      // The motion is named after its enum number and is also kept in madeMotions, so a test can
      // call End on it later, even if the scene has let go of it.
      madeMotions.push_back(std::make_shared<ProbeMotion>(std::to_string(static_cast<int>(motion))));
      result = madeMotions.back();
    }
    if (made) made(std::move(result));
    co_return;
  }
  float DefaultOrthographicRateScale() const override { return 0.5f; }
  engine::Routine PlayDefeatEffect() override {
    Note("DefeatEffect");
    co_return;
  }
  void ChangeBgm(int id) override { Note("Bgm " + std::to_string(id)); }
  void PlayBattleResultBgm() override { Note("ResultBgm"); }
  void PlaySe(int id) override { Note("Se " + std::to_string(id)); }
  // The bool is ignored. The talk stays open until the test calls talkEnd, and a second talk
  // overwrites the first one's callback.
  void PlayTalkEvent(const std::string& story, const std::string& chapter, bool, std::function<void()> onEnd) override {
    Note("Talk " + story + "/" + chapter);
    talkEnd = std::move(onEnd);
  }
  void FlashingCores() override { Note("FlashCores"); }
  bool IsCoreLifeRedZonePlaying() const override { return redZone; }
  // Starting and stopping flip the same flag that IsCoreLifeRedZonePlaying reads, so the scene
  // sees the effect of its own earlier call. A test can also set the flag beforehand.
  void PlayCoreLifeRedZone() override {
    redZone = true;
    Note("RedZoneOn");
  }
  void StopCoreLifeRedZone() override {
    redZone = false;
    Note("RedZoneOff");
  }
  // Each report is kept twice: as a phase in reports, for checks on the reports alone, and as a
  // number in the log, for checks on its place among other calls.
  void FinishServerFunc(eGamePhase phase) override {
    reports.push_back(phase);
    Note("Report " + std::to_string(static_cast<int>(phase)));
  }
  void SetEnemyCountActive(bool on) override { Note(on ? "EnemyCountOn" : "EnemyCountOff"); }
  void SetKillCounterActive(bool on) override { killCounterActive = on; }
  void SetStatusPanelActive(bool) override {}
  void SetKillCounterMax(int max) override { killCounterMax = max; }
  void SetKillCounterValue(int value) override { killCounterValue = value; }
  void ShowBuffLines(const std::vector<std::string>& lines) override {
    buffLines = lines;
    Note("BuffLines");
  }
  // Kept so that a test can call it with true or false, as if the target info had been shown or
  // hidden.
  void SetTargetInfoActiveChanged(std::function<void(bool)> callback) override { targetInfoChanged = std::move(callback); }
  void SetReplayBlockers(bool show) override { Note(show ? "BlockersOn" : "BlockersOff"); }
  void SetAutoSkillButton(bool show) override { Note(show ? "AutoSkillButtonOn" : "AutoSkillButtonOff"); }
  void SetupAutoSkillToggle(bool isOn, int id) override {
    Note(std::string("AutoSkillToggle ") + (isOn ? "on " : "off ") + std::to_string(id));
  }
  void CloseBattle() override { Note("CloseBattle"); }
  // The path goes to the log and the setup is kept in pause, from which a test can use it as the
  // page would.
  void OpenPausePage(const std::string& path, PauseSetup setup) override {
    Note("Pause " + path);
    pause = std::move(setup);
  }
  void OpenReplayPausePage(const std::string& path, std::function<void()> onLeave) override {
    Note("Pause " + path);
    replayLeave = std::move(onLeave);
  }
  // An evaluation of 3 gives "Sugoroku 3", and with restart set "Sugoroku 3 restart".
  void CallSugorokuFromBattle(int evaluation, bool restart) override {
    Note("Sugoroku " + std::to_string(evaluation) + (restart ? " restart" : ""));
  }
  void ShowCoreLife(int life) override { Note("CoreLife " + std::to_string(life)); }
  PauseSetup pause;
  std::function<void()> replayLeave;
};

// A map whose events and enemy groups are set by the test through eventsFinished and groupsLeft.
// With the defaults the events are finished and no group is left.
class ProbeMap : public MapManager {
 public:
  explicit ProbeMap(ProbeParts& parts) : m_parts(parts) {}
  void EarlyAction() override { m_parts.Note("MapEarly"); }
  void LateAction() override { m_parts.Note("MapLate"); }
  bool IsAllEventFinished(bool, bool) const override { return eventsFinished; }
  // With groupsLeft at 2, two calls return true and log "NextGroup"; the third returns false and
  // logs nothing.
  bool CallNextGroup() override {
    if (groupsLeft <= 0) return false;
    --groupsLeft;
    m_parts.Note("NextGroup");
    return true;
  }
  std::vector<std::string> GetActivateBuffInfos() const override { return {"buff line"}; }
  bool eventsFinished = true;
  int groupsLeft = 0;

 private:
  // Not owned: the ProbeParts has to be alive whenever a method that logs is called on this map.
  ProbeParts& m_parts;
};

// Logs its step in the shared journal in place of handling summon points.
class ProbePoints : public SummonPointManager {
 public:
  explicit ProbePoints(ProbeParts& parts) : m_parts(parts) {}
  void Action() override { m_parts.Note("SummonPoint"); }

 private:
  ProbeParts& m_parts;
};

// Logs its step only; no time is counted here, so a test with this probe does not run out of time
// through it.
class ProbeTimeLimit : public GameTimeLimitCounter {
 public:
  explicit ProbeTimeLimit(ProbeParts& parts) : m_parts(parts) {}
  void Action() override { m_parts.Note("TimeLimit"); }

 private:
  ProbeParts& m_parts;
};

// A battle scene on its own object, with the probes bound; the test ticks it.
class SceneFixture {
 public:
  // The parts are bound and the rule calls installed before the GameScene component is added, so
  // both are in place from its creation on. The GameSystem probes follow after the scene exists,
  // and the core life starts at 10.
  SceneFixture() {
    ServiceLocator::Bind<IBattleSceneParts>(parts);
    GameSceneRuleCalls::Install();
    boot = engine::GameObject::Create("Boot");
    boot->AddComponent<SceneChanger>();
    scene = engine::GameObject::Create("GameScene")->AddComponent<GameScene>();
    map = std::make_shared<ProbeMap>(*parts);
    GameSystem::Instance()->SetMapManager(map);
    InGameBgmBattleOutput::Install();
    GameSystem::Instance()->SetSummonPointManager(std::make_shared<ProbePoints>(*parts));
    GameSystem::Instance()->SetGameTimeLimitCounter(std::make_shared<ProbeTimeLimit>(*parts));
    GameSystem::Instance()->SetCoreLife(10);
  }
  // One tick, then one frame for the routines.
  void TickAndFrame(int n = 1) {
    // Ticks and frames alternate: a count of 3 gives tick, frame, tick, frame, tick, frame. A
    // routine started in one tick therefore gets a frame before the next tick.
    for (int i = 0; i < n; ++i) {
      scene->ActFixedUpdate();
      world.Step();
    }
  }
  // Leaves the log empty, so a call whose result is ignored serves to drop the lines of the
  // set-up.
  std::vector<std::string> TakeLog() { return std::exchange(parts->log, {}); }

  // Declared first, so it is built before the other members and destroyed after them; the engine
  // objects below need it throughout.
  engine::testing::World world;
  std::shared_ptr<ProbeParts> parts = std::make_shared<ProbeParts>();
  engine::Ref<engine::GameObject> boot;
  engine::Ref<GameScene> scene;
  // Shared with GameSystem, so a test can change eventsFinished or groupsLeft while the scene is
  // using the map.
  std::shared_ptr<ProbeMap> map;
};

}  // namespace scene_test
