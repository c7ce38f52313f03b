/*
 * Checks the skin lookups and the start date rules against a fixed game time. An empty start means
 * no term and always offered, a valid one is compared with the clock, and a broken one counts as a
 * term that is never met.
 */
#include "masterdata/unit/cUnitSkinTable.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/testing/World.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

cUnitSkin Skin(int card, int skin, std::string start = {}) {
  cUnitSkin row;
  row.unit_card_id = card;
  row.skin_id = skin;
  row.startDate = std::move(start);
  return row;
}

bool LoggedError(std::string_view part) {
  for (const auto& e : engine::Debug::Captured()) {
    if (e.type == engine::LogType::Error && e.message.find(part) != std::string::npos) return true;
  }
  return false;
}

class UnitSkinTest : public ::testing::Test {
 protected:
  // The world member is built before this body runs, so the clock is set with the world already in
  // place.
  UnitSkinTest() { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }
  engine::testing::World world;
};

TEST_F(UnitSkinTest, LookupsByCardAndSkin) {
  cUnitSkinTable t;
  // The last two rows share card and skin: GetData answers the earlier, while the list for card 1
  // keeps both.
  t.table = {Skin(1, 1), Skin(2, 1), Skin(1, 2), Skin(1, 2)};
  t.table[2].name = "first";
  ASSERT_NE(t.GetData(1, 2), nullptr);
  EXPECT_EQ(t.GetData(1, 2)->name, "first");
  EXPECT_EQ(t.GetData(2, 2), nullptr);
  const auto all = t.GetSingleUnitAllSkinData(1);
  ASSERT_EQ(all.size(), 3u);
  // Compares addresses, as the list points into the table and holds no copies.
  EXPECT_EQ(all[0], &t.table[0]);
  EXPECT_EQ(all[1], &t.table[2]);
  EXPECT_EQ(all[2], &t.table[3]);
  EXPECT_TRUE(t.GetSingleUnitAllSkinData(5).empty());
}

TEST_F(UnitSkinTest, TermFollowsTheStart) {
  struct Case {
    const char* start;
    bool hasTerm;
    bool inTerm;
  };
  // The clock stands at 2024/05/10 12:00:00, so the third case starts at this very moment and
  // shows that the bound is inclusive.
  for (const Case c : {Case{"", false, true}, Case{"2024/05/01 00:00:00", true, true},
                       Case{"2024/05/10 12:00:00", true, true}, Case{"2024/06/01 00:00:00", true, false}}) {
    const cUnitSkin skin = Skin(1, 1, c.start);
    EXPECT_EQ(skin.HasTerm(), c.hasTerm) << c.start;
    EXPECT_EQ(skin.IsInTerm(), c.inTerm) << c.start;
  }
  EXPECT_EQ(Skin(1, 1, "2024/05/01 00:00:00").StartAt(), DateTime(2024, 5, 1, 0, 0, 0));
}

TEST_F(UnitSkinTest, ABrokenStartIsLoggedAndNeverInTerm) {
  engine::Debug::SetCapture(true);
  // Drops earlier entries, so the error found below comes from this test.
  engine::Debug::ClearCaptured();
  const cUnitSkin skin = Skin(1, 3, "soon");
  EXPECT_FALSE(skin.StartAt().has_value());
  EXPECT_TRUE(skin.HasTerm());
  EXPECT_FALSE(skin.IsInTerm());
  EXPECT_TRUE(LoggedError("unit_skin_data"));
}

}  // namespace
