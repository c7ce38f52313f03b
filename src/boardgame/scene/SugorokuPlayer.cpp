/*
 * Walks a unit's figure along board points and keeps its animation, facing and camera point in
 * step. Setup places the piece and returns a routine that builds the parent objects, loads the
 * figure and then turns it towards the next cell. Move stores a route, and each Action call picks
 * the animation and advances the walk by one frame, while FixedAction drives the figure itself.
 * The figure lives in m_inBattleObjectData, which has no draw object until a load succeeds, so the
 * methods that touch it check for that first. A skin change loads a new figure and swaps it in.
 */
#include "boardgame/scene/SugorokuPlayer.h"

#include <cmath>
#include <utility>

#include "account/battle/CharacterResourceLoader.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/system/SortLayer.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuBoard.h"
#include "engine/core/Debug.h"
#include "engine/core/SortingGroup.h"
#include "engine/core/Time.h"
#include "foundation/draw/GeneralDrawObject.h"

// Starts with an empty holder rather than null; it has no draw object until coLoadSD replaces it.
SugorokuPlayer::SugorokuPlayer() : m_inBattleObjectData(std::make_shared<InGameObjectData>()) {}

void SugorokuPlayer::OnCloned(const engine::CloneMap& map) {
  m_charaRoot = map(m_charaRoot);
  // A copy builds its own figure.
  m_inBattleObjectData = std::make_shared<InGameObjectData>();
  // Cleared so that the copy does not hang its figure on the source's objects;
  // GetFloatingParentObject makes a new parent when it finds null.
  m_charaParent = nullptr;
  m_effectParent = nullptr;
  m_floatingParentObject = nullptr;
}

// An ordinary function, not a coroutine: the position, board and matrix are set before the routine
// is handed back, and only the figure is left to the caller's wait.
engine::Routine SugorokuPlayer::Setup(engine::Ref<SugorokuBoard> board, engine::Vector2 position) {
  cTransformUtl::SetPositionXY(*transform(), position);
  SortLayer::SetDepth(transform(), SortLayer::Type::Character);
  m_board = std::move(board);
  m_context = m_board != nullptr ? m_board->Context() : nullptr;
  if (m_board != nullptr && m_board->BoardRoot() != nullptr && transform()->parent() != nullptr) {
    // Route points come in the board root's space, while the piece moves in its parent's. Without
    // a board root or a parent the matrix keeps its earlier value, identity at first.
    m_boardToLocalMatrix = cTransformUtl::GetRelativeMatrix(*m_board->BoardRoot(), *transform()->parent());
  }
  return coSetupBody();
}

engine::Routine SugorokuPlayer::coSetupBody() {
  if (m_charaRoot == nullptr) m_charaRoot = transform();
  // The parents must exist before the load, which hangs the figure under m_charaParent.
  m_charaParent = engine::GameObject::Create("Chara");
  m_charaParent->AddComponent<engine::SortingGroup>();
  AddFloatingObject(m_charaParent);
  m_effectParent = engine::GameObject::Create("CharaEffect", m_charaParent->transform());
  std::shared_ptr<UnitBasisData> unit;
  if (m_context != nullptr) unit = UserData::Instance()->GetPossUnitFromCardId(m_context->HomeUnitCharaId());
  if (unit != nullptr) m_invId = unit->InvId;
  co_yield coLoadSD(unit);
  // Has to follow the load: LookAtRight can turn only a figure that is already there.
  LookAtForward();
  // The callback may outlive the piece, so it holds a Ref and tests it instead of using this
  // directly.
  engine::Ref<SugorokuPlayer> self(this);
  UserData::Instance()->SubScribe(
      [self](UserData&) {
        if (self != nullptr) self->ReloadSDIfNeeded();
      },
      this, {UserData::Param::SkinChange});
}

// Loads the figure for unitData, or for the context's home unit when it is null, and swaps it in
// only once it is complete. A failure on the way leaves the present figure standing.
engine::Routine SugorokuPlayer::coLoadSD(std::shared_ptr<UnitBasisData> unitData) {
  if (unitData == nullptr && m_context != nullptr) {
    unitData = UserData::Instance()->GetPossUnitFromCardId(m_context->HomeUnitCharaId());
  }
  if (unitData == nullptr) {
    // The piece must be a unit the player owns; without one it stays an empty piece.
    engine::Debug::LogError("SugorokuPlayer: no owned unit for the piece's character " +
                            std::to_string(m_context != nullptr ? m_context->HomeUnitCharaId() : 0));
    co_return;
  }
  // Recorded before the wait, so that a skin notice arriving during the load with the same skin
  // does not start a second one.
  m_skinId = unitData->SkinId;
  m_data = GameDataBuilders::CreatePlayerData(unitData.get(), m_context != nullptr ? m_context->DeckData().get() : nullptr);
  if (m_data == nullptr) co_return;
  if (auto loader = CharacterResourceLoader::Instance()) {
    co_yield loader->PreLoadSDAsync(m_data->ResourceId(), m_data->SdCharaDrawIllust());
  }
  auto drawData = std::make_shared<InGameObjectData>();
  const std::string startAnim = CharacterState::GetData(CharacterState::Type::None).animName();
  engine::Ref<engine::GameObject> art = GameDataDrawCharacter::GetLoadObjectDrawCharacter(*m_data, startAnim, false);
  if (art == nullptr) {
    engine::Debug::LogError("SugorokuPlayer: the figure of resource " + std::to_string(m_data->ResourceId()) +
                            " did not load");
    co_return;
  }
  drawData->SetupObject(GeneralDrawObject::CreateGeneral(art));
  drawData->SetDefaultColor(m_data->ColorSetting());
  if (m_charaParent != nullptr) art->transform()->SetParent(m_charaParent->transform(), false);
  // On a swap the new figure takes over the old one's facing and the pause state, then the old
  // object is destroyed. The first load finds no draw object here and gets its facing from
  // LookAtForward.
  if (m_inBattleObjectData != nullptr && m_inBattleObjectData->GetDrawObject() != nullptr) {
    drawData->LookAtRight(m_inBattleObjectData->IsLookAtRight());
    if (m_context != nullptr && m_context->IsPaused()) drawData->PauseAnim();
    if (auto old = m_inBattleObjectData->GetDrawObject()->gameObject()) engine::Destroy(old);
  }
  m_inBattleObjectData = std::move(drawData);
  m_floatingPosition = {0.f, m_data->AirFloating(), 0.f};
  // GetBoneOffset reads m_inBattleObjectData, so this must come after the swap. A figure without
  // the bone gets a point 1 above the piece.
  m_targetBoneOffset = GetBoneOffset(BoneSearcher::BoneType::Target).value_or(engine::Vector2{0.f, 1.f});
}

void SugorokuPlayer::ReloadSDIfNeeded() {
  std::shared_ptr<UnitBasisData> unit = UserData::Instance()->GetPossUnitFromInvId(m_invId);
  if (unit != nullptr && unit->SkinId != m_skinId) StartRoutine(coLoadSD(unit));
}

// Drops any walk in progress; without that the next Action would carry the piece off along the old
// route.
void SugorokuPlayer::Warp(engine::Vector3 position) {
  cTransformUtl::SetPositionXY(*transform(), m_boardToLocalMatrix.MultiplyPoint3x4(position));
  m_movePath.clear();
  m_currentIndex = 0;
  m_isMoving = false;
}

// Puts the piece on the first point at once and replaces a running walk. An empty path changes
// nothing, so a walk under way goes on.
void SugorokuPlayer::Move(const std::vector<engine::Vector3>& movePath) {
  if (movePath.empty()) return;
  cTransformUtl::SetPositionXY(*transform(), m_boardToLocalMatrix.MultiplyPoint3x4(movePath.front()));
  m_movePath = movePath;
  m_currentIndex = 0;
  m_isMoving = true;
}

void SugorokuPlayer::Action() {
  if (!m_isMoving) {
    ChangeAnimation(CharacterState::Type::Wait, false);
    return;
  }
  // The animation is chosen before the step, so the frame that ends the walk still shows Move and
  // the next call switches to Wait.
  ChangeAnimation(CharacterState::Type::Move, false);
  ActMove();
}

void SugorokuPlayer::ActMove() { ActMoveByLength(m_speed * engine::Time::deltaTime()); }

// Spends length leg by leg, so one long frame can pass several points. With legs of 2 and 3, a
// length of 2.5 uses up the first leg, sets the index to 1 and goes 0.5 into the second.
void SugorokuPlayer::ActMoveByLength(float length) {
  for (;;) {
    // The index names the last point passed; with no point after it the walk is over. This also
    // ends a route of one point.
    if (m_currentIndex + 1 >= static_cast<int>(m_movePath.size())) {
      m_isMoving = false;
      m_currentIndex = 0;
      m_movePath.clear();
      return;
    }
    const engine::Vector3 a = m_movePath[static_cast<size_t>(m_currentIndex)];
    const engine::Vector3 b = m_movePath[static_cast<size_t>(m_currentIndex) + 1];
    LookAtRight(b.x - a.x >= 0.f);
    const engine::Vector3 target = m_boardToLocalMatrix.MultiplyPoint3x4(b);
    // The distance runs from where the piece stands, not from the leg's start, so progress within
    // a leg needs no field of its own.
    const engine::Vector3 local = transform()->localPosition();
    const engine::Vector2 d{target.x - local.x, target.y - local.y};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // A step that lands exactly on the point returns without raising the index; the next call
    // finds distance 0 and moves on. The test for 0 below covers a zero length there, which would
    // otherwise divide 0 by 0.
    if (length <= distance) {
      const float t = distance > 0.f ? length / distance : 0.f;
      cTransformUtl::SetPositionXY(*transform(), local.x + d.x * t, local.y + d.y * t);
      return;
    }
    ++m_currentIndex;
    cTransformUtl::SetPositionXY(*transform(), target.x, target.y);
    length -= distance;
  }
}

void SugorokuPlayer::FixedAction() {
  if (m_inBattleObjectData != nullptr) m_inBattleObjectData->Action();
}

bool SugorokuPlayer::LookReversed() const { return m_data != nullptr && m_data->LookReversed(); }

void SugorokuPlayer::LookAtRight(bool lookRight) {
  // Kept even without a figure, so IsFacingRight answers before a load. The figure itself is given
  // true only when lookRight equals LookReversed.
  m_facingRight = lookRight;
  if (m_inBattleObjectData != nullptr && m_inBattleObjectData->GetDrawObject() != nullptr) {
    m_inBattleObjectData->LookAtRight(!(lookRight != LookReversed()));
  }
}

// Picks the facing at rest from the x of the neighbouring cells; an equal x counts as right. It
// leaves the facing alone when the current cell is out of range or not placed.
void SugorokuPlayer::LookAtForward() {
  if (m_context == nullptr || m_board == nullptr) return;
  const auto& cells = m_context->CellDataList();
  const auto& placed = m_board->CellList();
  const int current = m_context->CurrentCellIndex();
  if (current < 0 || current >= static_cast<int>(cells.size())) return;
  // Numbers are cell index + 1.
  auto boardX = [&placed](int number) -> std::optional<float> {
    const int index = number - 1;
    if (index < 0 || index >= static_cast<int>(placed.size()) || placed[static_cast<size_t>(index)] == nullptr) {
      return std::nullopt;
    }
    return placed[static_cast<size_t>(index)]->BoardPosition().x;
  };
  const cSugorokuCellData& cell = cells[static_cast<size_t>(current)];
  const std::optional<float> x = boardX(current + 1);
  if (!x.has_value()) return;
  const std::optional<float> back = cell.back_connections.empty() ? std::nullopt : boardX(cell.back_connections.front());
  std::vector<float> forward;
  for (int number : cell.connections) {
    if (auto fx = boardX(number)) forward.push_back(*fx);
  }
  // At a dead end the piece keeps the direction that leads from the first back cell to here.
  if (forward.empty()) {
    if (back.has_value()) LookAtRight(*x - *back >= 0.f);
    return;
  }
  // At a fork the piece keeps its direction of travel if some branch goes that way, else it turns
  // round. Coming from x 0 to x 2 with branches at 1 and -1, d is 2, no branch lies to the right,
  // and it faces left.
  if (forward.size() > 1 && cell.back_connections.size() <= 1 && back.has_value()) {
    const float d = *x - *back;
    bool sameSide = false;
    for (float fx : forward) sameSide = sameSide || ((fx - *x >= 0.f) == (d >= 0.f));
    LookAtRight(sameSide ? d >= 0.f : d < 0.f);
    return;
  }
  LookAtRight(forward.front() - *x >= 0.f);
}

void SugorokuPlayer::OnPause(bool isPause) {
  if (m_inBattleObjectData == nullptr || m_inBattleObjectData->GetDrawObject() == nullptr) return;
  if (isPause) {
    m_inBattleObjectData->PauseAnim();
  } else {
    m_inBattleObjectData->ResumeAnim();
  }
}

void SugorokuPlayer::ChangeAnimation(CharacterState::Type actionState, bool instant) {
  const int state = static_cast<int>(actionState);
  if (state < 1 || state > 15) return;
  if (m_inBattleObjectData == nullptr || m_inBattleObjectData->GetDrawObject() == nullptr) return;
  const CharacterState::Data& data = CharacterState::GetData(actionState);
  // Action asks for its animation on each call; without this check the clip would be started again
  // each time.
  if (m_inBattleObjectData->CheckSameNowAnim(data.animName())) return;
  m_inBattleObjectData->ChangeAnimation(data.animName(), data.loopType(), instant);
  if (actionState == CharacterState::Type::Appear) m_inBattleObjectData->SetTrackTime(0.f, false);
}

engine::Ref<engine::GameObject> SugorokuPlayer::GetFloatingParentObject() {
  if (m_floatingParentObject == nullptr) {
    engine::Transform* root = m_charaRoot != nullptr ? m_charaRoot.get() : transform();
    m_floatingParentObject = engine::GameObject::Create("Floating", root);
  }
  return m_floatingParentObject;
}

// The false argument keeps the object's local placement, so it lands relative to the floating
// parent instead of holding its world position.
void SugorokuPlayer::AddFloatingObject(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->transform()->SetParent(GetFloatingParentObject()->transform(), false);
}

std::optional<engine::Vector2> SugorokuPlayer::GetBoneOffset(BoneSearcher::BoneType boneType) const {
  if (m_inBattleObjectData == nullptr || !m_inBattleObjectData->IsSkeletonObject()) return std::nullopt;
  const auto& draw = m_inBattleObjectData->GetDrawObject();
  if (draw == nullptr || draw->gameObject() == nullptr) return std::nullopt;
  // The searcher answers zero for a missing bone.
  const engine::Vector3 bone = SkeletonBoneSearcher::GetBonePosition(*draw->gameObject(), boneType);
  // A bone that truly sits at zero is therefore reported as missing too.
  if (bone == engine::Vector3{}) return std::nullopt;
  const engine::Vector3 offset = draw->gameObject()->transform()->position() + bone - transform()->position();
  return engine::Vector2{offset.x, offset.y};
}

// Only the height of the target bone counts: at local y 3 with the fallback offset of 1 the camera
// looks at y 4. The bone's x is left out, so turning the figure does not shift the view.
engine::Vector3 SugorokuPlayer::CameraLookPos() const {
  const engine::Vector3 local = transform()->localPosition();
  return {local.x, local.y + m_targetBoneOffset.y, local.z};
}
