/*
 * Checks how the full picture page derives its canvas order and how the picture follows it, both
 * on opening and on a later Setup. The order rule is tested by itself through a static function,
 * while the page test opens the shipped page in a PageWorld after the template types are
 * registered. The last test builds a bare page by hand to show that Setup without a picture
 * changes nothing.
 */
#include "ui/widgets/standing/StandingFullPicturePage.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "story/pages/StoryPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"

namespace {

TEST(StandingFullPictureOrderTest, BelowElevenHundredThePageTakesItAndAboveItSitsFiftyHigher) {
  struct Case {
    int given, expected;
  };
  // The pairs pin both sides of the edge: 1099 is raised to the floor of 1100, while 1100 itself
  // already gets the extra fifty and becomes 1150.
  for (const Case c : {Case{0, 1100}, Case{1099, 1100}, Case{1100, 1150}, Case{1200, 1250}, Case{1450, 1500}}) {
    EXPECT_EQ(StandingFullPicturePage::CanvasOrderOf(c.given), c.expected) << c.given;
  }
}

class StandingFullPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterStoryPageTemplateTypes(); }
  uipages_test::PageWorld w;
};

TEST_F(StandingFullPictureTest, TheShippedPageOpensOnTheMainLayerWithThePictureAboveItsCanvas) {
  StandingFullPicturePage::Open(7001, 1250);
  w.Settle();
  // The page is looked up by type through the page manager once the world has settled, as the test
  // keeps nothing from Open.
  auto page = w.pages->FindPageType<StandingFullPicturePage>();
  ASSERT_NE(page, nullptr);
  // The given 1250 becomes 1250 + 50 = 1300 for the canvas, and the picture sits one above it at
  // 1301.
  EXPECT_EQ(page->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1300);
  ASSERT_NE(page->m_standingPicture, nullptr);
  EXPECT_EQ(page->m_standingPicture->ResourceId(), 7001);
  EXPECT_EQ(page->m_standingPicture->OrderInLayer(), 1301);
  EXPECT_EQ(page->m_standingPicture->IllustType(), CharacterType::DrawIllust::Normal);
  EXPECT_TRUE(page->transform()->IsChildOf(w.main->transform()));

  ASSERT_NE(page->m_inputImageView, nullptr);
  page->EnableInputImageView(false);
  EXPECT_FALSE(page->m_inputImageView->enabled());
  page->EnableInputImageView(true);
  EXPECT_TRUE(page->m_inputImageView->enabled());

  // A low order is raised to the floor.
  page->Setup(7002, 500);
  // Setup on an open page replaces both the picture and the order: 500 lies below the floor, so
  // the canvas goes to 1100 and the picture to 1101.
  EXPECT_EQ(page->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1100);
  EXPECT_EQ(page->m_standingPicture->ResourceId(), 7002);
  EXPECT_EQ(page->m_standingPicture->OrderInLayer(), 1101);
}

TEST_F(StandingFullPictureTest, APageWithoutAPictureIsLeftAsItIs) {
  auto root = engine::GameObject::Create("Full");
  auto canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(7);
  auto page = root->AddComponent<StandingFullPicturePage>();
  // The controller and its canvas are wired up but no picture is set, so the unchanged order of 7
  // shows that Setup stops before it touches the canvas.
  page->m_canvasOrderController = root->AddComponent<CanvasOrderController>();
  page->m_canvasOrderController->SetBaseCanvas(canvas);
  page->Setup(7001, 1250);
  EXPECT_EQ(canvas->sortingOrder(), 7);
}

}  // namespace
