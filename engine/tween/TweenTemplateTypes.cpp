/*
 * Registers LineRenderer with the component registry under the name templates use, and ties each
 * template field to the setter that receives its parsed value.
 */
#include "engine/tween/TweenTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/LineRenderer.h"

namespace engine {

void RegisterTweenTemplateTypes() {
  using F = FieldsOf<LineRenderer>;
  // The strings are the names a template must write for the type and its fields, so changing one
  // breaks templates that use it.
  ComponentRegistry::Register<LineRenderer>("LineRenderer",
                                            {
                                                F::List<Vector3>("positions",
                                                                 [](LineRenderer& l, std::vector<Vector3> points) {
                                                                   // The count comes first so that each index written
                                                                   // below lies within it. The list replaces the line's
                                                                   // points: three parsed points give a count of 3 and
                                                                   // writes to 0, 1 and 2.
                                                                   l.SetPositionCount(static_cast<int>(points.size()));
                                                                   for (std::size_t i = 0; i < points.size(); ++i)
                                                                     l.SetPosition(static_cast<int>(i), points[i]);
                                                                 }),
                                                F::Value<float>("startWidth", &LineRenderer::SetStartWidth),
                                                F::Value<float>("endWidth", &LineRenderer::SetEndWidth),
                                                F::Value<Color>("startColor", &LineRenderer::SetStartColor),
                                                F::Value<Color>("endColor", &LineRenderer::SetEndColor),
                                            });
}

}  // namespace engine
