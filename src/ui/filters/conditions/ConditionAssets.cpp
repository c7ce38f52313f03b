/*
 * Turns a condition asset on disk into the matching condition object. The asset's type name is
 * looked up in a fixed table that pairs each name with a typed reader. A failed load and an
 * unknown name are both logged and give null, so callers must check the result.
 */
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "ui/filters/FilterData.h"
#include "ui/filters/conditions/oConditions.h"

namespace Filter {

namespace {

using Reader = std::shared_ptr<const oConditionBase> (*)(const engine::ScriptableAsset&);

template <class T>
std::shared_ptr<const oConditionBase> ReadAs(const engine::ScriptableAsset& asset) {
  return asset.As<T>();
}

// Pairs the class's own kSerializedType with its reader, so name and type cannot drift apart in
// the table.
template <class T>
std::pair<std::string_view, Reader> Kind() {
  return {T::kSerializedType, &ReadAs<T>};
}

}  // namespace

std::shared_ptr<const oConditionBase> LoadConditionAsset(const std::string& path) {
  // Built once, on the first call; a condition class left out here is reported as unknown.
  static const std::pair<std::string_view, Reader> kKinds[] = {
      Kind<oCondition_Attribute>(),        Kind<oCondition_Class>(),       Kind<oCondition_GearRarity>(),
      Kind<oCondition_HitType>(),          Kind<oCondition_Lock>(),        Kind<oCondition_MoveType>(),
      Kind<oCondition_PossSubSkill>(),     Kind<oCondition_PresentItem>(), Kind<oCondition_Rarity>(),
      Kind<oCondition_SubSkillCategory>(), Kind<oCondition_SummonPoint>(), Kind<oCondition_TeamSet>()};
  const auto asset = engine::Resources::Load<engine::ScriptableAsset>(path);
  if (asset == nullptr) {
    engine::Debug::LogError("Filter condition could not be loaded: " + path);
    return nullptr;
  }
  for (const auto& [name, read] : kKinds) {
    if (asset->TypeName() == name) return read(*asset);
  }
  engine::Debug::LogError("Filter condition of unknown kind \"" + asset->TypeName() + "\": " + path);
  return nullptr;
}

}  // namespace Filter
