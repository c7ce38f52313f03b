#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton with its animation state drawn on a canvas. Each frame (Update) it advances by the
// scaled or unscaled frame time and poses the skeleton. Its colour is the graphic's colour.
class SkeletonUIGraphic : public Cloneable<SkeletonUIGraphic, Graphic> {
 public:
  SkeletonUIGraphic() = default;
  // The copy has the same data, skin, starting animation and loop, and empty tracks.
  SkeletonUIGraphic(const SkeletonUIGraphic& other);

  void Initialize(std::shared_ptr<const SkeletonData> data);
  // Parses and initialises; false (with an error logged) when the text is not a valid skeleton.
  bool Load(std::string_view jsonText);
  bool valid() const { return skeleton_ != nullptr; }

  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

  // What plays once the graphic starts, and whether it loops.
  std::string startingAnimation;
  bool startingLoop = false;

  void Update(float deltaSeconds);
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool on) { unscaledTime_ = on; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  bool unscaledTime_ = false;
};

}  // namespace engine
