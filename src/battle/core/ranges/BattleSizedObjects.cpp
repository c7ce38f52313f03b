#include "battle/core/ranges/BattleSizedObjects.h"

#include <utility>

#include "battle/core/ranges/BattleSizeRate.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "foundation/draw/art/DrawnSizes.h"

namespace {

// Kept across resets of the statics: the battle scene sets it at its start and takes it away.
struct BattleZoomedChildListener {
  std::function<void(engine::GameObject&)> listener;
};

void SetSizedScaleXY(engine::Transform& t, float xy) {
  engine::Vector3 scale = t.localScale();
  scale.x = xy;
  scale.y = xy;
  t.SetLocalScale(scale);
}

// The particle drawings below the battle register their objects here: named as the library loads,
// before any drawing is made, in every program the battle is in.
[[maybe_unused]] const bool gBattleSizedObjectsNamed = [] {
  DrawnSizes::SetRegister(&BattleSizedObjects::RegisterSize);
  return true;
}();

}  // namespace

void BattleSizedObjects::UpdateLargeSize(engine::GameObject& obj) {
  const float rate = BattleSizeRate::Get();
  SetSizedScaleXY(*obj.transform(), rate);
  // Every object registered (each spawn, each missile): the components' kinds told by their types' casts.
  if (auto* box = engine::FindComponentByType<engine::BoxCollider2D>(obj)) box->SetSize({1.f / rate, 1.f / rate});
  const auto& zoomedChild = engine::ThreadStatic<BattleZoomedChildListener>().listener;
  obj.transform()->Walk([&obj, &zoomedChild](engine::Transform& t) {
    engine::GameObject& child = *t.gameObject();
    if (&child == &obj) return;
    if (child.CompareTag(ImmutableSizeTagName)) {
      UpdateImmutableSize(child, 1.f);
    } else if (child.CompareTag(ImmutableSizeIncludeZoomTagName)) {
      if (zoomedChild)
        zoomedChild(child);
      else
        UpdateImmutableSize(child, 1.f);
    }
  });
}

void BattleSizedObjects::UpdateImmutableSize(engine::GameObject& obj, float zoom) {
  float scale = zoom;
  for (engine::Transform* t = obj.transform()->parent(); t != nullptr; t = t->parent())
    if (t->gameObject()->CompareTag(ChangeSizeTagName)) scale *= 1.f / BattleSizeRate::Get();
  SetSizedScaleXY(*obj.transform(), scale);
}

void BattleSizedObjects::RegisterSize(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->SetTag(ChangeSizeTagName);
  UpdateLargeSize(*obj);
}

void BattleSizedObjects::RegisterImmutableSize(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return;
  obj->SetTag(ImmutableSizeTagName);
  UpdateImmutableSize(*obj, 1.f);
}

void BattleSizedObjects::SetImmutableSizeTag(engine::Ref<engine::GameObject> obj) {
  if (obj != nullptr) obj->SetTag(ImmutableSizeTagName);
}

void BattleSizedObjects::ResetTag(engine::Ref<engine::GameObject> obj) {
  if (obj != nullptr) obj->SetTag(DefaultTagName);
}

bool BattleSizedObjects::IsRegistered(const engine::Ref<engine::GameObject>& obj) {
  return obj != nullptr && obj->CompareTag(ChangeSizeTagName);
}

bool BattleSizedObjects::IsImmutable(const engine::Ref<engine::GameObject>& obj) {
  return obj != nullptr && obj->CompareTag(ImmutableSizeTagName);
}

void BattleSizedObjects::OnZoomedChild(std::function<void(engine::GameObject&)> listener) {
  engine::ThreadStatic<BattleZoomedChildListener>().listener = std::move(listener);
}
