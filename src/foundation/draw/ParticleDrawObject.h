#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "foundation/draw/GeneralDrawObject.h"

class BoneOwner;

// Particle systems (the object's own and every one below it) as a draw object. It ends when its
// systems have died out: the end callbacks run and, unless switched off, the object is destroyed.
class ParticleDrawObject : public engine::Cloneable<ParticleDrawObject, GeneralDrawObject> {
 public:
  static engine::Ref<ParticleDrawObject> Create(engine::Ref<engine::GameObject> obj);

  void ActUpdate() override;
  engine::Color GetColor() const override;
  void SetColor(engine::Color color) override;
  bool GetLoopFlag() const override;
  void SetLoopFlag(bool flag) override;
  bool IsSupportAnimation() const override { return true; }
  void ResumeAnim() override;
  void PauseAnim() override;

  // Follows the named bone of the owner's skeleton; placed at once.
  void SetTargetBone(const std::string& boneName, engine::Ref<BoneOwner> owner);
  void SetEndDestroy(bool flag) { mIsEndDestroy = flag; }
  // Stops emitting; the object ends once the particles die out (at once without a system).
  void StopParticleSystem();
  void SetIgnoreTimeScaleFlag(bool flag) { mIgnoreTimeScaleFlag = flag; }

  const engine::Ref<engine::ParticleSystem>& MainSystem() const { return mParticleSystem; }
  const std::vector<engine::Ref<engine::ParticleSystem>>& ChildSystems() const { return mChildParticleSystem; }
  bool IsTimeScaleStop() const { return mIsTimeScaleStop; }

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Bind();
  void FollowBone();
  template <class F>
  void ForEachSystem(F f) const;

  engine::Ref<engine::ParticleSystem> mParticleSystem;
  std::vector<engine::Ref<engine::ParticleSystem>> mChildParticleSystem;
  std::string mTargetBone;
  engine::Ref<BoneOwner> mTargetBoneOwner;
  bool mIgnoreTimeScaleFlag = false;
  bool mIsEndDestroy = true;
  bool mIsTimeScaleStop = false;
};
