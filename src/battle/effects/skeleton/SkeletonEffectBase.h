#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Keeps effect objects glued to bones of the figure on the same object after every frame, and
// destroys them with the figure.
class SkeletonEffectBase : public engine::Behaviour {
 public:
  struct PlayEffect {
    PlayEffect(engine::Ref<engine::Transform> object, std::string name)
        : BoneName(std::move(name)), Object(std::move(object)) {}
    std::string BoneName;
    engine::Ref<engine::Transform> Object;
    engine::Bone* Bone = nullptr;
    float Zoffset = 0.f;
  };

  // Attaches obj to the bone and z offset that the event's text names ("Bone:name,Zoffset:0.5").
  void SetupEffect(const engine::Ref<engine::GameObject>& obj, engine::TrackEntry* trackEntry,
                   const engine::SkeletonEvent& event, int defaultOrder);

  engine::SkeletonAnimation* Animation() const { return m_Animation.get(); }
  const std::vector<PlayEffect>& PlayEffects() const { return m_PlayEffectList; }

 protected:
  virtual void OnStart() {}

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  engine::Ref<engine::SkeletonAnimation> m_Animation;

 private:
  void SetBoneWorldPosition(PlayEffect& effect);

  std::vector<PlayEffect> m_PlayEffectList;
};
