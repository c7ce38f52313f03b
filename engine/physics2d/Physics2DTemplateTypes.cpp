/*
 * Registers the two collider types by name, each with a table tying field names to the setters
 * that take their values.
 */
#include "engine/physics2d/Physics2DTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void RegisterPhysics2DTemplateTypes() {
  using C = FieldsOf<CircleCollider2D>;
  // Going through SetIsTrigger rather than writing the flag keeps the physics trigger count right,
  // whether the field arrives before or after the collider registers.
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D",
                                                {
                                                    C::Value<float>("radius", &CircleCollider2D::SetRadius),
                                                    C::Value<Vector2>("offset", &CircleCollider2D::SetOffset),
                                                    C::Value<bool>("isTrigger", &CircleCollider2D::SetIsTrigger),
                                                });
  using B = FieldsOf<BoxCollider2D>;
  // size is the full width and height before scaling: [4, 2] reaches 2 and 1 from the center.
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", {
                                                                  B::Value<Vector2>("size", &BoxCollider2D::SetSize),
                                                                  B::Value<Vector2>("offset", &BoxCollider2D::SetOffset),
                                                                  B::Value<bool>("isTrigger", &BoxCollider2D::SetIsTrigger),
                                                              });
}

}  // namespace engine
