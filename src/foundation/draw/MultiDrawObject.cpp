/*
 * Wraps each direct child of an object as a draw object and passes actions and animation ends on
 * to the group. Create fills the list once; children added later are not picked up.
 */
#include "foundation/draw/MultiDrawObject.h"

#include <memory>

engine::Ref<MultiDrawObject> MultiDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return nullptr;
  engine::Ref<MultiDrawObject> group = obj->AddComponent<MultiDrawObject>();
  // Copy the list first: wrapping never adds children, but keep the walk independent of it.
  const std::vector<engine::Transform*> children = obj->transform()->children();
  for (engine::Transform* child : children) {
    group->mGeneralDrawObjectList.push_back(
        GeneralDrawObject::CreateGeneral(engine::Ref<engine::GameObject>(child->gameObject())));
  }
  return group;
}

void MultiDrawObject::CallObjectAction(const std::function<void(GeneralDrawObject&)>& action) {
  if (!action) return;
  for (const auto& member : mGeneralDrawObjectList) {
    if (member != nullptr) action(*member);
  }
}

void MultiDrawObject::AddAnimationEndCall(std::function<void()> callback) {
  if (!callback) return;
  const int members = static_cast<int>(mGeneralDrawObjectList.size());
  if (members == 0) {
    callback();
    return;
  }
  // Counter and callback are shared, because the members may end long after this call returns.
  // With three members, two ending at once count to 2 inside the loop, and the third brings it to
  // 3 and runs the callback.
  auto count = std::make_shared<int>(0);
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  for (const auto& member : mGeneralDrawObjectList) {
    // A member gone already counts as ended.
    if (member == nullptr) {
      if (++*count == members) (*shared)();
      continue;
    }
    member->AddAnimationEndCall([count, shared, members] {
      if (++*count == members) (*shared)();
    });
  }
}
