#include "devserver/PlatformStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace devserver {
namespace {

struct StoreFixture : ::testing::Test {
  Router router;
  PlatformStore store{router};

  Response Post(const std::string& path, const std::string& body) {
    auto handler = router.Find("POST", path);
    EXPECT_TRUE(handler.has_value()) << path;
    Request r;
    r.method = "POST";
    r.path = path;
    r.body = body;
    return handler ? (*handler)(r) : Response::Text(404, "");
  }

  std::string Publish() {
    const Response r = Post("/platform/payment",
                            "callbackUrl=http%3A%2F%2F127.0.0.1%2Fgha%2Fpayment%2Fos&itemId=sku.1&itemName=Gems+x&"
                            "unitPrice=120&quantity=2&imageUrl=&description=");
    EXPECT_EQ(r.status, 200) << r.body;
    return nlohmann::json::parse(r.body).value("PaymentId", "");
  }
};

TEST_F(StoreFixture, PeopleAnswersTheSetNicknameOfTheOwnProfileOnly) {
  store.SetNickname("Mio \"the\" Bold");
  const Response r = Post("/platform/people", "guid=%40me&selector=%40self");
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(nlohmann::json::parse(r.body)["Items"][0]["NickName"], "Mio \"the\" Bold");
  EXPECT_EQ(Post("/platform/people", "guid=other&selector=%40self").status, 400);
}

TEST_F(StoreFixture, APublishedPaymentTakesItsProcedureAndDialog) {
  const std::string id = Publish();
  EXPECT_EQ(id, "dev-payment-1");
  store.SetDialogStatus(2);
  const Response dialog = Post("/platform/payment/dialog", "paymentId=" + id);
  ASSERT_EQ(dialog.status, 200);
  EXPECT_EQ(nlohmann::json::parse(dialog.body)["Status"], 2);
  EXPECT_EQ(Post("/gha/payment/procedure", "payment_id=" + id + "&sku_id=sku.1&price=120&quantity=2&name=Gems").status, 200);
  ASSERT_EQ(store.Payments().size(), 1u);
  EXPECT_TRUE(store.Payments()[0].procedure);
  EXPECT_EQ(store.Payments()[0].callbackUrl, "http://127.0.0.1/gha/payment/os");
  EXPECT_FALSE(store.PaidItem(id).has_value()) << "a cancelled dialog pays nothing";
  store.SetDialogStatus(1);
  Post("/platform/payment/dialog", "paymentId=" + id);
  EXPECT_EQ(store.PaidItem(id), "sku.1");
  EXPECT_FALSE(store.PaidItem("dev-payment-9").has_value());
}

TEST_F(StoreFixture, MalformedOrUnknownPaymentsAreRefused) {
  const std::string id = Publish();
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"/platform/payment", "callbackUrl=x&itemId=sku.1&unitPrice=-5&quantity=1"},
      {"/platform/payment", "callbackUrl=x&itemId=sku.1&unitPrice=12x&quantity=1"},
      {"/platform/payment", "itemId=sku.1&unitPrice=5&quantity=1"},
      {"/platform/payment/dialog", "paymentId=dev-payment-9"},
      {"/gha/payment/procedure", "payment_id=dev-payment-9&sku_id=sku.1&price=120&quantity=2"},
      {"/gha/payment/procedure", "payment_id=" + id + "&sku_id=sku.1&price=1&quantity=2"},
      {"/gha/payment/procedure", "payment_id=" + id + "&sku_id=sku.2&price=120&quantity=2"},
      {"/gha/payment/procedure", "sku_id=sku.1&price=120&quantity=2"},
  };
  for (const auto& [path, body] : refused) EXPECT_EQ(Post(path, body).status, 400) << path << " " << body;
  EXPECT_EQ(store.Payments().size(), 1u);
  EXPECT_FALSE(store.Payments()[0].procedure);
}

}  // namespace
}  // namespace devserver
