#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/core/system/GameTouchCollider.h"
#include "battle/units/draw/InGameObjectData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "foundation/draw/art/BoneOwner.h"

class FieldObject;

// Writes an attacker's enemy targets that the grid left pending, when first read.
class TargetListSource {
 public:
  // Inserts the entries at `at` of the attacker's list, in their order.
  virtual void WritePendingTargets(uint32_t id, std::vector<engine::Ref<FieldObject>>& list, std::size_t at) = 0;

 protected:
  ~TargetListSource() = default;
};

// Base of everything that stands on the battle map and can be ranged, targeted, touched or
// animated: logical position and floating height, facing, attack and receive ranges, the per-tick
// target and block lists, touch and receive colliders, the shadow, the containers that keep
// attached things together, and the draw wrapper through which the art is animated.
class FieldObject : public BoneOwner {
 public:
  static constexpr float TouchColliderRadius = 0.5f;

  FieldObject();
  ~FieldObject() override;

  virtual eBattleObjectType ObjectType() const = 0;
  virtual void AddCountFieldObject(int count) { (void)count; }
  virtual void ClearColliderAction() {}
  virtual void LateActSetPosition() {}
  virtual void SetLookAtRight(bool lookRight, bool isForce);
  virtual bool IsLookAtRight() const;
  virtual void ResumeAnim();
  virtual void PauseAnim();

  // Position and facing.
  void SetPosition(engine::Vector3 position, bool adjustZ);
  engine::Vector3 GetPosition() const { return m_position; }
  engine::Vector3 FloatingPosition() const { return m_floatingPosition; }
  void SetFloatingPosition(engine::Vector3 floating) { m_floatingPosition = floating; }
  void SetDirectionLock(bool set) { m_directionLock = set; }
  bool DirectionLock() const { return m_directionLock; }
  void SetName(const std::string& name);

  // Ranges and targets.
  engine::Ref<engine::CircleCollider2D> ReceiveCollider() const;
  bool IsActiveCollider() const { return m_isActiveCollider; }
  eRangeShape RangeShape() const { return m_rangeData->Shape(); }
  int AttackRange() const { return m_rangeData->Range(); }
  const std::shared_ptr<RangeData>& ReceiveRangeData() const { return m_receiveRangeData; }
  int ReceiveRange() const { return m_receiveRangeData->Range(); }
  const std::shared_ptr<RangeData>& GetRangeData() const { return m_rangeData; }
  bool InRange(engine::Vector3 point, int range) const;
  bool InRange(const FieldObject& other) const;
  void SetRangeAngle(int angle) { m_rangeData->SetAngle(angle); }
  void AddTargetObjects(engine::Ref<FieldObject> obj) {
    FillPendingTargets();
    m_targetObjects.push_back(std::move(obj));
    m_enemySpan = {};
  }
  void ClearTargetObjects() {
    m_targetObjects.clear();
    m_enemySpan = {};
    m_pendingSource = nullptr;
  }
  // The grid's account of the list as it wrote it: entries [begin, end) hold only objects of the
  // enemy group alone. Dropped by any later add or clear.
  void SetTargetEnemySpan(std::size_t begin, std::size_t end);
  // The same, with the enemy entries still to be written at `at`: the source writes them at the
  // first read that needs them (the entries it would have written now, in the same order).
  void SetPendingTargetEnemies(TargetListSource& source, uint32_t id, std::size_t at);
  // While the grid's account holds: the list without its enemy span, left unwritten if pending,
  // and where that span lies in it (empty when pending). False otherwise.
  bool TargetObjectsBesideEnemySpan(const std::vector<engine::Ref<FieldObject>>*& list, std::size_t& spanBegin,
                                    std::size_t& spanEnd) const;
  // Writes the pending enemy entries now (a source about to forget them calls it). Asked on
  // every add and read: the test stays inline, the writing does not.
  void FillPendingTargets() const {
    if (m_pendingSource != nullptr) WritePendingTargetsNow();
  }
  // Asks for the line of the target list and its account, for a pass that writes them a few
  // objects later. Reads nothing.
  void PrefetchTargetList() const { __builtin_prefetch(&m_targetObjects, 1); }
  bool HasPendingTargets() const { return m_pendingSource != nullptr; }
  void AddBlockObjects(engine::Ref<FieldObject> obj) { m_blockRangeObjects.push_back(std::move(obj)); }
  void ClearBlockObjects() { m_blockRangeObjects.clear(); }
  std::vector<engine::Ref<FieldObject>>& GetBlockObjects() { return m_blockRangeObjects; }
  const std::vector<engine::Ref<FieldObject>>& TargetObjects() const {
    FillPendingTargets();
    return m_targetObjects;
  }
  bool TargetObjectExists(const std::function<bool(const FieldObject&)>& condition) const;
  template <class S>
  bool TargetObjectExistsWithState(const S& state,
                                   const std::function<bool(const FieldObject&, const S&)>& condition) const {
    for (const auto& t : TargetObjects())
      if (t != nullptr && condition(*t, state)) return true;
    return false;
  }
  // The targets of kind T, in list order (the list as it stands when called).
  template <class T>
  std::vector<engine::Ref<T>> GetTargetObjects(const std::function<bool(const T&)>& condition = nullptr) const {
    return OfKind<T>(TargetObjects(), condition);
  }
  template <class T>
  std::vector<engine::Ref<T>> GetBlockObjects() const {
    return OfKind<T>(m_blockRangeObjects, nullptr);
  }
  void SetActionEnter(std::function<void(FieldObject&)> callback);
  void EnterAction();

  // Colliders, shadow and containers.
  void SetActiveCollider(bool state);
  void CreateTouchCollider(float depth, bool isEnableLongClick);
  engine::Ref<GameTouchCollider> TouchCollider() const { return m_gameTouchCollider; }
  void SetActiveTouchCollider(bool isActive);
  void SetActiveShadow(bool isActive);
  void SetupShadow() { SetupShadow(engine::Vector3{}); }
  void SetupShadow(engine::Vector3 adjustPos);
  engine::Ref<engine::GameObject> ShadowObject() const { return m_shadowObject; }
  void AddFloatingObject(engine::Ref<engine::GameObject> obj);
  void AddFloatingLostSeparationObject(engine::Ref<engine::GameObject> obj);
  void AddFloatUnaffectedLostSeparationObject(engine::Ref<engine::GameObject> obj);
  void SeparationObject();

  // Animation, forwarded to the draw wrapper.
  InGameObjectData& GetInGameObjectData() const { return *m_gameGeneralDrawData; }
  engine::SkeletonAnimation* GetSkeletonAnimation() const override;
  engine::Vector3 BonePosition(const std::string& boneName) const override;
  void ChangeAnimation(const std::string& animName, InGameObjectData::LoopType loopType, std::function<void()> endCall);
  void SetInvalidPauseAnimFlag(bool set, bool influenceAnim);
  bool InvalidPauseAnimFlag() const { return m_invalidPauseAnimFlag; }
  void ActionAnimInCaseOfInvalidPause();
  bool AddInGameObjectEventIncludeKeyframeAction(const std::string& animName, InGameObjectEvent::EventType eventType,
                                                 SkeletonEventCall callAction);
  void RemoveInGameObjectEventKeyframeActionByAnimName(const std::string& animName);
  void ClearInGameObjectEventKeyframeActionList();
  void DestroyObject(InGameObjectData::DestroyType type, std::function<void()> callback);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // For an object whose ranges are centred elsewhere than its position: its moves place them.
  void KeepOwnRangeCentres();

  // The floating container already stands at the floating height: a move writes it only
  // otherwise. Bits are compared, so a -0 is not taken for a 0.
  bool FloatingHeightPlaced() const {
    return m_floatingHeightPlaced &&
           std::bit_cast<std::uint32_t>(m_floatingHeightPlacedY) == std::bit_cast<std::uint32_t>(m_floatingPosition.y);
  }

  // The position, the collider flag and both ranges' records, which the grid and the buff pass
  // read of every object on every tick, on one line.
  engine::Vector3 m_position;
  engine::Vector3 m_floatingPosition;
  bool m_directionLock = false;
  bool m_isActiveCollider = true;
  // The floating container holds the height below as its local y, written by SetPosition alone:
  // a move at the same height leaves the container unread (both in the padding before the ranges).
  bool m_floatingHeightPlaced = false;
  // Both ranges take their centre from the position (see FollowOwner): a move writes them only
  // once one of them keeps its own (in the padding before the height).
  bool m_movePlacesRangeCentres = false;
  float m_floatingHeightPlacedY = 0.f;
  std::shared_ptr<RangeData> m_rangeData;
  std::shared_ptr<RangeData> m_receiveRangeData;
  engine::Ref<engine::GameObject> m_shadowObject;
  engine::Ref<GameTouchCollider> m_gameTouchCollider;
  static constexpr std::size_t kTargetListRoom = 32;
  static constexpr std::size_t kBlockListRoom = 8;
  std::vector<engine::Ref<FieldObject>> m_blockRangeObjects;
  std::vector<engine::Ref<FieldObject>> m_enterInRangeTarget;
  std::function<void(FieldObject&)> m_actionEnter;
  engine::Ref<engine::GameObject> m_floatingParentObject;
  engine::Ref<engine::GameObject> m_floatingLostSeparationParentObject;
  engine::Ref<engine::GameObject> m_floatUnaffectedLostSeparationParentObject;

 private:
  struct EnemySpan {
    bool known = false;
    uint32_t begin = 0;
    uint32_t end = 0;
  };
  // The target list and its account, which the grid writes and the attack reads of every object on
  // every tick, on one line: they open it, and the fields after them keep the class's size.
  // Written lazily (see SetPendingTargetEnemies), hence mutable: a read sees the whole list.
  mutable std::vector<engine::Ref<FieldObject>> m_targetObjects;
  mutable EnemySpan m_enemySpan;
  mutable TargetListSource* m_pendingSource = nullptr;
  mutable uint32_t m_pendingId = 0;

 protected:
  std::unique_ptr<InGameObjectData> m_gameGeneralDrawData;
  bool m_invalidPauseAnimFlag = false;
  // Set once ReceiveCollider handed the collider out: only from then on does a move place it, as
  // nothing else reads it (in the padding after the flag above).
  mutable bool m_receiveColliderHandedOut = false;
  engine::Ref<engine::GameObject> m_receiveColliderObject;
  engine::Ref<engine::CircleCollider2D> m_receiveCollider;

 private:
  void WritePendingTargetsNow() const;

  template <class T>
  static std::vector<engine::Ref<T>> OfKind(const std::vector<engine::Ref<FieldObject>>& list,
                                            const std::function<bool(const T&)>& condition) {
    std::vector<engine::Ref<T>> out;
    for (const auto& o : list) {
      auto* t = dynamic_cast<T*>(o.get());
      if (t != nullptr && (!condition || condition(*t))) out.emplace_back(t);
    }
    return out;
  }
  engine::Ref<engine::GameObject> Container(engine::Ref<engine::GameObject>& slot, const char* name,
                                            engine::Transform* parent);
  engine::Ref<engine::GameObject> FloatingParent();
};
