/*
 * Makes the two scroll lists usable from templates by registering, for each, a table of field
 * names with the setter that stores the parsed value. Both tables come from one function template,
 * so the two types accept the same fields.
 */
#include "ui/lists/ListTemplateTypes.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/lists/cRecycleScroll.h"

namespace {

// [left, right, top, bottom]; missing sides are 0.
engine::RectOffset ToOffset(const std::vector<int>& v) {
  engine::RectOffset o;
  // Each side is tested by itself, so short lists work: [1, 2] sets left and right only. Entries
  // after the fourth are ignored.
  if (v.size() > 0) o.left = v[0];
  if (v.size() > 1) o.right = v[1];
  if (v.size() > 2) o.top = v[2];
  if (v.size() > 3) o.bottom = v[3];
  return o;
}

// T must offer the list members by these names; a member renamed in the list class has to be
// changed here, while the quoted names are what templates depend on.
template <class T>
std::vector<engine::FieldSpec> RecycleScrollFields() {
  using F = engine::FieldsOf<T>;
  using D = cRecycleScroll::ScrollDirenction;
  using A = engine::TextAnchor;
  // The alignments a template may choose; the value 4, for example, gives MiddleCenter.
  const std::vector<A> anchors = {A::UpperLeft,   A::UpperCenter, A::UpperRight,  A::MiddleLeft, A::MiddleCenter,
                                  A::MiddleRight, A::LowerLeft,   A::LowerCenter, A::LowerRight};
  return {
      F::template Value<engine::Ref<engine::ScrollRect>>("scroll",
                                                         [](T& l, engine::Ref<engine::ScrollRect> v) { l.m_scroll = v; }),
      F::template Value<int>("lineMaxNum", [](T& l, int v) { l.m_lineMaxNum = v; }),
      F::template List<int>("padding", [](T& l, std::vector<int> v) { l.m_padding = ToOffset(v); }),
      F::template Value<float>("updateRowSize", [](T& l, float v) { l.m_updateRowSize = v; }),
      F::template Value<engine::Vector2>("marginScale", [](T& l, engine::Vector2 v) { l.m_marginScale = v; }),
      F::template Value<engine::Vector2>("marginPos", [](T& l, engine::Vector2 v) { l.m_marginPos = v; }),
      F::template Enum<D>("scrollType", {D::Vertical, D::Horizon}, [](T& l, D v) { l.m_scrollType = v; }),
      F::template Value<bool>("layoutEnabled", [](T& l, bool v) { l.m_nodeLayoutSetting.Enabled = v; }),
      F::template List<int>("layoutPadding", [](T& l, std::vector<int> v) { l.m_nodeLayoutSetting.Padding = ToOffset(v); }),
      F::template Value<engine::Vector2>("layoutSpacing",
                                         [](T& l, engine::Vector2 v) { l.m_nodeLayoutSetting.Spacing = v; }),
      F::template Enum<A>("layoutAlignment", anchors, [](T& l, A v) { l.m_nodeLayoutSetting.Alignment = v; }),
  };
}

}  // namespace

void RegisterListTemplateTypes() {
  // The quoted name is what a template writes as its component type, so it must stay the same when
  // the class is renamed.
  engine::ComponentRegistry::Register<cRecycleScroll>("cRecycleScroll", RecycleScrollFields<cRecycleScroll>());
  engine::ComponentRegistry::Register<cPoolingScroll>("cPoolingScroll", RecycleScrollFields<cPoolingScroll>());
}
