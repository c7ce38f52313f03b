/*
 * Checks how a ClearDeckInfo is built from good and bad records, what a paste of it places, and
 * when the clear-deck cache sends a request. The first test sets the player's own units in the
 * shared UserData, and the second drives the shared ClientTime by hand. The network is replaced by
 * a subclass that counts requests and answers at once, so results can be checked right after each
 * call.
 */
#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "deck/copy/DeckTeamCopy.h"
#include "engine/text/Markup.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/battle/BomDataTable.h"
#include "quest/cleardeck/ClearDeckCache.h"
#include "quest/cleardeck/ClearDeckInfo.h"

namespace {

class ClearDeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 201;
    bom.summonIndex = 201;
    boms.table = {bom};
    // The bom table has to be in the source before Load() runs, or card 201 would be unknown to
    // the tests.
    tables.w.source->AddTable("bom_data.asset", boms);
    ASSERT_TRUE(tables.Load());
  }

  // Builds a log whose units, bom and rental are JSON texts, as ClearDeckInfo expects them. Slot
  // numbers follow the order of the list, and an empty text stands for no record.
  static pav::api::QuestTeamLog Log(std::vector<std::string> units, std::string bom = "", std::string rental = "") {
    pav::api::QuestTeamLog log;
    // The name carries markup so that escaping has something to change.
    log.name = "<color=red>Rival</color>";
    log.player_code = "P-1";
    log.log_file_name = "log-1";
    log.log_sharing_scope = "fwr";
    int slot = 0;
    for (auto& unit : units) log.team.units.push_back({slot++, std::move(unit)});
    log.team.bom = std::move(bom);
    log.team.rental = std::move(rental);
    return log;
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(ClearDeckTest, AnotherPlayersTeamKeepsOnlyUnitsTheMasterDataKnowsWithTheirExperienceHeld) {
  // The player owns a unit of card 104; the other team's card-104 unit has a skin nobody knows.
  UserData::Instance()->SetUnitData({account_test::Unit(7, 104)});
  const std::string gear = R"("gear_set":{"A":0,"B":0,"C":0,"D":0})";
  // The first record has instance id 7, the same id as the player's own card-104 unit, so the two
  // accounts overlap in this test.
  const ClearDeckInfo info(Log({R"({"instance_id":7,"card_id":101,"t_exp":99999999,)" + gear + "}",
                                R"({"instance_id":8,"card_id":777,)" + gear + "}",            // unknown card
                                R"({"instance_id":9,"card_id":104,"skin":99,)" + gear + "}",  // unknown skin
                                "", "{damaged",
                                R"({"instance_id":11,"card_id":102})",  // no gear set: unreadable here
                                R"({"instance_id":10,"card_id":103,"rank":-3,)" + gear + "}"},
                               R"({"instance_id":3,"card_id":201,"passive_lv":500})", R"({"instance_id":4,"card_id":555})"),
                           true, false, 42);
  const auto units = info.Units();
  // Seven slots go in and two units come out. Cards 777 and 104, the empty text, the damaged text
  // and the record without a gear set are dropped, and the order of the rest is kept.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->Id(), 101);
  EXPECT_EQ(units[1]->Id(), 103);
  // Rarity 1 reaches level 50; the table's last step is 600 experience.
  EXPECT_LE(units[0]->Level(), 50);
  // This record came in with rank -3.
  EXPECT_GE(units[1]->Rank(), 0);
  ASSERT_NE(info.Bom(), nullptr);
  EXPECT_EQ(info.Bom()->Id(), 201);
  auto bom = std::dynamic_pointer_cast<BomData>(info.Bom());
  // Bom() returns the base type, so the cast also proves that a BomData was built behind it.
  ASSERT_NE(bom, nullptr);
  EXPECT_LE(bom->AbilityLevel(), bom->MaxAbilityLevel());
  EXPECT_EQ(info.RentalUnit(), nullptr);  // unknown card
  EXPECT_TRUE(tables.w.world.HasLog("left out"));
  EXPECT_EQ(info.Kind(), IBattleTeamInfo::Origin::ClearDeck);
  EXPECT_EQ(info.QuestId(), 42);
  EXPECT_TRUE(info.IsFollow());
  EXPECT_FALSE(info.IsFollower());
  EXPECT_EQ(info.PlayerCode(), "P-1");
  EXPECT_EQ(info.LogFileName(), "log-1");
  EXPECT_EQ(info.LogSharingScope(), "fwr");
  // The name is shown only escaped.
  EXPECT_EQ(info.UserNameMarkup(), engine::text::EscapeMarkup("<color=red>Rival</color>"));
  // Without this line, an EscapeMarkup that returned its input unchanged would still pass the
  // check above.
  EXPECT_NE(info.UserNameMarkup(), info.UserName());

  // Pasted, only the player's own units of those cards are placed.
  const DeckTeamCopy::Paste paste = DeckTeamCopy::FromTeam(info);
  std::vector<int> placed;
  for (const auto& slot : paste.slots) {
    if (slot != nullptr && !slot->IsEmpty()) placed.push_back(slot->Id);
  }
  EXPECT_TRUE(placed.empty());  // the player owns neither 101 nor 103, and the 104 was skipped
  EXPECT_FALSE(paste.deckName.has_value());
}

// Replaces the request step of the cache. A failure is played by never calling done, and a success
// calls it before returning, with one log named after the quest, such as "Q5".
class CountingCache : public ClearDeckCache {
 public:
  int requests = 0;
  bool fail = false;

 protected:
  void RequestTeamLogs(int questId, std::function<void(Logs)> done) override {
    ++requests;
    if (fail) return;
    pav::api::QuestTeamLog log;
    log.name = "Q" + std::to_string(questId);
    done({log});
  }
};

TEST_F(ClearDeckTest, TheCacheAsksOncePerQuestWithinFiveMinutesAndKeepsNothingOnAFailure) {
  // Stamps live in ClientTime, outside the cache object, so any left from elsewhere are removed
  // before the clock is set.
  ClientTime::ClearTimestamps();
  ClientTime::SetServerTime(1'800'000'000);
  CountingCache cache;
  std::vector<std::string> seen;
  // An empty answer is recorded as an empty string, which keeps it apart from a callback that
  // never ran.
  auto record = [&seen](const ClearDeckCache::Logs& logs) { seen.push_back(logs.empty() ? "" : logs[0].name); };

  cache.fail = true;
  cache.LoadInfoAsync(record, 5);
  // The failed load counts as a request, but it runs no callback and leaves neither an entry nor a
  // stamp, so the next load is free to ask again.
  EXPECT_EQ(cache.requests, 1);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(cache.teamLogInfos.contains(5));
  EXPECT_FALSE(ClientTime::TryGetTimestamp("UpdateClearDeck5").has_value());

  cache.fail = false;
  cache.LoadInfoAsync(record, 5);
  cache.LoadInfoAsync(record, 5);
  // One failed and one successful request make 2. The second successful load is answered from the
  // cache, yet its callback still runs, hence two "Q5" entries.
  EXPECT_EQ(cache.requests, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"Q5", "Q5"}));
  EXPECT_TRUE(ClientTime::TryGetTimestamp("UpdateClearDeck5").has_value());
  cache.LoadInfoAsync(record, 6);
  // Quest 6 has an entry of its own, so the cached answer for quest 5 does not serve it.
  EXPECT_EQ(cache.requests, 3);

  struct Case {
    int secondsLater;
    int requests;
  };
  // The two sides of the five-minute limit: at 299 seconds the count stays at 3, and at exactly
  // 300 seconds a new request makes it 4.
  for (const Case c : {Case{299, 3}, Case{300, 4}}) {
    ClientTime::SetServerTime(1'800'000'000 + c.secondsLater);
    cache.LoadInfoAsync(record, 5);
    EXPECT_EQ(cache.requests, c.requests) << c.secondsLater;
  }
  // Emptied, the cache asks again though the stamp is fresh.
  cache.ClearCache();
  EXPECT_TRUE(ClientTime::TryGetTimestamp("UpdateClearDeck6").has_value());
  cache.LoadInfoAsync(record, 6);
  EXPECT_EQ(cache.requests, 5);
  // The mirror's own, made once.
  ClearDeckCache& own = ClearDeckCache::Of(*UserData::Instance());
  // Addresses are compared, so a second call to Of that built another cache would fail here.
  EXPECT_EQ(&own, UserData::Instance()->ClearDeck.get());
  EXPECT_EQ(&ClearDeckCache::Of(*UserData::Instance()), &own);
}

}  // namespace
