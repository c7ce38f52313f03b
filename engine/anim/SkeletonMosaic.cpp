/*
 * Start filters the animation's slot names by the mark and hands the matches to
 * SetCustomSlotMaterial, which stores a material per slot in the SkeletonAnimation. The animation
 * and the child are looked up again on each call, so nothing here goes stale when they change.
 * Scale and layer bypass the slots and go to the second child.
 */
#include "engine/anim/SkeletonMosaic.h"

#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Index 1 is the second child; the result is null without that child or without a MeshRenderer on
// it.
Ref<MeshRenderer> MosaicMesh(const GameObject& owner) {
  Transform* child = owner.transform()->GetChild(1);
  return child != nullptr ? child->gameObject()->GetComponent<MeshRenderer>() : nullptr;
}

}  // namespace

void SkeletonMosaic::Start() {
  for (const std::string& name : GetSlotList()) {
    if (name.find(kMaskMark) != std::string::npos) SetCustomSlotMaterial(name, MosaicMat);
  }
}

std::vector<std::string> SkeletonMosaic::GetSlotList() const {
  std::vector<std::string> names;
  const Ref<SkeletonAnimation> animation = gameObject()->GetComponent<SkeletonAnimation>();
  const Skeleton* skeleton = animation != nullptr ? std::as_const(*animation).skeleton() : nullptr;
  if (skeleton == nullptr) return names;
  for (const Slot& slot : skeleton->slots()) names.push_back(slot.name());
  return names;
}

void SkeletonMosaic::SetCustomSlotMaterial(const std::string& slotName, const std::shared_ptr<Material>& material) {
  Ref<SkeletonAnimation> animation = gameObject()->GetComponent<SkeletonAnimation>();
  const Skeleton* skeleton = animation != nullptr ? std::as_const(*animation).skeleton() : nullptr;
  const Slot* slot = skeleton != nullptr ? skeleton->FindSlot(slotName) : nullptr;
  // Tested before the material, so an unknown slot with a null material logs nothing.
  if (slot == nullptr) return;
  if (material == nullptr) {
    Debug::LogError("no material.");
    return;
  }
  // The main texture set below depends on the slot's attachment, so writing it into the shared
  // material would change the other slots too.
  auto copy = std::make_shared<Material>(*material);
  if (!slot->attachment.empty()) {
    std::shared_ptr<Material> shown = animation->GetAttachmentMaterial(slot->attachment);
    if (shown != nullptr && shown->HasTexture(kMainTex)) copy->SetTexture(kMainTex, shown->GetTexture(kMainTex));
  }
  animation->SetCustomSlotMaterial(slotName, std::move(copy));
}

void SkeletonMosaic::SetMosaicScale(float scale) {
  if (Ref<MeshRenderer> mesh = MosaicMesh(*gameObject())) mesh->materialInstance().SetFloat(kScale, scale);
}

void SkeletonMosaic::SetMosaicLayer(int layer) {
  if (Transform* child = gameObject()->transform()->GetChild(1)) child->gameObject()->SetLayer(layer);
}

}  // namespace engine
