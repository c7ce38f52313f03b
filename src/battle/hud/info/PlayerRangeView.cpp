/*
 * Draws the selected unit's range and, on request, the range it would have with a skill or class
 * action active. Setup creates two circles under one parent object, and UpdatePlayer moves and
 * resizes them from the unit's current values. DrawSkillRange only stores which preview is wanted;
 * the next update computes it. Selection follows the same pattern as in PlayerInfoZone, with a
 * lost call on the unit and hiding left to ActUpdate.
 */
#include "battle/hud/info/PlayerRangeView.h"

#include "battle/hud/info/HudSelectRule.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenManager.h"

// The lost call captures this, so it must be off the unit before the view goes away.
PlayerRangeView::~PlayerRangeView() { CancelSelectPlayer(); }

void PlayerRangeView::Setup() {
  m_RangeObjects = engine::GameObject::Create("InfoZoneRangeObject");
  m_NormalRangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::Normal);
  m_SkillRangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  m_SkillRangeData->AdjustPosZ(-1.f, false);
  for (const auto& range : {m_NormalRangeData, m_SkillRangeData}) {
    range->SetParent(m_RangeObjects->transform());
    range->SetActive(false);
  }
  m_RangeObjects->SetActive(false);
}

void PlayerRangeView::Destroy() {
  CancelSelectPlayer();
  if (m_RangeObjects) engine::Destroy(m_RangeObjects.get());
}

void PlayerRangeView::SelectPlayer(Player* player) {
  if (player != nullptr && HudSelectRule::CanSelect()) SetSelectPlayer(player);
}

void PlayerRangeView::SetSelectPlayer(Player* player) {
  // Selecting the held unit again keeps its lost call and the current preview type.
  if (player == nullptr || player == m_SelectPlayer.get()) return;
  if (m_RangeObjects) m_RangeObjects->SetActive(true);
  CancelSelectPlayer();
  m_SelectPlayer = engine::Ref<Player>(player);
  m_lostCallId = player->AddLostCall([this](Character&) { ClearSelectPlayer(); });
  UpdatePlayer();
  if (m_RangeObjects) m_RangeObjects->transform()->SetAsFirstSibling();
}

void PlayerRangeView::ActUpdate() {
  if (m_SelectPlayer != nullptr && m_SelectPlayer->IsWarping()) CancelSelectPlayer();
  // HideRange switches off the circles but keeps the selection, so they return once it is cleared.
  const bool active = m_SelectPlayer != nullptr && !HideRange;
  if (m_NormalRangeData) m_NormalRangeData->SetActive(active);
  // Uses the result of the previous update; UpdatePlayer below computes it anew and sets the
  // circle again.
  if (m_SkillRangeData) m_SkillRangeData->SetActive(active && m_skillRangeShown);
  if (m_SelectPlayer != nullptr) {
    UpdatePlayer();
  } else if (m_RangeObjects) {
    m_RangeObjects->SetActive(false);
  }
}

void PlayerRangeView::CancelSelectPlayer() {
  if (m_SelectPlayer != nullptr && m_lostCallId >= 0) m_SelectPlayer->RemoveLostCall(m_lostCallId);
  ClearSelectPlayer();
}

// Also serves as the lost call. It does not clear target pointers; PlayerInfoZone does that when
// its own selection ends.
void PlayerRangeView::ClearSelectPlayer() {
  m_lostCallId = -1;
  m_SelectPlayer = nullptr;
  m_RangePickUpViewType = RangeViewType::None;
}

void PlayerRangeView::DrawSkillRange(bool draw, RangeViewType type) {
  if (m_SelectPlayer == nullptr) return;
  m_RangePickUpViewType = draw ? type : RangeViewType::None;
}

void PlayerRangeView::UpdatePlayer() {
  // Setup creates both ranges together, so testing one covers the other.
  if (m_SelectPlayer == nullptr || m_NormalRangeData == nullptr) return;
  Player& unit = *m_SelectPlayer;
  const engine::Vector3 center = unit.transform()->position();
  m_NormalRangeData->SetShape(unit.RangeShape());
  m_NormalRangeData->SetRange(unit.DrawRange());
  m_NormalRangeData->SetCenterPosition(center.x, center.y);

  // The picked range starts from the current attack range; a block-range unit gets its block
  // range back below.
  int pickedRange = unit.AttackRange();
  eRangeShape pickedShape = unit.RangeShape();
  // Takes the values from the unit passed in by the calls below. If it is not called, the current
  // range and shape remain.
  const auto read = [&](Player& buffed) {
    pickedRange = buffed.AttackRange();
    pickedShape = buffed.RangeShape();
  };
  if (m_RangePickUpViewType == RangeViewType::Skill) {
    unit.GetAfterActivationStandbySkillRange(read);
  } else if (m_RangePickUpViewType == RangeViewType::ClassAction) {
    unit.GetAfterActivationStandbyClassActionRange(read);
  }
  // The second circle is drawn only if the preview differs: 200 against a current 200 with the
  // same shape stays hidden, 260 is shown.
  m_skillRangeShown = pickedRange != unit.AttackRange() || pickedShape != unit.RangeShape();
  m_SkillRangeData->SetActive(m_skillRangeShown && !HideRange);
  m_SkillRangeData->SetShape(pickedShape);
  m_SkillRangeData->SetStyle(static_cast<eRangeStyle>(static_cast<int>(unit.RangeStyle)));
  // Comes after the comparison, so the replacement does not count as a change. A unit at -1 with
  // no preview stays undrawn, yet its range data holds the block range.
  if (pickedRange < 1 && unit.Data != nullptr && unit.Data->AttackRange() < 0) pickedRange = unit.BlockRange();
  m_SkillRangeData->SetRange(pickedRange);
  m_SkillRangeData->SetCenterPosition(center.x, center.y);
  // The pointers use this range even while its circle is hidden; without a preview it holds the
  // unit's current attack or block range.
  PlayerManager::Instance()->VisibleTargetPointer(*m_SkillRangeData);
  EnemyManager::Instance()->VisibleTargetPointer(*m_SkillRangeData);
  TokenManager::Instance()->VisibleTargetPointer(*m_SkillRangeData);
}
