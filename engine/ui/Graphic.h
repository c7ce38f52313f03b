#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Canvas;
class Camera;

// Decides whether a point over an element counts as a hit. Components implementing it on the
// element's object or its ancestors are asked for every raycast.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

// Something drawn on a canvas: a colour and whether it takes pointer raycasts.
class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // The material it is drawn with, by name; empty for the default one.
  const std::string& material() const { return material_; }
  void SetMaterial(std::string name) { material_ = std::move(name); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
  // The nearest enabled canvas among the object and its ancestors; null when none.
  Canvas* canvas() const;
  // The size the content would like (native size for images; 0 when unknown).
  virtual Vector2 preferredSize() const { return {}; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void Awake() override;

 private:
  Color color_ = Color::white();
  std::string material_;
  bool raycastTarget_ = true;
};

}  // namespace engine
