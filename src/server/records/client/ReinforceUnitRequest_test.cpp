/*
 * Checks the level-up request from the chosen materials to the JSON body: which materials stay,
 * how large counts are limited and what is sent when none remains. The last test covers the
 * payment records, whose defaults and body differ from those of the level-up request. One test
 * goes through a recording transport, the others read the request objects directly.
 */
#include "server/records/client/ReinforceUnitRequest.h"

#include "engine/testing/World.h"
#include "server/records/RecordTestSupport.h"
#include "server/records/client/PaymentRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace ServerData {
namespace {

using Material = ReinforceUnitRequest::Material;

TEST(ReinforceUnitRequest, KeepsWalletMaterialsInOrder) {
  // The material without a wallet id stands in the middle, so the test shows both that it is
  // dropped and that its neighbours keep their order.
  auto request = ReinforceUnitRequest::Create(
      12, {Material{"wallet.exp.s", 3}, Material{std::nullopt, 9}, Material{"wallet.exp.l", 1}});
  EXPECT_EQ(request->instance_id, 12);
  EXPECT_EQ(request->SerializeBody(),
            R"({"instance_id":12,"materials":[{"rid":"wallet.exp.s","val":3},{"rid":"wallet.exp.l","val":1}]})");
  EXPECT_EQ(request->API(), "unit/enhancement");
}

TEST(ReinforceUnitRequest, CountsBeyondInt32AreClampedNotWrapped) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The three counts are 4294967296, 2147483652 and the lowest int64 value, so both ends of the
  // range are passed.
  auto request = ReinforceUnitRequest::Create(
      1, {Material{"wallet.a.b", std::int64_t{1} << 32}, Material{"wallet.a.c", std::int64_t{kMax} + 5},
          Material{"wallet.a.d", std::numeric_limits<std::int64_t>::min()}});
  ASSERT_EQ(request->materials.size(), 3u);
  EXPECT_EQ(request->materials[0].val, kMax);  // its low 32 bits would be 0
  EXPECT_EQ(request->materials[1].val, kMax);  // its low 32 bits would be negative
  // The low 32 bits of this count are also 0, so a wrapped value would lose the sign and the size.
  EXPECT_EQ(request->materials[2].val, std::numeric_limits<std::int32_t>::min());
}

TEST(ReinforceUnitRequest, NoWalletMaterialSendsAnEmptyArrayThroughTheTransport) {
  engine::testing::World world;
  pav::api::testing::RecordTransport transport;
  // The only material has no wallet id; the request is still sent, and its materials key is
  // written as an empty array.
  const auto& sent = transport.Send(ReinforceUnitRequest::Create(7, {Material{std::nullopt, 2}}));
  EXPECT_EQ(sent.url, std::string(pav::api::testing::RecordTransport::kBase) + "unit/enhancement");
  EXPECT_EQ(transport.SentBody(), R"({"instance_id":7,"materials":[]})");
}

TEST(PaymentRequest, OlderBaseHasItsOddMethodNoProtocolAndNoStatusTable) {
  PaymentRequest payment;
  EXPECT_EQ(payment.Method(), "psot");
  EXPECT_EQ(payment.CryptoProtocol(), 0);
  EXPECT_FALSE(payment.IsRequiredAuthToken());
  EXPECT_TRUE(payment.ResponseTypes().empty());
  EXPECT_EQ(payment.API(), "/gha/payment/os");
  payment.sku_id = "sku.1";
  payment.price = 120;
  payment.quantity = 1;
  // The four texts that were never set are written as empty strings, not left out of the body.
  EXPECT_EQ(payment.SerializeBody(),
            R"({"payment_id":"","sku_id":"sku.1","price":120,"quantity":1,"desc":"","name":"","image_url":""})");
  PaymentResponse response;
  EXPECT_EQ(response.paymentResultStatus, PaymentResultStatus::None);
  EXPECT_EQ(response.ApiStatus(), nullptr);
  EXPECT_EQ(response.SyncTime(), 0);
}

}  // namespace
}  // namespace ServerData
