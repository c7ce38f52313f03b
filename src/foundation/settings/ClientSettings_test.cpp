/*
 * Checks the setting declarations against the shipped files, against their own defaults and
 * against a file with undeclared keys. The first two tests use a schema of their own and look at
 * the report that Check returns. The last one goes through Install and the process-wide schema and
 * settings, and counts captured error lines to show that each undeclared path is reported once.
 * The fixture resets static state and log capture around each test, which those counts depend on.
 */
#include "foundation/settings/ClientSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SharedSettings.h"
#include "engine/testing/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Holds the same three tables that Install adds, but in a local schema. A table added to Install
// has to be added here too, or its keys will show up as unknown in the shipped files.
engine::SettingsSchema ClientSchemaForTest() {
  engine::SettingsSchema schema;
  schema.Add(engine::platform::PlatformSettings::Keys());
  schema.Add(engine::SharedSettings::Keys());
  schema.Add(ClientSettings::Keys());
  return schema;
}

std::vector<std::filesystem::path> ShippedSettingsFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(engine::testing::SourceRoot() / "data/settings")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting keeps the order of failures the same from
  // run to run.
  std::sort(files.begin(), files.end());
  return files;
}

class ClientSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetAllStatics();
    engine::Debug::SetCapture(true);
    // Error counts are absolute, so each test has to start from an empty capture.
    engine::Debug::ClearCaptured();
  }
  void TearDown() override {
    engine::Debug::SetCapture(false);
    engine::ResetAllStatics();
  }
  // The quotes around the path make the match exact: looking for 'shop.waitSeconds' does not hit a
  // longer path that merely begins or ends with it. This relies on the log message quoting the
  // path.
  static int ErrorsNaming(const std::string& path) {
    const auto& lines = engine::Debug::Captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogEntry& e) {
      return e.type == engine::LogType::Error && e.message.find("'" + path + "'") != std::string::npos;
    }));
  }
  // Counts errors of any wording, so together with ErrorsNaming it shows that nothing else was
  // reported.
  static int Errors() {
    const auto& lines = engine::Debug::Captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const engine::LogEntry& e) { return e.type == engine::LogType::Error; }));
  }
};

TEST_F(ClientSettingsTest, ShippedSettingsFilesHoldOnlyDeclaredKeysOfTheirTypes) {
  const engine::SettingsSchema schema = ClientSchemaForTest();
  const auto files = ShippedSettingsFiles();
  // An empty folder would let the loop below pass without checking a single file.
  ASSERT_FALSE(files.empty());
  bool sawLocal = false;
  for (const auto& file : files) {
    // Once true it stays true, whatever files follow. The last test loads this file by name, so
    // its absence should show here as well.
    sawLocal = sawLocal || file.filename() == "local.json";
    const engine::SettingsReport report = schema.Check(engine::Settings::LoadFile(file.string()));
    auto joined = [](const std::vector<std::string>& paths) {
      std::string text;
      for (const auto& p : paths) text += p + " ";
      return text;
    };
    EXPECT_TRUE(report.unknown.empty()) << file << ": not declared: " << joined(report.unknown);
    EXPECT_TRUE(report.mistyped.empty()) << file << ": of another type: " << joined(report.mistyped);
    EXPECT_TRUE(report.missing.empty()) << file << ": required but missing: " << joined(report.missing);
  }
  EXPECT_TRUE(sawLocal);
}

// A file made of every default is clean: each default is JSON of its declared type, and each key
// has a line of meaning.
TEST_F(ClientSettingsTest, EveryDeclarationHasAMeaningAndADefaultOfItsType) {
  const engine::SettingsSchema schema = ClientSchemaForTest();
  nlohmann::json defaults = nlohmann::json::object();
  for (const engine::SettingDecl* key : schema.Keys()) {
    // At least nine characters, which rules out an empty or token meaning.
    EXPECT_GT(std::string(key->meaning).size(), 8u) << key->path;
    // Empty default text is not valid JSON and would fail the parse below. Such a key is left out
    // of the file and can then turn up in the report's missing list.
    if (key->defaultValue[0] == '\0') continue;
    nlohmann::json value;
    // The variable is declared outside because the macro runs its statement in an inner scope. The
    // assertion ends the test at the first default that does not parse, with the key's path in the
    // message.
    ASSERT_NO_THROW(value = nlohmann::json::parse(key->defaultValue)) << key->path;
    std::string path = key->path;
    // Turns a dotted path into a JSON pointer, so a.b becomes /a/b. The replacement works on the
    // local copy and leaves the declaration untouched.
    nlohmann::json::json_pointer pointer("/" + [&] {
      std::replace(path.begin(), path.end(), '.', '/');
      return path;
    }());
    // Indexing by pointer creates the parent objects that do not exist yet, so keys may come in
    // any order.
    defaults[pointer] = value;
  }
  const engine::SettingsReport report = schema.Check(engine::Settings(defaults));
  EXPECT_TRUE(report.unknown.empty());
  EXPECT_TRUE(report.mistyped.empty()) << (report.mistyped.empty() ? "" : report.mistyped.front());
  // The secrets and addresses have no default.
  EXPECT_NE(std::find(report.missing.begin(), report.missing.end(), ClientSettings::ServerSigningSecret),
            report.missing.end());
}

TEST_F(ClientSettingsTest, AFileWithAnUnknownKeyIsReportedOnceAndItsReadsAreChecked) {
  engine::Settings settings =
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
  // Lays two undeclared keys over the shipped file. The first sits next to the declared server
  // address under a different path, so the read of the declared key further down must still give
  // the file's own value.
  settings.Overlay(nlohmann::json{{"server", {{"apiBaseURL", "http://127.0.0.1:1"}}}, {"shop", {{"waitSeconds", 3}}}});
  // Made current before Install, because the reads below go through the current settings too.
  engine::Settings::SetCurrent(settings);

  EXPECT_EQ(ClientSettings::Install(engine::Settings::Current()).unknown,
            (std::vector<std::string>{"server.apiBaseURL", "shop.waitSeconds"}));
  // Installing again with the same settings must not log the same keys a second time, and the
  // counts below include both calls.
  ClientSettings::Install(engine::Settings::Current());
  EXPECT_EQ(ErrorsNaming("server.apiBaseURL"), 1);
  EXPECT_EQ(ErrorsNaming("shop.waitSeconds"), 1);
  // One error for each of the two keys and none besides.
  EXPECT_EQ(Errors(), 2);

  // Declared keys read quietly; a path of no declaration is reported at its first read.
  EXPECT_EQ(engine::Settings::Current().Find<std::string>(ClientSettings::ServerApiBaseUrl), "http://127.0.0.1:8787");
  EXPECT_TRUE(engine::Settings::Current().Has(engine::platform::PlatformSettings::AndroidClasses));
  // Still the two from Install: reading or asking for declared keys adds no error.
  EXPECT_EQ(Errors(), 2);
  // Nothing in the file has this path, so Install could not name it; the read itself is what
  // brings the error.
  EXPECT_FALSE(engine::Settings::Current().Find<double>("shop.storePurchasing.waitSeconds").has_value());
  // The same read again still finds no value, but must not add a second error line.
  EXPECT_FALSE(engine::Settings::Current().Find<double>("shop.storePurchasing.waitSeconds").has_value());
  EXPECT_EQ(ErrorsNaming("shop.storePurchasing.waitSeconds"), 1);
}

}  // namespace
