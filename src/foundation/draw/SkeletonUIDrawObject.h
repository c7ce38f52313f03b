/*
 * Adapts a UI skeleton graphic to the shared track logic, which reaches it only through the
 * protected hooks. Each hook accepts a missing graphic: the state is then null and no animation is
 * found, so a change request ends in the base's error path.
 */
#pragma once

#include "engine/anim/SkeletonUIGraphic.h"
#include "foundation/draw/SkeletonTrackDrawObject.h"

// A skeletal animation drawn as UI.
class SkeletonUIDrawObject : public engine::Cloneable<SkeletonUIDrawObject, SkeletonTrackDrawObject> {
 public:
  SkeletonUIDrawObject() = default;
  SkeletonUIDrawObject(const SkeletonUIDrawObject& other)
      : engine::Cloneable<SkeletonUIDrawObject, SkeletonTrackDrawObject>(other), mGraphic(other.mGraphic) {}

  static engine::Ref<SkeletonUIDrawObject> Create(engine::Ref<engine::GameObject> obj);

  using SkeletonTrackDrawObject::ChangeAnimation;
  // Loops as the graphic's starting loop setting says.
  void ChangeAnimation(const std::string& name) override;
  // Leaves the pose to the graphic's own update, as instant is false.
  void ChangeAnimation(const std::string& name, bool loop) override { ChangeAnimation(name, loop, false); }
  engine::Color GetColor() const override;
  void SetColor(engine::Color color) override;

  const engine::Ref<engine::SkeletonUIGraphic>& Graphic() const { return mGraphic; }

 protected:
  // Points the copy at its own graphic; the copy constructor took over the source's.
  void OnCloned(const engine::CloneMap& map) override { mGraphic = map(mGraphic); }
  engine::AnimationState* TrackState() const override { return mGraphic != nullptr ? mGraphic->state() : nullptr; }
  bool HasAnimation(const std::string& name) const override {
    return mGraphic != nullptr && mGraphic->FindAnimation(name) != nullptr;
  }
  void ApplyPose() override {
    // A zero step applies the pose without advancing the animation's time.
    if (mGraphic != nullptr) mGraphic->Update(0.f);
  }
  void AfterAnimationSet(engine::TrackEntry& entry) override;

 private:
  engine::Ref<engine::SkeletonUIGraphic> mGraphic;
};
