#include "engine/platform/DeviceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Hmac.h"
#include "engine/platform/OnlineServices.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"

namespace engine::platform {
namespace {

using Store = DeviceStore;

struct Recorder : Store::IListener {
  std::vector<std::string> events;
  std::vector<Store::Product> delivered;
  Store::ProcessingResult answer = Store::ProcessingResult::Pending;
  void OnInitialized() override { events.push_back("initialized"); }
  void OnInitializeFailed(Store::InitializationFailureReason, const std::string&) override {
    events.push_back("init failed");
  }
  Store::ProcessingResult ProcessPurchase(const Store::Product& p) override {
    events.push_back("delivered " + p.definitionId + " " + p.transactionId);
    delivered.push_back(p);
    return answer;
  }
  void OnPurchaseFailed(const Store::Product& p, Store::PurchaseFailureReason r) override {
    events.push_back("failed " + p.definitionId + " " + std::to_string(static_cast<int>(r)));
  }
};

class DeviceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::SetCurrent(Settings::Parse(R"({"platform":{"deviceStore":{"secrets":{"receiptKey":"k1"}}}})"));
    Connect();
  }
  void Connect() {
    listener = std::make_shared<Recorder>();
    Store::Current().Initialize({"a.zuv", "b.zuv"}, "ACCOUNT", listener);
    world.Step(1);
  }
  testing::World world;
  std::shared_ptr<Recorder> listener;
};

TEST_F(DeviceStoreTest, AnswersComeAfterTheScriptedFramesAndEachKindAsScripted) {
  EXPECT_EQ(listener->events, std::vector<std::string>{"initialized"});
  Store& store = Store::Current();
  store.SetScript("a.zuv", {Store::Script::Answer::Deliver, 3});
  store.InitiatePurchase("a.zuv");
  world.Step(2);
  EXPECT_EQ(listener->events.size(), 1u);
  world.Step(1);
  EXPECT_EQ(listener->events.back(), "delivered a.zuv GPA.1");

  store.SetScript("b.zuv", {Store::Script::Answer::Fail, 1, Store::PurchaseFailureReason::UserCancelled});
  store.InitiatePurchase("b.zuv");
  store.InitiatePurchase("c.zuv");  // not registered
  world.Step(1);
  EXPECT_EQ(listener->events.at(2), "failed b.zuv 4");
  EXPECT_EQ(listener->events.at(3), "failed c.zuv 2");

  store.SetScript("b.zuv", {Store::Script::Answer::NeverAnswer});
  store.InitiatePurchase("b.zuv");
  world.Step(30);
  EXPECT_EQ(listener->events.size(), 4u);

  store.SetScript("b.zuv", {Store::Script::Answer::DeliverTwice});
  store.InitiatePurchase("b.zuv");
  world.Step(3);
  EXPECT_EQ(listener->events.at(4), "delivered b.zuv GPA.2");
  EXPECT_EQ(listener->events.at(5), "delivered b.zuv GPA.2");
}

TEST_F(DeviceStoreTest, WhatIsNotConfirmedComesAgainAfterTheNextConnection) {
  Store& store = Store::Current();
  store.InitiatePurchase("a.zuv");
  store.InitiatePurchase("b.zuv");
  world.Step(1);
  ASSERT_EQ(listener->delivered.size(), 2u);
  EXPECT_TRUE(store.ConfirmPendingPurchase(listener->delivered[1]));
  EXPECT_FALSE(store.ConfirmPendingPurchase(listener->delivered[1]));

  store.DeliverUnaskedPurchase("b.zuv", 5);
  store.Disconnect();  // the app's process ends before the unasked delivery
  auto old = listener;
  Connect();
  world.Step(3);
  EXPECT_TRUE(old->events.size() == 3u);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"initialized", "delivered a.zuv GPA.1", "delivered b.zuv GPA.3"}));
  EXPECT_EQ(store.UnconfirmedPurchases().size(), 2u);
}

TEST_F(DeviceStoreTest, ReceiptsAreSignedUnderTheKeyOfTheSettings) {
  Store::Current().InitiatePurchase("a.zuv");
  world.Step(1);
  ASSERT_EQ(listener->delivered.size(), 1u);
  const auto receipt = nlohmann::json::parse(listener->delivered[0].receipt);
  EXPECT_EQ(receipt["Store"], "GooglePlay");
  EXPECT_EQ(receipt["TransactionID"], "GPA.1");
  const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
  const std::string json = payload["json"];
  EXPECT_EQ(nlohmann::json::parse(json)["obfuscatedAccountId"], "ACCOUNT");
  EXPECT_EQ(payload["signature"], crypto::Base64Encode(crypto::HmacSha256(crypto::AsBytes("k1"), crypto::AsBytes(json))));
}

TEST_F(DeviceStoreTest, InitialisationFailuresAreAnsweredAsFailures) {
  Store::Current().SetInitializationFailure(Store::InitializationFailureReason::PurchasingUnavailable);
  Connect();
  EXPECT_EQ(listener->events, std::vector<std::string>{"init failed"});
  EXPECT_FALSE(Store::Current().IsInitialized());

  OnlineServices::SetInitializationFailure("no network");
  Task<void> init = OnlineServices::Initialize("production");
  world.Step(2);
  EXPECT_TRUE(init.IsFaulted());
  EXPECT_EQ(OnlineServices::GetState(), OnlineServices::State::Uninitialized);
}

}  // namespace
}  // namespace engine::platform
