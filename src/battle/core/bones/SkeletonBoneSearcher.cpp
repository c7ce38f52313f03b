#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/bones/SkeletonBoneCache.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "battle/core/ranges/BattleSizeRate.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "foundation/core/StateWorld.h"

const std::map<SkeletonBoneSearcher::BoneType, std::string>& SkeletonBoneSearcher::BoneTypeNameDictionary() {
  static const std::map<BoneType, std::string> names = {
      {BoneType::Leg, "EF_Leg"},
      {BoneType::Target, "EF_target"},
      {BoneType::EnchantGround, "Token_E_Ground"},
      {BoneType::EnchantFly, "Token_E_Float"},
  };
  return names;
}

std::string SkeletonBoneSearcher::GetBoneTypeName(BoneType boneType) {
  const auto& names = BoneTypeNameDictionary();
  const auto it = names.find(boneType);
  return it != names.end() ? it->second : std::string();
}

namespace {

// The figure view of a component, cast once per dynamic type: a search casts every component it
// passes.
engine::SkeletonAnimation* FigureOf(engine::Component* c) { return engine::CastByType<engine::SkeletonAnimation>(c); }

// Depth first, children in order: the first of the full list, found without building it (this runs
// per unit per tick).
engine::SkeletonAnimation* FirstSkeleton(const engine::Transform& t) {
  for (engine::Component* c : t.gameObject()->components())
    if (auto* figure = FigureOf(c); figure != nullptr && !c->IsDestroyRequested()) return figure;
  for (const engine::Transform* child : t.children())
    if (child != nullptr)
      if (engine::SkeletonAnimation* figure = FirstSkeleton(*child)) return figure;
  return nullptr;
}

// The names by type, for the lookups made every tick (types outside Leg..EnchantFly never get here).
const std::string& BoneName(BoneSearcher::BoneType boneType) {
  static const auto names = [] {
    std::array<const std::string*, static_cast<size_t>(BoneSearcher::BoneType::Max)> n{};
    for (const auto& [type, name] : SkeletonBoneSearcher::BoneTypeNameDictionary()) n[static_cast<size_t>(type)] = &name;
    return n;
  }();
  return *names[static_cast<size_t>(boneType)];
}

}  // namespace

namespace {

// The first figure found below a root, kept by root: the lookups by bone name come from shots,
// missiles and effects, mostly for the same objects tick after tick, and each search casts every
// component below. A kept answer holds while the root's stamp does; stamps never repeat, so a new
// transform at a freed one's address cannot match its entry.
struct FigureMemo {
  const engine::Transform* root = nullptr;
  uint64_t hierarchyStamp = 0;
  engine::SkeletonAnimation* figure = nullptr;
};

engine::SkeletonAnimation* RememberedFirstSkeleton(const engine::Transform& root) {
  struct FigureMemos {
    std::array<FigureMemo, 512> memo{};
  };
  std::array<FigureMemo, 512>& memo = WorldStatic<FigureMemos>().memo;
  const auto key = reinterpret_cast<std::uintptr_t>(&root);
  FigureMemo& m = memo[((key >> 6) * 0x9E3779B97F4A7C15ull >> 55) & (memo.size() - 1)];
  const uint64_t stamp = engine::HierarchyStamp(root);
  if (m.root != &root || m.hierarchyStamp != stamp) m = {&root, stamp, FirstSkeleton(root)};
  return m.figure;
}

}  // namespace

engine::SkeletonAnimation* SkeletonBoneSearcher::FindSkeleton(const engine::GameObject& target) {
  return RememberedFirstSkeleton(*target.transform());
}

engine::Vector3 SkeletonBoneSearcher::GetBonePosition(const engine::GameObject& target, BoneType boneType) {
  if (boneType < BoneType::Leg || boneType > BoneType::EnchantFly) return {};
  return GetBonePosition(target, GetBoneTypeName(boneType));
}

engine::Vector3 SkeletonBoneSearcher::GetBonePosition(const engine::GameObject& target, BoneType boneType,
                                                      BoneCache& cache) {
  return SkeletonBoneCache::GetBonePosition(*target.transform(), boneType, cache);
}

namespace {

engine::Vector3 BonePositionFrom(const engine::Transform& root, const engine::SkeletonAnimation& figure,
                                 const engine::Bone* bone) {
  if (bone == nullptr) return {};
  const engine::Vector3 world = figure.transform()->TransformPoint(engine::Vector3(bone->worldX, bone->worldY, 0.f));
  const engine::Vector3 local = root.localPosition();
  const float rate = BattleSizeRate::Get();
  return {(world.x - local.x) / rate, (world.y - local.y) / rate, 0.f};
}

}  // namespace

engine::Vector3 SkeletonBoneCache::GetBonePosition(const engine::Transform& root, SkeletonBoneSearcher::BoneType boneType,
                                                   SkeletonBoneSearcher::BoneCache& cache) {
  using BoneType = SkeletonBoneSearcher::BoneType;
  if (boneType < BoneType::Leg || boneType > BoneType::EnchantFly) return {};
  // An unchanged stamp means no component below was added, removed or marked for destruction, so
  // the cached figure is alive and still the first one found.
  const uint64_t stamp = engine::HierarchyStamp(root);
  if (cache.root != &root || cache.type != boneType || cache.hierarchyStamp != stamp) {
    cache.root = &root;
    cache.type = boneType;
    cache.hierarchyStamp = stamp;
    cache.figure = RememberedFirstSkeleton(root);
    cache.bone = nullptr;
  }
  // Read only: the writable accessors would mark the pose for the next world pass, and would bring
  // an idle figure back to every frame.
  const engine::Skeleton* skeleton = cache.figure != nullptr ? cache.figure->skeleton() : nullptr;
  if (skeleton == nullptr) return {};
  // The figure may have loaded another skeleton since: the bone is kept only while it is one of
  // this skeleton's and has the name (names are unique in a skeleton). A skeleton's bones follow
  // its data's in order, so the same storage built from the same data holds it at the same place
  // without asking for its name again.
  const std::vector<engine::Bone>& bones = skeleton->bones();
  const bool inBones =
      cache.bone != nullptr && !bones.empty() && cache.bone >= bones.data() && cache.bone < bones.data() + bones.size();
  if (inBones && cache.bones == bones.data() && cache.data == skeleton->data())
    return BonePositionFrom(root, *cache.figure, cache.bone);
  const std::string& name = BoneName(boneType);
  if (!inBones || cache.bone->name() != name) cache.bone = skeleton->FindBone(name);
  cache.bones = bones.data();
  cache.data = skeleton->data();
  return BonePositionFrom(root, *cache.figure, cache.bone);
}

engine::Vector3 SkeletonBoneSearcher::GetBonePosition(const engine::GameObject& target, const std::string& boneName) {
  const engine::SkeletonAnimation* figure = FindSkeleton(target);
  const engine::Skeleton* skeleton = figure != nullptr ? figure->skeleton() : nullptr;
  if (skeleton == nullptr) return {};
  return GetBonePosition(target, *figure, skeleton->FindBone(boneName));
}

engine::Vector3 SkeletonBoneSearcher::GetBonePosition(const engine::GameObject& target,
                                                      const engine::SkeletonAnimation& figure, const engine::Bone* bone) {
  return BonePositionFrom(*target.transform(), figure, bone);
}

float SkeletonBoneSearcher::GetBoneSize(const engine::GameObject& target, const std::string& boneName) {
  const engine::SkeletonAnimation* figure = FindSkeleton(target);
  const engine::Skeleton* skeleton = figure != nullptr ? figure->skeleton() : nullptr;
  if (skeleton == nullptr) return 0.f;
  const engine::Bone* bone = skeleton->FindBone(boneName);
  if (bone == nullptr) return 0.f;
  return bone->scaleX * BattleSizeRate::Get();
}

engine::Vector3 SkeletonBoneSearcher::GetBoneRotate(const engine::Bone* bone) {
  if (bone == nullptr) return {};
  return {0.f, 0.f, bone->worldRotationX()};
}
