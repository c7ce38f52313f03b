#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

using engine::Settings;
using engine::SettingsError;

const char* kSample = R"({
  "server": { "apiBaseUrl": "https://127.0.0.1:8443", "timeoutSeconds": 5, "verbose": false,
              "ratio": 0.25, "hosts": ["a", "b"], "big": 5000000000, "negative": -3 },
  "secrets": { "apiSigning": "sign-me", "nested": { "key": "k1", "list": ["p", "q"] } },
  "sdk": { "appId": "app-1", "secrets": { "consumerSecret": "shh" } }
})";

// The repository's data folder, so the test runs from any folder.
std::string RepoPath(const std::string& relative) { return (engine::testing::SourceRoot() / relative).string(); }

TEST(Settings, ReadsTypedValuesByDottedPath) {
  auto s = Settings::Parse(kSample);
  EXPECT_EQ(s.GetString("server.apiBaseUrl"), "https://127.0.0.1:8443");
  EXPECT_EQ(s.GetInt("server.timeoutSeconds"), 5);
  EXPECT_EQ(s.GetInt64("server.big"), 5000000000);
  EXPECT_EQ(s.GetInt("server.negative"), -3);
  EXPECT_FALSE(s.GetBool("server.verbose"));
  EXPECT_DOUBLE_EQ(s.GetDouble("server.ratio"), 0.25);
  EXPECT_DOUBLE_EQ(s.GetDouble("server.timeoutSeconds"), 5.0);
  EXPECT_EQ(s.GetStringList("server.hosts"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.GetObject("sdk")["appId"], "app-1");
  EXPECT_TRUE(s.Has("server.hosts"));
  EXPECT_FALSE(s.Has("server.nothing"));
  EXPECT_FALSE(s.Has("server.apiBaseUrl.deeper"));
  EXPECT_EQ(s.Find<std::string>("server.nothing"), std::nullopt);
}

struct BadKey {
  const char* path;
  std::function<void(const Settings&, const std::string&)> read;
  const char* expectInMessage;
};

TEST(Settings, MissingOrMistypedKeyIsAnErrorNamingThePath) {
  auto s = Settings::Parse(kSample);
  auto getInt = [](const Settings& x, const std::string& p) { x.GetInt(p); };
  auto findInt = [](const Settings& x, const std::string& p) { x.Find<int>(p); };
  const BadKey cases[] = {
      {"server.missing", getInt, "is missing"},
      {"server.apiBaseUrl", findInt, "must be a 32-bit integer, found a string"},
      {"server.ratio", findInt, "must be a 32-bit integer, found a fractional number"},
      {"server.big", findInt, "out of range"},
      {"server.negative", [](const Settings& x, const std::string& p) { x.Find<std::string>(p); }, "must be a string"},
      {"server.verbose", [](const Settings& x, const std::string& p) { x.Find<double>(p); }, "must be a number"},
      {"server.hosts", [](const Settings& x, const std::string& p) { x.Find<bool>(p); }, "must be a boolean"},
      {"server.apiBaseUrl", [](const Settings& x, const std::string& p) { x.GetStringList(p); },
       "must be a list of strings"},
      {"secrets.nested.list", [](const Settings& x, const std::string& p) { x.GetInt64(p); }, "must be a 64-bit integer"},
  };
  for (const auto& c : cases) {
    try {
      c.read(s, c.path);
      ADD_FAILURE() << c.path << ": no error";
    } catch (const SettingsError& e) {
      std::string message = e.what();
      EXPECT_EQ(e.path(), c.path);
      EXPECT_NE(message.find(c.path), std::string::npos) << message;
      EXPECT_NE(message.find(c.expectInMessage), std::string::npos) << message;
    }
  }
  EXPECT_THROW(s.GetObject("server.hosts"), SettingsError);
  EXPECT_THROW(s.Has("server..x"), SettingsError);
  EXPECT_THROW(s.Has(""), SettingsError);
  EXPECT_THROW(s.GetStringList("secrets.nested"), SettingsError);
}

TEST(Settings, ErrorsNeverQuoteAValue) {
  auto s = Settings::Parse(kSample);
  try {
    s.GetInt("secrets.apiSigning");
    FAIL();
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()).find("sign-me"), std::string::npos) << e.what();
  }
  try {
    Settings::Parse("{\n  \"secrets\": { \"k\": \"topsecret\" x }\n}");
    FAIL();
  } catch (const SettingsError& e) {
    std::string message = e.what();
    EXPECT_EQ(message.find("topsecret"), std::string::npos) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
  }
  // A number too large for a double is a settings error too, not an escaping library exception.
  try {
    Settings::Parse("{\"secrets\": {\"k\": 202e700}}", "fuzzed.json");
    FAIL();
  } catch (const SettingsError& e) {
    std::string message = e.what();
    EXPECT_EQ(message.find("202e700"), std::string::npos) << message;
    EXPECT_NE(message.find("fuzzed.json is not valid JSON (a number is out of range)"), std::string::npos) << message;
  }
}

TEST(Settings, OverlayReplacesMergesAndRemoves) {
  auto s = Settings::Parse(kSample);
  s.Overlay(Settings::Parse(R"({"server": {"timeoutSeconds": 9, "hosts": ["c"], "verbose": null}, "extra": 1})"));
  EXPECT_EQ(s.GetInt("server.timeoutSeconds"), 9);
  EXPECT_EQ(s.GetStringList("server.hosts"), (std::vector<std::string>{"c"}));
  EXPECT_FALSE(s.Has("server.verbose"));
  EXPECT_EQ(s.GetString("server.apiBaseUrl"), "https://127.0.0.1:8443");  // untouched sibling
  EXPECT_EQ(s.GetInt("extra"), 1);
  EXPECT_THROW(s.Overlay(nlohmann::json::array()), SettingsError);
}

TEST(Settings, DescribeMasksEverySecretAtAnyDepth) {
  auto s = Settings::Parse(kSample);
  std::string text = s.Describe();
  for (const char* secret : {"sign-me", "k1", "\"p\"", "\"q\"", "shh"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " leaked: " << text;
  }
  EXPECT_NE(text.find("consumerSecret"), std::string::npos);  // which keys are set stays visible
  EXPECT_NE(text.find("app-1"), std::string::npos);
  EXPECT_NE(text.find("https://127.0.0.1:8443"), std::string::npos);
  EXPECT_TRUE(Settings::IsSecretPath("sdk.secrets.consumerSecret"));
  EXPECT_FALSE(Settings::IsSecretPath("sdk.appId"));
  EXPECT_EQ(s.GetString("secrets.apiSigning"), "sign-me");  // masking is for display only
}

TEST(Settings, LoadFileReportsMissingAndDamagedFiles) {
  EXPECT_THROW(Settings::LoadFile("/nonexistent/dir/settings.json"), SettingsError);
  std::string path = ::testing::TempDir() + "settings_damaged.json";
  for (const char* text : {"", "[1, 2]", "{\"a\": 1", "\"text\""}) {
    std::ofstream(path) << text;
    EXPECT_THROW(Settings::LoadFile(path), SettingsError) << text;
  }
  std::remove(path.c_str());
  EXPECT_THROW(Settings(nlohmann::json(3)), SettingsError);
}

TEST(Settings, ShippedLocalSettingsHoldThePlatformKeys) {
  auto s = Settings::LoadFile(RepoPath("data/settings/local.json"));
  EXPECT_TRUE(s.Has("comment"));
  EXPECT_FALSE(s.GetString("platform.device.model").empty());
  EXPECT_FALSE(s.GetStringList("platform.openUrl.appSchemes").empty());
  EXPECT_FALSE(s.GetStringList("platform.openUrl.allowedHosts").empty());
  EXPECT_TRUE(s.GetObject("platform.android")["classes"].is_object());
}

TEST(Settings, CurrentIsProcessWideAndResetToEmpty) {
  Settings::SetCurrent(Settings::Parse(R"({"a": {"b": "c"}})"));
  EXPECT_EQ(Settings::Current().GetString("a.b"), "c");
  Settings::Current().Overlay(nlohmann::json{{"a", {{"b", "d"}}}});
  EXPECT_EQ(Settings::Current().GetString("a.b"), "d");
  engine::ResetAllStatics();
  EXPECT_FALSE(Settings::Current().Has("a"));
}

}  // namespace
