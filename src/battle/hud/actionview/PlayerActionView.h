/*
 * Declares a view that holds one selected unit and turns button presses into commands for it.
 * SelectPlayer takes the unit and ActUpdate keeps the buttons current while the selection lasts.
 * The move button opens a second stage, in which the view hides but keeps its unit until
 * SelectSummonPoint receives a target. Setup takes the callbacks that tell the owner about presses
 * and about a dropped selection.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "battle/hud/info/PlayerInfoSkillMeter.h"
#include "battle/units/players/Player.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"

class SummonPoint;

// The ring of buttons over a tapped deployed unit (skill, class action, move, retreat), and the
// choice of a relocation target for the selected or long-pressed unit. Every command goes
// through the battle's command layer.
class PlayerActionView : public engine::Cloneable<PlayerActionView> {
 public:
  using Action = std::function<void()>;
  using PointCallback = std::function<void(bool)>;

  // All six callbacks share one type, so a swapped pair compiles unnoticed. Keep the order of the
  // parameters at each call.
  void Setup(Action skillButtonDownAction, Action skillButtonExitAction, Action moveButtonDownAction,
             Action cancelSelectAction, Action classActionButtonDownAction, Action classActionButtonExitAction);
  void SelectPlayer(Player* player);
  void ActUpdate();
  void CancelSelectPlayer();
  void ActChangeMoveRouteInfo();
  bool ExecutePlayerSkill(Player* player);
  bool ExecuteClassAction(Player* player);
  void ExecutePickupMovePoint(Player* player);
  // The callback gets true when there is no unit that may move, and false when there is one. False
  // does not mean that the move was accepted.
  void SelectSummonPoint(Player* player, const std::shared_ptr<SummonPoint>& point, const PointCallback& callback);
  void SelectSummonPoint(const std::shared_ptr<SummonPoint>& point, const PointCallback& callback);
  bool MoveTargetPoint(Player* player, const std::shared_ptr<SummonPoint>& targetPoint);

  // Button handlers of the screen template.
  void OnSkillButton();
  void OnSkillButtonDown();
  void OnSkillButtonExit();
  void OnClassActionButton();
  void OnClassActionButtonDown();
  void OnClassActionButtonExit();
  void OnMoveButton();
  void OnEvacuateButton();

  Player* SelectedPlayer() const { return m_SelectPlayer.get(); }
  // Turns false without a cancel when the selected unit is lost, so a caller should test it again
  // before using SelectedPlayer.
  bool IsSelectEnable() const { return m_SelectPlayer != nullptr; }
  bool IsMoveable() const { return m_Moveable; }
  bool IsSelectMovePoint() const { return m_isSelectMovePoint; }
  bool IsEvacuateDialogOpen() const { return m_isEvacuateDialogOpen; }

  engine::Ref<engine::Button> m_SkillButton;
  engine::Ref<engine::GameObject> m_SkillDisableObject;
  engine::Ref<engine::GameObject> m_SkillMeterObject;
  engine::Ref<engine::Button> m_EvacuateButton;
  engine::Ref<engine::Button> m_MoveButton;
  engine::Ref<engine::Button> m_ClassActionButton;
  engine::Ref<engine::GameObject> m_ClassActionDisableObject;
  engine::Ref<engine::GameObject> m_ClassActionMeterObject;

 protected:
  void OnDestroy() override;

 private:
  void SetSelectPlayer(Player* player);
  void ClearSelectPlayer();
  void UpdatePlayer();
  void UpdateSkillObjects();
  void UpdateMoveButton();
  void UpdateButtonPosition();
  void Evacuate(const engine::Ref<Player>& unit);
  void InvokeCancelSelect();
  void SetViewActive(bool active);

  engine::Ref<PlayerInfoSkillMeter> m_PlayerInfoSkillMeter;
  engine::Ref<Player> m_SelectPlayer;
  int m_lostCallId = -1;
  bool m_Moveable = false;
  bool m_UpdateButtonPosition = false;
  std::array<engine::Ref<engine::Button>, 4> m_Buttons;
  // The buttons' places from the template. A new selection starts from them, so that shifts made
  // near a map edge do not add up.
  std::array<engine::Vector3, 4> m_DefaultButtonLocalPositions{};
  bool m_defaultPositionsCaptured = false;
  Action m_SkillButtonDownAction;
  Action m_SkillButtonExitAction;
  Action m_MoveButtonDownAction;
  Action m_CancelSelectAction;
  Action m_ClassActionButtonDownAction;
  Action m_ClassActionButtonExitAction;
  // Set by the move button; the view's object is inactive meanwhile although the selection stands.
  bool m_isSelectMovePoint = false;
  // One retreat dialog at a time: a second press while it is up would refund twice.
  bool m_isEvacuateDialogOpen = false;
};
