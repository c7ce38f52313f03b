/*
 * Checks how the shop services read their answers, without any network. A test builds an answer
 * record from JSON text with Answer and Ok, passes its address to CreateResponseData through a
 * Probe, and then looks at the holder. The confirmations run over one shared table, since the App
 * Store and Google Play versions must behave alike. Other tests cover absent lists, which have to
 * throw, and the silencing flag on its way through the factory.
 */
#include "server/access/services/ShopRequestServices.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/services/ServerRequestServiceFactory.h"
#include "server/access/services/ServiceTestSupport.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

// gtest builds a new fixture object for each test, so the world is set up afresh every time and
// nothing carries over.
struct ShopServicesTest : ::testing::Test {
  engine::testing::World world;
};

struct ConfirmCase {
  // Only the text of the data member; Ok wraps it in the envelope with status code 0.
  const char* data;
  // Holds nullopt where no payment may be taken.
  std::optional<std::string> paymentId;
  std::int32_t code;
};

// The rows cover, in order: a lone payment with status 0, which is not taken; status 1 appearing
// second and third, where the second wins; a refused receipt whose payment is taken all the same;
// and a lower-case code with no results, which matches no known code and reads as 0.
const ConfirmCase kConfirmCases[] = {
    {R"({"code":"SUCCESS","purchase_results":[{"payment_id":"a","status":0}]})", std::nullopt, 1},
    {R"({"code":"SUCCESS","purchase_results":[{"payment_id":"a","status":2},{"payment_id":"b","status":1},)"
     R"({"payment_id":"c","status":1}]})",
     "b", 1},
    {R"({"code":"UNAVAILABLE_RECEIPT","purchase_results":[{"payment_id":"d","status":1}]})", "d", 6},
    {R"({"code":"success"})", std::nullopt, 0},
};

// Runs the whole table against one service and its 200 answer type; the two must belong together,
// or AnswerOf would find nothing.
template <class Service, class Answer200>
void CheckConfirmations() {
  for (const ConfirmCase& c : kConfirmCases) {
    // A new service per row, so a payment taken in one row cannot show up in the next. The false
    // reaches the service's constructor through the one Probe inherits.
    Probe<Service> service(false);
    auto answer = Answer<Answer200>(Ok(c.data));
    service.CreateResponseData(&answer);
    const auto& data = service.Holder().data;
    // Both branches give an optional string, so an unset payment compares equal to nullopt and is
    // never dereferenced.
    EXPECT_EQ(data ? std::optional<std::string>(data->payment_id) : std::nullopt, c.paymentId) << c.data;
    EXPECT_EQ(service.Holder().code, c.code) << c.data;
  }
}

TEST_F(ShopServicesTest, AConfirmationTakesTheFirstConfirmedPaymentAndReadsTheCodeWhateverItIs) {
  CheckConfirmations<ConfirmPaymentByAppStoreReceiptRequestService, pav::api::ConfirmPaymentByAppStoreReceiptResponse200>();
  CheckConfirmations<ConfirmPaymentByGooglePlayReceiptRequestService,
                     pav::api::ConfirmPaymentByGooglePlayReceiptResponse200>();
}

// Tries both values on both services, so neither a constant nor a flipped flag could pass.
TEST_F(ShopServicesTest, TheFactoryPassesTheSilencingFlagToTheConfirmations) {
  ServerRequestServiceFactory factory;
  for (bool ignore : {true, false}) {
    EXPECT_EQ(factory.CreateConfirmPaymentByGooglePlayReceiptRequestService(ignore)->IgnoreError(), ignore);
    EXPECT_EQ(factory.CreateConfirmPaymentByAppStoreReceiptRequestService(ignore)->IgnoreError(), ignore);
  }
  // A service built without the flag must report errors as usual.
  EXPECT_FALSE(factory.CreateFinishPaymentRequestService()->IgnoreError());
}

TEST_F(ShopServicesTest, EveryVoucherIsListedWithItsProductTypeText) {
  Probe<GetIncompletePaymentRequestService> service;
  auto answer = Answer<pav::api::GetRemainingVoucherListResponse200>(Ok(R"({"voucher_list":[
      {"payment_id":"p1","product_type":"shop"},{"payment_id":"p2","product_type":"bundle"}]})"));
  service.CreateResponseData(&answer);
  // Stops the test here if the list is unset, since the next line dereferences it.
  ASSERT_TRUE(service.Holder().incompletePayments);
  const auto& payments = *service.Holder().incompletePayments;
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0].paymentId, "p1");
  EXPECT_EQ(payments[0].productType, "shop");
  EXPECT_EQ(payments[1].productType, "bundle");
}

// The data object is present in all three answers, so the early return does not apply and Required
// has to throw.
TEST_F(ShopServicesTest, AnswersMissingTheirListFail) {
  Probe<GetIncompletePaymentRequestService> vouchers;
  auto noVouchers = Answer<pav::api::GetRemainingVoucherListResponse200>(Ok("{}"));
  EXPECT_THROW(vouchers.CreateResponseData(&noVouchers), std::runtime_error);
  Probe<GetVcrRecordListRequestService> lots;
  // A token alone does not make a page: without items the answer still fails.
  auto noLots = Answer<pav::api::GetVcrRecordListResponse200>(Ok(R"({"sequence_token":"x"})"));
  EXPECT_THROW(lots.CreateResponseData(&noLots), std::runtime_error);
  Probe<GetVcrRecordListByTokenRequestService> more;
  auto noMore = Answer<pav::api::GetVcrRecordListContinueResponse200>(Ok("{}"));
  EXPECT_THROW(more.CreateResponseData(&noMore), std::runtime_error);
}

// Uses the by-token service; the first-page service goes through the same template.
TEST_F(ShopServicesTest, PaidCoinLotsBecomeExpiringItemsOfThePaidCoinWallet) {
  Probe<GetVcrRecordListByTokenRequestService> service;
  // The first lot has an expiry time, while the second has 0, which must read as no expiry and not
  // as the start of 1970.
  auto answer = Answer<pav::api::GetVcrRecordListContinueResponse200>(
      Ok(R"({"items":[{"balance":30,"expire":1700000000},{"balance":5,"expire":0}],"sequence_token":"next"})"));
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().expiredItems);
  const auto& items = *service.Holder().expiredItems;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.front().rid, "wallet.point.paid_coin");
  EXPECT_EQ(items.front().count, 30);
  EXPECT_TRUE(items.front().ExpiredTime);
  EXPECT_FALSE(items.back().ExpiredTime) << "no expiry";
  EXPECT_EQ(service.Holder().sequenceToken, std::optional<std::string>("next"));
}

// Checks both forms: the obtained flag with no benefits, then full benefits for April 2026 with
// one reward.
TEST_F(ShopServicesTest, PremiumBenefitsWithoutBenefitsGiveNoMonthAndNoRewards) {
  Probe<GetZuvPremiumBenefitsRequestService> bare;
  auto obtained = Answer<pav::api::GetZuvPremiumBenefitsResponse200>(Ok(R"({"is_obtained":true})"));
  bare.CreateResponseData(&obtained);
  EXPECT_TRUE(bare.Holder().isObtained);
  EXPECT_EQ(bare.Holder().year, 0);
  EXPECT_EQ(bare.Holder().month, 0);
  EXPECT_TRUE(bare.Holder().rewards.empty());

  Probe<GetZuvPremiumBenefitsRequestService> full;
  // The flag is false here although benefits are present, so the benefits must be read whatever
  // the flag says.
  auto withBenefits = Answer<pav::api::GetZuvPremiumBenefitsResponse200>(
      Ok(R"({"is_obtained":false,"benefits":{"year":2026,"month":4,"rewards":[{"rid":"item.a","val":3}]}})"));
  full.CreateResponseData(&withBenefits);
  EXPECT_EQ(full.Holder().year, 2026);
  EXPECT_EQ(full.Holder().month, 4);
  ASSERT_EQ(full.Holder().rewards.size(), 1u);
  EXPECT_EQ(full.Holder().rewards[0].rid, "item.a");
}

TEST_F(ShopServicesTest, SpecialFavoursAreTakenAsReceived) {
  Probe<GetSpecialFavorListRequestService> service;
  auto answer = Answer<pav::api::GetSpecialFavorListResponse200>(
      Ok(R"({"record_list":[{"no":2,"start_at":10,"end_at":20,"is_acceptable_of_card":true}]})"));
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().specialFavors);
  EXPECT_EQ(service.Holder().specialFavors->at(0).no, 2);
  EXPECT_TRUE(service.Holder().specialFavors->at(0).is_acceptable_of_card);
  // A 400 is not the answer type this service looks for, so the list must stay unset and nothing
  // may throw.
  pav::api::ApiResponse400 refused;
  Probe<GetSpecialFavorListRequestService> failed;
  failed.CreateResponseData(&refused);
  EXPECT_FALSE(failed.Holder().specialFavors);
}

}  // namespace
