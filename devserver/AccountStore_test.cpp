/*
 * Checks the store against real files in a directory of its own per process and test, so parallel
 * runs do not meet. The tests cover round trips and replacement, ids that must not become paths,
 * and a half-written document that is set aside on the next save.
 */
#include "devserver/AccountStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace devserver {
namespace {

class AccountStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("devserver_accounts_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<std::string> FilesInStore() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_ / "accounts")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
};

TEST_F(AccountStoreTest, SaveThenLoadRoundTripsInKeyOrder) {
  AccountStore store(dir_);
  EXPECT_EQ(store.Load("p1").status, AccountLoadStatus::Missing);
  nlohmann::ordered_json doc;
  doc["zeta"] = 1;
  doc["alpha"] = {{"units", {3, 1, 2}}, {"name", "\xE5\x90\x8D"}};
  ASSERT_TRUE(store.Save("p1", doc));
  const AccountLoad loaded = store.Load("p1");
  ASSERT_EQ(loaded.status, AccountLoadStatus::Ok);
  EXPECT_EQ(loaded.document, doc);
  // zeta was inserted before alpha, so finding it first shows that insertion order survived the
  // file, not alphabetical order.
  EXPECT_EQ(loaded.document.begin().key(), "zeta");

  doc["zeta"] = 2;
  ASSERT_TRUE(store.Save("p1", doc));
  EXPECT_EQ(store.Load("p1").document["zeta"], 2);
  ASSERT_TRUE(store.Save("p-2_b", {{"x", true}}));
  // '-' sorts before '1' in ASCII, so p-2_b comes first.
  EXPECT_EQ(store.Ids(), (std::vector<std::string>{"p-2_b", "p1"}));
  EXPECT_EQ(FilesInStore(), (std::vector<std::string>{"p-2_b.json", "p1.json"})) << "no temporary file is left";
  EXPECT_TRUE(store.Remove("p1"));
  EXPECT_FALSE(store.Exists("p1"));
}

TEST_F(AccountStoreTest, InvalidIdsNeverReachThePath) {
  AccountStore store(dir_);
  // Path separators, dots, a space, the empty id and 65 characters, one over the limit.
  const std::vector<std::string> bad = {"", "../escape", "a/b", "a.b", "a\\b", ".", std::string(65, 'a'), "sp ace"};
  for (const auto& id : bad) {
    EXPECT_FALSE(AccountStore::IsValidId(id)) << id;
    std::string error;
    EXPECT_FALSE(store.Save(id, {{"x", 1}}, &error)) << id;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(store.Load(id).status, AccountLoadStatus::InvalidId) << id;
  }
  EXPECT_TRUE(AccountStore::IsValidId(std::string(64, 'a')));
  // "../escape" taken from the accounts directory would land here.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "escape.json"));
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "escape.json"));
}

TEST_F(AccountStoreTest, DamagedDocumentIsReportedAndKeptAside) {
  AccountStore store(dir_);
  std::filesystem::create_directories(dir_ / "accounts");
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // Load reads it.
  std::ofstream(dir_ / "accounts" / "p1.json") << "{\"half\": ";
  const AccountLoad damaged = store.Load("p1");
  EXPECT_EQ(damaged.status, AccountLoadStatus::Damaged);
  EXPECT_FALSE(damaged.error.empty());
  ASSERT_TRUE(store.Save("p1", {{"fresh", 1}}));
  EXPECT_EQ(store.Load("p1").document["fresh"], 1);
  std::ifstream kept(dir_ / "accounts" / "p1.json.damaged");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  // The file set aside still holds the broken text byte for byte.
  EXPECT_EQ(text, "{\"half\": ");
}

}  // namespace
}  // namespace devserver
