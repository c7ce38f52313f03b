/*
 * Tests message lookup from end to end: a table goes into a fake source, the manager preloads it,
 * and cMessageExpand reads it from the cache. The cases cover formatting, duplicate and missing
 * rows, keys matched by name, reloads, the buff map and the limit on repeated errors. The first
 * test stands apart and needs no table, as it pins the numbers and names of the keys themselves.
 */
#include "masterdata/messages/cMessageExpand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using masterdata_test::MasterDataWorld;

class MessageTest : public ::testing::Test {
 protected:
  // Can be called again within a test to replace the table. The ASSERT inside leaves only this
  // helper when it fails, so the calling test runs on.
  void Load(const cMessageDataTable& table) {
    w.source->AddTable("message_data.asset", table);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
  }
  // GoogleTest builds a new fixture for each test, so every test starts with its own world and
  // nothing loaded.
  MasterDataWorld w;
};

// Samples keys across the range, so an enumerator inserted in the middle shows up as a shifted
// number further on.
TEST(MessageKeys, KeepTheirStoredValues) {
  struct Case {
    eMessage key;
    int value;
    const char* name;
  };
  const Case cases[] = {
      {eMessage::NONE, 0, "NONE"},
      {eMessage::COMMON_SECOND_J, 43, "COMMON_SECOND_J"},
      {eMessage::COMMON_SECOND_E, 44, "COMMON_SECOND_E"},
      {eMessage::URL_MAIL, 66, "URL_MAIL"},
      {eMessage::MAIL_TITLE, 68, "MAIL_TITLE"},
      {eMessage::GAME_TITLE, 104, "GAME_TITLE"},
      {eMessage::TITLE_SAMPLE_1, 324, "TITLE_SAMPLE_1"},
      {eMessage::TITLE_APPLICATION_UPDATE_BUTTON, 345, "TITLE_APPLICATION_UPDATE_BUTTON"},
      {eMessage::COMMON_YEAR_AGE, 650, "COMMON_YEAR_AGE"},
      {eMessage::EVENT_EXCHANGE_BUTTON_TEXT, 692, "EVENT_EXCHANGE_BUTTON_TEXT"},
      {eMessage::MOVIE_LINK_HEADLINE, 706, "MOVIE_LINK_HEADLINE"},
      {eMessage::FLY_TEXT_BUFF_HP_RATE, 712, "FLY_TEXT_BUFF_HP_RATE"},
      {eMessage::DATA_COOPERATION_PASSWORD_TOO_SHORT, 790, "DATA_COOPERATION_PASSWORD_TOO_SHORT"},
      {eMessage::TITLE_PRE_RELEASE, 800, "TITLE_PRE_RELEASE"},
      {eMessage::FLY_TEXT_BUFF_RES_DARKNESS, 1032, "FLY_TEXT_BUFF_RES_DARKNESS"},
      {eMessage::TOAST_UNIQUE_WEAPON_REINFORCE_FAILURE, 1039, "TOAST_UNIQUE_WEAPON_REINFORCE_FAILURE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.value) << c.name;
    // Name and key are checked in both directions, because title keys are found by comparing
    // names.
    EXPECT_EQ(MessageKeyName(c.key), c.name);
    EXPECT_EQ(MessageKeyFromName(c.name), c.key) << c.name;
  }
  // The unassigned values read as their digits and no name gives them.
  EXPECT_EQ(MessageKeyName(static_cast<eMessage>(700)), "700");
  EXPECT_EQ(MessageKeyFromName("700"), std::nullopt);
}

TEST_F(MessageTest, FormatsTheRowWithItsArguments) {
  cMessageDataTable t;
  t.table.push_back({eMessage::COMMON_REMAIN_HOUR, "Left", "{0}h {1}m"});
  Load(t);
  const MessageData m = cMessageExpand::GetMessage(eMessage::COMMON_REMAIN_HOUR, {3, 5});
  EXPECT_EQ(m.message(), "3h 5m");
  EXPECT_EQ(m.title(), "Left");
  EXPECT_EQ(m.messageBase(), "{0}h {1}m");
}

TEST_F(MessageTest, TooFewArgumentsGiveTheRawText) {
  cMessageDataTable t;
  t.table.push_back({eMessage::COMMON_REMAIN_HOUR, "", "{0}h {1}m"});
  Load(t);
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::COMMON_REMAIN_HOUR, {3}).message(), "{0}h {1}m");
  // Without arguments the text is still put through formatting, fails at "{0}" and comes back raw.
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::COMMON_REMAIN_HOUR).message(), "{0}h {1}m");
}

TEST_F(MessageTest, FirstRowOfAKeyWins) {
  cMessageDataTable t;
  t.table.push_back({eMessage::GAME_TITLE, "", "first"});
  t.table.push_back({eMessage::GAME_TITLE, "", "second"});
  Load(t);
  // The scan stops at the first match, so a later duplicate is never reached.
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "first");
}

TEST_F(MessageTest, TitleKeysAreMatchedByNameAndFindTheSameRow) {
  cMessageDataTable t;
  t.table.push_back({eMessage::GAME_TITLE, "", "other"});
  t.table.push_back({eMessage::TITLE_PRE_RELEASE, "", "soon"});
  Load(t);
  auto table = w.manager->LoadFromCache<cMessageDataTable>("message_data.asset");
  ASSERT_NE(table, nullptr);
  // Compares addresses, so both overloads must give the very same row and not just equal text.
  EXPECT_EQ(table->GetData(eMessage::TITLE_PRE_RELEASE), table->GetData(std::string_view("TITLE_PRE_RELEASE")));
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::TITLE_PRE_RELEASE).message(), "soon");
  // Name matching is case-sensitive.
  EXPECT_EQ(table->GetData(std::string_view("title_pre_release")), nullptr);
}

TEST_F(MessageTest, KeyWithoutARowGivesAnEmptyMessageAndAnError) {
  Load(cMessageDataTable{});
  const MessageData m = cMessageExpand::GetMessage(eMessage::GAME_TITLE, {1});
  EXPECT_EQ(m.message(), "");
  EXPECT_EQ(m.title(), "");
  // The error carries the key's name, which is what the log is searched for.
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "GAME_TITLE"));
  // The same missing key gives null here, but an empty message through GetMessage.
  EXPECT_EQ(cMessageExpand::GetBaseMessageData(eMessage::GAME_TITLE), nullptr);
}

TEST_F(MessageTest, AMissingKeyIsLoggedOncePerLoadedTable) {
  // Counts the error entries whose text contains the name; the log is read anew on each call, so
  // the counts below add up over the whole test.
  const auto errorsNaming = [this](std::string_view name) {
    return std::count_if(w.world.Logs().begin(), w.world.Logs().end(), [name](const engine::LogEntry& e) {
      return e.type == engine::LogType::Error && e.message.find(name) != std::string::npos;
    });
  };
  cMessageDataTable t;
  t.table.push_back({eMessage::COMMON_SECOND_E, "", "{0} sec"});
  Load(t);
  // Asked again and again, as a floating text asks each time it shows: the answer stays empty,
  // the error is told once per key.
  for (int i = 0; i < 3; ++i) {
    // Alternating two keys shows that both are remembered, not just the latest: six lookups leave
    // two errors.
    EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "");
    EXPECT_EQ(cMessageExpand::GetMessage(eMessage::URL_MAIL).message(), "");
  }
  EXPECT_EQ(errorsNaming("GAME_TITLE"), 1);
  EXPECT_EQ(errorsNaming("URL_MAIL"), 1);
  // A key that has its row still formats normally after others were found missing.
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::COMMON_SECOND_E, {2}).message(), "2 sec");
  // A table loaded anew is told again of the keys it still lacks.
  Load(t);
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "");
  // The content is the same, but loading made a new table object, so the record was cleared and
  // the count goes from 1 to 2.
  EXPECT_EQ(errorsNaming("GAME_TITLE"), 2);
}

// The fixture already has a manager, but without Load() its cache holds no message table.
TEST_F(MessageTest, NoTableGivesAnEmptyMessage) {
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "");
  EXPECT_EQ(cMessageExpand::GetBaseMessageData(eMessage::GAME_TITLE), nullptr);
}

TEST_F(MessageTest, ReloadedTableIsUsedAtOnce) {
  cMessageDataTable t;
  t.table.push_back({eMessage::GAME_TITLE, "", "old"});
  Load(t);
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "old");
  // Only the local copy changes here; lookups see "new" after the second Load().
  t.table[0].message = "new";
  Load(t);
  EXPECT_EQ(cMessageExpand::GetMessage(eMessage::GAME_TITLE).message(), "new");
}

TEST_F(MessageTest, BuffTextsUseTheirMappedKeys) {
  cMessageDataTable t;
  t.table.push_back({eMessage::FLY_TEXT_BUFF_HP_RATE, "", "HP +{0}%"});
  t.table.push_back({eMessage::FLY_TEXT_BUFF_INVALID_DARKNESS, "", "no dark"});
  Load(t);
  EXPECT_EQ(cMessageExpand::GetBuffMessage(eBuffType::LifeRatePlus, {20}).message(), "HP +20%");
  EXPECT_EQ(cMessageExpand::GetBuffMessage(eBuffType::DarknessInvalid).message(), "no dark");
  // LifeRateMinus has no entry in the map, so its argument 20 goes unused and the text is empty.
  EXPECT_EQ(cMessageExpand::GetBuffMessage(eBuffType::LifeRateMinus, {20}).message(), "");
  // Pins the number of mapped kinds; adding or dropping an entry means changing this count too.
  EXPECT_EQ(cMessageExpand::BuffMessageCache().size(), 45u);
  EXPECT_EQ(cMessageExpand::BuffMessageCache().at(eBuffType::BurnResistanceActualPlus), eMessage::FLY_TEXT_BUFF_RES_BURN);
}

}  // namespace
