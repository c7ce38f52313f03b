/*
 * Plays a purchase through the access manager with a scripted SDK whose payment, procedure and
 * dialog results the tests set beforehand. The SDK's call list shows how far the chain got, and
 * the log vector shows which callback ran. Tests for failures check that the chain stops at the
 * failing step, above all that no dialog opens after a failed publish or procedure.
 */
#include "server/access/sdk/AndroidPaymentRequestService.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "server/access/AccessTestSupport.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"

namespace {

using ServerData::PaymentResultStatus;
using Zuv::Games::Store::OpenTransactionDialogResult;

// Holds the scripted SDK by shared pointer, so a test can change its results after it has been
// bound, even between a failed run and its retry.
struct PaymentFixture : ::testing::Test {
  access_test::AccessWorld w;
  std::shared_ptr<access_test::ScriptedZuvSdk> sdk = std::make_shared<access_test::ScriptedZuvSdk>();
  std::vector<std::string> log;
  std::shared_ptr<ServerData::PaymentResponse> answer;

  void SetUp() override {
    ServiceLocator::Bind<IZuvSdk>(sdk);
    w.client->SetBasePath("https://game.example.com/api/");
    sdk->payment.HttpStatus = 200;
    sdk->payment.Response.PaymentId = "pay-77";
    sdk->dialog.Status = OpenTransactionDialogResult::Success;
    sdk->dialog.PaymentId = "pay-77";
  }

  // Records "ok" or the error text in log and steps the world four times, so with scripted results
  // the outcome is there when it returns.
  std::optional<engine::Task<void>> Buy() {
    auto task = w.manager->StartPayment(
        "sku.gem.120", "120 gems", "a pouch of gems", 120, 2, "https://cdn.example.com/gem.png",
        [this](std::shared_ptr<ServerData::PaymentResponse> r) {
          answer = r;
          log.push_back("ok");
        },
        [this](std::exception_ptr e) { log.push_back("error: " + DescribeException(e)); });
    w.pages.world.Step(4);
    return task;
  }

  static Zuv::Games::Store::Error Failure(const char* message) {
    Zuv::Games::Store::Error e;
    e.Message = message;
    return e;
  }
};

TEST_F(PaymentFixture, PublishProcedureAndDialogRunInOrderWithTheIssuedId) {
  auto task = Buy();
  ASSERT_TRUE(task.has_value());
  EXPECT_TRUE(task->IsCompleted());
  ASSERT_EQ(log, std::vector<std::string>{"ok"});
  // The order is the point here: the dialog comes last and carries the id that publishing issued.
  EXPECT_EQ(sdk->calls,
            (std::vector<std::string>{"initialize", "publish https://game.example.com/gha/payment/os",
                                      "request https://game.example.com/gha/payment/procedure", "dialog pay-77"}));
  ASSERT_TRUE(sdk->item.has_value());
  EXPECT_EQ(sdk->item->ItemId, "sku.gem.120");
  EXPECT_EQ(sdk->item->ItemName, "120 gems");
  EXPECT_EQ(sdk->item->Description, "a pouch of gems");
  EXPECT_EQ(sdk->item->UnitPrice, 120);
  EXPECT_EQ(sdk->item->Quantity, 2);
  EXPECT_EQ(sdk->item->ImageUrl, "https://cdn.example.com/gem.png");
  ASSERT_EQ(sdk->posted.size(), 1u);
  // The payment id was not known when the purchase was started; finding "pay-77" here shows that
  // it was written into the request before the post data was built.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"payment_id", "pay-77"}, {"sku_id", "sku.gem.120"}, {"price", "120"}, {"quantity", "2"}, {"name", "120 gems"}};
  const std::vector<std::pair<std::string, std::string>> sent(sdk->posted[0].begin(), sdk->posted[0].end());
  EXPECT_EQ(sent, expected);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->paymentId, "pay-77");
  EXPECT_EQ(answer->paymentResultStatus, PaymentResultStatus::Succeeded);
  EXPECT_TRUE(w.pages.world.HasLog("Published PaymentID: pay-77"));
  EXPECT_TRUE(w.pages.world.HasLog("Finish Payment Request."));
  EXPECT_TRUE(w.sender->sent.empty()) << "nothing goes through the game server's own transport";
}

TEST_F(PaymentFixture, TheOwnerHearsTheIssuedIdBeforeTheProcedureAndTheDialog) {
  std::vector<std::string> heard;
  w.manager->StartPayment(
      "sku.gem.120", "120 gems", "a pouch of gems", 120, 1, "", nullptr, nullptr,
      [this, &heard](const std::string& paymentId) {
        // Notes how many SDK calls had been made when the id was heard. Two, initialize and
        // publish, mean that neither the procedure nor the dialog had started.
        heard.push_back(paymentId + " after " + std::to_string(sdk->calls.size()) + " calls: " + sdk->calls.back());
      });
  w.pages.world.Step(4);
  EXPECT_EQ(heard, std::vector<std::string>{"pay-77 after 2 calls: publish https://game.example.com/gha/payment/os"});
  EXPECT_EQ(sdk->calls.back(), "dialog pay-77");
}

// One dialog status with the payment status it must become. An empty logText means that no status
// message is checked.
struct DialogCase {
  OpenTransactionDialogResult dialog;
  PaymentResultStatus status;
  const char* logText;
};

class PaymentDialogTest : public PaymentFixture, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(PaymentDialogTest, TheDialogsAnswerIsTheResultAndNeverAFailure) {
  sdk->dialog.Status = GetParam().dialog;
  Buy();
  // Even a cancelled or failed dialog must arrive through the success callback; the difference is
  // only in the status.
  ASSERT_EQ(log, std::vector<std::string>{"ok"});
  EXPECT_EQ(answer->paymentResultStatus, GetParam().status);
  EXPECT_EQ(answer->paymentResultMessage, "");
  if (*GetParam().logText) {
    EXPECT_TRUE(w.pages.world.HasLog(GetParam().logText));
  }
}

// The value 9 matches none of the named statuses and must fall through to None, as an explicit
// None does.
INSTANTIATE_TEST_SUITE_P(
    Statuses, PaymentDialogTest,
    ::testing::Values(
        DialogCase{OpenTransactionDialogResult::Success, PaymentResultStatus::Succeeded, "購入に成功しました。"},
        DialogCase{OpenTransactionDialogResult::Cancel, PaymentResultStatus::Canceled, "購入がキャンセルされました。"},
        DialogCase{OpenTransactionDialogResult::Error, PaymentResultStatus::Failed, "購入に失敗しました。"},
        DialogCase{OpenTransactionDialogResult::None, PaymentResultStatus::None, ""},
        DialogCase{static_cast<OpenTransactionDialogResult>(9), PaymentResultStatus::None, ""}));

TEST_F(PaymentFixture, AFailedPublishStopsBeforeTheProcedureAndMayBeRetried) {
  sdk->payment.Error = Failure("points service down");
  Buy();
  EXPECT_EQ(log, std::vector<std::string>{"error: points service down"});
  EXPECT_TRUE(w.pages.world.HasLog(engine::LogType::Error, "Failed to publish paymentId."));
  // The two calls are initialize and publish.
  EXPECT_EQ(sdk->calls.size(), 2u) << "no procedure and no dialog";
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 828")) << "a payment failure is retryable";

  // Retry runs the three platform steps again from the start.
  sdk->payment.Error.reset();
  w.pages.Settle();
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/RetryButton"));
  w.pages.Settle();
  EXPECT_EQ(sdk->calls.back(), "dialog pay-77");
  EXPECT_EQ(log.back(), "ok");
}

TEST_F(PaymentFixture, AFailedProcedureNeverOpensTheDialog) {
  // The response is removed and an error set, so this covers the failure that the SDK reports,
  // whose message reaches the callback unchanged.
  sdk->request.Response.reset();
  sdk->request.Error = ZuvSdkMakeRequestResult::ErrorInfo{"procedure refused"};
  Buy();
  EXPECT_EQ(log, std::vector<std::string>{"error: procedure refused"});
  EXPECT_TRUE(w.pages.world.HasLog(engine::LogType::Error, "Failed to payment procedure."));
  EXPECT_EQ(sdk->calls.back(), "request https://game.example.com/gha/payment/procedure");
}

TEST_F(PaymentFixture, AProcedureTheServerRefusedNeverOpensTheDialog) {
  // Here the SDK call itself succeeds and only the status in its response is bad, so the service's
  // own range check has to stop the purchase.
  sdk->request.Response = ZuvSdkMakeRequestResult::ResponseInfo{400, "no such payment", {}};
  Buy();
  EXPECT_EQ(log, std::vector<std::string>{"error: the game server refused the payment procedure (HTTP 400)"});
  EXPECT_EQ(sdk->calls.back(), "request https://game.example.com/gha/payment/procedure");
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 828")) << "nothing was paid, so it may be retried";
}

}  // namespace
