/*
 * Tests the partial-maintenance check at two levels. CheckTest feeds parsed JSON straight into the
 * service through Probe and looks at the lists it fills. UpdateTest runs MicroMaintenance::Update
 * over the fake sender, with successful answers encrypted as the transport expects, and checks
 * which areas end up closed.
 */
#include "server/access/CheckMicroMaintenanceRequestService.h"

#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"
#include "engine/json/Record.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

namespace {

using access_test::AccessWorld;
using access_test::FakeHttpSender;
using Cat = MicroMaintenance::Category;
using Sub = MicroMaintenance::SubCategory;

// Opens the protected conversion step and the response holder to the tests, so no request has to
// be sent.
struct Probe : CheckMicroMaintenanceRequestService {
  using CheckMicroMaintenanceRequestService::CreateResponseData;
  CheckMicroMaintenanceResponse& Holder() { return *ResponseData; }
};

std::string Answer(const std::string& list) {
  return R"({"status":{"code":0,"message":""},"timesync":0,"data":{"micro_maintenance_list":[)" + list + "]}}";
}

std::string Entry(const std::string& type, const std::string& items) {
  return R"({"type":")" + type + R"(","maintenance_info":{"mode":"MAINTENANCE","message":"","items":[)" + items +
         R"(],"begin_of":"","end_of":""}})";
}

// Parses the text with the real record type and fails the test on a parse error, so a typing
// mistake in the JSON is not mistaken for an empty result. The response is returned by value
// because the probe dies with this call.
CheckMicroMaintenanceResponse Read(const std::string& json) {
  std::vector<std::string> errors;
  auto record = engine::json::FromText<pav::api::CheckMicroMaintenanceResponse200>(json, &errors);
  EXPECT_TRUE(record.has_value());
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  Probe probe;
  probe.CreateResponseData(record ? &*record : nullptr);
  return probe.Holder();
}

struct CheckTest : ::testing::Test {
  engine::testing::World world;
};

TEST_F(CheckTest, QuestItemsCloseTheWholeAreaAndSingleKinds) {
  // "quest_all" gives the area, "3" gives DailyQuest and "sub_story" gives SubStory. "9" has no
  // kind, "03x" is not a whole number and "" is empty, so those three add nothing.
  const auto holder = Read(Answer(Entry("quest", R"("quest_all","3","sub_story","9","03x","")")));
  EXPECT_EQ(holder.categories, std::vector<Cat>{Cat::Quest});
  EXPECT_EQ(holder.subCategories, (std::vector<Sub>{Sub::DailyQuest, Sub::SubStory}));
  EXPECT_TRUE(holder.gachaEnclosureIds.empty());
}

TEST_F(CheckTest, ShopPagesByWindowType) {
  // Three numbers go in and two kinds come out: a number that matches no known shop window is
  // dropped without disturbing the others. The kinds keep the order of the items.
  const auto holder = Read(Answer(Entry("shop", R"("1","2","4","shop_all")")));
  EXPECT_EQ(holder.categories, std::vector<Cat>{Cat::Shop});
  EXPECT_EQ(holder.subCategories, (std::vector<Sub>{Sub::StoneShop, Sub::RecommendShop}));
}

TEST_F(CheckTest, GachaEnclosuresSkipEmptyAndTheWholeArea) {
  // The mission entry's "3" must not become DailyQuest, since numbers are read in quest and shop
  // entries only, and "quest_all" under an unknown type must not close the quest area.
  const auto holder = Read(Answer(Entry("gacha", R"("gacha_all","","gacha.e1")") + "," +
                                  Entry("mission", R"("mission_all","3")") + "," + Entry("other", R"("quest_all")")));
  EXPECT_EQ(holder.categories, (std::vector<Cat>{Cat::Gacha, Cat::Mission}));
  EXPECT_TRUE(holder.subCategories.empty());
  EXPECT_EQ(holder.gachaEnclosureIds, std::vector<std::string>{"gacha.e1"});
}

TEST_F(CheckTest, QuestCategoryNumbers) {
  // Indexed by category number; 0 and 9 lie just outside the known range of 1 to 8 and must give
  // None.
  const Sub want[] = {Sub::None,          Sub::MainQuest,      Sub::MainQuest,      Sub::DailyQuest,       Sub::EventQuest,
                      Sub::BossChallenge, Sub::DungeonDefense, Sub::DungeonDefense, Sub::SpecialChallenge, Sub::None};
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(CheckMicroMaintenanceRequestService::GetQuestSubCategory(n), want[n]) << n;
  }
}

TEST_F(CheckTest, AnotherRecordLeavesTheListsEmpty) {
  Probe probe;
  // The 400 record fails the cast to the 200 type, and the null response after it takes the same
  // early return.
  pav::api::CheckMicroMaintenanceResponse400 other;
  probe.CreateResponseData(&other);
  probe.CreateResponseData(nullptr);
  EXPECT_TRUE(probe.Holder().categories.empty());
  EXPECT_TRUE(probe.Holder().subCategories.empty());
}

// The check cycle through the access manager, answered in the envelope.
class UpdateTest : public ::testing::Test {
 protected:
  static constexpr const char* kPassword = "micro-check-password";
  // The password is set after the world is built but before a test sends its first request, and
  // Seal has to use the same one.
  void SetUp() override { pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword)); }
  static std::string Seal(const std::string& json) {
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    return engine::crypto::ToString(aes.Encrypt(json).Value());
  }
  void ReplySealed(const std::string& json) {
    // The header marks the body as sealed; the 400 answer in the failure test goes out as plain
    // JSON without it.
    w.sender->Answer(FakeHttpSender::Reply(200, Seal(json), {{"x-sl-protocol", "2"}}));
    w.pages.world.Step(1);
  }
  MicroMaintenance& mm() { return *MicroMaintenance::Instance(); }

  AccessWorld w;
  int errors = 0;
  std::function<void()> onError = [this] { ++errors; };
};

TEST_F(UpdateTest, SuccessReplacesTheClosedAreas) {
  // Starts from old closures in each of the three lists, so the test shows that a successful check
  // replaces them instead of adding to them.
  mm().SetClosed({Cat::Shop}, {Sub::StoneShop}, {"old"});
  auto task = mm().Update(onError);
  // One frame lets the queued request reach the sender; before that there is nothing to answer.
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("maintenance/micro/check"), std::string::npos);
  ReplySealed(Answer(Entry("quest", R"("quest_all")") + "," + Entry("gacha", R"("e1","e1")")));
  w.pages.Settle();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(mm().categories(), std::vector<Cat>{Cat::Quest});
  EXPECT_TRUE(mm().subCategories().empty());
  EXPECT_EQ(mm().gachaEnclosureIds(), std::vector<std::string>{"e1"}) << "duplicates collapse";
}

TEST_F(UpdateTest, EmptyListReopensEverything) {
  mm().SetClosed({Cat::Quest}, {Sub::StoneShop}, {"e1"});
  auto task = mm().Update(onError);
  w.pages.world.Step(1);
  // An empty list is a successful answer meaning that nothing is closed, which differs from a
  // failed check, where the old areas stay.
  ReplySealed(Answer(""));
  w.pages.Settle();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(mm().InMaintenance(Cat::Quest));
  EXPECT_FALSE(mm().InGachaMaintenance(std::string("e1")));
}

TEST_F(UpdateTest, FailureKeepsTheAreasAndTellsTheCaller) {
  mm().SetClosed({Cat::Quest}, {}, {});
  auto task = mm().Update(onError);
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":12345,"message":"bad"},"data":{"errors":[]}})");
  w.pages.Settle();
  // The caller's error action has already run while the popup is still waiting for its button.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(mm().categories(), std::vector<Cat>{Cat::Quest});
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  // Pressing the button lets the error handling finish, after which Update's task must be complete
  // and the closed area unchanged.
  EXPECT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/GoToTitleButton"));
  w.pages.Settle();
  EXPECT_TRUE(task.IsCompleted()) << "the cycle ends with the error road";
  EXPECT_EQ(mm().categories(), std::vector<Cat>{Cat::Quest});
}

}  // namespace
