#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Base of everything drawn outside a canvas (sprites, particles, skeletal animations): where it
// sorts among other renderers. Headless: it keeps the values, nothing is drawn.
class Renderer : public Cloneable<Renderer> {
 public:
  Renderer() { receivesUpdates_ = false; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The material it is drawn with, by name; empty for the default one.
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  // How it shows against sprite masks.
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

 private:
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  std::string material_;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
