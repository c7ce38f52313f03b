/*
 * Binds a UI skeleton graphic to a draw object and forwards colour and animation requests to it.
 * Without a graphic, colour reads as white and writes do nothing.
 */
#include "foundation/draw/SkeletonUIDrawObject.h"

engine::Ref<SkeletonUIDrawObject> SkeletonUIDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return nullptr;
  engine::Ref<SkeletonUIDrawObject> draw = obj->GetComponent<SkeletonUIDrawObject>();
  if (draw == nullptr) draw = obj->AddComponent<SkeletonUIDrawObject>();
  draw->mGraphic = obj->GetComponent<engine::SkeletonUIGraphic>();
  return draw;
}

void SkeletonUIDrawObject::ChangeAnimation(const std::string& name) {
  ChangeAnimation(name, mGraphic != nullptr && mGraphic->startingLoop, false);
}

void SkeletonUIDrawObject::AfterAnimationSet(engine::TrackEntry& /*entry*/) {
  // The scale sits on the whole state, so it would otherwise carry over from the previous
  // animation into this one.
  if (engine::AnimationState* state = TrackState()) state->timeScale = 1.f;
}

engine::Color SkeletonUIDrawObject::GetColor() const {
  return mGraphic != nullptr ? mGraphic->color() : engine::Color::white();
}

void SkeletonUIDrawObject::SetColor(engine::Color color) {
  if (mGraphic != nullptr) mGraphic->SetColor(color);
}
