/*
 * Tests the list model of log events without any UI: which events become rows, how operator events
 * change the mask, how long the list may grow, and what text reaches the rows and the engine log.
 * The fixture gives a test its own World, which records log output, and a model with default
 * limits. Events go in through Receive, which returns the new row, or null when the event added
 * none; the tests then read Rows, EventMask and the world's log. The colour and filter rules are
 * static functions, so their case tables need no events at all.
 */
#include "server/api/log/LogListModel.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/api/crypto/SecretString.h"

namespace {

using pav::api::LogEvent;
using pav::api::LogEventType;
using pav::api::LogListModel;
using T = LogEventType;

struct LogListModelTest : ::testing::Test {
  // Declared before the model, so the world exists while the model is built and is destroyed after
  // it.
  engine::testing::World world;
  LogListModel model;
};

// The colour goes by the whole value and not by its bits: Info and Warning have a colour each, yet
// Info | Warning has none. An empty result, as for Assertion, leaves the choice of colour to the
// caller.
TEST_F(LogListModelTest, RowColoursByExactKind) {
  struct Case {
    T type;
    std::optional<engine::Color> colour;
  };
  const Case cases[] = {
      {T::None, engine::Color(0.5f, 0.5f, 0.5f)},
      {T::Info, engine::Color::white()},
      {T::Verbose, engine::Color(1, 1, 0.75f)},
      {T::VVerbose, engine::Color(1, 1, 0.5f)},
      {T::VVVerbose, engine::Color(1, 1, 0)},
      {T::ServerInfo, engine::Color::white()},
      {T::ServerVerbose, engine::Color(0.75f, 0.75f, 1)},
      {T::ServerVVerbose, engine::Color(0.5f, 0.5f, 1)},
      {T::ServerVVVerbose, engine::Color(0.25f, 0.25f, 1)},
      {T::Warning, engine::Color(1, 0.5f, 0)},
      {T::Error, engine::Color::black()},
      {T::Exception, engine::Color(1, 0.4f, 0.4f)},
      {T::Assertion, std::nullopt},
      {T::Info | T::Warning, std::nullopt},
      {T::ThisIsLog, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogListModel::RowColor(c.type), c.colour) << static_cast<int>(c.type);
  }
}

// An event shows while at least one of its log bits is outside the mask. Info | Warning under the
// mask Info still has Warning left and shows, while Info under Info has nothing left. An event
// that carries MaskOn, Visible or Invisible is an order to the list and makes no row, even with an
// empty mask.
TEST_F(LogListModelTest, WhichEventsShow) {
  struct Case {
    T type;
    T mask;
    bool shown;
  };
  const Case cases[] = {
      {T::Info, T::None, true},
      {T::Info, T::Info, false},
      {T::ThisIsLog, T::Info | T::Warning, true},
      {T::ThisIsLog, T::ThisIsLog, false},
      {T::None, T::None, false},  // no log bit at all
      {T::Info | T::MaskOn, T::None, false},
      {T::Warning | T::Visible, T::None, false},
      {T::Error | T::Invisible, T::None, false},
      {T::Info | T::Warning, T::Info, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogListModel::IsShown(c.type, c.mask), c.shown) << static_cast<int>(c.type) << " " << static_cast<int>(c.mask);
  }
}

TEST_F(LogListModelTest, MaskOnHidesAKindAndMaskOffShowsItAgain) {
  // The order itself gives no row, so null comes back here as it does for a hidden event; the mask
  // tells the two apart.
  EXPECT_EQ(model.Receive(LogEvent(T::MaskOn | T::ServerVerbose, "hide")), nullptr);
  EXPECT_EQ(model.EventMask(), T::ServerVerbose);
  EXPECT_TRUE(world.HasLog("EventMask 0 -> 20"));
  EXPECT_EQ(model.Receive(LogEvent(T::ServerVerbose, "hidden")), nullptr);
  EXPECT_NE(model.Receive(LogEvent(T::Info, "other kinds still show")), nullptr);

  EXPECT_EQ(model.Receive(LogEvent(T::MaskOff | T::ServerVerbose, "show")), nullptr);
  EXPECT_EQ(model.EventMask(), T::None);
  EXPECT_TRUE(world.HasLog("EventMask 20 -> 0"));
  ASSERT_NE(model.Receive(LogEvent(T::ServerVerbose, "shown")), nullptr);
  // The two rows are the Info event and "shown". The event that came while its kind was masked was
  // dropped, so lifting the mask does not bring it back. The assertion also guards the call to
  // back() below.
  ASSERT_EQ(model.Rows().size(), 2u);
  EXPECT_EQ(model.Rows().back().Text, "shown");
}

// Only the bits named beside MaskOff are cleared: Info | Warning | Error less Warning leaves Info
// | Error, and the MaskOff bit itself does not end up in the mask.
TEST_F(LogListModelTest, MaskOffKeepsOnlyLogBits) {
  LogListModel masked(8, T::Info | T::Warning | T::Error);
  masked.Receive(LogEvent(T::MaskOff | T::Warning, ""));
  EXPECT_EQ(masked.EventMask(), T::Info | T::Error);
}

// One event more than the limit goes in. The last text, "row 257", ties the default limit to 256;
// "row 1" has left from the front, so "row 2" is now the oldest.
TEST_F(LogListModelTest, TheOldestRowLeavesPastTheLimit) {
  for (int i = 1; i <= LogListModel::DefaultMaxLog + 1; ++i) {
    model.Receive(LogEvent(T::Info, "row " + std::to_string(i)));
  }
  ASSERT_EQ(model.Rows().size(), static_cast<std::size_t>(LogListModel::DefaultMaxLog));
  EXPECT_EQ(model.Rows().front().Text, "row 2");
  EXPECT_EQ(model.Rows().back().Text, "row 257");
}

// An exception is echoed as an error, with its detail on a new line below the message. Server
// information goes out as a plain log entry.
TEST_F(LogListModelTest, EchoesByKind) {
  model.Receive(LogEvent(T::Exception, "call failed", "timeout"));
  model.Receive(LogEvent(T::Error, "an error"));
  model.Receive(LogEvent(T::Warning, "a warning"));
  model.Receive(LogEvent(T::ServerInfo, "server said"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "call failed\ntimeout"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "an error"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "a warning"));
  EXPECT_TRUE(world.HasLog(engine::LogType::Log, "server said"));
}

TEST_F(LogListModelTest, SecretsNeverReachARowOrTheLog) {
  model.AddSecret(std::make_shared<pav::api::SecretString>("transport-signing-key"));
  model.AddSecret(std::make_shared<pav::api::SecretString>("abc"));  // too short to hide by value
  // The password and the token were not registered as secrets, so they must be hidden because of
  // the keys before them. The signing key stands in free text and must be found by its value.
  const auto* row = model.Receive(LogEvent(T::Exception, R"(body {"password":"link-pass-1234","nickname":"Mio"})",
                                           "signed with transport-signing-key; token=tok-99 abc"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Text.find("link-pass-1234"), std::string::npos) << row->Text;
  // A player's name is personal: the row tells it as masked, never as it stands.
  EXPECT_EQ(row->Text.find("Mio"), std::string::npos) << row->Text;
  // The key stays readable, so a masked body still tells which field was sent.
  EXPECT_NE(row->Text.find("nickname"), std::string::npos) << row->Text;
  // The echo is a second way out for the text, so the recorded log is searched as well as the row.
  for (const auto& entry : world.Logs()) {
    EXPECT_EQ(entry.message.find("link-pass-1234"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("transport-signing-key"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("tok-99"), std::string::npos) << entry.message;
  }
  EXPECT_TRUE(world.HasLog("abc")) << "short values are left alone";
}

}  // namespace
