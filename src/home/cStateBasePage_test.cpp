/*
 * Checks that a state page keeps its data and hides the pages behind it, and that a sub-page
 * opened from it lands on the window stack at its own base hierarchy, 10 by default.
 */
#include "home/cStateBasePage.h"

#include <gtest/gtest.h>

#include "ui/pages/UiPagesTestSupport.h"

namespace {

struct ExampleStateData {
  int tab = 0;
};

class ExampleStatePage : public cStateBasePage<ExampleStateData> {};

TEST(StateBasePage, SetupKeepsTheDataAndHidesThePagesBehind) {
  uipages_test::PageWorld w;
  engine::Transform* stateParent = engine::GameObject::Create("StateParent")->transform();
  // ActChangeSubState opens pages under the State parent, so that parent is registered first.
  w.pages->SetPageParent(WindowPageManager::ParentType::State, stateParent);
  auto first = engine::GameObject::Create("First", w.pages->GetWindowParent())->AddComponent<ExampleStatePage>();
  first->Setup(ExampleStateData{3});
  EXPECT_EQ(first->StateData().tab, 3);
  EXPECT_TRUE(first->IsHideBehind());
  EXPECT_EQ(first->GetPageBaseHierarchy(), 10);
  auto second = engine::GameObject::Create("Second", w.pages->GetWindowParent())->AddComponent<ExampleStatePage>();
  first->ActChangeSubState(second);
  w.Settle();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->PageData().Hierarchy, 10);
  EXPECT_TRUE(w.pages->controller().IsInStack(second.get()));
}

}  // namespace
