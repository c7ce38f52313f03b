#include "account/mirror/AccountMasterDataPlayer.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/missions/Story.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

cGachaStepupData Step(int no, int start) {
  cGachaStepupData step;
  step.step_id = "s1";
  step.step_no = no;
  step.step_start = start;
  return step;
}

class AccountMasterDataPlayerTest : public ::testing::Test {
 protected:
  AccountMasterDataPlayerTest() {
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
    ServiceLocator::Bind<IMasterDataPlayer>(std::make_shared<AccountMasterDataPlayer>());
    cGachaEnclosureData stepup;
    stepup.id = "gacha.s1";
    stepup.gacha_type = "step";
    cGachaEnclosureDataGroup group;
    group.id = "b1";
    group.enclosure = {stepup};
    auto enclosures = std::make_shared<cGachaEnclosureDataTable>();
    enclosures->table = {group};
    auto steps = std::make_shared<cGachaStepupDataTable>();
    steps->table = {Step(1, 1), Step(2, 3), Step(3, 5)};
    GachaDataBase::Instance()->SetTables(enclosures, steps, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  UserData& User() { return *UserData::Instance(); }
  engine::testing::World world;
};

// The gacha table finds the current step of a step-up gacha from the account's gacha state.
TEST_F(AccountMasterDataPlayerTest, StepUpGachaFollowsTheAccountsDrawCount) {
  const GachaDataBase& gachas = *GachaDataBase::Instance();
  EXPECT_EQ(gachas.FindCurrentStepData("gacha.s1"), nullptr);  // the account has no state for it
  struct Case {
    int draws;
    int step;
  } cases[] = {{0, 1}, {2, 2}, {4, 3}};
  int drawn = 0;
  for (const Case& c : cases) {
    User().GachaState.AddDrawCount("gacha.s1", c.draws - drawn, DateTime(2024, 5, 10, 11, 0, 0));
    drawn = c.draws;
    const cGachaStepupData* current = gachas.FindCurrentStepData("gacha.s1");
    ASSERT_NE(current, nullptr) << c.draws;
    EXPECT_EQ(current->step_no, c.step) << c.draws;
  }
}

// Stories, shop periods and the level come from the mirror, not from a view that knows no player.
TEST_F(AccountMasterDataPlayerTest, RowsReadTheMirrorsStates) {
  auto read = std::make_shared<Story>(2, 7, "story.7");
  read->IsAlreadyRead = true;
  User().StoryState.Update({read, std::make_shared<Story>(2, 8, "story.8")});
  User().ShopState.SetStartAt(40, DateTime(2024, 5, 1, 0, 0, 0));
  User().ShopState.SetEndtAt(40, DateTime(2024, 6, 1, 0, 0, 0));

  const IMasterDataPlayer& player = cMasterDataPlayer::Get();
  EXPECT_TRUE(player.IsStoryAlreadyRead(2, 7));
  EXPECT_FALSE(player.IsStoryAlreadyRead(2, 8));
  EXPECT_FALSE(player.IsStoryAlreadyRead(3, 7));
  EXPECT_EQ(player.ShopSalesStartAt(40), DateTime(2024, 5, 1, 0, 0, 0));
  EXPECT_EQ(player.ShopSalesEndAt(40), DateTime(2024, 6, 1, 0, 0, 0));
  EXPECT_EQ(player.ShopSalesEndAt(41), std::nullopt);
  EXPECT_EQ(player.ShopPurchaseCount(41), 0);
  EXPECT_EQ(player.PlayerLevel(), User().Level());
  // Without wallets (no wallet manager) nothing is held.
  EXPECT_EQ(player.PossessionCount("wallet", "stone", false), 0);
  // An event quest's best kill count is the answered progress's best in one battle.
  EXPECT_EQ(player.EveryonesKillMaxKillCount(), std::nullopt);
  User().EveryonesKillData.ID = 7;
  User().EveryonesKillData.MaxKillCount = 12345;
  EXPECT_EQ(player.EveryonesKillMaxKillCount(), 12345);
}

}  // namespace
