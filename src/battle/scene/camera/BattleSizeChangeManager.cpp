#include "battle/scene/camera/BattleSizeChangeManager.h"

#include <algorithm>

#include "battle/scene/camera/CameraAdjuster.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Camera.h"

namespace {

float CameraZoomRate() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return 1.f;
  engine::Ref<CameraAdjuster> adjuster = camera->GetComponent<CameraAdjuster>();
  return adjuster != nullptr ? adjuster->GetDefaultOrthographicRate() : 1.f;
}

void SetScaleXY(engine::Transform& t, float xy) {
  engine::Vector3 scale = t.localScale();
  scale.x = xy;
  scale.y = xy;
  t.SetLocalScale(scale);
}

}  // namespace

void BattleSizeChangeManager::SetSizeRate(float rate) {
  BattleSizeRate::Set(rate);
  UpdateSizeRate();
}

void BattleSizeChangeManager::UpdateSizeRate() {
  for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root == nullptr) continue;
    root->transform()->Walk([](engine::Transform& t) {
      engine::GameObject& obj = *t.gameObject();
      if (obj.CompareTag(ChangeSizeTagName)) {
        UpdateLargeSize(obj);
      } else if (obj.CompareTag(ImmutableSizeTagName)) {
        UpdateImmutableSize(obj, false);
      } else if (obj.CompareTag(ImmutableSizeIncludeZoomTagName)) {
        UpdateImmutableSize(obj, true);
      }
    });
  }
}

void BattleSizeChangeManager::UpdateLargeSize(engine::GameObject& obj) {
  const float rate = BattleSizeRate::Get();
  SetScaleXY(*obj.transform(), rate);
  // Every object registered (each spawn, each missile): the components' kinds told by their types' casts.
  if (auto* box = engine::FindComponentByType<engine::BoxCollider2D>(obj)) box->SetSize({1.f / rate, 1.f / rate});
  obj.transform()->Walk([&obj](engine::Transform& t) {
    engine::GameObject& child = *t.gameObject();
    if (&child == &obj) return;
    if (child.CompareTag(ImmutableSizeTagName)) UpdateImmutableSize(child, false);
    else if (child.CompareTag(ImmutableSizeIncludeZoomTagName)) UpdateImmutableSize(child, true);
  });
}

void BattleSizeChangeManager::UpdateImmutableSize(engine::GameObject& obj, bool includeZoom) {
  float scale = includeZoom ? CameraZoomRate() : 1.f;
  for (engine::Transform* t = obj.transform()->parent(); t != nullptr; t = t->parent())
    if (t->gameObject()->CompareTag(ChangeSizeTagName)) scale *= 1.f / BattleSizeRate::Get();
  SetScaleXY(*obj.transform(), scale);
}

void BattleSizeChangeManager::RegisterSize(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->SetTag(ChangeSizeTagName);
  UpdateLargeSize(*obj);
}

void BattleSizeChangeManager::RegisterImmutableSize(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->SetTag(ImmutableSizeTagName);
  UpdateImmutableSize(*obj, false);
}

void BattleSizeChangeManager::SetImmutableSizeTag(engine::Ref<engine::GameObject> obj) {
  if (obj != nullptr) obj->SetTag(ImmutableSizeTagName);
}

void BattleSizeChangeManager::ResetTag(engine::Ref<engine::GameObject> obj) {
  if (obj != nullptr) obj->SetTag(DefaultTagName);
}

bool BattleSizeChangeManager::IsRegistered(const engine::Ref<engine::GameObject>& obj) {
  return obj != nullptr && obj->CompareTag(ChangeSizeTagName);
}

bool BattleSizeChangeManager::IsImmutable(const engine::Ref<engine::GameObject>& obj) {
  return obj != nullptr && obj->CompareTag(ImmutableSizeTagName);
}
