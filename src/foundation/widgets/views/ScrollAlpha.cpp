/*
 * Gives one material to the graphics of a whole object tree, children before their parent. On each
 * object at most one component receives it: the first found in the order image, text, other
 * graphic, sprite renderer.
 */
#include "foundation/widgets/views/ScrollAlpha.h"

#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ScrollAlpha::ChangeMaterial(engine::GameObject* target, const std::string& setMaterial) {
  // The guard reads the member, not the argument: while the template gives no fade material, a
  // name passed explicitly changes nothing either.
  if (target == nullptr || mImageMatInstance.empty()) return;
  for (engine::Transform* child : target->transform()->children()) ChangeMaterial(child->gameObject(), setMaterial);
  // An image, a text or another UI graphic (the skeletal one among them), else a sprite renderer.
  if (auto image = target->GetComponent<engine::Image>()) {
    image->SetMaterial(setMaterial);
  } else if (auto text = target->GetComponent<engine::Text>()) {
    text->SetMaterial(setMaterial);
  } else if (auto graphic = target->GetComponent<engine::Graphic>()) {
    graphic->SetMaterial(setMaterial);
  } else if (auto sprite = target->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetMaterial(setMaterial);
  }
}
