#include "engine/platform/Browser.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/platform/MailComposer.h"
#include "engine/platform/PlatformLog.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace {

using engine::Settings;
using engine::platform::Browser;
using engine::platform::eUrlTarget;
using engine::platform::MailComposer;
using engine::platform::PlatformLog;

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllStatics();
    PlatformLog::SetSink([](const std::string&) {});
    Settings::SetCurrent(Settings::Parse(R"({"platform": {"openUrl": {
        "allowedHosts": ["support.example.com", "127.0.0.1", "::1"],
        "appSchemes": ["zuvsdk-velcoraqz", "zuvsdk-velcoraqzx"], "allowMailto": true}}})"));
  }
  void TearDown() override { engine::ResetAllStatics(); }
};

struct UrlCase {
  const char* url;
  bool accepted;
  eUrlTarget target;
};

TEST_F(BrowserTest, AcceptanceTable) {
  const UrlCase cases[] = {
      {"https://support.example.com/form?id=1", true, eUrlTarget::Browser},
      {"HTTPS://Support.Example.COM", true, eUrlTarget::Browser},
      {"https://127.0.0.1:8443/status", true, eUrlTarget::Browser},
      {"https://[::1]:8443/", true, eUrlTarget::Browser},
      {"https://evil.example.net/", false, {}},
      {"https://support.example.com.evil.net/", false, {}},
      {"https://support.example.com@evil.net/", false, {}},
      {"https://evil.net/?next=https://support.example.com/", false, {}},
      {"https://support.example.com:/", false, {}},
      {"https://support.example.com:99999/", false, {}},
      {"https:support.example.com", false, {}},
      {"https://", false, {}},
      {"http://support.example.com/", false, {}},
      {"javascript:alert(1)", false, {}},
      {"JavaScript:alert(1)", false, {}},
      {"file:///etc/passwd", false, {}},
      {"zuvsdk-velcoraqz://update", true, eUrlTarget::App},
      {"ZUVSDK-VELCORAQZX://update", true, eUrlTarget::App},
      {"zuvsdk-other://update", false, {}},
      {"mailto:help@example.com?subject=Hi", true, eUrlTarget::Mail},
      {"", false, {}},
      {"support.example.com/form", false, {}},
      {"://nothing", false, {}},
      {"1https://support.example.com", false, {}},
      {"https://support.example.com/a b", false, {}},
      {"https://support.example.com/\n", false, {}},
      {"mailto:help@example.com?subject=%zz", false, {}},
      {"mailto:help@example.com?body=%4", false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Browser::OpenUrl(c.url), c.accepted) << "'" << c.url << "'";
    if (c.accepted) {
      ASSERT_FALSE(Browser::Opened().empty());
      EXPECT_EQ(Browser::Opened().back().url, c.url);
      EXPECT_EQ(Browser::Opened().back().target, c.target) << c.url;
    } else {
      ASSERT_FALSE(Browser::Refused().empty());
      EXPECT_EQ(Browser::Refused().back().url, c.url);
    }
  }
  std::size_t accepted = 0;
  for (const auto& c : cases) accepted += c.accepted ? 1 : 0;
  EXPECT_EQ(Browser::Opened().size(), accepted);
  EXPECT_EQ(Browser::Refused().size(), std::size(cases) - accepted);
  EXPECT_EQ(PlatformLog::Warnings().size(), Browser::Refused().size());
}

TEST_F(BrowserTest, MailtoIsDecodedIntoTheComposer) {
  ASSERT_TRUE(Browser::OpenUrl(
      "mailto:help%40example.com?subject=%E3%81%8A%E5%95%8F%E3%81%84%20a%2Bb&body=line1%0Aline2%26more+plus&cc=x"));
  ASSERT_EQ(MailComposer::Composed().size(), 1u);
  const auto& mail = MailComposer::Composed().back();
  EXPECT_EQ(mail.to, "help@example.com");
  EXPECT_EQ(mail.subject, "お問い a+b");
  EXPECT_EQ(mail.body, "line1\nline2&more+plus");
  ASSERT_TRUE(Browser::OpenUrl("mailto:?to=a@example.com&to=b@example.com"));
  EXPECT_EQ(MailComposer::Composed().back().to, "a@example.com,b@example.com");
}

TEST_F(BrowserTest, MailtoNeedsTheSettingAndMissingSettingsRefuseEverything) {
  Settings::Current().Overlay(nlohmann::json::parse(R"({"platform": {"openUrl": {"allowMailto": false}}})"));
  EXPECT_FALSE(Browser::OpenUrl("mailto:help@example.com"));
  EXPECT_TRUE(MailComposer::Composed().empty());
  Settings::SetCurrent(Settings());
  EXPECT_FALSE(Browser::OpenUrl("https://support.example.com/"));
  EXPECT_FALSE(Browser::OpenUrl("zuvsdk-velcoraqz://update"));
  Settings::SetCurrent(Settings::Parse(R"({"platform": {"openUrl": {"allowedHosts": "support.example.com"}}})"));
  EXPECT_FALSE(Browser::OpenUrl("https://support.example.com/"));
  EXPECT_TRUE(Browser::Opened().empty());
}

TEST_F(BrowserTest, RefusalWarningNamesSchemeAndHostButNotPathOrQuery) {
  EXPECT_FALSE(Browser::OpenUrl("https://evil.example.net/reset?token=abc123"));
  ASSERT_EQ(PlatformLog::Warnings().size(), 1u);
  const std::string& line = PlatformLog::Warnings().back();
  EXPECT_NE(line.find("evil.example.net"), std::string::npos) << line;
  EXPECT_EQ(line.find("abc123"), std::string::npos) << line;
  EXPECT_EQ(line.find("/reset"), std::string::npos) << line;
}

}  // namespace
