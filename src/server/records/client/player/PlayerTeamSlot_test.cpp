/*
 * Checks the compact JSON texts that stand for the units and the BOM of a team, and the team built
 * from a composition. The written text is pinned first, then texts go through the PlayerTeamSlot
 * constructor and come back as twelve slots and one BOM id. The last test drives PlayerTeam, whose
 * exdata text decides a single flag.
 */
#include "server/records/client/player/PlayerTeamSlot.h"

#include "engine/testing/World.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/player/PlayerTeam.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

using Format = PlayerTeamSlot::SlotFormat;

TEST(SlotFormat, UnitAndBomTextsAreExactCompactJson) {
  EXPECT_EQ(Format::CreateUnitJson(3, 51, true, {7}, 0),
            R"({"t":1,"sn":3,"iid":51,"sauto":true,"sskills":{"s1":7,"s2":0},"exskill":1})");
  // The skill index is 0-based in code and 1-based in the text, so index 2 is written as
  // "exskill":3. Missing sub-skill ids are written as 0.
  EXPECT_EQ(Format::CreateUnitJson(0, 2, false, {}, 2),
            R"({"t":1,"sn":0,"iid":2,"sauto":false,"sskills":{"s1":0,"s2":0},"exskill":3})");
  // Only two sub-skill ids reach the text, so the 6 is dropped. INT32_MAX stays as it is, because
  // adding 1 would overflow.
  EXPECT_EQ(Format::CreateUnitJson(1, 2, true, {4, 5, 6}, INT32_MAX),
            R"({"t":1,"sn":1,"iid":2,"sauto":true,"sskills":{"s1":4,"s2":5},"exskill":2147483647})");
  EXPECT_EQ(Format::CreateBomJson(9), R"({"t":2,"sn":0,"iid":9})");
}

TEST(PlayerTeamSlot, WrittenSlotsReadBack) {
  PlayerTeamSlot slots({Format::CreateUnitJson(3, 51, false, {7, 8}, 2), Format::CreateBomJson(9)});
  EXPECT_EQ(slots.bom, 9);
  const auto& s = slots.slot[3];
  EXPECT_EQ(s.Id(), 51);
  EXPECT_FALSE(s.AutoSkill());
  EXPECT_EQ(s.SkillIndex(), 2);
  EXPECT_EQ(s.AttachAbilityIds(), (std::array<std::int32_t, 4>{7, 8, 0, 0}));
  // A slot that no text names keeps id 0 with auto skill on.
  EXPECT_EQ(slots.slot[0].Id(), 0);
  EXPECT_TRUE(slots.slot[0].AutoSkill());
}

TEST(PlayerTeamSlot, NoTextsGiveTwelveEmptySlotsAndALaterTextWins) {
  PlayerTeamSlot empty(std::vector<std::string>{});
  for (const auto& s : empty.slot) {
    EXPECT_EQ(s.Id(), 0);
    EXPECT_TRUE(s.AutoSkill());
  }
  EXPECT_EQ(empty.bom, 0);
  PlayerTeamSlot twice(
      {Format::CreateUnitJson(4, 1, true, {}, 0), Format::CreateUnitJson(4, 2, true, {}, 0), R"({"t":3,"sn":5,"iid":77})"});
  EXPECT_EQ(twice.slot[4].Id(), 2);
  EXPECT_EQ(twice.slot[5].Id(), 0);  // unknown kinds are ignored
}

TEST(PlayerTeamSlot, BadTextsAreErrors) {
  // Slot numbers run from 0 to 11, so 12 and -1 both throw; "[1]" is valid JSON but not an object.
  for (const char* text : {R"({"t":1,"sn":12,"iid":1})", R"({"t":1,"sn":-1,"iid":1})", "not json", "[1]"}) {
    EXPECT_THROW(PlayerTeamSlot(std::vector<std::string>{text}), RecordError) << text;
  }
}

TEST(PlayerTeamSlot, SlotKeepsAtMostFourAttachIds) {
  PlayerTeamSlot::Slot s(1, true, 0, {1, 2, 3, 4, 5});
  EXPECT_EQ(s.AttachAbilityIds(), (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

TEST(PlayerTeam, ExdataSwitchesTheBomBuff) {
  engine::testing::World world;
  struct Case {
    const char* exdata;
    bool buff;
  };
  // Only an explicit false turns the buff off; empty exdata counts as no setting, while malformed
  // exdata throws.
  for (const auto& c :
       {Case{"", true}, Case{"{}", true}, Case{R"({"bom_buf":false})", false}, Case{R"({"bom_buf":true})", true}}) {
    pav::api::Composition composition{"unit_deck", 2, "Main", std::nullopt, c.exdata};
    PlayerTeam team(composition);
    EXPECT_EQ(team.enableBomStaticBuff, c.buff) << c.exdata;
    EXPECT_EQ(team.teamId, 2);
    EXPECT_EQ(team.teamName, "Main");
  }
  EXPECT_THROW(PlayerTeam(pav::api::Composition{"unit_deck", 1, "", std::nullopt, "{oops"}), RecordError);
}

}  // namespace
}  // namespace ServerData
