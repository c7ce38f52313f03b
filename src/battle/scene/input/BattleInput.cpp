/*
 * Turns collider names and HUD button calls into requests on the bound IBattleInputParts service,
 * which is looked up at each use and may be absent. A unit tap runs in two stages: ActOnClick sets
 * the state to Click and feeds the double-tap detector, whose single or double action then works
 * only if the state is still Click. A long press instead sets LongClick and stores the held unit's
 * name, and a full cancel clears both.
 */
#include "battle/scene/input/BattleInput.h"

#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/IBattleSceneParts.h"
#include "battle/scene/talk/IBattleTalkNeighbours.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/input/Input.h"
#include "foundation/core/Global.h"
#include "foundation/core/ServiceLocator.h"

namespace {

bool StartsWith(const std::string& name, const std::string& prefix) {
  // The strict size test refuses a bare prefix: "SummonPoint_3" matches "SummonPoint_", but
  // "SummonPoint_" itself does not.
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

// A null scene reads as None, so every check for Main fails without a separate null test.
eGamePhase PhaseOf(const engine::Ref<GameScene>& scene) { return scene != nullptr ? scene->Phase() : eGamePhase::None; }

using View = IBattleInputParts::eSelectView;
using Range = IBattleInputParts::eRangeKind;

}  // namespace

BattleInput::BattleInput(engine::Ref<GameScene> scene) : m_scene(std::move(scene)) {
  // Both actions capture this, so the object must stay at one address; copying is deleted for it.
  m_PlayerInputDoubleClick.SingleClickAction = [this](const std::string& name) { return OnPlayerSingleClick(name); };
  m_PlayerInputDoubleClick.DoubleClickAction = [this](const std::string& name) { return OnPlayerDoubleClick(name); };
}

// Pending deploy-point callbacks share this flag and keep it allocated, so they can still read it
// after the object is gone.
BattleInput::~BattleInput() { *m_alive = false; }

bool BattleInput::IsPlayerName(const std::string& name) {
  return StartsWith(name, std::string(PlayerManager::ClassName()) + "_");
}

bool BattleInput::IsSummonPointName(const std::string& name) { return StartsWith(name, SummonPointBaseName); }

bool BattleInput::IsUnitInputBlocked(IBattleInputParts& parts) const {
  // The replay player drives the battle; the map itself still scrolls.
  if (m_scene == nullptr || GameRecorder::Instance()->IsReplay()) return true;
  if (engine::Input::touchCount() > 1) return true;
  return parts.IsTutorialWaitingEvent("SUMMON_UNIT");
}

// Offers the tap to the touch talent, the background, a unit and a deploy point, in that order,
// and stops at the first taker. QueueTouchTalent is the last operand of its condition because it
// acts as well as answers.
bool BattleInput::ActOnClick(const std::string& senderName) {
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr || IsUnitInputBlocked(*parts)) return false;
  const eGamePhase phase = PhaseOf(m_scene);
  // An enemy's touch area is used before whatever unit or point lies beneath it.
  if (phase == eGamePhase::Main && !parts->IsCanvasCoverName(senderName) && !GameSystem::Instance()->IsSuspended() &&
      parts->QueueTouchTalent()) {
    return true;
  }
  // No phase is required here, so an empty-ground tap cancels the selection outside Main too.
  if (senderName == MapManager::BackGroundColliderName) {
    CancelSelectAll();
    parts->CancelTargetSelect();
    return true;
  }
  if (IsPlayerName(senderName)) {
    // A tap that ends a hold must not also select the unit. The held name stays until a cancel or
    // ResetLongClick clears it.
    if (phase != eGamePhase::Main || m_PlayerClickState == PlayerClickState::LongClick) {
      m_PlayerClickState = PlayerClickState::None;
      DropPendingTap();
    } else {
      // Set before Run, because both detector actions demand the Click state whenever they are
      // called.
      m_PlayerClickState = PlayerClickState::Click;
      m_PlayerInputDoubleClick.Run(senderName);
    }
    return true;
  }
  if (IsSummonPointName(senderName)) {
    // Without an action view the tap on a point is still used up, but nothing happens.
    if (parts->HasPlayerActionView()) {
      // The callback owns a copy of the pointer, since reading m_alive through a destroyed object
      // would be invalid.
      std::shared_ptr<bool> alive = m_alive;
      parts->SelectSummonPoint(senderName, [this, alive](bool cancelTarget) {
        if (!*alive) return;
        // Looked up again because the service found at tap time may no longer be bound.
        auto late = ServiceLocator::Find<IBattleInputParts>();
        if (late == nullptr) return;
        late->DestroyGraspIconUnitImage();
        CancelSelectAll();
        if (cancelTarget) late->CancelTargetSelect();
      });
    }
    return true;
  }
  return false;
}

// Resolves a lone tap. Phase and state are tested again, as both can change between the tap and
// this call.
bool BattleInput::OnPlayerSingleClick(const std::string& senderName) {
  if (PhaseOf(m_scene) != eGamePhase::Main || m_PlayerClickState != PlayerClickState::Click) {
    DropPendingTap();
    return false;
  }
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr) return false;
  const bool exists = parts->ExistsPlayer(senderName);
  if (exists && parts->IsUiOverPlayer(senderName)) {
    // The tap belonged to the dialog over the unit.
    m_PlayerClickState = PlayerClickState::None;
    return false;
  }
  // A unit that has left since the tap selects nothing, yet the tap counts as used.
  if (exists) {
    for (View view : {View::PlayerInfoZone, View::PlayerActionView, View::PlayerRangeView})
      parts->SelectPlayer(view, senderName);
  }
  m_PlayerClickState = PlayerClickState::None;
  return true;
}

// Starts the skill only if the unit still exists and shows its ready icon. Otherwise the pending
// tap is dropped, so that no selection follows. Both ways end in None and use the tap.
bool BattleInput::OnPlayerDoubleClick(const std::string& senderName) {
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts != nullptr && PhaseOf(m_scene) == eGamePhase::Main && m_PlayerClickState == PlayerClickState::Click &&
      parts->ExistsPlayer(senderName) && parts->IsActiveSkillNoticeIcon(senderName)) {
    parts->ExecutePlayerSkill(senderName);
    CancelSelectAll();
  } else {
    DropPendingTap();
  }
  m_PlayerClickState = PlayerClickState::None;
  return true;
}

bool BattleInput::ActOnLongClickMove(const std::string& senderName) {
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr || IsUnitInputBlocked(*parts) || parts->IsMoveBan() || !IsPlayerName(senderName)) return false;
  // Further calls during the same hold stop here, so the points are picked up once per hold.
  if (PhaseOf(m_scene) != eGamePhase::Main || m_PlayerClickState != PlayerClickState::None) return true;
  parts->DropoffMovePoint();
  // Must come before the new hold is recorded, since it clears the held name and the click state.
  CancelSelectAll();
  // An immovable unit uses up the gesture but leaves no unit held.
  if (!parts->ExistsPlayer(senderName) || !parts->IsMovePossible(senderName)) return true;
  m_LongClickPlayer = senderName;
  parts->ExecutePickupMovePoint(senderName);
  parts->SetGraspIconData(senderName);
  m_PlayerClickState = PlayerClickState::LongClick;
  return true;
}

void BattleInput::ActOnDown(const std::string& senderName) {
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr || !parts->HasPlayerActionView() || !parts->IsActionViewSelectable()) return;
  if (IsSummonPointName(senderName) && parts->IsSummonPointPickUp(senderName)) parts->ShowMoveRouteOnTouch(senderName);
}

// The collider name is ignored, so a release anywhere ends the route guide.
void BattleInput::ActOnUp(const std::string&) {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->EndMoveRouteGuide();
}

// Blocking conditions come first, because PageBackAction may already act. Pages can go back in any
// phase, while the menu needs Main. IsUnitInputBlocked is not asked, so the key works during a
// replay.
bool BattleInput::ActOnBackFunction() {
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr || m_scene == nullptr) return false;
  auto stories = ServiceLocator::Find<IBattleTalkNeighbours>();
  const bool storyShown = stories != nullptr && stories->IsAdvSceneExists();
  if (m_scene->IsMainPhaseFunctionCalling() || parts->IsTutorialButtonCoverActive() || storyShown) return false;
  if (parts->PageBackAction()) return true;
  if (m_scene->Phase() != eGamePhase::Main) return false;
  parts->OnMenuButton();
  return true;
}

// The flags choose only the views; the click state and held name are reset whatever they say, even
// with no parts bound.
void BattleInput::SetCancelSelectPlayer(bool infoZone, bool actionView, bool rangeView) {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) {
    if (infoZone) parts->CancelSelect(View::PlayerInfoZone);
    if (actionView) parts->CancelSelect(View::PlayerActionView);
    if (rangeView) parts->CancelSelect(View::PlayerRangeView);
  }
  m_PlayerClickState = PlayerClickState::None;
  m_LongClickPlayer.clear();
}

void BattleInput::ResetLongClick() {
  m_PlayerClickState = PlayerClickState::None;
  m_LongClickPlayer.clear();
}

// The name is empty when no unit is held.
void BattleInput::ActChangeMoveRouteInfo() {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->RefreshMoveRouteInfo(m_LongClickPlayer);
}

void BattleInput::ActUpdate() {
  if (PhaseOf(m_scene) == eGamePhase::None) return;
  // Done before the parts lookup, so scrolling stops even when no input parts are bound.
  if (GameSystem::Instance()->IsSuspended() || Global::GetTimeScale() == 0.f) {
    if (auto sceneParts = ServiceLocator::Find<IBattleSceneParts>()) sceneParts->SetScrollActive(false);
  }
  auto parts = ServiceLocator::Find<IBattleInputParts>();
  if (parts == nullptr) return;
  parts->UpdateViews();
  parts->SetKillNumber(GameSystem::Instance()->KillCount());
}

void BattleInput::OnSpeedButton() {
  CancelSelectAll();
  if (m_scene == nullptr) return;
  // With a top speed of 3 the steps are 1, 2, 3, 1; a speed above the top also returns to 1.
  const int next = m_scene->GameSpeed() >= GameScene::GameMaxSpeed ? 1 : m_scene->GameSpeed() + 1;
  m_scene->ChangeGameSpeed(next);
}

void BattleInput::OnAutoSkillButton() {
  m_IsAutoSkill = !m_IsAutoSkill;
  if (m_scene != nullptr) m_scene->SetAutoSkill(m_IsAutoSkill);
}

void BattleInput::OnSwitchBattleMemberButton() {
  m_IsSwitchBattleMember = !m_IsSwitchBattleMember;
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->SwitchIconScrollContents(m_IsSwitchBattleMember);
}

void BattleInput::OnSkillButtonDown() {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->DrawSkillRange(Range::Skill);
}

void BattleInput::OnClassActionButtonDown() {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->DrawSkillRange(Range::ClassAction);
}

void BattleInput::OnSkillButtonExit() {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->DrawSkillRange(Range::None);
}

void BattleInput::OnMoveButtonDown() { OnSkillButtonExit(); }

void BattleInput::OnClassActionButtonExit() { OnSkillButtonExit(); }

void BattleInput::OnCancelSelectPlayer() { CancelSelectAll(); }

// Inverted: the icon bar is hidden while a unit is selected.
void BattleInput::SelectUnit(bool isSelect) {
  if (auto parts = ServiceLocator::Find<IBattleInputParts>()) parts->SetIconScrollShown(!isSelect);
}
