#include "engine/settings/SettingsSchema.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::SettingDecl;
using engine::Settings;
using engine::SettingsSchema;
using engine::SettingType;

const SettingDecl kSchemaTestKeys[] = {
    {"comment", SettingType::String, "\"\"", "free text"},
    {"server.apiBaseUrl", SettingType::String, "", "the game server"},
    {"server.timeoutSeconds", SettingType::Int, "10", "how long a call may take"},
    {"server.hosts", SettingType::StringList, "[]", "hosts"},
    {"secrets.table", SettingType::IntList, "", "a table"},
    {"device.bridge", SettingType::Object, "{}", "free-form, read by its own reader"},
    {"flags.verbose", SettingType::Bool, "false", "talk more"},
    {"limits.big", SettingType::Int64, "0", "a big number"},
};

class SettingsSchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllStatics();
    engine::Debug::SetCapture(true);
    engine::Debug::ClearCaptured();
    schema.Add(kSchemaTestKeys);
  }
  void TearDown() override {
    engine::Debug::SetCapture(false);
    engine::ResetAllStatics();
  }

  // Error lines naming `path`.
  static int ErrorsNaming(const std::string& path) {
    const auto& lines = engine::Debug::Captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogEntry& e) {
      return e.type == engine::LogType::Error && e.message.find("'" + path + "'") != std::string::npos;
    }));
  }
  static int Errors() {
    const auto& lines = engine::Debug::Captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const engine::LogEntry& e) { return e.type == engine::LogType::Error; }));
  }

  SettingsSchema schema;
};

TEST_F(SettingsSchemaTest, KnowsDeclaredKeysTheirGroupsAndWhatLiesInsideFreeFormObjects) {
  ASSERT_NE(schema.Find("server.timeoutSeconds"), nullptr);
  EXPECT_EQ(schema.Find("server.timeoutSeconds")->type, SettingType::Int);
  EXPECT_EQ(schema.Find("server"), nullptr);
  struct Case {
    const char* path;
    bool known;
  };
  const Case cases[] = {
      {"server.apiBaseUrl", true},
      {"server", true},
      {"device.bridge.classes.x", true},
      {"device", true},
      {"server.apiBase", false},
      {"server.apiBaseUrl.more", false},
      {"serv", false},
      {"flags.verbose.x", false},
      {"nothing", false},
  };
  for (const Case& c : cases) EXPECT_EQ(schema.Knows(c.path), c.known) << c.path;
  EXPECT_EQ(schema.Keys().size(), std::size(kSchemaTestKeys));
}

TEST_F(SettingsSchemaTest, AnUnknownReadIsReportedOnceAndAMistypedReadOnce) {
  EXPECT_TRUE(schema.NoteRead("server.apiBaseUrl", SettingType::String));
  EXPECT_TRUE(schema.NoteRead("server.timeoutSeconds", SettingType::Double));  // an integer reads as a number
  EXPECT_TRUE(schema.NoteRead("server.timeoutSeconds", SettingType::Int64));
  EXPECT_TRUE(schema.NoteRead("device.bridge.anything", SettingType::String));
  EXPECT_TRUE(schema.NoteRead("server", std::nullopt));
  EXPECT_EQ(Errors(), 0);

  EXPECT_FALSE(schema.NoteRead("server.apiBaseURL", SettingType::String));
  EXPECT_FALSE(schema.NoteRead("server.apiBaseURL", SettingType::String));
  EXPECT_FALSE(schema.NoteRead("server.apiBaseURL", std::nullopt));
  EXPECT_EQ(ErrorsNaming("server.apiBaseURL"), 1);

  EXPECT_TRUE(schema.NoteRead("server.hosts", SettingType::String));
  EXPECT_TRUE(schema.NoteRead("server.hosts", SettingType::String));
  EXPECT_TRUE(schema.NoteRead("limits.big", SettingType::Int));  // a 64-bit value may not fit
  EXPECT_EQ(ErrorsNaming("server.hosts"), 1);
  EXPECT_EQ(ErrorsNaming("limits.big"), 1);
  EXPECT_EQ(Errors(), 3);
}

TEST_F(SettingsSchemaTest, AnEmptySchemaChecksNothing) {
  SettingsSchema empty;
  EXPECT_TRUE(empty.Empty());
  EXPECT_TRUE(empty.NoteRead("anything.at.all", SettingType::String));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SettingsSchemaTest, AFileIsCheckedForUnknownMistypedAndMissingKeys) {
  const Settings file = Settings::Parse(R"({
    "comment": "hello",
    "server": { "apiBaseUrl": "http://127.0.0.1:1", "timeoutSeconds": 2.5, "hosts": ["a", 3], "extra": 1 },
    "device": { "bridge": { "classes": { "x": 1 } } },
    "flags": true,
    "limits": { "big": 5000000000 },
    "a.b": 1,
    "stray": { "x": 1 }
  })");
  const engine::SettingsReport report = schema.Check(file);
  EXPECT_EQ(report.unknown, (std::vector<std::string>{"a.b", "server.extra", "stray"}));
  EXPECT_EQ(report.mistyped, (std::vector<std::string>{"flags", "server.hosts", "server.timeoutSeconds"}));
  EXPECT_EQ(report.missing, (std::vector<std::string>{"secrets.table"}));
  EXPECT_FALSE(report.Clean());

  const Settings good = Settings::Parse(R"({"server": {"apiBaseUrl": "x", "timeoutSeconds": -4},
                                            "secrets": {"table": [1, -2, 2147483647]}})");
  EXPECT_TRUE(schema.Check(good).Clean());
  const Settings wide = Settings::Parse(R"({"server": {"apiBaseUrl": "x"}, "secrets": {"table": [2147483648]}})");
  EXPECT_EQ(schema.Check(wide).mistyped, (std::vector<std::string>{"secrets.table"}));
}

TEST_F(SettingsSchemaTest, AnUnknownKeyOfAFileIsReportedOnceAndNoValueIsLogged) {
  const Settings file = Settings::Parse(R"({"server": {"apiBaseUrl": "value-that-must-not-show", "stray": "also-hidden"},
                          "secrets": {"table": [1], "leak": "secret-value"}})");
  schema.Report(file, "settings file 'x.json'");
  schema.Report(file, "settings file 'x.json'");
  EXPECT_EQ(ErrorsNaming("server.stray"), 1);
  EXPECT_EQ(ErrorsNaming("secrets.leak"), 1);
  for (const auto& line : engine::Debug::Captured()) {
    EXPECT_EQ(line.message.find("hidden"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("secret-value"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("must-not-show"), std::string::npos) << line.message;
  }
  EXPECT_NE(engine::Debug::Captured().front().message.find("x.json"), std::string::npos);
}

TEST_F(SettingsSchemaTest, ADeclarationTwiceOrInsideAnotherIsRefusedButTheSameTableMayComeAgain) {
  schema.Add(kSchemaTestKeys);
  EXPECT_EQ(Errors(), 0);
  const SettingDecl clash[] = {
      {"server.apiBaseUrl", SettingType::Int, "0", "again"},
      {"device.bridge.inner", SettingType::String, "\"\"", "inside a free-form object"},
      {"server", SettingType::Object, "{}", "around declared keys"},
      {"fresh.key", SettingType::Bool, "true", "new"},
  };
  schema.Add(clash);
  EXPECT_EQ(ErrorsNaming("server.apiBaseUrl"), 1);
  EXPECT_EQ(ErrorsNaming("device.bridge.inner"), 1);
  EXPECT_EQ(ErrorsNaming("server"), 1);
  EXPECT_EQ(schema.Find("server.apiBaseUrl")->type, SettingType::String);
  EXPECT_EQ(schema.Find("device.bridge.inner"), nullptr);
  EXPECT_NE(schema.Find("fresh.key"), nullptr);
}

TEST_F(SettingsSchemaTest, SettingsReadsGoThroughTheProcessSchema) {
  const Settings settings = Settings::Parse(R"({"server": {"apiBaseUrl": "x", "timeoutSeconds": 3}})");
  // Nothing is declared yet: no report.
  EXPECT_FALSE(settings.Find<std::string>("server.nope").has_value());
  EXPECT_EQ(Errors(), 0);

  SettingsSchema::Current().Add(kSchemaTestKeys);
  EXPECT_EQ(settings.Find<int>("server.timeoutSeconds"), 3);
  EXPECT_TRUE(settings.Has("server"));
  EXPECT_FALSE(settings.Find<std::string>("server.nope").has_value());
  EXPECT_FALSE(settings.Has("server.nope"));
  EXPECT_EQ(ErrorsNaming("server.nope"), 1);
  EXPECT_FALSE(settings.Find<bool>("server.timeoutSeconds.x").has_value());
  EXPECT_EQ(ErrorsNaming("server.timeoutSeconds.x"), 1);
  EXPECT_THROW(settings.Get<std::string>("server.timeoutSeconds"), engine::SettingsError);
  EXPECT_EQ(ErrorsNaming("server.timeoutSeconds"), 1);  // declared as an integer, read as a string

  engine::ResetAllStatics();
  engine::Debug::SetCapture(true);
  EXPECT_TRUE(SettingsSchema::Current().Empty());
}

}  // namespace
