#pragma once

#include <functional>
#include <string>

// What the battle input calls in the battle's other parts: the player units by touch-collider
// name, the enemies' touch talents, the battle tutorial, the screen covers and pages, and the HUD
// views that carry out what a selection does. Each view call does nothing while that view does
// not exist. Found through the service locator; the composition root binds it.
class IBattleInputParts {
 public:
  static constexpr const char* kServiceName = "battle input parts service";
  virtual ~IBattleInputParts() = default;

  // The views that hold a unit selection.
  enum class eSelectView : int { PlayerInfoZone = 0, PlayerActionView = 1, PlayerRangeView = 2 };
  // What the range view shows of the selected unit.
  enum class eRangeKind : int { None = 0, Skill = 1, ClassAction = 2 };

  // Player units.
  virtual bool ExistsPlayer(const std::string& name) const = 0;
  virtual bool IsActiveSkillNoticeIcon(const std::string& name) const = 0;
  virtual bool IsMovePossible(const std::string& name) const = 0;
  // True when the touch position would take up an enemy's touch talent: the touch is then queued
  // for the next tick.
  virtual bool QueueTouchTalent() = 0;

  // The battle tutorial.
  virtual bool IsTutorialWaitingEvent(const std::string& eventName) const = 0;
  virtual bool IsMoveBan() const = 0;
  virtual bool IsTutorialButtonCoverActive() const = 0;

  // Screens.
  virtual bool IsCanvasCoverName(const std::string& name) const = 0;
  // True when a page is open or about to open or a screen cover is up and a UI ray at the
  // unit's screen position hits a UI element.
  virtual bool IsUiOverPlayer(const std::string& name) const = 0;
  // The page manager's back action (closes its top page); true when it was used.
  virtual bool PageBackAction() = 0;
  // Opens the pause menu.
  virtual void OnMenuButton() = 0;

  // The HUD views.
  virtual void SelectPlayer(eSelectView view, const std::string& name) = 0;
  virtual void CancelSelect(eSelectView view) = 0;
  virtual void CancelTargetSelect() = 0;
  virtual bool HasPlayerActionView() const = 0;
  virtual bool IsActionViewSelectable() const = 0;
  // The action view uses the deploy point for its selected unit; onDone(cancel enemy selection too).
  virtual void SelectSummonPoint(const std::string& pointName, std::function<void(bool cancelTarget)> onDone) = 0;
  virtual void ExecutePlayerSkill(const std::string& name) = 0;
  virtual void ExecutePickupMovePoint(const std::string& name) = 0;
  virtual void DropoffMovePoint() = 0;
  virtual bool IsSummonPointPickUp(const std::string& pointName) const = 0;
  virtual void SetGraspIconData(const std::string& name) = 0;
  virtual void DestroyGraspIconUnitImage() = 0;
  virtual void ShowMoveRouteOnTouch(const std::string& pointName) = 0;
  virtual void EndMoveRouteGuide() = 0;
  // Refreshes the move-route information of the action view, the grasp icon (for the held unit,
  // none when empty) and the route view.
  virtual void RefreshMoveRouteInfo(const std::string& heldName) = 0;
  virtual void DrawSkillRange(eRangeKind kind) = 0;
  virtual void SwitchIconScrollContents(bool battleMembers) = 0;
  virtual void SetIconScrollShown(bool shown) = 0;
  // The per-frame updates of the info zone, action view, range view and deploy bar.
  virtual void UpdateViews() = 0;
  virtual void SetKillNumber(int killCount) = 0;
};
