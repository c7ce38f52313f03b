/*
 * Checks how a stamp state becomes a set of cards, and what the window does when a card has no
 * matching prefab. Two builders make small master tables with one sheet row per step and one row
 * per cell; the fixture loads the test world and then puts those tables into GachaDataBase. The
 * tests call static functions of the dialog classes and look at the returned data, the callback
 * count, the cover and the captured log.
 */
#include "gacha/stamp/GachaStampCardDialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/GachaTestSupport.h"

namespace {

// Steps count from 1 while the vector counts from 0: {10, 10, 10} gives thirty rows, ten each for
// steps 1, 2 and 3.
std::shared_ptr<cGachaStampCellDataTable> Cells(int stampId, std::vector<int> cellsPerStep) {
  auto table = std::make_shared<cGachaStampCellDataTable>();
  for (std::size_t s = 0; s < cellsPerStep.size(); ++s) {
    for (int c = cellsPerStep[s] - 1; c >= 0; --c) {  // out of order on purpose
      cGachaStampCellData cell;
      cell.stamp_id = stampId;
      cell.step = static_cast<int>(s) + 1;
      cell.cell_index = c;
      table->table.push_back(cell);
    }
  }
  return table;
}

// Numbers its steps from 1 like Cells, so the sheet and cell rows of a step can be matched. The
// loop flag is the same on each row.
std::shared_ptr<cGachaStampSheetDataTable> Sheets(int stampId, int steps, bool loop) {
  auto table = std::make_shared<cGachaStampSheetDataTable>();
  for (int s = 1; s <= steps; ++s) table->table.push_back({stampId, s, "sheet", loop});
  return table;
}

class StampCardTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a world that did not load.
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  // The step count is taken from the size of cells, so both tables describe the same steps.
  void Tables(int stampId, std::vector<int> cells, bool loop = false) {
    GachaDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, nullptr, nullptr,
                                         Sheets(stampId, static_cast<int>(cells.size()), loop), Cells(stampId, cells));
  }
  gacha_test::GachaWorld world;
};

TEST(StampCardPrefab, OnlyTenTwelveAndFifteenCells) {
  EXPECT_EQ(GachaStampCardDialog::GetPrefabName(10), "UI/Gacha/Gacha_StampCard_10.prefab");
  EXPECT_EQ(GachaStampCardDialog::GetPrefabName(12), "UI/Gacha/Gacha_StampCard_12.prefab");
  EXPECT_EQ(GachaStampCardDialog::GetPrefabName(15), "UI/Gacha/Gacha_StampCard_15.prefab");
  // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
  try {
    GachaStampCardDialog::GetPrefabName(11);
    FAIL() << "11 cells have no template";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid StampCount: 11");
  }
}

TEST_F(StampCardTest, CardsBeforeTheCurrentAreFullAndLaterOnesEmpty) {
  Tables(7, {10, 10, 10});
  // Step index 1 with 4 stamps: card 0 lies before it and shows its full 10, card 1 shows 4, and
  // card 2 shows 0.
  GachaStampCardState state{7, 1, 4, false};
  const auto data = GachaStampCardDialogData::CreateFromState(state);
  ASSERT_EQ(data.Cards.size(), 3u);
  EXPECT_EQ(data.Cards[0].StampCount, 10);
  EXPECT_EQ(data.Cards[1].StampCount, 4);
  EXPECT_EQ(data.Cards[2].StampCount, 0);
  EXPECT_EQ(data.CardIndex, 1);
  EXPECT_EQ(data.BannerPath, "Banner/GachaStampCard_7/banner.png");
}

TEST_F(StampCardTest, ACardWithoutATemplateSkipsTheStampingAndGoesOn) {
  // Created before the call, so there is a cover manager whose state can be asked for afterwards.
  auto cover = engine::GameObject::Create("Covers")->AddComponent<CanvasCoverManager>();
  Tables(8, {11});
  // A counter instead of a flag also catches a callback that runs twice.
  int completed = 0;
  engine::Debug::ClearCaptured();
  GachaStampCardDialog::ShowStampAnimation(GachaStampCardState{8, 0, 0, false}, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(cover->IsCoverCalled(CanvasCoverManager::Type::CanvasCover)) << "the cover is lowered again";
  bool logged = false;
  for (const auto& line : engine::Debug::Captured())
    logged |= line.message.find("Invalid StampCount: 11") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
