/*
 * Shows the action buttons at the selected unit and turns presses into queued battle commands.
 * Selecting a unit registers a lost call on it, fills in the buttons and shows the view; ActUpdate
 * then follows the unit and hides the view once the selection is gone. Skill, class action, move
 * and evacuation go through the command executer, and the owner's callbacks from Setup tell it
 * when to drop the selection. Moves that break off a skill and evacuations ask first in a popup,
 * during which the battle is suspended.
 */
#include "battle/hud/actionview/PlayerActionView.h"

#include <utility>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/info/HudSelectRule.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

constexpr float kEdgeMargin = 0.2f;

// Clamps a world coordinate to the map's half size (map pixels, 100 to a world unit) less the margin.
float ClampInside(float value, float mapSize) {
  // Half the map in world units less the margin: a map 1280 wide gives 1280 / 200 - 0.2 = 6.2, so
  // 6.5 becomes 6.2 and -7 becomes -6.2.
  const float limit = mapSize / 200.f - kEdgeMargin;
  if (value > limit) return limit;
  if (value < -limit) return -limit;
  return value;
}

// Opens a yes/no popup of the battle: the battle waits while it is up, its animations run on
// unscaled time and it opens as a top popup over the dark panel.
void OpenBattleConfirm(const MessageData& message, std::function<void()> onYes, std::function<void()> onNo) {
  WindowPopupPage::Open(message, WindowPopupPage::Yes | WindowPopupPage::No, CanvasCoverManager::Type::CanvasCover,
                        [onYes = std::move(onYes), onNo](engine::Ref<WindowPopupPage> page) {
                          if (page == nullptr) {
                            // Without the popup the question cannot be asked: take it as declined.
                            onNo();
                            return;
                          }
                          page->SetPlayableTimeUpdateModeInUnscaledGameTime();
                          page->OnDecideAction = onYes;
                          page->OnCancelAction = onNo;
                          WindowPageManager::Instance()->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                                                  WindowPageManager::ParentType::TopPopup);
                        });
  // The battle halts from here on, so the yes and no handlers carry the duty of resuming it; a
  // handler that forgot would leave it standing still.
  GameSystem::Instance()->Suspend();
}

}  // namespace

void PlayerActionView::Setup(Action skillButtonDownAction, Action skillButtonExitAction, Action moveButtonDownAction,
                             Action cancelSelectAction, Action classActionButtonDownAction,
                             Action classActionButtonExitAction) {
  m_PlayerInfoSkillMeter = GetComponent<PlayerInfoSkillMeter>();
  m_SkillButtonDownAction = std::move(skillButtonDownAction);
  m_SkillButtonExitAction = std::move(skillButtonExitAction);
  m_MoveButtonDownAction = std::move(moveButtonDownAction);
  m_CancelSelectAction = std::move(cancelSelectAction);
  m_ClassActionButtonDownAction = std::move(classActionButtonDownAction);
  m_ClassActionButtonExitAction = std::move(classActionButtonExitAction);
  SetViewActive(false);
  // The order matters: a button's index here is also its index in the stored default positions.
  // Missing buttons keep their place as null entries.
  m_Buttons = {m_SkillButton, m_EvacuateButton, m_MoveButton, m_ClassActionButton};
}

// The entry that respects the selection rule; SetSelectPlayer below does not ask it.
void PlayerActionView::SelectPlayer(Player* player) {
  if (player != nullptr && HudSelectRule::CanSelect()) SetSelectPlayer(player);
}

void PlayerActionView::SetSelectPlayer(Player* player) {
  // Choosing the same unit again changes nothing, so no second lost call is registered for it.
  if (player == nullptr || player == m_SelectPlayer.get()) return;
  SetViewActive(true);
  // Has to run before the new unit is stored, because it takes the lost call off the old unit and
  // then clears the very fields set next.
  CancelSelectPlayer();
  m_SelectPlayer = engine::Ref<Player>(player);
  // A lost unit goes to ClearSelectPlayer, which forgets the selection without touching the unit's
  // call list, so the list is not changed from inside its own call.
  m_lostCallId = player->AddLostCall([this](Character&) { ClearSelectPlayer(); });
  if (m_PlayerInfoSkillMeter) m_PlayerInfoSkillMeter->Setup(*player);
  UpdatePlayer();
  transform()->SetAsLastSibling();
  UpdateSkillObjects();
  const bool hasClassAction = player->IsClassActionEnable();
  if (m_ClassActionButton) m_ClassActionButton->gameObject()->SetActive(hasClassAction);
  // A usable class action shows the meter and a banned one the disabled mark; a unit without one
  // shows neither.
  if (m_ClassActionDisableObject) m_ClassActionDisableObject->SetActive(hasClassAction && player->IsClassActionBan());
  if (m_ClassActionMeterObject) m_ClassActionMeterObject->SetActive(hasClassAction && !player->IsClassActionBan());
  m_Moveable = CharacterMovement::ExsistPickupMovePoint(player);
  UpdateMoveButton();
  if (m_EvacuateButton) {
    m_EvacuateButton->SetInteractable(!player->IsEvacuateBan() && !GameTutorialManager::Instance()->IsEvacuateBan);
  }
  // Set after the update above, so the buttons are laid out at the next UpdatePlayer, when the
  // view already stands at the unit.
  m_UpdateButtonPosition = true;
  m_isSelectMovePoint = false;
}

void PlayerActionView::ActUpdate() {
  // A warping unit loses its selection here, and the branch below then hides the view in the same
  // call.
  if (m_SelectPlayer != nullptr && m_SelectPlayer->IsWarping()) CancelSelectPlayer();
  if (m_SelectPlayer != nullptr) {
    UpdatePlayer();
  } else {
    SetViewActive(false);
  }
}

void PlayerActionView::CancelSelectPlayer() {
  // An id of -1 means that no lost call is registered.
  if (m_SelectPlayer != nullptr && m_lostCallId >= 0) m_SelectPlayer->RemoveLostCall(m_lostCallId);
  m_lostCallId = -1;
  m_SelectPlayer = nullptr;
  m_Moveable = false;
}

void PlayerActionView::ClearSelectPlayer() {
  m_lostCallId = -1;
  m_SelectPlayer = nullptr;
  m_Moveable = false;
}

void PlayerActionView::ActChangeMoveRouteInfo() {
  if (m_SelectPlayer == nullptr) return;
  m_Moveable = CharacterMovement::ExsistPickupMovePoint(m_SelectPlayer.get());
  UpdateMoveButton();
  // Old markers are dropped first. They are put up again for the changed route only while the
  // player is choosing a destination.
  CharacterMovement::DropoffMovePoint();
  if (m_isSelectMovePoint) CharacterMovement::PickupMovePoint(m_SelectPlayer.get());
}

void PlayerActionView::UpdatePlayer() {
  // A hidden view is not updated, although its unit may still be selected, as it is while a
  // destination is being chosen.
  if (m_SelectPlayer == nullptr || !gameObject()->activeSelf()) return;
  transform()->SetPosition(m_SelectPlayer->transform()->position());
  if (m_PlayerInfoSkillMeter) m_PlayerInfoSkillMeter->OnUpdate(*m_SelectPlayer);
  UpdateSkillObjects();
  UpdateMoveButton();
  if (m_UpdateButtonPosition) {
    m_UpdateButtonPosition = false;
    UpdateButtonPosition();
  }
}

void PlayerActionView::UpdateSkillObjects() {
  // Reads the unit without a test, so callers must have a selection.
  const bool banned = m_SelectPlayer->IsSkillBan();
  if (m_SkillDisableObject) m_SkillDisableObject->SetActive(banned);
  if (m_SkillMeterObject) m_SkillMeterObject->SetActive(!banned);
}

void PlayerActionView::UpdateMoveButton() {
  if (!m_MoveButton || m_SelectPlayer == nullptr) return;
  // Whether a reachable point exists is taken from the last route check; the unit's own readiness
  // and the tutorial's ban are asked anew at each update.
  m_MoveButton->SetInteractable(m_Moveable && m_SelectPlayer->IsMovePossible() &&
                                !GameTutorialManager::Instance()->IsMoveBan);
}

void PlayerActionView::UpdateButtonPosition() {
  const auto& map = GameSystem::Instance()->MapManager();
  if (map == nullptr) return;
  const engine::Vector2 size = map->GetMapSize();
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
    if (!m_Buttons[i]) continue;
    engine::Transform* t = m_Buttons[i]->transform();
    // The first layout records where the buttons sit by default, and later ones return them there
    // before clamping. Without that, a shift made near one map edge would stay for the next unit.
    if (!m_defaultPositionsCaptured) {
      m_DefaultButtonLocalPositions[i] = t->localPosition();
    } else {
      t->SetLocalPosition(m_DefaultButtonLocalPositions[i]);
    }
  }
  m_defaultPositionsCaptured = true;
  for (const auto& button : m_Buttons) {
    if (!button) continue;
    engine::Transform* t = button->transform();
    engine::Vector3 p = t->position();
    // Defaults are local to the view, but the map's edge is in world coordinates, so the clamp
    // works on the world position.
    p.x = ClampInside(p.x, size.x);
    t->SetPosition(p);
    p = t->position();
    p.y = ClampInside(p.y, size.y);
    t->SetPosition(p);
  }
}

bool PlayerActionView::ExecutePlayerSkill(Player* player) {
  // A refused command keeps the selection, so the player can try again; an accepted one stops the
  // meter's effect and asks the owner to cancel.
  if (!GameCmdExecuter::Instance()->QueueExecutePlayerSkill(player)) return false;
  if (m_PlayerInfoSkillMeter) m_PlayerInfoSkillMeter->SkillEffectStop();
  InvokeCancelSelect();
  return true;
}

bool PlayerActionView::ExecuteClassAction(Player* player) {
  if (!GameCmdExecuter::Instance()->QueueExecuteClassAction(player)) return false;
  if (m_PlayerInfoSkillMeter) m_PlayerInfoSkillMeter->ClassActionEffectStop();
  InvokeCancelSelect();
  return true;
}

void PlayerActionView::ExecutePickupMovePoint(Player* player) {
  CharacterMovement::PickupMovePoint(player);
  // Hides the buttons but keeps the unit selected, since SelectSummonPoint still needs it for the
  // chosen destination.
  SetViewActive(false);
  if (m_MoveButtonDownAction) m_MoveButtonDownAction();
}

void PlayerActionView::SelectSummonPoint(const std::shared_ptr<SummonPoint>& point, const PointCallback& callback) {
  SelectSummonPoint(m_SelectPlayer.get(), point, callback);
}

void PlayerActionView::SelectSummonPoint(Player* player, const std::shared_ptr<SummonPoint>& point,
                                         const PointCallback& callback) {
  // The callback receives true just in this case, where there is no unit able to move; the other
  // paths pass false.
  if (player == nullptr || !player->IsMovePossible()) {
    if (callback) callback(true);
    return;
  }
  // The price is the move cost times the point's depth: a cost of 3 at depth 2 needs 6 points.
  // Both sides are 64 bits wide so that the product does not overflow.
  const bool affordable = point != nullptr && static_cast<int64_t>(SortieCostManager::Instance()->GetPoint()) >=
                                                  static_cast<int64_t>(player->MoveCost()) * point->Depth();
  if (point != nullptr && !point->IsSummoned() && point->IsPickUp() && affordable && !HudSelectRule::IsMapScrolling()) {
    if (player->IsSkillActivated() && !player->IsMovableSkill) {
      // The answer may come many frames later, so the handlers hold references that can be tested
      // and not raw pointers.
      engine::Ref<Player> unit(player);
      engine::Ref<PlayerActionView> self(this);
      OpenBattleConfirm(
          cMessageExpand::GetMessage(eMessage::BATTLE_SKILL_MOVE_UNIT),
          [self, unit, point, callback] {
            if (self != nullptr) {
              self->MoveTargetPoint(unit.get(), point);
            } else {
              // MoveTargetPoint would have resumed the battle; with the view gone, it has to be
              // done here.
              GameSystem::Instance()->Resume();
            }
            if (callback) callback(false);
          },
          [callback] {
            GameSystem::Instance()->Resume();
            if (callback) callback(false);
          });
      // Leaves the callback to the popup's answer, so that it does not also run at the end of this
      // method.
      return;
    }
    MoveTargetPoint(player, point);
  }
  // Reached after a queued move and also when the point was taken, too dear or otherwise refused;
  // the callback does not tell these apart.
  if (callback) callback(false);
}

bool PlayerActionView::MoveTargetPoint(Player* player, const std::shared_ptr<SummonPoint>& targetPoint) {
  GameSystem::Instance()->Resume();
  return GameCmdExecuter::Instance()->QueueMoveTargetPoint(player, targetPoint);
}

void PlayerActionView::OnSkillButton() { ExecutePlayerSkill(m_SelectPlayer.get()); }
void PlayerActionView::OnSkillButtonDown() {
  if (m_SkillButtonDownAction) m_SkillButtonDownAction();
}
void PlayerActionView::OnSkillButtonExit() {
  if (m_SkillButtonExitAction) m_SkillButtonExitAction();
}
void PlayerActionView::OnClassActionButton() { ExecuteClassAction(m_SelectPlayer.get()); }
void PlayerActionView::OnClassActionButtonDown() {
  if (m_ClassActionButtonDownAction) m_ClassActionButtonDownAction();
}
void PlayerActionView::OnClassActionButtonExit() {
  if (m_ClassActionButtonExitAction) m_ClassActionButtonExitAction();
}

void PlayerActionView::OnMoveButton() {
  ExecutePickupMovePoint(m_SelectPlayer.get());
  // Remembers that a destination is being chosen, so a route change puts the markers up again. The
  // next selection resets it.
  m_isSelectMovePoint = true;
}

void PlayerActionView::OnEvacuateButton() {
  // The flag keeps a second press from opening another dialog; both answers clear it.
  if (m_SelectPlayer == nullptr || m_isEvacuateDialogOpen) return;
  m_isEvacuateDialogOpen = true;
  engine::Ref<Player> unit = m_SelectPlayer;
  engine::Ref<PlayerActionView> self(this);
  OpenBattleConfirm(
      cMessageExpand::GetMessage(eMessage::BATTLE_EVACUATION_UNIT, {unit->GetEvacuateCost()}),
      [self, unit] {
        GameSystem::Instance()->Resume();
        if (self == nullptr) return;
        self->m_isEvacuateDialogOpen = false;
        self->Evacuate(unit);
      },
      [self] {
        GameSystem::Instance()->Resume();
        if (self == nullptr) return;
        self->m_isEvacuateDialogOpen = false;
        // Declining also drops the selection, not just the dialog.
        self->InvokeCancelSelect();
      });
}

void PlayerActionView::Evacuate(const engine::Ref<Player>& unit) {
  GameSystem::Instance()->Resume();
  // The unit may have been lost or retreated while the dialog was up: refund only a unit still on
  // the map and still selected.
  if (unit != nullptr && unit == m_SelectPlayer && !unit->IsLost() && !unit->IsDeleteStandby()) {
    GameCmdExecuter::Instance()->QueueEvacuate(unit.get());
  }
  // The selection is cancelled whether or not the evacuation was queued.
  InvokeCancelSelect();
}

void PlayerActionView::InvokeCancelSelect() {
  if (m_CancelSelectAction) m_CancelSelectAction();
}

// The lost call registered on the unit captures this view, so it must be removed before the view
// is gone.
void PlayerActionView::OnDestroy() { CancelSelectPlayer(); }

void PlayerActionView::SetViewActive(bool active) {
  // ActUpdate asks for this repeatedly while no unit is selected, so the object is touched only
  // when its state really changes.
  if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}
