#pragma once

// STAND-IN for the battle parts not built yet: the phase and star motions, the header and footer
// animations, the defeat effect and the core's red zone (no templates, so presentations end at
// once), battle sounds, the endless-mode counters and buff lines, and the replay blockers and
// automatic-skill buttons (nothing shown). The object managers, the HUD views, the tutorial, the
// windows and the map camera are the real ones (BattleSceneParts). Each issue that builds one of
// these takes it out.

#include "battle/hud/BattleSceneParts.h"

class BattleScenePartsStandIn : public BattleSceneParts {
 public:
  engine::Routine SetHeaderFooterAnimation(std::string) override { co_return; }
  std::shared_ptr<IPhaseMotion> CreateActionObject(eBattleMotionData) override { return nullptr; }
  engine::Routine PlayDefeatEffect() override { co_return; }
  void ChangeBgm(int) override {}
  void PlayBattleResultBgm() override {}
  void PlaySe(int) override {}
  bool IsCoreLifeRedZonePlaying() const override { return false; }
  void PlayCoreLifeRedZone() override {}
  void StopCoreLifeRedZone() override {}
  void SetEnemyCountActive(bool) override {}
  void SetKillCounterActive(bool) override {}
  void SetStatusPanelActive(bool) override {}
  void SetKillCounterMax(int) override {}
  void SetKillCounterValue(int) override {}
  void ShowBuffLines(const std::vector<std::string>&) override {}
  void SetReplayBlockers(bool) override {}
  void SetAutoSkillButton(bool) override {}
  void SetupAutoSkillToggle(bool, int) override {}
};
