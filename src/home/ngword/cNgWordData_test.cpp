/*
 * Checks the forbidden-word and emoji rules in two settings. The first fixture reads the list
 * shipped in the source tree, so its expectations depend on that data and must follow changes to
 * it. The second writes small list files into a temporary folder to try missing, damaged and
 * partly usable lists, and to show that the list is read once.
 */
#include "home/ngword/cNgWordData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "home/ngword/NgWordCheck.h"

namespace {

class NgWordTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::SetRoot(engine::testing::SourceRoot() / "data" / "resources"); }
  engine::testing::World world;
};

TEST_F(NgWordTest, TheShippedListRefusesItsWordsAsWrittenAndAcceptsOtherWritings) {
  struct Case {
    const char* text;
    bool enabled;
  };
  // The pairs pin exact writing: "my LINE id" is refused while "my Line id" passes, and a word is
  // also found inside longer text, as in "mail@home".
  for (const Case c : {
           Case{"", true},
           Case{"player", true},
           Case{"mail@home", false},
           Case{"@", false},
           Case{"my Line id", true},
           Case{"my LINE id", false},
           Case{"see http://x", false},
           Case{"ライン", false},
           Case{"ﾗｲﾝ", false},
           Case{"らいんで", false},
           Case{"ラインで", false},
           Case{"ｱﾄﾞﾚｽ", true},  // half-width writing without an entry of its own
           Case{"ｷﾝｼｺﾞ", false},
           Case{"転売しない", false},
           Case{"名無しさん", false},
           Case{"C:\\path", false},
           Case{"ngWord", true},
       }) {
    EXPECT_EQ(cNgWordData::IsEnableWord(c.text), c.enabled) << c.text;
  }
  EXPECT_FALSE(cNgWordData::Table().empty());
  EXPECT_TRUE(NgWordCheck().IsEnableWord("deck 1"));
  EXPECT_FALSE(NgWordCheck().IsEnableWord("deck@1"));
}

TEST_F(NgWordTest, EmojiAnywhereAreRefusedAndNeighbouringSymbolsAccepted) {
  struct Case {
    const char* text;
    bool emoji;
  };
  // Range edges are tried from both sides: U+27BF is the last of its range and U+27C0 just past
  // it, U+1F1E6 is a first and U+1F1E5 just before it.
  for (const Case c : {
           Case{"", false},
           Case{"name\U0001F600", true},
           Case{"\U0001F600name", true},
           Case{"\u2605", true},
           Case{"\u266A", true},
           Case{"\u00A7", false},
           Case{"\u203B", false},
           Case{"\U0001F1E6", true},
           Case{"\U0001F1FF", true},
           Case{"\U0001F1E5", false},
           Case{"\u2700", true},
           Case{"\u27BF", true},
           Case{"\u27C0", false},
           Case{"\U0001FAFF", true},
           Case{"\U0001FB00", false},
           Case{"\U0001F680", true},
           Case{"かな漢字", false},
       }) {
    EXPECT_EQ(cNgWordData::IsIncludeEmoji(c.text), c.emoji) << c.text;
    // Holds because none of these texts contains a word of the shipped list, so emoji alone decide
    // the answer.
    EXPECT_EQ(cNgWordData::IsEnableWord(c.text), !c.emoji) << c.text;
  }
  EXPECT_EQ(cNgWordData::Emoji().size(), 9u);
}

// Gives a test its own resource root with the folder the list path expects; the test writes the
// list itself.
class NgWordListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so two tests of this fixture do not share files.
    root = std::filesystem::temp_directory_path() /
           ("ngword_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "OnMemoryData");
    engine::Resources::SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const std::string& content) { std::ofstream(root / "OnMemoryData" / "NgWordTable.json") << content; }
  std::filesystem::path root;
};

TEST_F(NgWordListFileTest, AMissingOrDamagedListIsLoggedAndOnlyEmojiAreRefused) {
  struct Case {
    const char* content;  // none: no file
    const char* log;
  };
  // In turn: no file, JSON cut off midway, an array instead of an object at the top, and a table
  // that is a string.
  for (const Case c : {Case{nullptr, "is missing"}, Case{"{\"table\": [\"abc\", ", "is damaged"},
                       Case{"[\"@\"]", "is damaged"}, Case{"{\"table\": \"@\"}", "is damaged"}}) {
    // A new world for each case, so the table kept from the previous case does not answer for this
    // one and the log holds only this case's errors.
    engine::testing::World fresh;
    engine::Resources::SetRoot(root);
    std::filesystem::remove(root / "OnMemoryData" / "NgWordTable.json");
    if (c.content != nullptr) Write(c.content);
    // The shipped list refuses "@", so acceptance here shows that no word list is in force.
    EXPECT_TRUE(cNgWordData::IsEnableWord("a@b")) << c.log;
    EXPECT_FALSE(cNgWordData::IsEnableWord("\U0001F600")) << c.log;
    EXPECT_TRUE(cNgWordData::Table().empty());
    EXPECT_TRUE(fresh.HasLog(engine::LogType::Error, c.log)) << (c.content ? c.content : "no file");
  }
}

TEST_F(NgWordListFileTest, EntriesThatAreNoWordsAreLeftOutAndTheListIsReadOnce) {
  engine::testing::World world;
  engine::Resources::SetRoot(root);
  // An empty entry would refuse every text.
  Write(R"({"table": ["", 5, "bad", "LINE"]})");
  EXPECT_TRUE(cNgWordData::IsEnableWord("good"));
  EXPECT_FALSE(cNgWordData::IsEnableWord("so bad"));
  // The two are the empty string and the number 5; "bad" and "LINE" stay.
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "2 entries"));
  // Were the file read again, "good" would now be refused and the table would have one entry.
  Write(R"({"table": ["good"]})");
  EXPECT_TRUE(cNgWordData::IsEnableWord("good"));
  ASSERT_EQ(cNgWordData::Table().size(), 2u);
  // Kept entries hold their order from the file, so "LINE" follows "bad" at index 1.
  EXPECT_EQ(cNgWordData::Table()[1], "LINE");
}

}  // namespace
