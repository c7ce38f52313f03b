/*
 * Covers the preference documents from parsing to writing: key order, the choice of class, failed
 * parses, defaults of the typed readers, merging, and the helpers of the derived classes. Most
 * tests build a document with Create or Update and compare either its JSON text or a typed reader.
 * The fixture's world also records the log, which the failure test searches.
 */
#include "account/states/Prefs.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/testing/World.h"

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  engine::testing::World world;
};

TEST_F(PrefsTest, HomeDocumentWritesCompactInTableOrder) {
  HomePrefs prefs;
  prefs.Update("fav_unit_card", 12);
  // The value is built as a JSON array explicitly, so that it is stored as a list of two numbers.
  prefs.Update("my_page_unit_cards", Prefs::Table::array({12, 30}));
  EXPECT_EQ(prefs.ToJson(), R"({"fav_unit_card":12,"my_page_unit_cards":[12,30]})");
  EXPECT_EQ(prefs.FavoriteUnitCardId(), 12);
  EXPECT_EQ(prefs.MyPageUnitCardIds(), (std::vector<int>{12, 30}));
  EXPECT_EQ(prefs.OwnerDomain(), "player");
  EXPECT_EQ(prefs.OwnerId(), "@me");
}

TEST_F(PrefsTest, DocumentsRoundTripExactly) {
  // The keys are not in alphabetical order, so a table that sorted them would fail. The number
  // above 32 bits must also survive, since only the typed reader narrows it.
  const char* text = R"({"z":1,"a":[1,2.5,"x",null],"nested":{"k":true},"big":4294967297,"s":"t"})";
  auto prefs = Prefs::Create("home_favorite", text);
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->ToJson(), text);
  EXPECT_EQ(prefs->CommittedTable(), prefs->GetTable());
}

TEST_F(PrefsTest, CreatePicksTheCategoryClass) {
  // The temporary pointer lives until the end of the full expression, so the cast looks at a live
  // object.
  EXPECT_NE(dynamic_cast<BomCutinPrefs*>(Prefs::Create("bom_cutin", "").get()), nullptr);
  EXPECT_NE(dynamic_cast<TutorialPrefs*>(Prefs::Create("tutorial_browsing", "{}").get()), nullptr);
  EXPECT_EQ(Prefs::Create("battle_log_mission", "")->Category(), "battle_log_mission");
  EXPECT_FALSE(Prefs::Create("unknown", "{}")->Category().has_value());
  EXPECT_FALSE(Prefs::Create(std::nullopt, "")->Category().has_value());
}

TEST_F(PrefsTest, UnreadableDocumentsFail) {
  EXPECT_EQ(Prefs::Create("home_favorite", R"({"a":1,"a":2})"), nullptr);
  EXPECT_EQ(Prefs::Create("home_favorite", "{not json"), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "home_favorite"));
  HomePrefs prefs;
  prefs.Update("fav_unit_card", 3);
  std::string error;
  // Neither 9 nor 10 may arrive: the repeated name fails the parse before the merge, and the 3 set
  // earlier remains.
  EXPECT_FALSE(prefs.TryUpdate(R"({"fav_unit_card":9,"fav_unit_card":10})", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(prefs.FavoriteUnitCardId(), 3);
  EXPECT_TRUE(prefs.TryUpdate("[1,2]"));  // not an object: nothing changes
  EXPECT_EQ(prefs.ToJson(), R"({"fav_unit_card":3})");
}

TEST_F(PrefsTest, TypedReadersTakeTheirDefaultForOtherTypes) {
  auto prefs = Prefs::Create("game_option", R"({"t":true,"big":4294967297,"neg":-2,"list":[1,"x",3.5,7],"n":null})");
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->GetAsInt("t", -1), -1);
  // 4294967297 is 2^32 + 1, and its low 32 bits are 1.
  EXPECT_EQ(prefs->GetAsInt("big", -1), 1);
  EXPECT_EQ(prefs->GetAsInt("neg", 0), -2);
  EXPECT_EQ(prefs->GetAsInt("missing", 5), 5);
  EXPECT_FALSE(prefs->GetAsBool("big", false));
  // The text and the fraction turn into 0 in place, while a null value below is no list at all and
  // gives the default.
  EXPECT_EQ(prefs->GetAsIntArray("list", std::nullopt), (std::vector<int>{1, 0, 0, 7}));
  EXPECT_FALSE(prefs->GetAsIntArray("n", std::nullopt).has_value());
  // The document lacks this key, so the reader answers its default. The cast is valid because
  // Create chose the class from game_option.
  EXPECT_FALSE(static_cast<GameOptionPrefs&>(*prefs).BattleShareCheck());
}

TEST_F(PrefsTest, MergeKeepsKeysTheIncomingDocumentLacks) {
  HomePrefs mine;
  mine.Update("fav_unit_card", 1).Update("home_prefs_ver", 2);
  auto server = Prefs::Create("home_favorite", R"({"fav_unit_card":5})");
  // The incoming 5 wins over the 1, and home_prefs_ver stays because the other document does not
  // name it.
  mine.Update(*server);
  mine.Commit();
  EXPECT_EQ(mine.ToJson(), R"({"fav_unit_card":5,"home_prefs_ver":2})");
}

TEST_F(PrefsTest, BomCutinModes) {
  auto created = Prefs::Create("bom_cutin", R"({"mode":1,"displayed_5":true})");
  auto& prefs = static_cast<BomCutinPrefs&>(*created);
  EXPECT_FALSE(prefs.EnableCutin(5));
  EXPECT_TRUE(prefs.EnableCutin(6));
  // The flag is already true, so nothing changes and the answer is false; id 6 has no flag yet and
  // is set.
  EXPECT_FALSE(prefs.UpdateDisplayed(5, true));
  EXPECT_TRUE(prefs.UpdateDisplayed(6, true));
  EXPECT_FALSE(prefs.EnableCutin(6));
  prefs.SetMode(2);
  EXPECT_FALSE(prefs.EnableCutin(7));
  prefs.SetMode(0);
  // Id 5 is still flagged, but mode 0 does not look at the flags.
  EXPECT_TRUE(prefs.EnableCutin(5));
}

TEST_F(PrefsTest, PanelMissionListsAndTutorialFlags) {
  PanelMissionPrefs panel;
  // Adding 3 twice must leave it in the list once.
  panel.UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, 3, true)
      .UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, 3, true);
  panel.UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, 4, true);
  EXPECT_EQ(panel.GetAsIntList("displayed_panel_unlock", std::nullopt), (std::vector<int>{3, 4}));
  EXPECT_TRUE(panel.IsDisplayed("displayed_panel_unlock", 4));
  panel.UpdateDisplayed("displayed_panel_unlock", 3, false);
  EXPECT_FALSE(panel.IsDisplayed("displayed_panel_unlock", 3));
  // The two lists are separate keys, and this one was never written, so it holds no id.
  EXPECT_FALSE(panel.IsDisplayed("displayed_panel_complete", 3));

  TutorialPrefs tutorial;
  EXPECT_EQ(TutorialPrefs::AllBrowsingKeys().size(), 9u);
  EXPECT_FALSE(tutorial.IsBrowsing("rental_unlock"));
  tutorial.UpdateBrowsing("rental_unlock", true);
  EXPECT_TRUE(tutorial.IsBrowsing("rental_unlock"));
}

}  // namespace
