/*
 * Tests the ticket draw from both ends: which gachas a ticket name and a held count select, and
 * what the caller sees when the server never answers. The first test needs only the tables and the
 * active list. The second binds a server double, starts a draw and steps the test world so the
 * waiting routine can run to its end.
 */
#include "gacha/SimpleGachaPlay.h"

#include <gtest/gtest.h>

#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/GachaServer.h"
#include "gacha/GachaTestSupport.h"

namespace {

// Records each draw request and ends it without calling the answer, which is how a refused draw
// looks to the caller.
class RefusingGachaServer : public IGachaServer {
 public:
  engine::Routine GetGachaList(Answer<ServerData::GetGachaListResponseData>) override { co_return; }
  engine::Routine DrawGacha(std::string gachaId, int count, Answer<ServerData::DrawGachaResponseData>) override {
    sent.push_back(gachaId + " " + std::to_string(count));
    // Suspends once, so the request does not end the moment it is started.
    co_yield nullptr;
  }
  engine::Routine FinishPaymentGacha(std::string, Answer<ServerData::DrawGachaResponseData>) override { co_return; }
  engine::Routine StartPayment(GachaPaymentOrder, Answer<ServerData::PaymentResponse>) override { co_return; }
  engine::Routine GetGachaProbabilities(std::string, bool, Answer<ServerData::GetGachaProbabilitiesResponseData>) override {
    co_return;
  }
  engine::Routine GetGachaHistory(Answer<ServerData::GetGachaHistoryResponseData>) override { co_return; }
  std::vector<std::string> sent;
};

class TicketDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  gacha_test::GachaWorld world;
};

TEST_F(TicketDrawTest, OnlyOpenInTermGachasOfTheTicketAndNoMoreThanTheTicketsAllow) {
  auto a = gacha_test::Gacha("a.1", "ticket", "gacha_t", 1);
  auto b = gacha_test::Gacha("b.1", "ticket", "gacha_t", 1);
  auto over = gacha_test::Gacha("o.1", "ticket", "gacha_t", 1);
  over.end_at = "2000/01/01 00:00:00";
  // Built like a.1 and b.1 but left out of the active list below, so only the open check can
  // reject it.
  auto closed = gacha_test::Gacha("c.1", "ticket", "gacha_t", 1);
  auto other = gacha_test::Gacha("x.1", "ticket", "other", 1);
  world.SetGachas({gacha_test::Group("a", {a, over}), gacha_test::Group("c", {closed}), gacha_test::Group("b", {b, other})});
  // o.1 is listed on purpose: its past end date alone must keep it out, as the other ticket name
  // must for x.1.
  GachaDataBase::Instance()->SetActiveGacha({"a.1", "o.1", "b.1", "x.1"});
  auto ids = [](const std::vector<const cGachaEnclosureData*>& gachas) {
    std::string out;
    for (const auto* g : gachas) out += g->id + " ";
    return out;
  };
  // Five tickets with two matches give two gachas; one ticket keeps just the first in table order.
  EXPECT_EQ(ids(SimpleGachaPlay::TicketGachas("gacha_t", 5)), "a.1 b.1 ");
  EXPECT_EQ(ids(SimpleGachaPlay::TicketGachas("gacha_t", 1)), "a.1 ");
  EXPECT_EQ(ids(SimpleGachaPlay::TicketGachas("gacha_t", 0)), "");
}

TEST_F(TicketDrawTest, ARefusedDrawEndsTheTicketDrawWithTheCoverLowered) {
  auto server = std::make_shared<RefusingGachaServer>();
  ServiceLocator::Bind<IGachaServer>(server);
  auto covers = engine::GameObject::Create("Covers")->AddComponent<CanvasCoverManager>();
  auto inputCover = engine::GameObject::Create("InputCover");
  covers->SetInputCoverObject(inputCover);
  // Raised by hand, so the last check can see the draw lower it.
  inputCover->SetActive(true);
  world.SetGachas({gacha_test::Group("a", {gacha_test::Gacha("a.1", "ticket", "gacha_t", 1)})});
  SimpleGachaPlay play;
  play.StartGacha(*GachaDataBase::Instance()->GetEnclosure("a.1"));
  EXPECT_FALSE(play.IsEnd());
  world.world().Step(5);
  EXPECT_EQ(server->sent, std::vector<std::string>{"a.1 1"});
  EXPECT_TRUE(play.IsEnd());
  EXPECT_TRUE(play.IsFailed());
  EXPECT_FALSE(inputCover->activeSelf());
}

}  // namespace
