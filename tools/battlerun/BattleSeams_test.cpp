// The battle's seams as the running battle reaches them: the sample quest played headless, its
// state looked at between ticks.

#include "HeadlessBattle.h"

#include <gtest/gtest.h>

#include "battle/scene/system/GameSystem.h"
#include "battle/units/players/PlayerManager.h"

namespace {

// The power of the first deployed unit at that tick of the sample quest with that deck, its first
// card deployed at tick 30 on the far point; -1 when none was deployed then.
int PowerAt(std::vector<int> deck, int tick, std::size_t* possessionAbilities) {
  HeadlessBattle::Setup setup;
  setup.deck = std::move(deck);
  setup.script = {{30, 0, 2}};
  setup.maxTicks = tick;
  int power = -1;
  setup.onTick = [&](int time) {
    if (time != tick) return;
    *possessionAbilities = GameSystem::Instance()->PossessionAbilityList().size();
    const auto& units = PlayerManager::Instance()->GetBattleObjects();
    if (!units.empty() && units.front() != nullptr) power = units.front()->Power();
  };
  HeadlessBattle battle(std::move(setup));
  const HeadlessBattle::Result result = battle.Play();
  EXPECT_TRUE(result.loaded) << result.error;
  return power;
}

// The sample near card (10001) has a possession ability: owning it makes every unit hit harder,
// whether or not it is deployed.
TEST(BattleSeamsPossession, OwningTheNearCardRaisesTheDeployedFarCardsPower) {
  std::size_t withAbilities = 0, withoutAbilities = 0;
  const int with = PowerAt({10002, 10001}, 600, &withAbilities);
  const int without = PowerAt({10002}, 600, &withoutAbilities);
  EXPECT_EQ(withAbilities, 1u);
  EXPECT_EQ(withoutAbilities, 0u);
  ASSERT_GT(without, 0);
  EXPECT_EQ(with, without * 110 / 100);
}

}  // namespace
