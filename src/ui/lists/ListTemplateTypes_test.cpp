/*
 * Parses a list template, instantiates it and reads the values back from the created components.
 * It covers plain values, enums, padding lists and references between objects, on a pooling list,
 * its scroll rectangle and a button in a child object.
 */
#include "ui/lists/ListTemplateTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/scroll/ExpandScrollRect.h"
#include "ui/scroll/ScrollTemplateTypes.h"

namespace {

// The padding sides all differ, 1 to 4 and 5 to 8, so a swapped side shows up. References are
// written as an object path, a colon and a component type.
constexpr const char* kList = R"({"name": "List", "rectTransform": {},
  "components": [
    {"type": "ExpandScrollRect", "fields": {"horizontal": false, "content": "List/Content:RectTransform",
                                            "isChildScrollRect": true, "useWheelScroll": false}},
    {"type": "cPoolingScroll", "fields": {"scroll": "List:ExpandScrollRect", "lineMaxNum": 4, "padding": [1, 2, 3, 4],
                                          "marginScale": [1, 1.5], "scrollType": 1, "layoutEnabled": true,
                                          "layoutPadding": [5, 6, 7, 8], "layoutSpacing": [2, 3], "layoutAlignment": 4}}],
  "children": [{"name": "Content", "rectTransform": {}},
               {"name": "Tab", "rectTransform": {}, "components": [{"type": "ExpandButton", "fields": {"interactable": false}}]}]})";

TEST(ListTemplateTypesTest, AListTemplateKeepsItsValuesAcrossACopy) {
  engine::testing::World world;
  // The component types used in the JSON are registered before it is parsed.
  engine::RegisterUiTemplateTypes();
  RegisterListTemplateTypes();
  ExpandComponent::RegisterScrollTemplateTypes();
  std::string error;
  auto t = engine::Template::ParseText("List", "UI/List.prefab", kList, &error);
  ASSERT_TRUE(t) << error;
  auto root = t->Instantiate();
  ASSERT_TRUE(root);
  auto scroll = root->GetComponent<ExpandComponent::ExpandScrollRect>();
  ASSERT_TRUE(scroll);
  EXPECT_TRUE(scroll->m_isChildScrollRect);
  EXPECT_FALSE(scroll->m_useWheelScroll);
  EXPECT_FALSE(scroll->horizontal());
  // The content reference points to a child that stands later in the JSON than the component
  // naming it.
  ASSERT_TRUE(scroll->content());
  auto list = root->GetComponent<cPoolingScroll>();
  ASSERT_TRUE(list);
  // The list must hold the scroll component of this same instance, so the pointers are compared.
  EXPECT_EQ(list->ScrollRect().get(), scroll.get());
  EXPECT_EQ(list->LineNum(), 4);
  // Checked before the padding is dereferenced; bottom is the fourth entry of [1, 2, 3, 4].
  ASSERT_TRUE(list->m_padding);
  EXPECT_EQ(list->m_padding->bottom, 4);
  EXPECT_EQ(list->MarginScale(), engine::Vector2(1.f, 1.5f));
  EXPECT_EQ(list->m_scrollType, cRecycleScroll::ScrollDirenction::Horizon);
  EXPECT_TRUE(list->m_nodeLayoutSetting.Enabled);
  // Top is the third entry of [5, 6, 7, 8].
  EXPECT_EQ(list->m_nodeLayoutSetting.Padding.top, 7);
  EXPECT_EQ(list->m_nodeLayoutSetting.Spacing, engine::Vector2(2.f, 3.f));
  EXPECT_EQ(list->m_nodeLayoutSetting.Alignment, engine::TextAnchor::MiddleCenter);
  // The button sits on the Tab child, not on the root, so the search has to include children.
  auto tab = root->GetComponentInChildren<ExpandComponent::ExpandButton>();
  ASSERT_TRUE(tab);
  EXPECT_FALSE(tab->interactable());
}

}  // namespace
