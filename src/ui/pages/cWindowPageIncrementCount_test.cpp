/*
 * Checks two pages on objects built in code. The count page is driven through its button handlers
 * while a recording function stands in for the caller; the long text page is given a message row
 * and its two labels are read back.
 */
#include "ui/pages/cWindowPageIncrementCount.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/dialogs/WindowLongTextViewPage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

TEST(cWindowPageIncrementCountTest, ButtonsProposeAndTheFunctionDecides) {
  uipages_test::PageWorld w;
  auto page = engine::GameObject::Create("Count")->AddComponent<pav::ui::cWindowPageIncrementCount>();
  std::vector<int> proposed;
  page->SetupCountOperation(3, 1, 10, [&](int c) {
    proposed.push_back(c);
    return std::min(c, 4);  // the caller clamps
  });
  page->OnPlusButton();
  page->OnLongPressPlusButton();
  page->OnMaxButton();
  page->OnMaxButton();  // max is proposed even when the count is already there
  page->OnMinusButton();
  page->OnMinButton();
  // Starting at 3, plus proposes 4; the long press proposes 5 but 4 is returned. Both max presses
  // propose 10 and again leave 4, so minus proposes 3, and min then proposes 1.
  EXPECT_EQ(proposed, (std::vector<int>{4, 5, 10, 10, 3, 1}));
  EXPECT_EQ(page->count(), 1);
}

TEST(WindowLongTextViewPageTest, TitleAndMessageGoToTheirLabels) {
  uipages_test::PageWorld w;
  auto root = engine::GameObject::Create("Long");
  auto title = engine::GameObject::Create("Text", engine::GameObject::Create("Title", root->transform())->transform())
                   ->AddComponent<engine::Text>();
  auto mask = engine::GameObject::Create("Mask", engine::GameObject::Create("MessageView", root->transform())->transform());
  auto body = engine::GameObject::Create("Text", mask->transform())->AddComponent<engine::Text>();
  auto page = root->AddComponent<WindowLongTextViewPage>();
  auto row = std::make_shared<cMessageData>();
  row->title = "Terms";
  row->message = "Article {0}";
  // The argument 1 fills the {0} of the message, while the title has no placeholder and arrives
  // unchanged.
  page->Setup(MessageData(row, {1}));
  EXPECT_EQ(title->text(), "Terms");
  EXPECT_EQ(body->text(), "Article 1");
}

}  // namespace
