/*
 * Tests typed local saves end to end: real files, the real cipher and the codecs together. Each
 * test gets a new fixture with its own World, and SetUp installs the key settings before the body
 * runs. A typical test saves through cSaveUtl, then damages the file, swaps the settings or
 * removes files, and checks what the next load answers, which files are left and what was logged.
 * The repository and the settings are shared static state, so a change of settings in mid-test
 * affects the calls after it.
 */
#include "foundation/save/cSaveUtl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/crypto/Rijndael256Cbc.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/save/AesCryptography.h"
#include "foundation/save/FileLocalDataRepository.h"

namespace {

namespace fs = std::filesystem;
using Kind = cSaveUtl::SaveKind;

enum class eQuestCategory : int { Main = 1, Sub = 2, Event = 5 };

const std::vector<int> kDivisors = {3, 7, 5, 11};
// The four divisors forwards, then backwards: positions 3 and 4 both use 11, and position 8 starts
// again at 3.
const int kStream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
const std::string kKey = "Key0123456789abcdefghijklmnopqrs";
const std::string kIv = "IV!#$%&*+-=?@^_~ABCDEFGHIJKLMNOP";

std::vector<int> TableFor(const std::string& text) {
  std::vector<int> table;
  // Example: 'K' is 75 and position 0 uses 3, so the entry is 75 * 3 + 1 = 226. Integer division
  // by 3 gives 75 back, as the added 1 is smaller than every divisor. The cast keeps a character
  // above 127 from becoming negative.
  for (size_t i = 0; i < text.size(); ++i) table.push_back(static_cast<unsigned char>(text[i]) * kStream[i % 8] + 1);
  return table;
}

nlohmann::json SecretsFor(const std::string& key, const std::string& iv) {
  return {{"secrets", {{"save", {{"keyTable", TableFor(key)}, {"ivTable", TableFor(iv)}, {"divisors", kDivisors}}}}}};
}

class cSaveUtlTest : public ::testing::Test {
 protected:
  engine::testing::World world;

  void SetUp() override { engine::Settings::SetCurrent(engine::Settings(SecretsFor(kKey, kIv))); }

  fs::path SaveDir() const { return fs::path(engine::Application::persistentDataPath()) / "Save"; }
  // The file name is the kind's number in decimal, so SelectDeck, with the value 1, lives in
  // Save/1.
  fs::path FileOf(Kind kind) const { return SaveDir() / std::to_string(static_cast<int>(kind)); }

  // Directory order is unspecified, so tests compare the result just with an empty list or a
  // single name. A leftover temporary file would be listed too.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    if (!fs::exists(SaveDir())) return names;
    for (const auto& entry : fs::directory_iterator(SaveDir())) names.push_back(entry.path().filename().string());
    return names;
  }

  static std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Truncates first, so an empty vector leaves a file of zero bytes. The directory must already
  // exist, because a stream doesn't create it.
  static void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(cSaveUtlTest, AFreshSetupWritesOnlyTheSelectedDeck) {
  cSaveUtl::Setup();
  EXPECT_EQ(Files(), std::vector<std::string>{"1"});
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
  cSaveUtl::Save(3, Kind::SelectDeck);
  cSaveUtl::Setup();  // an existing file is left alone
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 3);
}

TEST_F(cSaveUtlTest, TheFileIsTheBareCipherTextOfTheValue) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("hello"), Kind::UserId));
  const std::vector<uint8_t> file = ReadBytes(FileOf(Kind::UserId));
  ASSERT_EQ(file.size() % 32, 0u);
  // Zero is a multiple of 32 as well, so the size check alone would accept an empty or missing
  // file.
  ASSERT_FALSE(file.empty());
  // The whole file goes into the cipher, which shows that no header or IV is stored with it. The
  // value takes 3 + 1 + 4 + 5 = 13 bytes, zero-padded to one block of 32.
  auto plain = engine::crypto::Rijndael256Cbc::Decrypt(engine::crypto::AsBytes(kKey), engine::crypto::AsBytes(kIv), file,
                                                       engine::crypto::RijndaelPadding::Zeros);
  ASSERT_TRUE(plain.IsOk());
  const cSaveValue::ReadResult read = cSaveValue::Read(plain.Value());
  ASSERT_TRUE(read.value.has_value()) << read.error;
  EXPECT_EQ(*read.value, cSaveValue::Text("hello"));
}

TEST_F(cSaveUtlTest, EveryStoredTypeRoundTrips) {
  EXPECT_TRUE(cSaveUtl::Save(true, Kind::OptionDispCutin));
  EXPECT_TRUE(cSaveUtl::Save(std::string("{\"volume\":0.8}"), Kind::OptionVolumeBgm));
  EXPECT_TRUE(cSaveUtl::Save(std::vector<int>{4, 8, 15}, Kind::ViewMovieIds));
  const std::map<eQuestCategory, int> selected = {{eQuestCategory::Main, 3}, {eQuestCategory::Event, 0}};
  EXPECT_TRUE(cSaveUtl::Save(selected, Kind::SelectQuestInCategory));
  const std::unordered_map<std::string, std::vector<std::string>> filters = {{"DeckUnit", {"rare", "melee"}}};
  EXPECT_TRUE(cSaveUtl::Save(filters, Kind::SearchFilterOption));

  // The defaults passed here differ from the stored values, so a load that fell back would fail
  // the test.
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OptionDispCutin, false));
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::OptionVolumeBgm, ""), "{\"volume\":0.8}");
  EXPECT_EQ(cSaveUtl::Load<std::vector<int>>(Kind::ViewMovieIds, {}), (std::vector<int>{4, 8, 15}));
  EXPECT_EQ((cSaveUtl::Load<std::map<eQuestCategory, int>>(Kind::SelectQuestInCategory, {})), selected);
  EXPECT_EQ((cSaveUtl::Load<std::unordered_map<std::string, std::vector<std::string>>>(Kind::SearchFilterOption, {})),
            filters);
}

TEST_F(cSaveUtlTest, AKindNeverSavedAnswersTheDefaultAndCreatesNothing) {
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 77), 77);
  EXPECT_TRUE(Files().empty());
}

TEST_F(cSaveUtlTest, DamagedFilesAreDeletedAndAnswerTheDefault) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("some longer text that spans more than one block of cipher"), Kind::UserId));
  ASSERT_TRUE(cSaveUtl::Save(12345, Kind::SelectQuest));
  ASSERT_TRUE(cSaveUtl::Save(std::string("101"), Kind::SugorokuLastPlayId));

  struct Case {
    const char* what;
    Kind kind;
    std::function<void(const fs::path&)> damage;
  };
  // ViewInfoIds is never saved here: its empty file is created by the damage step, which relies on
  // the saves above having made the directory. The one-block int loses its format marker to the
  // flipped byte, because a changed cipher byte garbles the whole plain block.
  const Case cases[] = {
      {"truncated to 10 bytes", Kind::UserId, [](const fs::path& p) { fs::resize_file(p, 10); }},
      {"a flipped byte", Kind::SelectQuest,
       [&](const fs::path& p) {
         std::vector<uint8_t> bytes = ReadBytes(p);
         bytes[0] ^= 0x40;
         WriteBytes(p, bytes);
       }},
      {"empty", Kind::ViewInfoIds, [](const fs::path& p) { WriteBytes(p, {}); }},
  };
  for (const Case& c : cases) {
    c.damage(FileOf(c.kind));
    world.ClearLogs();
    EXPECT_EQ(cSaveUtl::Load<int>(c.kind, -1), -1) << c.what;
    EXPECT_FALSE(fs::exists(FileOf(c.kind))) << c.what;
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Failed to load local data. File: " + FileOf(c.kind).string()))
        << c.what;
  }
  // A text where an int is asked for is another type: deleted as well.
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SugorokuLastPlayId, 0), 0);
  EXPECT_FALSE(fs::exists(FileOf(Kind::SugorokuLastPlayId)));
  EXPECT_TRUE(world.HasLog("another type"));
  // The next save writes a fresh file.
  EXPECT_TRUE(cSaveUtl::Save(7, Kind::SugorokuLastPlayId));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SugorokuLastPlayId, 0), 7);
}

// Three different numbers tell the sources apart: 3 was saved, 0 is the caller's default and 1 is
// the default of the kind.
TEST_F(cSaveUtlTest, ADamagedFileOfAKindWithADefaultIsReplacedByItInTheSameLoad) {
  cSaveUtl::Setup();
  ASSERT_TRUE(cSaveUtl::Save(3, Kind::SelectDeck));
  const std::vector<std::function<void(const fs::path&)>> damages = {
      [](const fs::path& p) { fs::resize_file(p, 5); },
      [](const fs::path& p) { WriteBytes(p, {}); },
  };
  for (const auto& damage : damages) {
    damage(FileOf(Kind::SelectDeck));
    // Both rounds expect the same messages, so without this the second could pass on the logs of
    // the first.
    world.ClearLogs();
    // The caller's own default is not what comes back: the kind's default, written again.
    EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
    EXPECT_TRUE(
        world.HasLog(engine::LogType::Error, "Failed to load local data. File: " + FileOf(Kind::SelectDeck).string()));
    EXPECT_TRUE(world.HasLog("Save/1 replaced by its default"));
    ASSERT_TRUE(fs::exists(FileOf(Kind::SelectDeck)));
    EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
  }
  // A value of another type is damage too.
  ASSERT_TRUE(cSaveUtl::Save(std::string("two"), Kind::SelectDeck));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
  // The first load could answer 1 without storing it. The second proves the file was rewritten,
  // since a missing file would answer the caller's 0.
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
}

// Text that looks like a number isn't converted: the caller's 5 comes back, not 12. SelectQuest
// has no default of its own, so its file is deleted rather than replaced.
TEST_F(cSaveUtlTest, ASelectQuestFileHoldingTextIsDeletedOnLoad) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("12"), Kind::SelectQuest));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 5), 5);
  EXPECT_FALSE(cSaveUtl::Repository().Exists(Kind::SelectQuest));
}

TEST_F(cSaveUtlTest, FilesWrittenWithOtherKeysReadAsDamaged) {
  ASSERT_TRUE(cSaveUtl::Save(42, Kind::SelectQuest));
  // Key and IV trade places; both are 32 characters, so the lengths stay valid and just the
  // decrypted content is wrong. The next load must already use the new settings.
  engine::Settings::SetCurrent(engine::Settings(SecretsFor(kIv, kKey)));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 0);
  EXPECT_FALSE(cSaveUtl::Repository().Exists(Kind::SelectQuest));
}

// Missing keys say nothing about the file, so it mustn't be deleted as damaged. Reading 42 at the
// end shows that neither the failed load nor the failed save of 43 touched it.
TEST_F(cSaveUtlTest, MissingKeySettingsKeepTheFileAndFailTheWrite) {
  ASSERT_TRUE(cSaveUtl::Save(42, Kind::SelectQuest));
  engine::Settings::SetCurrent(engine::Settings());
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 0);
  EXPECT_TRUE(cSaveUtl::Repository().Exists(Kind::SelectQuest));
  EXPECT_FALSE(cSaveUtl::Save(43, Kind::SelectQuest));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Failed to save local data. File: "));
  engine::Settings::SetCurrent(engine::Settings(SecretsFor(kKey, kIv)));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 42);
}

TEST_F(cSaveUtlTest, AFailedWriteKeepsThePreviousValue) {
  ASSERT_TRUE(cSaveUtl::Save(5, Kind::SelectDeck));
  EXPECT_EQ(cSaveUtl::Repository().WriteFailures(), "");
  // Something in the way of the temporary file makes the write fail before the old file is touched.
  fs::create_directories(SaveDir() / "1.tmp" / "blocker");
  // The blocker makes 1.tmp a non-empty directory, which can be neither opened as a file nor
  // cleared by a plain remove.
  EXPECT_FALSE(cSaveUtl::Save(6, Kind::SelectDeck));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Failed to save local data. File: " + FileOf(Kind::SelectDeck).string()));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 5);
  // The run that made it is told, with the file.
  EXPECT_EQ(cSaveUtl::Repository().WriteFailures().rfind(
                "1 save could not be written (the last: " + FileOf(Kind::SelectDeck).string(), 0),
            0u)
      << cSaveUtl::Repository().WriteFailures();
}

TEST_F(cSaveUtlTest, ALeftoverTemporaryFileDoesNotDisturbLoads) {
  ASSERT_TRUE(cSaveUtl::Save(5, Kind::SelectDeck));
  WriteBytes(SaveDir() / "1.tmp", {1, 2, 3});  // a crash after writing the temporary file
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 5);
  ASSERT_TRUE(cSaveUtl::Save(8, Kind::SelectDeck));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 8);
  // A completed save leaves no temporary file behind, not even one from an earlier run.
  EXPECT_FALSE(fs::exists(SaveDir() / "1.tmp"));
}

TEST_F(cSaveUtlTest, RemoveAllWritesTheDefaultsAgain) {
  cSaveUtl::Save(4, Kind::SelectDeck);
  cSaveUtl::Save(std::string("id"), Kind::UserId);
  cSaveUtl::Save(std::vector<int>{1}, Kind::ViewQuestChapters);
  EXPECT_TRUE(cSaveUtl::RemoveAll());
  EXPECT_EQ(Files(), std::vector<std::string>{"1"});
  EXPECT_TRUE(cSaveUtl::Repository().Exists(Kind::SelectDeck));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectDeck, 0), 1);
  EXPECT_FALSE(cSaveUtl::Repository().Exists(Kind::UserId));
}

// A missing directory counts as nothing to remove, not as a failure, and writing the default
// creates it.
TEST_F(cSaveUtlTest, RemoveAllWithoutADirectoryStillSucceeds) {
  EXPECT_FALSE(fs::exists(SaveDir()));
  EXPECT_TRUE(cSaveUtl::RemoveAll());
  EXPECT_EQ(Files(), std::vector<std::string>{"1"});
}

TEST_F(cSaveUtlTest, AccountDeletionKeepsTheTutorialFlag) {
  cSaveUtl::Save(true, Kind::OnceTutorialClear);
  cSaveUtl::Save(9, Kind::SelectQuest);
  // RemoveAll deletes this flag too, so the caller must read it before and save it again
  // afterwards.
  const bool once = cSaveUtl::Load<bool>(Kind::OnceTutorialClear, false);
  ASSERT_TRUE(cSaveUtl::RemoveAll());
  cSaveUtl::Save(once, Kind::OnceTutorialClear);
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OnceTutorialClear, false));
  EXPECT_EQ(cSaveUtl::Load<int>(Kind::SelectQuest, 0), 0);
}

TEST_F(cSaveUtlTest, AnEmptyTextIsStoredNotRemoved) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("sku.1"), Kind::StorePurchasingSkuId));
  ASSERT_TRUE(cSaveUtl::Save(std::string(), Kind::StorePurchasingSkuId));
  EXPECT_TRUE(cSaveUtl::Repository().Exists(Kind::StorePurchasingSkuId));
  // The default "none" would show if the empty text had been treated as no value.
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::StorePurchasingSkuId, "none"), "");
}

TEST_F(cSaveUtlTest, RemoveAnswersWhetherAFileWent) {
  FileLocalDataRepository repository(SaveDir());
  EXPECT_FALSE(repository.Remove(Kind::UserId));
  ASSERT_TRUE(repository.Save(std::string("x"), Kind::UserId));
  EXPECT_TRUE(repository.Remove(Kind::UserId));
  EXPECT_FALSE(repository.Exists(Kind::UserId));
  EXPECT_EQ(repository.Load<std::string>(Kind::UserId, "d"), "d");
}

// The numbers are file names on disk, so renumbering a kind would make existing saves load under
// another kind or not at all. 41 kinds spread over 0 to 46 leave six numbers unused.
TEST_F(cSaveUtlTest, KindsHaveTheirFixedValues) {
  const std::vector<Kind>& kinds = cSaveUtl::AllKinds();
  EXPECT_EQ(kinds.size(), 41u);
  EXPECT_EQ(static_cast<int>(kinds.front()), 0);
  EXPECT_EQ(static_cast<int>(kinds.back()), 46);
  EXPECT_EQ(static_cast<int>(Kind::SelectQuest), 4);
  EXPECT_EQ(static_cast<int>(Kind::ResolutionSetting), 10);
  EXPECT_EQ(static_cast<int>(Kind::UnitEquipTransQuestOption), 27);
  for (Kind kind : kinds) EXPECT_EQ(cSaveUtl::GetDefaultValue(kind).has_value(), kind == Kind::SelectDeck);
}

}  // namespace
