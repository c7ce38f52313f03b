/*
 * Plays the sample quest headless twice and watches the first deployed unit's figure from the tick
 * callback, once with the draw maker in place and once with it removed. The callbacks only note
 * what they see in locals captured by reference, and the expectations are checked after Play
 * returns. Both battles share one setup and one way of finding the figure, so the maker is the
 * difference between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessBattle.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/units/draw/InGameObjectData.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Debug.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/art/BattleArt.h"

namespace {

// The first deployed unit's figure, or none.
const InGameObjectData* FirstUnitFigure() {
  const auto& units = PlayerManager::Instance()->GetBattleObjects();
  // Points into the unit itself, so callers ask again each tick instead of keeping it.
  return !units.empty() && units.front() != nullptr ? &units.front()->GetInGameObjectData() : nullptr;
}

HeadlessBattle::Setup FigureBattle(int maxTicks) {
  HeadlessBattle::Setup setup;
  // One command: at tick 30 the first card (index 0) goes to point 2.
  setup.script = {{30, 0, 2}};
  setup.maxTicks = maxTicks;
  return setup;
}

}  // namespace

// A deployed unit's figure is the skeleton the scene's maker made, and it animates through the
// rules' own view of it.
TEST(BattleFiguresMaker, TheDeployedUnitsFigureIsTheMakersSkeletonAndAnimates) {
  HeadlessBattle::Setup setup = FigureBattle(900);
  int seen = -1;
  bool made = false;
  bool skeleton = false;
  bool animation = false;
  std::vector<float> trackTimes;
  setup.onTick = [&](int time) {
    const InGameObjectData* figure = FirstUnitFigure();
    if (figure == nullptr || figure->GetDrawObject() == nullptr) return;
    // The type checks run once, on the first tick with a drawn figure; -1 means none came yet.
    if (seen < 0) {
      seen = time;
      made = dynamic_cast<const DrawObjectArtFactory*>(BattleArtFactory::Current()) != nullptr;
      skeleton = dynamic_cast<SkeletonDrawObject*>(figure->GetDrawObject().get()) != nullptr && figure->IsSkeletonObject();
      animation = figure->FigureAnimation() != nullptr;
    }
    // Ten ticks from the first sighting: seen at 30, it samples 30 to 39. A tick without a drawn
    // figure returns above, so a full count of ten also shows the figure stayed.
    if (time < seen + 10) trackTimes.push_back(figure->GetTrackTime());
  };
  HeadlessBattle battle(std::move(setup));
  const HeadlessBattle::Result result = battle.Play();
  ASSERT_TRUE(result.loaded) << result.error;
  ASSERT_GE(seen, 0) << "a unit was deployed";
  EXPECT_TRUE(made);
  EXPECT_TRUE(skeleton);
  EXPECT_TRUE(animation);
  ASSERT_EQ(trackTimes.size(), 10u);
  bool advanced = false;
  for (std::size_t i = 1; i < trackTimes.size(); ++i) advanced = advanced || trackTimes[i] != trackTimes[i - 1];
  EXPECT_TRUE(advanced) << "the figure's track time moved with the ticks";
}

// A battle whose maker is gone before a unit is deployed: the unit comes, without a figure, the
// error is logged and the battle goes on.
TEST(BattleFiguresMaker, WithoutAMakerTheUnitStandsUndrawnWithALoggedError) {
  HeadlessBattle::Setup setup = FigureBattle(900);
  bool deployed = false;
  bool undrawn = false;
  bool logged = false;
  int lastTick = 0;
  setup.onTick = [&](int time) {
    lastTick = time;
    // Not before Play, because the scene names its own maker while loading; tick 2 is after that
    // and well before the deploy at 30.
    if (time == 2) {
      BattleArtFactory::Set(nullptr);
      engine::Debug::SetCapture(true);
      engine::Debug::ClearCaptured();
    }
    const InGameObjectData* figure = FirstUnitFigure();
    // Judged once, on the unit's first tick, so the error has to be logged by then. lastTick is
    // set above this return and keeps counting.
    if (deployed || figure == nullptr) return;
    deployed = true;
    undrawn = deployed && figure->GetDrawObject() == nullptr && !figure->IsSkeletonObject() &&
              figure->FigureAnimation() == nullptr;
    for (const engine::LogEntry& entry : engine::Debug::Captured()) {
      logged = logged || (entry.type == engine::LogType::Error &&
                          entry.message.find("no draw maker is named: the figure of") != std::string::npos);
    }
  };
  HeadlessBattle battle(std::move(setup));
  const HeadlessBattle::Result result = battle.Play();
  // Puts the maker back ahead of the ASSERT, which would leave the test early on failure.
  DrawObjectArtFactory::Install();
  ASSERT_TRUE(result.loaded) << result.error;
  EXPECT_TRUE(deployed);
  EXPECT_TRUE(undrawn);
  EXPECT_TRUE(logged);
  EXPECT_EQ(lastTick, 900) << "the battle went on to its last tick";
}
