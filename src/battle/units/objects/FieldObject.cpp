/*
 * Keeps a field object's position and what must move or switch with it: its two ranges, the
 * receive and touch colliders, the floating containers, the shadow and the draw data. SetPosition
 * is the centre of this: it places the transform, then the floating container, then the range
 * centres and the receive collider. The target list is filled from outside, and its enemy part is
 * tracked as an index span that may stay pending until WritePendingTargetsNow asks the source for
 * it. Turning and animation are passed on to the draw data.
 */
#include "battle/units/objects/FieldObject.h"

#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/math/BattleMath.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"
#include "masterdata/ExtraDefine.h"

FieldObject::FieldObject() : m_gameGeneralDrawData(std::make_unique<InGameObjectData>()) {
  m_rangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  m_receiveRangeData = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  // The ranges get the addresses of two members, not a copy of the centre, so they must let go
  // before this object dies. The destructor sees to that through KeepOwnRangeCentres.
  m_rangeData->FollowOwner(&m_position, &m_movePlacesRangeCentres);
  m_receiveRangeData->FollowOwner(&m_position, &m_movePlacesRangeCentres);
  // The grid refills both lists every tick; room made now keeps it from growing them tick by tick.
  m_targetObjects.reserve(kTargetListRoom);
  m_blockRangeObjects.reserve(kBlockListRoom);
}

FieldObject::~FieldObject() {
  // A range kept by another after this object is gone holds where it last stood.
  KeepOwnRangeCentres();
}

// Ends the link made in the constructor. Ranges that no longer follow m_position need their
// centres written at each move, so the flag switches on the SetCenterPosition calls in
// SetPosition.
void FieldObject::KeepOwnRangeCentres() {
  m_rangeData->LeaveOwner();
  m_receiveRangeData->LeaveOwner();
  m_movePlacesRangeCentres = true;
}

void FieldObject::Awake() {
  m_receiveRangeData->SetRange(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_ReceiveRange));
}

void FieldObject::Start() { AddCountFieldObject(1); }

void FieldObject::OnDestroy() { AddCountFieldObject(-1); }

void FieldObject::SetLookAtRight(bool lookRight, bool isForce) {
  // The direction lock holds back ordinary turns only; a forced one gets past it.
  if (isForce || !m_directionLock) m_gameGeneralDrawData->LookAtRight(lookRight);
}

bool FieldObject::IsLookAtRight() const { return m_gameGeneralDrawData->IsLookAtRight(); }

void FieldObject::ResumeAnim() { m_gameGeneralDrawData->ResumeAnim(); }

void FieldObject::PauseAnim() {
  if (!m_invalidPauseAnimFlag) m_gameGeneralDrawData->PauseAnim();
}

void FieldObject::SetPosition(engine::Vector3 position, bool adjustZ) {
  // Keeps the position as passed in; the depth worked out below goes to the transform alone.
  m_position = position;
  // With adjustZ the depth follows the height: y = 2 and a floating y of 1 give 3 *
  // Global::DepthY, and the z passed in is ignored. Without it, the floating z is added to the z
  // passed in.
  const float z = adjustZ ? (position.y + m_floatingPosition.y) * Global::DepthY : position.z + m_floatingPosition.z;
  engine::Transform* own = transform();
  own->SetLocalPosition({position.x, position.y, z});
  // The height written is remembered, so moves that leave it unchanged can skip the container. The
  // container's own x and z are kept.
  if (!FloatingHeightPlaced()) {
    if (engine::GameObject* floating = m_floatingParentObject.get()) {
      engine::Transform* container = floating->transform();
      engine::Vector3 local = container->localPosition();
      local.y = m_floatingPosition.y;
      container->SetLocalPosition(local);
      m_floatingHeightPlaced = true;
      m_floatingHeightPlacedY = m_floatingPosition.y;
    }
  }
  // This hook runs with the transform and the floating container in place, but before the range
  // centres and the receive collider are updated.
  LateActSetPosition();
  if (m_movePlacesRangeCentres) {
    m_rangeData->SetCenterPosition(position.x, position.y);
    m_receiveRangeData->SetCenterPosition(position.x, position.y);
  }
  if (m_receiveColliderObject == nullptr) {
    m_receiveColliderObject = engine::GameObject::Create("ReceiveCollider");
    m_receiveCollider = m_receiveColliderObject->AddComponent<engine::CircleCollider2D>();
    // A range of 50 gives a radius of 0.5. It is read once, when the first SetPosition makes the
    // collider, so the receive range has to be set before that.
    m_receiveCollider->SetRadius(static_cast<float>(ReceiveRange()) / 100.f);
    m_receiveCollider->SetEnabled(false);
    m_receiveColliderObject->transform()->SetParent(own, true);
  }
  // Until the collider has been handed out, moves do not place it; ReceiveCollider catches up on
  // the first request.
  if (m_receiveColliderHandedOut) m_receiveColliderObject->transform()->SetPosition(m_position);
}

void FieldObject::SetName(const std::string& name) {
  gameObject()->SetName(name);
  // The touch collider sits on a game object of its own, which has to be renamed along with this
  // one.
  if (m_gameTouchCollider != nullptr) m_gameTouchCollider->gameObject()->SetName(name);
}

engine::Ref<engine::CircleCollider2D> FieldObject::ReceiveCollider() const {
  // A switched-off collider yields an empty reference even if it exists; before the first
  // SetPosition the reference is empty as well.
  if (!m_isActiveCollider) return {};
  // Handed out, it is placed where the object stands and follows every move from now on.
  if (!m_receiveColliderHandedOut && m_receiveColliderObject != nullptr) {
    m_receiveColliderHandedOut = true;
    m_receiveColliderObject->transform()->SetPosition(m_position);
  }
  return m_receiveCollider;
}

bool FieldObject::InRange(engine::Vector3 point, int range) const {
  // The range picks its shape's test itself: no call through its stored callable.
  return m_rangeData->InRange(point, range);
}

// The test is one-sided: this object's range against the other's position and receive range. One
// object can therefore have another in range without the reverse being true.
bool FieldObject::InRange(const FieldObject& other) const { return InRange(other.m_position, other.ReceiveRange()); }

void FieldObject::SetTargetEnemySpan(std::size_t begin, std::size_t end) {
  // Pending targets are written first, so the indices are checked against the complete list.
  FillPendingTargets();
  m_enemySpan = {};
  // A span that cannot be, such as 3 to 2 or one ending past the list, leaves the span unknown,
  // and TargetObjectsBesideEnemySpan then answers false.
  if (begin > end || end > m_targetObjects.size()) return;
  m_enemySpan = {true, static_cast<uint32_t>(begin), static_cast<uint32_t>(end)};
}

// Puts off writing the enemy part of the list: source, id and insertion index are kept, and the
// span is empty at that index for now. The source is held by plain pointer, so it must live until
// its targets are written.
void FieldObject::SetPendingTargetEnemies(TargetListSource& source, uint32_t id, std::size_t at) {
  // An earlier source still pending writes its targets now; replacing it first would lose them.
  FillPendingTargets();
  m_enemySpan = {};
  if (at > m_targetObjects.size()) return;
  m_pendingSource = &source;
  m_pendingId = id;
  m_enemySpan = {true, static_cast<uint32_t>(at), static_cast<uint32_t>(at)};
}

// Does not write pending targets: while some are outstanding, the span comes back empty, begin
// equal to end, and the list lacks them. On false the outputs are left untouched.
bool FieldObject::TargetObjectsBesideEnemySpan(const std::vector<engine::Ref<FieldObject>>*& list, std::size_t& spanBegin,
                                               std::size_t& spanEnd) const {
  if (!m_enemySpan.known) return false;
  list = &m_targetObjects;
  spanBegin = m_enemySpan.begin;
  spanEnd = m_enemySpan.end;
  return true;
}

// Must be called only with a source pending, since the pointer is used without a check.
void FieldObject::WritePendingTargetsNow() const {
  TargetListSource* source = m_pendingSource;
  // Cleared before the source is called, so the write no longer counts as pending while it runs.
  m_pendingSource = nullptr;
  const std::size_t before = m_targetObjects.size();
  const std::size_t at = m_enemySpan.begin;
  source->WritePendingTargets(m_pendingId, m_targetObjects, at);
  // The span's length is the growth of the list: 5 targets before, insertion at 2 and 8 targets
  // after give a span from 2 to 5.
  if (m_enemySpan.known) m_enemySpan.end = static_cast<uint32_t>(at + (m_targetObjects.size() - before));
}

bool FieldObject::TargetObjectExists(const std::function<bool(const FieldObject&)>& condition) const {
  const auto& targets = TargetObjects();
  // Null entries are passed over, so the condition always gets a real object; an empty list
  // answers false.
  return std::any_of(targets.begin(), targets.end(),
                     [&condition](const engine::Ref<FieldObject>& t) { return t != nullptr && condition(*t); });
}

void FieldObject::SetActionEnter(std::function<void(FieldObject&)> callback) {
  m_actionEnter = std::move(callback);
  // A new callback starts without memory, so targets already in range trigger it at the next
  // EnterAction.
  m_enterInRangeTarget.clear();
}

void FieldObject::EnterAction() {
  if (!m_actionEnter) return;
  // Copied, so a callback that changes the target list does not disturb the loop.
  const auto targets = TargetObjects();
  for (const auto& t : targets) {
    if (t == nullptr) continue;
    if (std::find(m_enterInRangeTarget.begin(), m_enterInRangeTarget.end(), t) != m_enterInRangeTarget.end()) continue;
    m_actionEnter(*t);
  }
  // Replaced, not added to: with A and B in range first, then B and C, the second call acts on C
  // alone. If A returns later, it triggers again.
  m_enterInRangeTarget = targets;
}

void FieldObject::SetActiveCollider(bool state) {
  m_isActiveCollider = state;
  if (!state) {
    // Switching off forgets the targets and the collider actions; switching on again brings
    // neither back.
    ClearTargetObjects();
    ClearColliderAction();
  }
}

void FieldObject::CreateTouchCollider(float depth, bool isEnableLongClick) {
  // The old touch collider goes at once, with its game object, so a repeated call does not leave
  // two behind.
  if (m_gameTouchCollider != nullptr)
    engine::DestroyImmediate(engine::Ref<engine::GameObject>(m_gameTouchCollider->gameObject()));
  m_gameTouchCollider = GameTouchCollider::Create<engine::CircleCollider2D>(transform());
  if (auto circle = engine::RefCast<engine::CircleCollider2D>(m_gameTouchCollider->GetTouchCollider()))
    circle->SetRadius(TouchColliderRadius);
  m_gameTouchCollider->SetBaseDepth(depth);
  if (isEnableLongClick) {
    // A unit held for 0.1 s of game time is picked up to be moved.
    m_gameTouchCollider->EnableLongClick();
    m_gameTouchCollider->EnableLongClickMove();
    m_gameTouchCollider->SetLongClickTime(0.1f, false);
  }
}

void FieldObject::SetActiveTouchCollider(bool isActive) {
  if (m_gameTouchCollider != nullptr) m_gameTouchCollider->SetActiveCollider(isActive);
}

void FieldObject::SetActiveShadow(bool isActive) {
  if (m_shadowObject != nullptr) m_shadowObject->SetActive(isActive);
}

void FieldObject::SetupShadow(engine::Vector3 adjustPos) {
  engine::Ref<engine::GameObject> shadow = m_gameGeneralDrawData->GetSeparateObject(SkeletonDrawObject::SeparateShadowName);
  if (shadow == nullptr) return;
  m_shadowObject = shadow;
  engine::Transform* t = shadow->transform();
  t->SetLocalPosition({adjustPos.x, adjustPos.y, adjustPos.z + 1.f});
  // The scale is copied from the shadow's present parent, so this must come before the SetParent
  // below. That call keeps the local values as they are, now relative to this object.
  if (t->parent() != nullptr) t->SetLocalScale(t->parent()->localScale());
  t->SetParent(transform(), false);
}

// Makes the container on first use and stores it in the caller's slot; later calls return the same
// one, and the parent passed then has no effect.
engine::Ref<engine::GameObject> FieldObject::Container(engine::Ref<engine::GameObject>& slot, const char* name,
                                                       engine::Transform* parent) {
  if (slot == nullptr) {
    slot = engine::GameObject::Create(name);
    slot->transform()->SetParent(parent, false);
  }
  return slot;
}

engine::Ref<engine::GameObject> FieldObject::FloatingParent() {
  // A new container stands at its parent until the next move places it.
  if (m_floatingParentObject == nullptr) m_floatingHeightPlaced = false;
  return Container(m_floatingParentObject, "Floating", transform());
}

void FieldObject::AddFloatingObject(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->transform()->SetParent(FloatingParent()->transform(), false);
}

void FieldObject::AddFloatingLostSeparationObject(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  // Nested in the floating container, these objects follow the floating height; the ones in the
  // method below hang directly on this object and do not.
  auto container = Container(m_floatingLostSeparationParentObject, "FloatingLostSeparation", FloatingParent()->transform());
  obj->transform()->SetParent(container->transform(), false);
}

void FieldObject::AddFloatUnaffectedLostSeparationObject(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  auto container = Container(m_floatUnaffectedLostSeparationParentObject, "FloatUnaffectedLostSeparation", transform());
  obj->transform()->SetParent(container->transform(), false);
}

void FieldObject::SeparationObject() {
  engine::Transform* mapParent = transform()->parent();
  for (auto* slot : {&m_floatingLostSeparationParentObject, &m_floatUnaffectedLostSeparationParentObject}) {
    if (*slot == nullptr) continue;
    // Copied, because SetParent takes each child out of the list that would otherwise be walked.
    // The children move to this object's own parent, and the containers stay behind.
    const std::vector<engine::Transform*> children = (*slot)->transform()->children();
    for (engine::Transform* child : children) child->SetParent(mapParent, true);
  }
}

engine::Vector3 FieldObject::BonePosition(const std::string& boneName) const {
  return SkeletonBoneSearcher::GetBonePosition(*gameObject(), boneName);
}

engine::SkeletonAnimation* FieldObject::GetSkeletonAnimation() const {
  InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent();
  return dispatcher != nullptr ? dispatcher->GetSkeletonAnimation() : nullptr;
}

void FieldObject::ChangeAnimation(const std::string& animName, InGameObjectData::LoopType loopType,
                                  std::function<void()> endCall) {
  m_gameGeneralDrawData->ChangeAnimation(animName, loopType, false);
  m_gameGeneralDrawData->AddAnimationEndCall(std::move(endCall));
}

void FieldObject::SetInvalidPauseAnimFlag(bool set, bool influenceAnim) {
  // Set before the calls below: PauseAnim does nothing while the flag is on, so it has to be
  // cleared first for that pause to take effect.
  m_invalidPauseAnimFlag = set;
  if (!influenceAnim) return;
  if (set) {
    ResumeAnim();
  } else {
    PauseAnim();
  }
}

void FieldObject::ActionAnimInCaseOfInvalidPause() {
  // Steps the draw data only while pauses are being ignored, so callers need not check the flag.
  if (m_invalidPauseAnimFlag) m_gameGeneralDrawData->Action();
}

bool FieldObject::AddInGameObjectEventIncludeKeyframeAction(const std::string& animName,
                                                            InGameObjectEvent::EventType eventType,
                                                            SkeletonEventCall callAction) {
  InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent();
  // False means either that there is no dispatcher yet, in which case the action is dropped, or
  // that the dispatcher did not take it.
  return dispatcher != nullptr && dispatcher->AddKeyframeAction(animName, eventType, std::move(callAction), false);
}

void FieldObject::RemoveInGameObjectEventKeyframeActionByAnimName(const std::string& animName) {
  if (InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent()) {
    dispatcher->RemoveKeyframeActionByAnimName(animName);
  }
}

void FieldObject::ClearInGameObjectEventKeyframeActionList() {
  if (InGameObjectEvent* dispatcher = m_gameGeneralDrawData->GetInGameObjectEvent()) dispatcher->ClearKeyFrameActionList();
}

void FieldObject::DestroyObject(InGameObjectData::DestroyType type, std::function<void()> callback) {
  // The draw data carries out the destruction: it receives the type, the callback and this
  // object's game object, and nothing is torn down here directly.
  m_gameGeneralDrawData->DestroyObject(type, std::move(callback), engine::Ref<engine::GameObject>(gameObject()));
}
