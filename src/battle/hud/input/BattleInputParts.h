#pragma once

#include <memory>

#include "battle/scene/input/IBattleInputParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Player;
class CharacterMoveRouteView;
class PlayerActionView;
class PlayerIconScrollView;
class PlayerInfoZone;
class PlayerRangeView;
class SummonPoint;
class TargetInfoZone;

// What the battle input reaches in the rest of the battle: the deployed units, the deploy points,
// the enemies' touch talents, the pages, the pause menu and the HUD views the HUD set-up attaches
// (each call does nothing while its view is missing). The kill number has no label yet.
class BattleInputParts : public IBattleInputParts {
 public:
  // The HUD set-up attaches each view once it has built it; a view that is gone is skipped.
  void AttachPlayerInfoZone(engine::Ref<PlayerInfoZone> view) { m_PlayerInfoZone = std::move(view); }
  void AttachPlayerActionView(engine::Ref<PlayerActionView> view) { m_PlayerActionView = std::move(view); }
  void AttachPlayerRangeView(std::weak_ptr<PlayerRangeView> view) { m_PlayerRangeView = std::move(view); }
  void AttachTargetInfoZone(engine::Ref<TargetInfoZone> view) { m_TargetInfoZone = std::move(view); }
  void AttachIconScrollView(engine::Ref<PlayerIconScrollView> view) { m_IconScrollView = std::move(view); }
  void AttachMoveRouteView(engine::Ref<CharacterMoveRouteView> view) { m_MoveRouteView = std::move(view); }
  void AttachKillNumber(engine::Ref<engine::Text> label) { m_KillNumber = std::move(label); }

  bool ExistsPlayer(const std::string& name) const override;
  bool IsActiveSkillNoticeIcon(const std::string& name) const override;
  bool IsMovePossible(const std::string& name) const override;
  bool QueueTouchTalent() override;

  // The battle tutorial.
  bool IsTutorialWaitingEvent(const std::string& eventName) const override;
  bool IsMoveBan() const override;
  bool IsTutorialButtonCoverActive() const override;

  bool IsCanvasCoverName(const std::string& name) const override;
  bool IsUiOverPlayer(const std::string& name) const override;
  bool PageBackAction() override;
  void OnMenuButton() override;

  void SelectPlayer(eSelectView view, const std::string& name) override;
  void CancelSelect(eSelectView view) override;
  void CancelTargetSelect() override;
  bool HasPlayerActionView() const override;
  bool IsActionViewSelectable() const override;
  void SelectSummonPoint(const std::string& pointName, std::function<void(bool cancelTarget)> onDone) override;
  void ExecutePlayerSkill(const std::string& name) override;
  void ExecutePickupMovePoint(const std::string& name) override;
  void DropoffMovePoint() override;
  bool IsSummonPointPickUp(const std::string& pointName) const override;
  void SetGraspIconData(const std::string& name) override;
  void DestroyGraspIconUnitImage() override;
  void ShowMoveRouteOnTouch(const std::string& pointName) override;
  void EndMoveRouteGuide() override;
  void RefreshMoveRouteInfo(const std::string& heldName) override;
  void DrawSkillRange(eRangeKind kind) override;
  void SwitchIconScrollContents(bool isAddBattleMember) override;
  void SetIconScrollShown(bool shown) override;
  void UpdateViews() override;
  void SetKillNumber(int killCount) override;

 private:
  static engine::Ref<Player> FindPlayer(const std::string& name);
  static std::shared_ptr<SummonPoint> FindPoint(const std::string& pointName);

  engine::Ref<PlayerInfoZone> m_PlayerInfoZone;
  engine::Ref<PlayerActionView> m_PlayerActionView;
  std::weak_ptr<PlayerRangeView> m_PlayerRangeView;
  engine::Ref<TargetInfoZone> m_TargetInfoZone;
  engine::Ref<PlayerIconScrollView> m_IconScrollView;
  engine::Ref<CharacterMoveRouteView> m_MoveRouteView;
  engine::Ref<engine::Text> m_KillNumber;
};
