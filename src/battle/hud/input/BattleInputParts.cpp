/*
 * Carries out what the battle input asks for by turning names into battle objects and passing the
 * request to the HUD view or manager concerned. Units and deploy points are looked up again on
 * each call, so no result outlives the frame in which it was found. A name that finds nothing
 * gives a false answer or no action, which lets the input pass on raw collider names without
 * testing them first. The range view is held weakly and locked for the length of a call, while the
 * other views are tested for null.
 */
#include "battle/hud/input/BattleInputParts.h"
#include "battle/stage/commands/GameCmdExecuter.h"

#include "battle/core/system/GameSystem.h"
#include "battle/hud/actionview/PlayerActionView.h"
#include "battle/hud/bar/PlayerIconScrollView.h"
#include "battle/hud/grasp/CharacterGraspIcon.h"
#include "battle/hud/info/PlayerInfoZone.h"
#include "battle/hud/info/PlayerRangeView.h"
#include "battle/hud/relocation/CharacterMoveRouteView.h"
#include "battle/hud/target/TargetInfoZone.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/input/Input.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

// Null means that the name is no unit's collider name, that there is no unit manager, or that the
// manager has no unit by that name. Callers treat the three cases alike.
engine::Ref<Player> BattleInputParts::FindPlayer(const std::string& name) {
  // Only unit collider names are looked up: the manager logs any other name as an error.
  if (!BattleInput::IsPlayerName(name)) return nullptr;
  const auto players = PlayerManager::Instance();
  return players != nullptr ? players->GetBattleObjectByName(name) : nullptr;
}

// GameSystem has to exist by the time this runs; its point manager may still be missing, which
// counts as an unknown point.
std::shared_ptr<SummonPoint> BattleInputParts::FindPoint(const std::string& pointName) {
  const auto& points = GameSystem::Instance()->SummonPointManager();
  return points != nullptr ? points->GetPointByName(pointName) : nullptr;
}

// The tutorial manager is taken to exist, its message window is not: with no window, no event is
// being waited for.
bool BattleInputParts::IsTutorialWaitingEvent(const std::string& eventName) const {
  const engine::Ref<TutorialMessageWindow>& window = GameTutorialManager::Instance()->MessageWindow;
  return window != nullptr && window->IsWaitEvent(eventName);
}

bool BattleInputParts::IsMoveBan() const { return GameTutorialManager::Instance()->IsMoveBan; }

bool BattleInputParts::IsTutorialButtonCoverActive() const {
  return GameTutorialManager::Instance()->GameButtonCover().IsActive();
}

bool BattleInputParts::ExistsPlayer(const std::string& name) const { return FindPlayer(name) != nullptr; }

bool BattleInputParts::IsActiveSkillNoticeIcon(const std::string& name) const {
  const engine::Ref<Player> player = FindPlayer(name);
  return player != nullptr && player->IsActiveSkillNoticeIcon();
}

// False covers both a unit that can't move now and a name with no unit behind it, so callers that
// need to tell them apart must ask ExistsPlayer.
bool BattleInputParts::IsMovePossible(const std::string& name) const {
  const engine::Ref<Player> player = FindPlayer(name);
  return player != nullptr && player->IsMovePossible();
}

bool BattleInputParts::IsCanvasCoverName(const std::string& name) const {
  const auto covers = CanvasCoverManager::Instance();
  return covers != nullptr && covers->IsCanvasCoverName(name);
}

// The result tells the caller whether a page used up the back key; with no page manager it is
// false.
bool BattleInputParts::PageBackAction() {
  const engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  return pages != nullptr && pages->BackAction();
}

void BattleInputParts::OnMenuButton() {
  if (const engine::Ref<GameScene> scene = GameScene::Find()) scene->OnMenuButton();
}

// Only the view named by the argument changes. Selecting a unit in several views takes one call
// for each, and an unknown unit leaves the current selection alone rather than clearing it.
void BattleInputParts::SelectPlayer(eSelectView view, const std::string& name) {
  Player* player = FindPlayer(name).get();
  if (player == nullptr) return;
  switch (view) {
    case eSelectView::PlayerInfoZone:
      if (m_PlayerInfoZone != nullptr) m_PlayerInfoZone->SelectPlayer(player);
      break;
    case eSelectView::PlayerActionView:
      if (m_PlayerActionView != nullptr) m_PlayerActionView->SelectPlayer(player);
      break;
    case eSelectView::PlayerRangeView:
      if (const auto range = m_PlayerRangeView.lock()) range->SelectPlayer(player);
      break;
  }
}

// Needs no unit name, so a selection can still be dropped after its unit has left the battle.
void BattleInputParts::CancelSelect(eSelectView view) {
  switch (view) {
    case eSelectView::PlayerInfoZone:
      if (m_PlayerInfoZone != nullptr) m_PlayerInfoZone->CancelSelectPlayer();
      break;
    case eSelectView::PlayerActionView:
      if (m_PlayerActionView != nullptr) m_PlayerActionView->CancelSelectPlayer();
      break;
    case eSelectView::PlayerRangeView:
      if (const auto range = m_PlayerRangeView.lock()) range->CancelSelectPlayer();
      break;
  }
}

void BattleInputParts::CancelTargetSelect() {
  if (m_TargetInfoZone != nullptr) m_TargetInfoZone->CancelSelect();
}

bool BattleInputParts::HasPlayerActionView() const { return m_PlayerActionView != nullptr; }

bool BattleInputParts::IsActionViewSelectable() const {
  return m_PlayerActionView != nullptr && m_PlayerActionView->IsSelectEnable();
}

void BattleInputParts::SelectSummonPoint(const std::string& pointName, std::function<void(bool)> onDone) {
  const std::shared_ptr<SummonPoint> point = FindPoint(pointName);
  // On this early return onDone is not called, so a caller must not wait for it to learn that the
  // selection failed.
  if (m_PlayerActionView == nullptr || point == nullptr) return;
  m_PlayerActionView->SelectSummonPoint(point, onDone);
}

void BattleInputParts::ExecutePlayerSkill(const std::string& name) {
  Player* player = FindPlayer(name).get();
  if (m_PlayerActionView != nullptr && player != nullptr) m_PlayerActionView->ExecutePlayerSkill(player);
}

void BattleInputParts::ExecutePickupMovePoint(const std::string& name) {
  Player* player = FindPlayer(name).get();
  if (m_PlayerActionView != nullptr && player != nullptr) m_PlayerActionView->ExecutePickupMovePoint(player);
}

bool BattleInputParts::IsSummonPointPickUp(const std::string& pointName) const {
  const std::shared_ptr<SummonPoint> point = FindPoint(pointName);
  return point != nullptr && point->IsPickUp();
}

// Brings each display of the route up to date after something on the map has changed: the action
// view, the figure held by the finger, then the drawn line. An empty heldName means no figure is
// held, and the grasp is left out.
void BattleInputParts::RefreshMoveRouteInfo(const std::string& heldName) {
  if (m_PlayerActionView != nullptr) m_PlayerActionView->ActChangeMoveRouteInfo();
  const engine::Ref<CharacterGraspIcon> grasp =
      m_IconScrollView != nullptr ? m_IconScrollView->CharacterGraspIcon() : nullptr;
  if (grasp != nullptr && !heldName.empty()) grasp->ActChangeMoveRouteInfo(FindPlayer(heldName).get());
  if (m_MoveRouteView != nullptr) m_MoveRouteView->RefreshMoveRoute();
}

bool BattleInputParts::QueueTouchTalent() {
  auto enemies = EnemyManager::Instance();
  if (enemies == nullptr || engine::Input::touchCount() < 1) return false;
  // Answered now by the same test the touch will meet; carried out at the next tick's start.
  const engine::Vector3 at = CharacterGraspIcon::TouchWorldPosition();
  // The position is read once and used both for this test and for the queued command, so a finger
  // that moves before the next tick can't make the two disagree.
  if (!enemies->TakesTouchAt(at)) return false;
  GameCmdExecuter::Instance()->QueueTouch(at);
  return true;
}

bool BattleInputParts::IsUiOverPlayer(const std::string& name) const {
  const engine::Ref<Player> player = FindPlayer(name);
  if (player == nullptr) return false;
  // Only while something is laid over the battle: the HUD itself never takes a tap on a unit.
  const engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  const auto covers = CanvasCoverManager::Instance();
  // A page that is only standing by to open counts as laid over the battle too. This test comes
  // first, so the UI hit test at the unit's position runs only when something is overlaid. With a
  // cover up and a panel over (0..3, 0..3), a unit at (1, 1) gives true and one at (50, 50) false.
  const bool overlaid = (pages != nullptr && (pages->IsAnyOpened() || pages->IsAnyOpenStandBy())) ||
                        (covers != nullptr && covers->IsAnyCoverCalled());
  return overlaid && CharacterGraspIcon::IsCoveredByUi(player->transform()->position());
}

void BattleInputParts::DropoffMovePoint() { CharacterMovement::DropoffMovePoint(); }

void BattleInputParts::ShowMoveRouteOnTouch(const std::string& pointName) {
  if (m_MoveRouteView == nullptr || m_PlayerActionView == nullptr) return;
  // The route is drawn for the unit selected in the action view; the caller names only the goal.
  Player* unit = m_PlayerActionView->SelectedPlayer();
  const std::shared_ptr<SummonPoint> point = FindPoint(pointName);
  if (unit != nullptr && point != nullptr) m_MoveRouteView->ShowMoveRouteOnTouch(unit, point);
}

void BattleInputParts::EndMoveRouteGuide() {
  if (m_MoveRouteView != nullptr) m_MoveRouteView->EndMoveRouteGuide();
}

void BattleInputParts::DrawSkillRange(eRangeKind kind) {
  const auto range = m_PlayerRangeView.lock();
  if (range == nullptr) return;
  // The kind is cast straight to the view's own type, so the two enums must keep the same values
  // in step. None goes through the cast as well, but with the first argument false.
  range->DrawSkillRange(kind != eRangeKind::None, static_cast<PlayerRangeView::RangeViewType>(kind));
}

// The target zone, the route view and the kill label get no update from here; the route view runs
// its own routines.
void BattleInputParts::UpdateViews() {
  if (m_PlayerInfoZone != nullptr) m_PlayerInfoZone->ActUpdate();
  if (m_PlayerActionView != nullptr) m_PlayerActionView->ActUpdate();
  if (const auto range = m_PlayerRangeView.lock()) range->ActUpdate();
  if (m_IconScrollView != nullptr) m_IconScrollView->ActUpdate();
}

// A long press on a deployed unit drags its figure through the bar's grasp.
void BattleInputParts::SetGraspIconData(const std::string& name) {
  const engine::Ref<Player> player = FindPlayer(name);
  if (player == nullptr || m_IconScrollView == nullptr || m_IconScrollView->CharacterGraspIcon() == nullptr) return;
  // A unit without player data leaves the grasp as it was. The facing goes along with the data.
  if (auto data = player->GetPlayerData()) m_IconScrollView->CharacterGraspIcon()->SetData(data, player->IsLookAtRight());
}

void BattleInputParts::DestroyGraspIconUnitImage() {
  if (m_IconScrollView == nullptr || m_IconScrollView->CharacterGraspIcon() == nullptr) return;
  m_IconScrollView->CharacterGraspIcon()->DestroyCharacterObject(true);
}

void BattleInputParts::SwitchIconScrollContents(bool isAddBattleMember) {
  if (m_IconScrollView != nullptr) m_IconScrollView->SwitchIconScrollContents(isAddBattleMember);
}

void BattleInputParts::SetIconScrollShown(bool shown) {
  // Switches the whole game object. UpdateViews tests only for null, so it goes on calling
  // ActUpdate while the bar is hidden.
  if (m_IconScrollView != nullptr) m_IconScrollView->gameObject()->SetActive(shown);
}

void BattleInputParts::SetKillNumber(int killCount) {
  // The text is replaced, not added to: callers pass the running total, so 12 kills show as "12".
  if (m_KillNumber != nullptr) m_KillNumber->SetText(std::to_string(killCount));
}
