/*
 * Checks link parsing, tag stripping and hit-testing on a label placed in a test canvas.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

TEST(TextTest, KeepsMarkupAndReadsLinksInOrder) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto t = UiWorld::MakeGraphic<Text>("Label", canvas->transform(), 0, 0, 400, 100);
  // Covers double and single quotes, an upper-case tag and a tag nested in a link. "<linkage>"
  // must not become a link, yet is still stripped from the parsed text.
  t->SetText("Read <link=\"terms\"><b>the terms</b></link> and <LINK='faq'>help</link>, <linkage>x");
  EXPECT_EQ(t->text(), "Read <link=\"terms\"><b>the terms</b></link> and <LINK='faq'>help</link>, <linkage>x");
  ASSERT_EQ(t->links().size(), 2u);
  EXPECT_EQ(t->links()[0].id, "terms");
  EXPECT_EQ(t->links()[0].text, "the terms");
  EXPECT_EQ(t->links()[1].id, "faq");
  EXPECT_EQ(t->GetParsedText(), "Read the terms and help, x");
  t->SetRichText(false);
  EXPECT_TRUE(t->links().empty());
  EXPECT_EQ(t->GetParsedText(), t->text());
}

TEST(TextTest, FindsTheLinkUnderAPointFromItsRectangles) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto t = UiWorld::MakeGraphic<Text>("Label", canvas->transform(), 100, 100, 400, 100);
  t->SetText("<link=a>first</link> <link=b>second</link>");
  ASSERT_TRUE(t->SetLinkRects(0, {Rect(0, 50, 60, 20)}));
  // Two rectangles stand for a link that wraps onto a second line.
  ASSERT_TRUE(t->SetLinkRects(1, {Rect(70, 50, 80, 20), Rect(0, 20, 40, 20)}));
  // The label sits at 100, 100, so this point is local 10, 60, inside the first link's 0..60 by
  // 50..70.
  EXPECT_EQ(t->FindIntersectingLink({110, 160}, nullptr), 0);
  EXPECT_EQ(t->FindIntersectingLink({180, 160}, nullptr), 1);
  EXPECT_EQ(t->FindIntersectingLink({110, 130}, nullptr), 1) << "second line of link b";
  EXPECT_EQ(t->FindIntersectingLink({300, 130}, nullptr), -1);
  // With two links, 2 is the first index out of range.
  EXPECT_FALSE(t->SetLinkRects(2, {}));
  EXPECT_TRUE(w.world.HasLog(LogType::Error, "no link 2"));
}

}  // namespace
}  // namespace engine
