/*
 * Declares the walking piece and the state its walk, figure and camera point share. Setup comes
 * first, since it supplies the board, the context and the matrix that turns board points into
 * local ones; then Move or Warp sets the place and Action advances it frame by frame. PathIndex
 * and IsMoving let a caller follow the walk.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/units/characters/CharacterState.h"
#include "battle/units/draw/InGameObjectData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "foundation/utils/cTransformUtl.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class cSugorokuContext;
class PlayerData;
class SugorokuBoard;
class UnitBasisData;

// The player's piece: the figure of the chosen unit, walking the board points the board hands it
// at a fixed speed. The walk only replays a route; where it ends is the server's.
class SugorokuPlayer : public engine::Cloneable<SugorokuPlayer> {
 public:
  static constexpr const char* TemplatePath = "Sugoroku/Object/Player.prefab";

  // Distance per second in the parent's local units: 3 over a frame of 0.02 seconds moves the
  // piece 0.06.
  float m_speed = 3.f;
  engine::Ref<engine::Transform> m_charaRoot;

  SugorokuPlayer();

  // position: the board point of the start cell.
  engine::Routine Setup(engine::Ref<SugorokuBoard> board, engine::Vector2 position);
  // Takes a board-space point, as Move does; x and y are used and the piece's depth stays.
  void Warp(engine::Vector3 position);
  void Move(const std::vector<engine::Vector3>& movePath);
  void Action();
  void ActMove();
  void ActMoveByLength(float length);
  void FixedAction();
  void LookAtRight(bool lookRight);
  void LookAtForward();
  void OnPause(bool isPause);
  void ChangeAnimation(CharacterState::Type actionState, bool instant);
  void AddFloatingObject(engine::Ref<engine::GameObject> obj);
  engine::Ref<engine::GameObject> GetFloatingParentObject();
  // Offset from the piece to the bone, or nullopt without a skeletal figure or when the bone is
  // not found.
  std::optional<engine::Vector2> GetBoneOffset(BoneSearcher::BoneType boneType) const;
  void ReloadSDIfNeeded();
  engine::Routine coLoadSD(std::shared_ptr<UnitBasisData> unitData);

  // Index of the last route point passed; it falls back to 0 when the walk ends, so read it
  // together with IsMoving.
  int PathIndex() const { return m_currentIndex; }
  bool IsMoving() const { return m_isMoving; }
  engine::Vector3 CameraLookPos() const;
  engine::Vector3 FloatingPosition() const { return m_floatingPosition; }
  void SetFloatingPosition(engine::Vector3 position) { m_floatingPosition = position; }
  const std::shared_ptr<InGameObjectData>& InBattleObjectData() const { return m_inBattleObjectData; }
  void SetInBattleObjectData(std::shared_ptr<InGameObjectData> data) { m_inBattleObjectData = std::move(data); }
  const std::shared_ptr<PlayerData>& Data() const { return m_data; }
  void SetData(std::shared_ptr<PlayerData> data) { m_data = std::move(data); }
  // Whether the figure faces right, as last given to it.
  bool IsFacingRight() const { return m_facingRight; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine coSetupBody();
  bool LookReversed() const;

  std::shared_ptr<InGameObjectData> m_inBattleObjectData;
  std::shared_ptr<PlayerData> m_data;
  engine::Vector3 m_floatingPosition;
  std::shared_ptr<cSugorokuContext> m_context;
  engine::Ref<SugorokuBoard> m_board;
  cMatrix4x4 m_boardToLocalMatrix = cMatrix4x4::Identity();
  std::vector<engine::Vector3> m_movePath;
  // While walking, the piece is on the leg from this point to the next.
  int m_currentIndex = 0;
  bool m_isMoving = false;
  bool m_facingRight = false;
  engine::Ref<engine::GameObject> m_charaParent;
  engine::Ref<engine::GameObject> m_effectParent;
  engine::Ref<engine::GameObject> m_floatingParentObject;
  // Taken once per figure load, so it does not follow the animation.
  engine::Vector2 m_targetBoneOffset;
  // The skin last asked for; ReloadSDIfNeeded compares the unit's skin with it.
  int m_skinId = 0;
  int m_invId = 0;
};
