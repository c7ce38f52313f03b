/*
 * Places effect objects at skeleton bones and keeps them there. Start finds the animation;
 * SetupEffect then reads a bone name and a depth offset from an event's text, stores them with the
 * object and places it at once. LateUpdate repeats the placing for every stored effect, and
 * OnDestroy destroys the objects that are left.
 */
#include "battle/effects/skeleton/SkeletonEffectBase.h"

#include <cstdlib>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"

namespace {

// Keeps empty parts, and a text without the separator comes back as one part: "a,,b" gives "a", ""
// and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A value that is not a decimal number leaves the offset at 0 rather than at a half-read prefix.
float ReadOffset(const std::string& value) {
  char* end = nullptr;
  const float f = std::strtof(value.c_str(), &end);
  // The end pointer must have moved and stand at the closing zero, so "0.5" is read but "0.5x"
  // gives 0.
  return (end != value.c_str() && *end == '\0') ? f : 0.f;
}

void LowerLocalZ(engine::Transform& t, float offset) {
  engine::Vector3 p = t.localPosition();
  p.z -= offset;
  t.SetLocalPosition(p);
}

}  // namespace

void SkeletonEffectBase::Start() {
  m_Animation = GetComponent<engine::SkeletonAnimation>();
  OnStart();
}

void SkeletonEffectBase::SetupEffect(const engine::Ref<engine::GameObject>& obj, engine::TrackEntry* /*trackEntry*/,
                                     const engine::SkeletonEvent& event, int defaultOrder) {
  if (obj == nullptr) return;
  for (const auto& particle : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Adds to the order rather than replacing it, so the parts keep their order among themselves:
    // 1 and 3 with a default of 10 become 11 and 13.
    if (auto renderer = particle->GetComponent<engine::Renderer>()) {
      renderer->SetSortingOrder(renderer->sortingOrder() + defaultOrder);
    }
  }
  for (const auto& sprite : obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetSortingOrder(sprite->sortingOrder() + defaultOrder);
  }
  PlayEffect effect(engine::Ref<engine::Transform>(obj->transform()), std::string());
  for (const std::string& option : Split(event.stringValue, ',')) {
    const size_t colon = option.find(':');
    // Parts without a colon are skipped; with several, the first one divides key from value.
    if (colon == std::string::npos) continue;
    const std::string key = option.substr(0, colon);
    const std::string value = option.substr(colon + 1);
    if (key == "Bone") {
      // The bone is looked up only here, so Start must have run before; a bone not found keeps its
      // requested name for the error message.
      engine::Skeleton* skeleton = m_Animation != nullptr ? m_Animation->skeleton() : nullptr;
      effect.Bone = skeleton != nullptr ? skeleton->FindBone(value) : nullptr;
      effect.BoneName = effect.Bone != nullptr ? effect.Bone->name() : value;
    } else if (key == "Zoffset") {
      effect.Zoffset = ReadOffset(value);
    }
  }
  // This counts when no bone is found, as the object then stays where it is; otherwise the placing
  // below sets its position anew.
  LowerLocalZ(*obj->transform(), effect.Zoffset);
  m_PlayEffectList.push_back(std::move(effect));
  // Uses the stored entry, since the local one has been moved from.
  SetBoneWorldPosition(m_PlayEffectList.back());
}

void SkeletonEffectBase::SetBoneWorldPosition(PlayEffect& effect) {
  if (effect.Object == nullptr) return;  // destroyed before its figure: nothing to place
  if (effect.Bone == nullptr || m_Animation == nullptr) {
    engine::Debug::LogError(gameObject()->name() + "Bone:" + effect.BoneName);
    return;
  }
  // Bone coordinates are relative to the skeleton, so the figure's transform turns them into a
  // world position.
  effect.Object->SetPosition(
      m_Animation->transform()->TransformPoint(engine::Vector3(effect.Bone->worldX, effect.Bone->worldY, 0.f)));
  // SetPosition has just replaced z, so the offset is taken off once per placing and does not add
  // up over frames.
  if (effect.Zoffset != 0.f) LowerLocalZ(*effect.Object, effect.Zoffset);
}

void SkeletonEffectBase::LateUpdate() {
  for (auto& effect : m_PlayEffectList) SetBoneWorldPosition(effect);
}

void SkeletonEffectBase::OnDestroy() {
  for (auto& effect : m_PlayEffectList) {
    // The effects hang on no bone object, only on this list, so they are destroyed here by hand.
    if (effect.Object != nullptr) engine::Destroy(effect.Object->gameObject());
  }
}
