/*
 * Runs the start-up grant of kept payment ids through the real request routines, with the test
 * playing the server's answers. A table of cases checks for each kind of answer whether the id
 * stays stored, whether the connection error dialog appears, and what a second start sends. A
 * separate test covers two ids in a row.
 */
#include "shop/purchasing/StorePurchasingServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/purchasing/InAppPurchasingManager.h"
#include "shop/purchasing/ProcessingSkuId.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

namespace {

constexpr const char* kNoPaidPaymentBody =
    R"({"status":{"code":1,"message":"no confirmed payment of that id"},"data":{"rejected_reason":"no confirmed payment of that id"}})";

// The start-up grant of the kept payment ids over the access manager and its transport.
class KeptPaymentGrantTest : public access_test::EndpointFixture {
 protected:
  // Binds the access-manager form; without a binding the requests would end at once and nothing
  // would reach the recorded sender.
  KeptPaymentGrantTest() {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    ServiceLocator::Bind<IStorePurchasingServer>(std::make_shared<StorePurchasingServerRequests>());
  }

  // Starts the routine and steps the world far enough for the first request to be sent, which the
  // tests check straight afterwards.
  void FinishStored() {
    w.manager->StartRoutine(InAppPurchasingManager::FinishStoredPayments());
    w.pages.world.Step(2);
  }

  bool ErrorShown() { return static_cast<bool>(w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>()); }

  bool AnyErrorLogged() const {
    for (const auto& entry : w.pages.world.Logs())
      if (entry.type == engine::LogType::Error) return true;
    return false;
  }
};

// One answer of the server and what must follow: kept says whether the id is still stored
// afterwards, errorShown whether the connection error dialog is open.
struct KeptGrantCase {
  const char* what;
  int status;  // 0: the answer is lost
  const char* body;
  bool kept;
  bool errorShown;
};

class KeptPaymentGrantCases : public KeptPaymentGrantTest, public ::testing::WithParamInterface<KeptGrantCase> {};

TEST_P(KeptPaymentGrantCases, TheKeptIdIsDroppedOnlyWhenGrantedOrNeverPaid) {
  const KeptGrantCase& c = GetParam();
  ProcessingPaymentId::Add("pay-5");
  ASSERT_EQ(ProcessingPaymentId::Values(), std::vector<std::string>{"pay-5"});
  FinishStored();
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(SentPath(0), "sales/exchange/item/payment");
  EXPECT_NE(SentJson(0).find("\"pay-5\""), std::string::npos);
  if (c.status == 0)
    w.Drop();
  else
    Reply(c.body, c.status);
  w.pages.Settle();
  EXPECT_EQ(ProcessingPaymentId::Values(), c.kept ? std::vector<std::string>{"pay-5"} : std::vector<std::string>{});
  EXPECT_EQ(ErrorShown(), c.errorShown);
  if (!c.errorShown) {
    EXPECT_FALSE(AnyErrorLogged()) << "a plain answer, not a failure";
  }
  // The log line is expected only for a 404 that dropped the id. The unreadable 404 has the same
  // status but keeps the id, so there the line must be absent.
  EXPECT_EQ(w.pages.world.HasLog(engine::LogType::Log, "payment pay-5 was never paid; it is no longer kept"),
            c.status == 404 && !c.kept);
  // The next start asks again for exactly what is still kept.
  w.manager->ClearTasks();
  // Clears what the first start left behind, so that the count below belongs to the second start
  // alone.
  w.pages.Settle();
  w.sender->sent.clear();
  w.sender->pending.clear();
  FinishStored();
  EXPECT_EQ(w.sender->sent.size(), c.kept ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeptPaymentGrantCases,
    ::testing::Values(
        KeptGrantCase{"granted", 200, R"({"status":{"code":0,"message":""},"data":{}})", false, false},
        KeptGrantCase{"never paid", 404, kNoPaidPaymentBody, false, false}, KeptGrantCase{"answer lost", 0, "", true, true},
        KeptGrantCase{
            "grant refused", 422,
            R"({"status":{"code":1,"message":"NOT_ENOUGH_CURRENCY"},"data":{"rejected_reason":"NOT_ENOUGH_CURRENCY"}})",
            true, true},
        KeptGrantCase{"not found but unreadable", 404, R"({"status":)", true, true},
        KeptGrantCase{"server trouble", 500, R"({"status":{"code":1}})", true, true}),
    [](const ::testing::TestParamInfo<KeptGrantCase>& info) {
      // Test names may not contain spaces, so "answer lost" becomes "answer_lost".
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// The second request is read right after the first reply, which shows that the ids go out one
// after the other in stored order. Both end up dropped, pay-1 as never paid and pay-2 as granted.
TEST_F(KeptPaymentGrantTest, IdsAreAskedForInTurnAndOnlyThePaidOneIsGranted) {
  ProcessingPaymentId::Add("pay-1");
  ProcessingPaymentId::Add("pay-2");
  FinishStored();
  EXPECT_NE(SentJson(0).find("\"pay-1\""), std::string::npos);
  Reply(kNoPaidPaymentBody, 404);
  EXPECT_NE(SentJson(1).find("\"pay-2\""), std::string::npos);
  Reply(R"({"status":{"code":0,"message":""},"data":{}})");
  w.pages.Settle();
  EXPECT_TRUE(ProcessingPaymentId::Values().empty());
  EXPECT_FALSE(ErrorShown());
}

}  // namespace
