// The stamp card of the sample's standard gacha in the running client against the stand-in
// server: its button opens the card to browse, a draw stamps the next cell before the stage, and
// the server keeps the stamp and pays the cell. The side menu is set up once the platform SDK
// has started.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "RoadRun.h"
#include "RoadRunFixture.h"
#include "devserver/AccountStore.h"
#include "devserver/TitleRoad.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStampCardScript = R"(stage title
title
stage home
home
loginbonus
stage gacha
press Footer/ButtonGacha
home Gacha
press GachaStampCardButton
press Gacha_StampCard_10/Window/NextButton
press Gacha_StampCard_10/Window/PrevButton
press Gacha_StampCard_10/Window/CloseButton
gone Gacha_StampCard_10
press Enclosure/Buttons/NormalButton
press Gacha_Confirm/Window/DecideButton
gacha.result
press Gacha_Result/CloseButton
home Gacha
)";

class GachaStampCardRun : public RoadRunFixture {
 protected:
  GachaStampCardRun() : RoadRunFixture("stamp-card-run") {}

  nlohmann::ordered_json Account() const {
    devserver::AccountStore store(dir_ / "devserver" / "accounts");
    return store.Load(devserver::TitleRoad::SampleAccountId).document;
  }

  static int CountLogs(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Debug::Captured()) n += line.message.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(GachaStampCardRun, TheCardOpensFromItsButtonAndADrawStampsAndPaysTheNextCell) {
  engine::testing::World world;
  RoadOptions options;
  options.dataDir = dir_;
  options.scriptText = kStampCardScript;
  options.echo = false;
  options.log = true;
  const RoadResult run = RoadRun::Run(options);
  ASSERT_TRUE(run.finished) << run.failure;
  EXPECT_EQ(run.exitCode, 0) << run.failure;

  // The side menu came up after the SDK's start.
  EXPECT_TRUE(world.HasLog("InitNavigationDrawer : True"));
  // Every piece of the card was there: templates, banner, texts, the stamp's sound.
  for (const char* missing :
       {"GachaStampCardButton.prefab is not found", "Gacha_StampCard_10.prefab", "GachaStampCard_1/banner.png is not found",
        "se_41001.wav is not found", "no message for key GACHA_STAMP", "Invalid StampCount"}) {
    EXPECT_FALSE(world.HasLog(engine::LogType::Error, missing)) << missing;
  }
  // The page made one draw button from its template and one stamp-card button for the stamp gacha,
  // each time the group was shown (on entering and after the result).
  EXPECT_EQ(CountLogs("Load AssetBundle. Path: GachaEnclosure/Common/NormalButton.prefab"),
            CountLogs("Load AssetBundle. Path: UI/Gacha/GachaStampCardButton.prefab"));
  EXPECT_GE(CountLogs("Load AssetBundle. Path: UI/Gacha/GachaStampCardButton.prefab"), 2);

  // The server stamped cell 1 of card 1 and paid it.
  const auto account = Account();
  ASSERT_TRUE(account.contains("gacha_stamp_records"));
  const auto& record = account["gacha_stamp_records"][0];
  EXPECT_EQ(record["id"], "1");
  EXPECT_EQ(record["step"], 1);
  EXPECT_EQ(record["cell_index"], 1);
  EXPECT_TRUE(record["in_progress"].get<bool>());
  std::int64_t trophies = 0;
  for (const auto& w : account["wallets"])
    if (w["name"] == "trophy_001") trophies = w["val"].get<std::int64_t>();
  EXPECT_EQ(trophies, 1);
}

}  // namespace
