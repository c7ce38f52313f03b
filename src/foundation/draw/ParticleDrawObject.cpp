/*
 * Plays particle systems as one draw object and decides when it has ended. Create binds the main
 * system and those below it, Start plays them, and ActUpdate then checks on each update whether
 * they are still alive. If they are, the object follows its bone; if not, the end callbacks run
 * and the object may be destroyed. The pause flag holds up this whole path, not just the
 * particles.
 */
#include "foundation/draw/ParticleDrawObject.h"

#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "foundation/draw/art/BoneOwner.h"
#include "foundation/draw/art/DrawnSizes.h"

engine::Ref<ParticleDrawObject> ParticleDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return nullptr;
  engine::Ref<ParticleDrawObject> draw = obj->GetComponent<ParticleDrawObject>();
  if (draw != nullptr) return draw;
  draw = obj->AddComponent<ParticleDrawObject>();
  draw->Bind();
  DrawnSizes::RegisterSize(obj);
  return draw;
}

void ParticleDrawObject::Bind() {
  mParticleSystem = GetComponent<engine::ParticleSystem>();
  mChildParticleSystem.clear();
  for (const engine::Ref<engine::ParticleSystem>& system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (system->gameObject() == gameObject()) continue;
    mChildParticleSystem.push_back(system);
  }
  // Without a system of its own, the object uses the first child as its main one. That child stays
  // in the list too, which is why ForEachSystem skips it there.
  if (mParticleSystem == nullptr && !mChildParticleSystem.empty()) mParticleSystem = mChildParticleSystem.front();
}

void ParticleDrawObject::OnCloned(const engine::CloneMap& map) {
  mParticleSystem = map(mParticleSystem);
  for (auto& system : mChildParticleSystem) system = map(system);
  // The copy does not follow the original's bone; it needs its own SetTargetBone call.
  mTargetBone.clear();
  mTargetBoneOwner = nullptr;
}

template <class F>
void ParticleDrawObject::ForEachSystem(F f) const {
  if (mParticleSystem != nullptr) f(*mParticleSystem);
  for (const auto& system : mChildParticleSystem) {
    if (system != nullptr && system != mParticleSystem) f(*system);
  }
}

void ParticleDrawObject::Start() {
  // An object paused before its start stays still; ResumeAnim plays it later.
  if (mIsTimeScaleStop || mParticleSystem == nullptr) return;
  mParticleSystem->Simulate(0.f, true, true);
  mParticleSystem->Play(true);
}

void ParticleDrawObject::ActUpdate() {
  if (mIsTimeScaleStop) return;
  if (mIgnoreTimeScaleFlag) {
    const float step = engine::Time::unscaledDeltaTime();
    ForEachSystem([step](engine::ParticleSystem& s) { s.Simulate(step, false, false); });
  }
  if (mParticleSystem != nullptr && !mParticleSystem->IsAlive(true)) {
    // A callback may destroy this object, so the reference is checked before any member is read
    // again.
    engine::Ref<ParticleDrawObject> self(this);
    ActionAnimationEndCall();
    if (self != nullptr && mIsEndDestroy) engine::Destroy(engine::Ref<engine::GameObject>(gameObject()));
    return;
  }
  FollowBone();
}

void ParticleDrawObject::FollowBone() {
  if (mTargetBone.empty() || mTargetBoneOwner == nullptr) return;
  const engine::Vector3 offset = mTargetBoneOwner->BonePosition(mTargetBone);
  engine::Vector3 local = transform()->localPosition();
  // Only x and y come from the bone; z keeps its value, so the depth set by others survives.
  local.x = offset.x;
  local.y = offset.y;
  transform()->SetLocalPosition(local);
  float rotation = 0.f;
  // Read only, so an idle owner stays out of the frame loop.
  if (const engine::SkeletonAnimation* figure = mTargetBoneOwner->GetSkeletonAnimation(); figure != nullptr) {
    if (const engine::Skeleton* skeleton = figure->skeleton(); skeleton != nullptr) {
      if (const engine::Bone* bone = skeleton->FindBone(mTargetBone)) rotation = bone->worldRotationX();
    }
  }
  transform()->SetLocalEulerAngles({-1.f, 0.f, rotation});
}

void ParticleDrawObject::SetTargetBone(const std::string& boneName, engine::Ref<BoneOwner> owner) {
  mTargetBone = boneName;
  mTargetBoneOwner = std::move(owner);
  FollowBone();
}

void ParticleDrawObject::StopParticleSystem() {
  // The bone is let go first, so particles still alive fade where they are. ActUpdate then ends
  // the object once they are gone, which while paused waits for ResumeAnim.
  mTargetBone.clear();
  mTargetBoneOwner = nullptr;
  if (mParticleSystem == nullptr) {
    engine::Destroy(engine::Ref<engine::GameObject>(gameObject()));
    return;
  }
  mParticleSystem->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

engine::Color ParticleDrawObject::GetColor() const {
  return mParticleSystem != nullptr ? mParticleSystem->main.startColor : engine::Color::white();
}

void ParticleDrawObject::SetColor(engine::Color color) {
  // Writes to all systems, whereas GetColor reports the main one alone.
  ForEachSystem([color](engine::ParticleSystem& s) { s.main.startColor = color; });
}

bool ParticleDrawObject::GetLoopFlag() const { return mParticleSystem != nullptr && mParticleSystem->main.loop; }

void ParticleDrawObject::SetLoopFlag(bool flag) {
  ForEachSystem([flag](engine::ParticleSystem& s) { s.main.loop = flag; });
}

void ParticleDrawObject::ResumeAnim() {
  mIsTimeScaleStop = false;
  if (mParticleSystem != nullptr) mParticleSystem->Play(true);
}

void ParticleDrawObject::PauseAnim() {
  // The flag also stops the unscaled stepping in ActUpdate, which would otherwise move the
  // particles on despite the pause.
  mIsTimeScaleStop = true;
  if (mParticleSystem != nullptr) mParticleSystem->Pause(true);
}
