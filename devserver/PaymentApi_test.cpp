#include "devserver/PaymentApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hmac.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-payment-api";
constexpr const char* kPassword = "pw-payment-api";
constexpr const char* kAccount = "p1";
constexpr const char* kKey = "test-receipt-key";

std::string Receipt(const std::string& order, const std::string& sku) {
  return Json{{"orderId", order}, {"productId", sku}, {"purchaseState", 0}}.dump();
}

std::string Sign(const std::string& text, const std::string& key = kKey) {
  return engine::crypto::Base64Encode(
      engine::crypto::HmacSha256(engine::crypto::AsBytes(key), engine::crypto::AsBytes(text)));
}

class PaymentApiTest : public api_test::SealedApiTest {
 protected:
  PaymentApiTest() : SealedApiTest("payment_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount,
        Json{
            {"player", {{"player_code", "P1"}}},
            {"wallets", Json::array({Json{{"category", "point"}, {"name", "paid_coin"}, {"val", 5}}})},
            {"store_products",
             Json::array(
                 {Json{{"sku_id", "stone.120.zuv"},
                       {"wallets", Json::array({Json{{"category", "point"}, {"name", "paid_coin"}, {"num", 120}}})}}})},
            {"shop_products",
             Json::array({Json{{"shop_id", 31},
                               {"price", {{"category", "point"}, {"name", "paid_coin"}, {"num", 2}}},
                               {"wallets", Json::array({Json{{"category", "item"}, {"name", "ticket"}, {"num", 3}}})}}})}}));
    payments_ = std::make_unique<PaymentApi>(*api_, *server_->Accounts(), kAccount, kKey);
    StartServer();
  }

  Json Confirm(const std::string& receipt, const std::string& signature, const std::string& sku = "stone.120.zuv") {
    const api_test::SealedAnswer a =
        Call("purchase/payment/confirm/gp", Json{{"receipt", receipt}, {"signature", signature}, {"sku_id", sku}});
    EXPECT_EQ(a.status, 200);
    return a.body["data"];
  }

  std::int64_t PaidCoin() {
    const Json doc = server_->Accounts()->Load(kAccount).document;
    for (const auto& w : doc["wallets"])
      if (w["name"] == "paid_coin") return w["val"].get<std::int64_t>();
    return -1;
  }

  std::unique_ptr<PaymentApi> payments_;
};

TEST_F(PaymentApiTest, AnExchangeTakesThePriceTimesTheQuantityOrRefusesWithoutTouchingTheAccount) {
  const api_test::SealedAnswer ok = Call("sales/exchange/item", Json{{"shop_id", 31}, {"quantity", 2}});
  ASSERT_EQ(ok.status, 200);
  EXPECT_EQ(PaidCoin(), 1);
  const Json doc = server_->Accounts()->Load(kAccount).document;
  std::int64_t tickets = -1;
  for (const auto& w : doc["wallets"])
    if (w["name"] == "ticket") tickets = w["val"].get<std::int64_t>();
  EXPECT_EQ(tickets, 6);
  EXPECT_EQ(ok.body["sync"]["wallet"][0]["data"].size(), 2u);
  struct Case {
    Json body;
    int status;
  };
  const Case refused[] = {
      {Json{{"shop_id", 31}, {"quantity", 1}}, 422},  // 1 held, 2 needed
      {Json{{"shop_id", 99}, {"quantity", 1}}, 422},
      {Json{{"shop_id", 31}, {"quantity", 0}}, 400},
      {Json{{"shop_id", "31"}, {"quantity", 1}}, 400},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.body.dump());
    EXPECT_EQ(Call("sales/exchange/item", c.body).status, c.status);
  }
  EXPECT_EQ(PaidCoin(), 1);
}

TEST_F(PaymentApiTest, ASignedReceiptIsConfirmedAndGrantedOnceWhateverIsRepeated) {
  ASSERT_EQ(Call("purchase/payment/begin", Json{{"sku_id", "stone.120.zuv"}, {"count", 1}}).status, 200);
  const std::string receipt = Receipt("GPA.1", "stone.120.zuv");
  const Json first = Confirm(receipt, Sign(receipt));
  EXPECT_EQ(first["code"], "SUCCESS");
  ASSERT_EQ(first["purchase_results"].size(), 1u);
  EXPECT_EQ(first["purchase_results"][0]["status"], 1);
  const std::string paymentId = first["purchase_results"][0]["payment_id"];
  // The same store order confirmed again (a retry after a lost answer) names the same payment.
  EXPECT_EQ(Confirm(receipt, Sign(receipt))["purchase_results"][0]["payment_id"], paymentId);

  const api_test::SealedAnswer grant = Call("sales/exchange/item/payment", Json{{"payment_id", paymentId}});
  ASSERT_EQ(grant.status, 200);
  EXPECT_EQ(grant.body["sync"]["wallet"][0]["data"][0]["val"], 125);
  EXPECT_EQ(Call("sales/exchange/item/payment", Json{{"payment_id", paymentId}}).status, 200);
  EXPECT_EQ(PaidCoin(), 125);
  EXPECT_EQ(payments_->Grants(), 1);
  // A cancel after the confirmation leaves the payment alone.
  EXPECT_EQ(Call("purchase/payment/cancel", Json{{"sku_id", "stone.120.zuv"}}).status, 200);
  EXPECT_EQ(server_->Accounts()->Load(kAccount).document["store_payments"][0]["state"], "granted");
}

TEST_F(PaymentApiTest, BadReceiptsAreAnsweredWithTheirCodeAndGrantNothing) {
  const std::string receipt = Receipt("GPA.7", "stone.120.zuv");
  struct Case {
    std::string receipt;
    std::string signature;
    std::string sku;
    const char* code;
  };
  const Case cases[] = {
      {receipt, Sign(receipt, "another-key"), "stone.120.zuv", "RECEIPT_VALIDATION_FAILED"},
      {receipt, "not base64!", "stone.120.zuv", "RECEIPT_VALIDATION_FAILED"},
      {receipt + " ", Sign(receipt), "stone.120.zuv", "RECEIPT_VALIDATION_FAILED"},
      {receipt, Sign(receipt), "stone.980.zuv", "INCORRECTED_RECEIPT"},
      {Receipt("GPA.8", "stone.980.zuv"), Sign(Receipt("GPA.8", "stone.980.zuv")), "stone.980.zuv", "UNAVAILABLE_RECEIPT"},
  };
  for (const Case& c : cases) {
    const Json data = Confirm(c.receipt, c.signature, c.sku);
    EXPECT_EQ(data["code"], c.code) << c.signature;
    EXPECT_TRUE(data["purchase_results"].empty()) << c.signature;
  }
  payments_->SetConfirmCode("STORE_API_TROUBLE");
  EXPECT_EQ(Confirm(receipt, Sign(receipt))["code"], "STORE_API_TROUBLE");
  EXPECT_EQ(Call("sales/exchange/item/payment", Json{{"payment_id", "pay-1"}}).status, 404);
  EXPECT_EQ(PaidCoin(), 5);
}

TEST_F(PaymentApiTest, BeginNeedsAStoreProductAndCancelEndsOnlyABegunPayment) {
  EXPECT_EQ(Call("purchase/payment/begin", Json{{"sku_id", "nope.zuv"}, {"count", 1}}).status, 422);
  EXPECT_EQ(Call("purchase/payment/begin", Json{{"sku_id", "stone.120.zuv"}, {"count", 2}}).status, 400);
  EXPECT_EQ(Call("purchase/payment/begin", Json{{"sku_id", "stone.120.zuv"}, {"count", 1}}).status, 200);
  EXPECT_EQ(Call("purchase/payment/cancel", Json{{"sku_id", "stone.120.zuv"}}).status, 200);
  EXPECT_EQ(server_->Accounts()->Load(kAccount).document["store_payments"][0]["state"], "cancelled");
  EXPECT_EQ(Call("purchase/payment/cancel", Json{{"sku_id", 5}}).status, 400);
}

TEST_F(PaymentApiTest, TheOtherStoresPayloadCarriesTheSameSignedDataAndIsCheckedAlike) {
  const std::string receipt = Receipt("AS.1", "stone.120.zuv");
  auto confirmAs = [this](const std::string& payload) {
    const api_test::SealedAnswer a =
        Call("purchase/payment/confirm/as", Json{{"receipt", payload}, {"sku_id", "stone.120.zuv"}});
    EXPECT_EQ(a.status, 200);
    return a.body["data"];
  };
  EXPECT_EQ(confirmAs(Json{{"json", receipt}, {"signature", Sign(receipt, "another-key")}}.dump())["code"],
            "RECEIPT_VALIDATION_FAILED");
  EXPECT_EQ(confirmAs("not a payload")["code"], "RECEIPT_VALIDATION_FAILED");
  const Json ok = confirmAs(Json{{"json", receipt}, {"signature", Sign(receipt)}}.dump());
  EXPECT_EQ(ok["code"], "SUCCESS");
  const std::string paymentId = ok["purchase_results"][0]["payment_id"];
  EXPECT_EQ(Call("sales/exchange/item/payment", Json{{"payment_id", paymentId}}).status, 200);
  EXPECT_EQ(PaidCoin(), 125);
}

TEST_F(PaymentApiTest, APlatformPaymentReportedPaidIsGrantedOnceAndAnUnpaidOneNever) {
  payments_->SetPlatformPayments([](const std::string& id) -> std::optional<std::string> {
    if (id == "dev-payment-1") return std::string("stone.120.zuv");
    return std::nullopt;
  });
  EXPECT_EQ(Call("sales/exchange/item/payment", Json{{"payment_id", "dev-payment-2"}}).status, 404);
  const api_test::SealedAnswer grant = Call("sales/exchange/item/payment", Json{{"payment_id", "dev-payment-1"}});
  ASSERT_EQ(grant.status, 200);
  EXPECT_EQ(grant.body["sync"]["wallet"][0]["data"][0]["val"], 125);
  EXPECT_EQ(Call("sales/exchange/item/payment", Json{{"payment_id", "dev-payment-1"}}).status, 200);
  EXPECT_EQ(PaidCoin(), 125);
  EXPECT_EQ(payments_->Grants(), 1);
}

}  // namespace
}  // namespace devserver
