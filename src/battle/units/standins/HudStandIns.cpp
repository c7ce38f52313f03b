/*
 * Rents, plays and recycles fly texts, and measures bones on an object's skeleton. A text handed
 * out by Creator::Create stays out of the shared pool until Cache::Return puts it back, either
 * directly or through ReturnOnEnd, whose callback fires from Info::FixedUpdate. The bone lookups
 * use none of this and depend on the battle's current size rate.
 */
#include "battle/units/standins/HudStandIns.h"

#include <utility>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace FlyText {

namespace {

std::vector<engine::Ref<Info>>& Pool() {
  static auto* pool = [] {
    auto* p = new std::vector<engine::Ref<Info>>();
    engine::RegisterStaticReset([p] { p->clear(); });
    return p;
  }();
  return *pool;
}

}  // namespace

void Info::Play(std::function<void()> onEnd) {
  m_playing = true;
  m_counter = 0;
  m_onEnd = std::move(onEnd);
}

void Info::FixedUpdate() {
  if (!m_playing) return;
  // The tick is counted before the test, so with PlayTicks at 30 the 30th update after Play ends
  // the text.
  if (++m_counter < PlayTicks) return;
  m_playing = false;
  // The callback is moved out before it runs, so it may call Play again without its new callback
  // being wiped, and the reference ReturnOnEnd captured is let go afterwards.
  if (m_onEnd) std::exchange(m_onEnd, nullptr)();
}

void Creator::Create(std::shared_ptr<const Data> data, const std::function<void(engine::Ref<Info>)>& callback) {
  if (data == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  engine::Ref<Info> info;
  auto& pool = Pool();
  // Takes the newest entry first and drops any that compare equal to null, which is also why
  // PooledCount skips them.
  while (!pool.empty() && info == nullptr) {
    info = pool.back();
    pool.pop_back();
  }
  if (info == nullptr) {
    auto obj = engine::GameObject::Create("FlyText");
    info = obj->AddComponent<Info>();
  }
  info->gameObject()->SetActive(true);
  info->data = std::move(data);
  if (callback) callback(info);
}

void Cache::Return(engine::Ref<Info> info) {
  if (info == nullptr) return;
  info->gameObject()->SetActive(false);
  Pool().push_back(info);
}

void Cache::ReturnOnEnd(engine::Ref<Info> info) {
  if (info == nullptr) return;
  info->Play([info] { Return(info); });
}

int Cache::PooledCount() {
  int n = 0;
  for (const auto& info : Pool()) n += info != nullptr ? 1 : 0;
  return n;
}

}  // namespace FlyText

namespace {

engine::SkeletonAnimation* FindSkeleton(const engine::GameObject& target) {
  auto skeleton = target.GetComponentInChildren<engine::SkeletonAnimation>(true);
  return skeleton.get();
}

}  // namespace

engine::Vector3 SkeletonBoneSearcher::GetBonePosition(const engine::GameObject& target, const std::string& boneName) {
  engine::SkeletonAnimation* skeleton = FindSkeleton(target);
  if (skeleton == nullptr) return {};
  const auto world = skeleton->GetBoneWorldPosition(boneName);
  if (!world) return {};
  const engine::Vector3 local = target.transform()->localPosition();
  const float rate = BattleSizeChangeManager::mSizeRate();
  return {(world->x - local.x) / rate, (world->y - local.y) / rate, 0.f};
}

float SkeletonBoneSearcher::GetBoneSize(const engine::GameObject& target, const std::string& boneName) {
  engine::SkeletonAnimation* skeleton = FindSkeleton(target);
  if (skeleton == nullptr || skeleton->skeleton() == nullptr) return 0.f;
  const engine::Bone* bone = skeleton->skeleton()->FindBone(boneName);
  if (bone == nullptr) return 0.f;
  return bone->scaleX * BattleSizeChangeManager::mSizeRate();
}
