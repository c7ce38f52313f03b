/*
 * Tests the news feature without a server: sorting and reading the document, the address check,
 * the record of viewed ids, banner doubling and the article markup. NewsTest installs the engine
 * runtime and loads local settings, on which the expected addresses and the save data depend.
 * MarkupTest builds on it and adds a plain and a rich text template for the parser. Describe
 * reduces the parsed objects to short strings, so a test can compare both their kind and their
 * order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/text/Markup.h"
#include "feeds/news/HomeWindowPageNews.h"
#include "feeds/news/NewsData.h"
#include "feeds/news/UiMarkupParser.h"
#include "feeds/news/WebPicture.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/widgets/buttons/Hyperlink.h"

namespace {

// The title is derived from the id, and the message is empty because no test using this helper
// reads it.
std::shared_ptr<NewsData> News(const std::string& id, int prw1, int prw2, engine::DateTime at) {
  return std::make_shared<NewsData>(id, at, NewsTag::Event, "t" + id, "", prw1, prw2);
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<NewsData>>& list) {
  std::vector<std::string> out;
  for (const auto& n : list) out.push_back(n->Id());
  return out;
}

class NewsTest : public ::testing::Test {
 protected:
  // Runs before each test, so the runtime and settings are in place before a test touches
  // addresses or saved data.
  void SetUp() override {
    engine::EngineRuntime::Install();
    // The local settings: the asset host of the stand-in server and the save keys.
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  }
  engine::testing::World world;
};

TEST_F(NewsTest, EntriesSortByFirstPriorityThenTimeThenSecondPriorityThenId) {
  const engine::DateTime day(2024, 5, 1, 10, 0, 0);
  // Each neighbouring pair in the expected order is settled by a different key: 5 beats 4 by its
  // later time, 4 beats 3 by id, 3 beats 2 by second priority (9 over 1), and 2 beats 1 by first
  // priority (5 over 0).
  std::vector<std::shared_ptr<NewsData>> list = {News("1", 0, 0, day), News("2", 5, 1, day), News("3", 5, 9, day),
                                                 News("4", 5, 9, day), News("5", 5, 0, day.AddHours(1))};
  WebNewsDataRepository::Sort(list);
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
}

TEST_F(NewsTest, TheDocumentIsReadWithItsZoneAndABrokenOneIsRefused) {
  // Both entries have first priority 1, so the order rests on the time alone. Compared as written,
  // 10:30 and 01:00 would not show whether the zones were applied, hence the exact check on the
  // converted time below.
  const auto list = WebNewsDataRepository::ReadDocument(
      R"({"newsList":[{"id":"a","prw1":1,"postedAt":"2024-05-01T01:00:00Z","tag":2,"title":"T"},)"
      R"({"id":"b","prw1":1,"postedAt":"2024-05-01T10:30:00+09:00","tag":99}]})");
  ASSERT_EQ(list.size(), 2u);
  // 01:00 UTC and 10:30 Japan time on the game clock: b is the later one.
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(list[1]->PostedDateTime(), engine::DateTime(2024, 5, 1, 10, 0, 0));
  EXPECT_EQ(list[1]->Tag(), NewsTag::Update);
  // The tag 99 lies outside the enum's range and is read as None without rejecting the entry.
  EXPECT_EQ(list[0]->Tag(), NewsTag::None);
  EXPECT_EQ(list[0]->Message(), "") << "missing strings read as empty";
  // Text that is not JSON, such as an HTML page sent in place of the document, must throw and not
  // read as an empty list.
  EXPECT_THROW(WebNewsDataRepository::ReadDocument("<html>"), std::exception);
}

TEST_F(NewsTest, AnAddressOffTheAssetHostFailsWithoutARequest) {
  // A local object is enough here because the address is refused before any request is sent; a
  // real fetch needs a repository owned by a shared pointer.
  WebNewsDataRepository repository("https://elsewhere.example.com/news.json");
  bool failed = false;
  repository.UpdateAsync([](INewsDataRepository&) { FAIL() << "no news from elsewhere"; },
                         [&](std::exception_ptr) { failed = true; });
  // Checked straight after the call, which also proves that the error callback ran synchronously.
  EXPECT_TRUE(failed);
  EXPECT_TRUE(repository.GetNewsDataList().empty());
  EXPECT_EQ(WebNewsDataRepository::DefaultUrl(), "http://127.0.0.1:8080/assets/res/information/news/0/news.json");
  EXPECT_TRUE(feeds::IsAssetHostUrl("http://127.0.0.1:8080/assets/res/information/news/0/image/a.png"));
  // The two refused addresses begin much like the accepted one, but one climbs out of the asset
  // folder with ".." and the other continues the host into a longer name.
  EXPECT_FALSE(feeds::IsAssetHostUrl("http://127.0.0.1:8080/assets/../other/a.png"));
  EXPECT_FALSE(feeds::IsAssetHostUrl("http://127.0.0.1:8080.evil.org/assets/a.png"));
}

TEST_F(NewsTest, ViewedIdsAreStoredCommaLedAndMatchedWhole) {
  const engine::DateTime day(2024, 5, 1, 10, 0, 0);
  NewsViewLog::SetLogNews({News("7", 0, 0, day), News("123", 0, 0, day)});
  // The fallback "none" differs from anything saved here, so a missing record could not pass for a
  // stored one.
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ViewInfoIds, std::string("none")), ",7,123");
  // The order of the entries does not matter, only whether each id is in the record.
  EXPECT_FALSE(NewsViewLog::IsAnyNotViewNews({News("123", 0, 0, day), News("7", 0, 0, day)}));
  // "12" is a part of the stored "123" and must still count as not viewed.
  EXPECT_TRUE(NewsViewLog::IsAnyNotViewNews({News("12", 0, 0, day)}));
  EXPECT_FALSE(NewsViewLog::IsAnyNotViewNews({}));
  NewsViewLog::SetLogNews({});
  // Logging an empty list overwrites the earlier ids, and the record then exists as an empty text.
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ViewInfoIds, std::string("none")), "");
}

TEST_F(NewsTest, TwoOrThreeBannersAreDoubledForTheCarousel) {
  const struct {
    std::size_t given;
    std::size_t shown;
    bool dummy;
  } cases[] = {{1, 1, false}, {2, 4, true}, {3, 6, true}, {4, 4, false}};
  for (const auto& c : cases) {
    std::vector<MenuBanner> banners(c.given);
    for (std::size_t i = 0; i < c.given; ++i) banners[i].imagePath = "Banner/" + std::to_string(i);
    // Starts as the opposite of the expected value, so the test fails if the function leaves the
    // flag unwritten.
    bool dummy = !c.dummy;
    const auto shown = HomeWindowPageNews::CarouselBanners(banners, dummy);
    EXPECT_EQ(shown.size(), c.shown) << c.given;
    EXPECT_EQ(dummy, c.dummy) << c.given;
    if (c.dummy) {
      // The index equal to the given count is the first copy: with two banners, item 2 repeats
      // item 0.
      EXPECT_EQ(shown[c.given].imagePath, "Banner/0") << "copies follow in order";
    }
  }
}

// ---- markup

class MarkupTest : public NewsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the templates are created as engine objects.
    NewsTest::SetUp();
    plain = engine::GameObject::Create("Plain")->AddComponent<engine::Text>();
    // Rich text is switched off here so that the two templates differ in the way the parser relies
    // on.
    plain->SetRichText(false);
    rich = engine::GameObject::Create("Rich")->AddComponent<engine::Text>();
  }
  static std::vector<std::string> Describe(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) {
      // Parts with a text component are described by their text, the others by object name, which
      // is how picture parts are recognised.
      if (auto text = part->GetComponent<engine::Text>()) {
        out.push_back("text:" + text->text());
      } else {
        out.push_back("picture:" + part->name());
      }
    }
    return out;
  }
  engine::Ref<engine::Text> plain;
  engine::Ref<engine::Text> rich;
};

TEST_F(MarkupTest, TextLinesFormBlocksThatElementLinesEnd) {
  pav::markup::UiMarkupParser parser;
  parser.SourceText = plain;
  parser.SourceRichText = rich;
  // Neighbouring text lines share one part, blank lines included. Windows line ends become "\n",
  // and the last line gains one too.
  EXPECT_EQ(Describe(parser.Parse(std::string("one\r\n\r\ntwo"))), std::vector<std::string>{"text:one\n\ntwo\n"});
  // The link line closes the first block and starts a new one after it, giving three parts. The
  // space before "b" is kept.
  EXPECT_EQ(
      Describe(parser.Parse(std::string("a\n\n{\"link\":\"https://www.example.com/x\"}\n b"))),
      (std::vector<std::string>{
          "text:a\n\n", "text:" + pav::markup::UiMarkupParser::LinkMarkup("https://www.example.com/x", ""), "text: b\n"}));
  EXPECT_TRUE(parser.Parse(std::string()).empty());
}

TEST_F(MarkupTest, OneElementLineGivesOnePartAndABrokenOneNone) {
  pav::markup::UiMarkupParser parser;
  parser.SourceText = plain;
  parser.SourceRichText = rich;
  // With several keys on one line the link wins, and the image keys add no parts of their own.
  const auto parts = parser.Parse(
      std::string(R"({"link":"https://www.example.com/a","text":"Go","image":"x.png","local_image":"News/a.png"})"));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(Describe(parts)[0],
            "text:<u><link=\"https://www.example.com/a\">" + engine::text::EscapeMarkup("Go") + "</link></u>");
  EXPECT_NE(parts[0]->GetComponent<Hyperlink>(), nullptr);
  // The result must be active in its own right, whatever the state of the template.
  EXPECT_TRUE(parts[0]->activeSelf());

  // A line opening with a brace counts as an element, so a broken one is logged and dropped
  // instead of being shown as text.
  EXPECT_TRUE(parser.Parse(std::string("{not json")).empty());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Faild to parse JsonElement. error="));
  EXPECT_TRUE(parser.Parse(std::string(R"({"local_image":"../secret.png"})")).empty()) << "not a bundle key";
  // The picture object exists as soon as parsing returns; the test does not wait for its texture.
  EXPECT_EQ(Describe(parser.Parse(std::string(R"({"image":"a.png"})"))), std::vector<std::string>{"picture:WebImage"});
  EXPECT_EQ(pav::markup::UiMarkupParser::WebImageUrl("a.png"),
            "http://127.0.0.1:8080/assets/res/information/news/0/image/a.png");
}

TEST_F(MarkupTest, LinksAndRichTextKeepOutsideMarkupOut) {
  // The address and the label are treated differently: quotes and angle brackets in the address
  // become percent codes such as %22, which keeps them from ending the link tag, while the label
  // goes through the markup escape.
  EXPECT_EQ(
      pav::markup::UiMarkupParser::LinkMarkup("https://www.example.com/?q=\"><b>", "<b>x</b>"),
      "<u><link=\"https://www.example.com/?q=%22%3E%3Cb%3E\">" + engine::text::EscapeMarkup("<b>x</b>") + "</link></u>");
  pav::markup::UiMarkupParser parser;
  parser.SourceText = plain;
  parser.UseRichText = true;
  // No rich template is set yet. The parser gives no part in that case and does not fall back to
  // the plain one.
  EXPECT_TRUE(parser.Parse(std::string("hello")).empty()) << "rich text wanted, no rich template";
  EXPECT_TRUE(parser.Parse(std::string(R"({"link":"https://www.example.com"})")).empty())
      << "a link needs the rich template";
  parser.SourceRichText = rich;
  // Even in rich mode, tags written in the body are escaped and appear as typed. The line end is
  // added before escaping.
  EXPECT_EQ(Describe(parser.Parse(std::string("<b>hi</b>"))),
            std::vector<std::string>{"text:" + engine::text::EscapeMarkup("<b>hi</b>\n")});
}

}  // namespace
