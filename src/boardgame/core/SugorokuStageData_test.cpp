/*
 * Checks the asset paths and then the sample stage file as a whole: it is read from the source
 * tree, converted to board cells and put through the data and path helpers the game uses. The
 * sample's layout is part of the expectations, so editing the sample assets can break these tests
 * without any code change.
 */
#include "boardgame/core/SugorokuStageData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "boardgame/core/cSugorokuPathUtl.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

// The "data" member of a sample asset, read as T.
template <class T>
T SampleAssetData(const std::string& relative) {
  // A file that cannot be opened leaves the text empty; the parse check below then reports the
  // path.
  std::ifstream file(engine::testing::SourceRoot() / "data/sample/assets" / relative);
  std::stringstream text;
  text << file.rdbuf();
  auto parsed = engine::json::Parse(text.str());
  EXPECT_TRUE(parsed.ok()) << relative;
  // A failed parse is recorded but does not stop the test, so an empty T is returned instead of
  // reading a missing value.
  return parsed.ok() ? engine::json::ReadAs<T>((*parsed.value)["data"]) : T{};
}

TEST(SugorokuStageData, PathsTakeTheIdsAsIntegers) {
  EXPECT_EQ(SugorokuStageData::AssetPath(12), "Sugoroku/Stage/Stage_12/stage_data.asset");
  EXPECT_EQ(SugorokuStageData::MapAssetPath(3), "Sugoroku/Map/Map_3/Map_3");
}

TEST(SugorokuStageData, TheSampleStagesMapHasABranchALoopAForcedBattleAndTheBoss) {
  engine::testing::World world;
  // The path comes from AssetPath, so the test also ties that format to where the sample really
  // lies.
  const auto stage = SampleAssetData<SugorokuStageData>(SugorokuStageData::AssetPath(1));
  EXPECT_EQ(stage.DataVersion, "1.0");
  EXPECT_EQ(stage.MapIds, (std::vector<int>{1, 2}));
  auto infos = std::make_shared<cSugorokuCellInfoTable>(
      SampleAssetData<cSugorokuCellInfoTable>("MdF_Output/Data/sugoroku_cell_info_data.asset"));
  auto stages = std::make_shared<cSugorokuTable>(SampleAssetData<cSugorokuTable>("MdF_Output/Data/sugoroku_data.asset"));
  // The cell kind lookups below go through this shared database, so the tables must be set before
  // any cell is examined.
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, infos, nullptr);
  const cSugorokuData* row = SugorokuDataBase::Instance()->GetData(1);
  // Stops here when the row is missing, because the lines below read through the pointer.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->map_id, 1);
  EXPECT_EQ(row->bonus_map_id, 2);

  const auto cells = stage.CreateCellDataList(row->map_id);
  // The fixed indexes used below, up to 11, rely on this size, hence the assert.
  ASSERT_EQ(cells.size(), 12u);
  int branches = 0;
  for (const auto& cell : cells) {
    EXPECT_NE(cSugorokuDataUtl::GetInfo(cell), nullptr) << "every kind on the map has a row: " << cell.cell_category;
    if (cSugorokuDataUtl::IsBranch(cell, true)) ++branches;
  }
  EXPECT_EQ(branches, 2);
  EXPECT_TRUE(cSugorokuDataUtl::IsLoopPoint(cells[1]));
  // Index 1 holds cell 2, as the list is sorted by number; the cell is entered from cell 1 and
  // again from cell 11.
  EXPECT_EQ(cells[1].back_connections, (std::vector<int>{1, 11})) << "the loop comes back to cell 2";
  EXPECT_TRUE(cSugorokuDataUtl::IsForceStop(cells[8]));
  EXPECT_EQ(cSugorokuDataUtl::GetAbility(&cells[11]), eSugorokuAbilityType::Goal);
  EXPECT_TRUE(cSugorokuDataUtl::IsBattle(cells[11], false)) << "the boss";
  std::vector<int> route;
  cSugorokuPathUtl::CreateMoveRoute(route, cells, 2, 6, 1);
  EXPECT_EQ(route, (std::vector<int>{6, 7, 8})) << "the lower way ends on the forced battle";
  // The bonus map is in the same stage file, while 99 stands for a map the file does not have.
  EXPECT_FALSE(stage.CreateCellDataList(row->bonus_map_id).empty());
  EXPECT_TRUE(stage.CreateCellDataList(99).empty());
  // The database outlives the test, so its tables are emptied for whichever test runs next.
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
