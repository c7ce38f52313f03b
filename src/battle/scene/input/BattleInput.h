#pragma once

#include <memory>
#include <string>

#include "battle/scene/input/IBattleInputParts.h"
#include "battle/scene/input/PlayerClickState.h"
#include "engine/core/GameObject.h"
#include "ui/input/InputDoubleClick.h"

class GameScene;

// The battle scene's input hooks: what a tap, a press, a release, a long press with movement and
// the back key do on the map's touch colliders, and the HUD buttons' handlers. A true result
// means the input was used.
class BattleInput {
 public:
  static constexpr const char* SummonPointBaseName = "SummonPoint_";

  explicit BattleInput(engine::Ref<GameScene> scene);
  BattleInput(const BattleInput&) = delete;
  BattleInput& operator=(const BattleInput&) = delete;
  ~BattleInput();

  // Scene hooks, named by the touched collider.
  bool ActOnClick(const std::string& senderName);
  void ActOnDown(const std::string& senderName);
  void ActOnUp(const std::string& senderName);
  bool ActOnLongClickMove(const std::string& senderName);
  bool ActOnBackFunction();
  // The double-tap detector's actions.
  bool OnPlayerSingleClick(const std::string& senderName);
  bool OnPlayerDoubleClick(const std::string& senderName);

  void SetCancelSelectPlayer(bool infoZone, bool actionView, bool rangeView);
  void ResetLongClick();
  void ActChangeMoveRouteInfo();
  // Per frame, in any phase but None.
  void ActUpdate();

  // HUD handlers.
  void OnSpeedButton();
  void OnAutoSkillButton();
  void OnSwitchBattleMemberButton();
  void OnSkillButtonDown();
  void OnSkillButtonExit();
  void OnMoveButtonDown();
  void OnCancelSelectPlayer();
  void OnClassActionButtonDown();
  void OnClassActionButtonExit();
  void SelectUnit(bool isSelect);

  PlayerClickState GetPlayerClickState() const { return m_PlayerClickState; }
  // The held unit's collider name; empty when none is held.
  const std::string& LongClickPlayer() const { return m_LongClickPlayer; }
  bool IsAutoSkill() const { return m_IsAutoSkill; }
  bool IsSwitchBattleMember() const { return m_IsSwitchBattleMember; }
  InputDoubleClick& PlayerInputDoubleClick() { return m_PlayerInputDoubleClick; }

  static bool IsPlayerName(const std::string& name);
  static bool IsSummonPointName(const std::string& name);

 private:
  // Taps and drags on units and points do nothing during a replay, with a second finger down
  // (pinch zoom) or while the tutorial waits for a deployment.
  bool IsUnitInputBlocked(IBattleInputParts& parts) const;
  void CancelSelectAll() { SetCancelSelectPlayer(true, true, true); }
  void DropPendingTap() { m_PlayerInputDoubleClick.SetClickFlag(false); }

  engine::Ref<GameScene> m_scene;
  PlayerClickState m_PlayerClickState = PlayerClickState::None;
  std::string m_LongClickPlayer;
  InputDoubleClick m_PlayerInputDoubleClick;
  bool m_IsAutoSkill = false;
  bool m_IsSwitchBattleMember = false;
  // Tells a deploy-point callback that comes late whether this object is still there.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
