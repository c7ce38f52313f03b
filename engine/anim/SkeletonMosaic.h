#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/core/Component.h"

namespace engine {

// Lays a mosaic material over the slots of the object's skeletal animation whose names carry
// "MaskMosaic". The object's second child holds the mesh that draws the mosaic itself.
class SkeletonMosaic : public Cloneable<SkeletonMosaic> {
 public:
  static constexpr const char* kMaskMark = "MaskMosaic";
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kScale = "_Scale";

  std::shared_ptr<Material> MosaicMat;
  const std::shared_ptr<Material>& MosaicMaterial() const { return MosaicMat; }
  void SetMosaicMaterial(std::shared_ptr<Material> material) { MosaicMat = std::move(material); }

  // Gives the slot a copy of the material, carrying over the main texture of the attachment it
  // shows; an unknown slot does nothing, a missing material logs an error.
  void SetCustomSlotMaterial(const std::string& slotName, const std::shared_ptr<Material>& material);
  void SetMosaicScale(float scale);
  void SetMosaicLayer(int layer);
  // Slot names of the skeletal animation on this object; none without one.
  std::vector<std::string> GetSlotList() const;

 protected:
  void Start() override;
};

}  // namespace engine
