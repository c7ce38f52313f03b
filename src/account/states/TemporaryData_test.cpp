/*
 * Checks two things TemporaryData works out by comparing snapshots: which limited shop offers
 * appeared during an action, and whether a cleared quest won a sub-skill. SetUp makes a fresh
 * component and shop rows 1 to 3. The offer tests then call Offer, SetBeforeRecomend, Offer again
 * and SetAfterRecomend, in that order, because the result is the difference between the two
 * states.
 */
#include "account/states/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/shop/ShopDataBase.h"

namespace {

class TemporaryDataTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    data = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
    auto shops = std::make_shared<cShopDataTable>();
    for (int id : {1, 2, 3}) {
      cShopData row;
      row.id = id;
      row.targetPlatform = TargetPlatform::All;
      shops->table.push_back(row);
    }
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  }

  // Makes these shop items the account's limited offers, in period now.
  static void Offer(const std::vector<int>& ids, bool inPeriod = true) {
    std::vector<pav::api::PeriodInfo> periods;
    for (int id : ids) {
      pav::api::PeriodInfo info;
      info.id = "sales." + std::to_string(id);
      // An end of 2 lies far in the past, so the offer is still listed but no longer in period.
      info.period = pav::api::Period{1, inPeriod ? 4102444800 : 2};
      periods.push_back(info);
    }
    UserData::Instance()->UpdateShopState(periods);
  }

  engine::Ref<TemporaryData> data;
};

TEST_F(TemporaryDataTest, OffersThatAppearedDuringTheActionAreNew) {
  Offer({1, 2});
  auto& recomend = data->CheckRecomend();
  recomend.SetBeforeRecomend();
  EXPECT_EQ(recomend.PrevRecomendShopItemList, (std::vector<int>{1, 2}));
  // The update drops 1 and 2 and brings in 3, the one id absent from the before list.
  Offer({3});
  recomend.SetAfterRecomend();
  EXPECT_EQ(recomend.NewRecomendShopItemList, (std::vector<int>{3}));
  EXPECT_TRUE(recomend.CheckRecomend());
}

TEST_F(TemporaryDataTest, RemovedOffersAloneGiveNothingNew) {
  Offer({1, 2});
  auto& recomend = data->CheckRecomend();
  recomend.SetBeforeRecomend();
  // Offer 1 is gone and 2 is out of period, so nothing is left that {1, 2} did not already hold.
  Offer({2}, false);
  recomend.SetAfterRecomend();
  EXPECT_TRUE(recomend.NewRecomendShopItemList.empty());
  EXPECT_FALSE(recomend.CheckRecomend());
}

TEST_F(TemporaryDataTest, OnlyPremiumDungeonSnapshotsCanReportAWonSubSkill) {
  EXPECT_FALSE(data->CheckAfterAcquiredUniqueSubSkill()) << "no snapshot";
  quests.table = {Quest(10, eQuestCategory::StoryNormal)};
  Load();
  data->SetQuest(QuestDataBase::Instance()->GetDataFromId(10));
  EXPECT_FALSE(data->CheckAfterAcquiredUniqueSubSkill());
  data->CheckQuestClear();
  ASSERT_TRUE(data->CheckQuest.has_value());
  // A story quest still leaves a snapshot object, but with no quest inside.
  EXPECT_FALSE(data->CheckQuest->Quest().has_value());
  EXPECT_EQ(data->SetSkipBattleTargetCount, 0);
}

}  // namespace
