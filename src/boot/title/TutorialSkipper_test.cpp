/*
 * Checks that a tutorial skip reaches analytics only after a successful answer. The fixture joins
 * a faked server world, a recording tracker and the skipper; each test steps the world to send the
 * request, answers it and lets it settle before looking at the events.
 */
#include "boot/title/TutorialSkipper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/analytics/TrackingTestSupport.h"
#include "engine/crypto/Bytes.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/crypto/AesCrypt.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

namespace {

using access_test::AccessWorld;
using access_test::FakeHttpSender;

class TutorialSkipperTest : public ::testing::Test {
 protected:
  // Used both for the configuration and for sealing replies; with two different passwords the
  // client could not open the sealed answer.
  static constexpr const char* kPassword = "tutorial-skip-password";
  void SetUp() override {
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kPassword));
    w.target->SetOwnPlayerCode("P1");
  }
  // Encrypts the JSON with the shared password before answering, then steps the world once so that
  // the reply is taken up.
  void ReplySealed(const std::string& json) {
    pav::api::AesCrypt aes(std::make_shared<pav::api::SecretString>(kPassword), 256, 32, 10000);
    w.sender->Answer(
        FakeHttpSender::Reply(200, engine::crypto::ToString(aes.Encrypt(json).Value()), {{"x-sl-protocol", "2"}}));
    w.pages.world.Step(1);
  }

  AccessWorld w;
  std::shared_ptr<RecordingTracking::Log> tracking = RecordingTracking::InstallNew();
  TutorialSkipper skipper;
};

TEST_F(TutorialSkipperTest, ASuccessfulSkipSendsTheSkipEventThenTheCompletionAtTheEndStep) {
  EXPECT_FALSE(skipper.WillSkip());
  auto task = skipper.Skip();
  ASSERT_TRUE(task.has_value());
  // The request goes out during this step, so the sender is checked after it.
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("tutorial/skip"), std::string::npos);
  EXPECT_TRUE(tracking->events.empty()) << "nothing is told before the answer";
  ReplySealed(R"({"status":{"code":0,"message":""},"timesync":0,"data":{}})");
  w.pages.Settle();
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_EQ(tracking->events,
            (std::vector<std::string>{"af_tutorial_skip", "af_tutorial_completion af_tutorial_progress=9999"}));
}

TEST_F(TutorialSkipperTest, ARefusedSkipSendsNoEvent) {
  auto task = skipper.Skip();
  // The handle exists although the skip fails: the manager accepted the request, and the refusal
  // comes with the 400 answer.
  ASSERT_TRUE(task.has_value());
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":12345,"message":"bad"},"data":{"errors":[]}})");
  w.pages.Settle();
  // The failure is the access manager's to show; the skip tells analytics nothing.
  EXPECT_TRUE(tracking->events.empty());
}

// Uses a plain World instead of the fixture, whose AccessWorld supplies the access manager.
TEST(TutorialSkipperWithoutServer, SkipWithoutAnAccessManagerIsNoneAndLogged) {
  engine::testing::World world;
  auto tracking = RecordingTracking::InstallNew();
  TutorialSkipper skipper;
  EXPECT_FALSE(skipper.Skip().has_value());
  EXPECT_TRUE(world.HasLog("no server access manager"));
  EXPECT_TRUE(tracking->events.empty());
}

}  // namespace
