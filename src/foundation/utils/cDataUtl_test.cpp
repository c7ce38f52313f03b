/*
 * Checks the data helpers through their public calls, with absent maps and sequences passed as
 * typed null pointers. The shuffle tests either sort the result or fix the clock, because the
 * order depends on the seed taken from it. The LoadParent test writes a real file under a
 * temporary world's data directory. SerializedMapping, a list of pairs looked up by key, is tested
 * here as well.
 */
#include "foundation/utils/cDataUtl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "foundation/core/SerializedMapping.h"

namespace {

TEST(cDataUtlTest, GetDataStoresTheFirstDefault) {
  std::unordered_map<std::string, int> map;
  EXPECT_EQ(cDataUtl::GetData(map, "a", 1), 1);
  // The first call stored 1, so the new default 2 is not used and the map keeps one entry.
  EXPECT_EQ(cDataUtl::GetData(map, "a", 2), 1);
  EXPECT_EQ(map.size(), 1u);
  std::unordered_map<std::string, int>* none = nullptr;
  EXPECT_EQ(cDataUtl::GetData(none, "a", 3), 3);
}

TEST(cDataUtlTest, GetOrDefaultNeverStores) {
  // The map is const, so the lookup has to work without inserting.
  const std::map<int, std::string> map = {{1, "one"}};
  EXPECT_EQ(cDataUtl::GetOrDefault(map, 1, "x"), "one");
  EXPECT_EQ(cDataUtl::GetOrDefault(map, 2, "x"), "x");
  EXPECT_EQ(map.size(), 1u);
  const std::map<int, std::string>* none = nullptr;
  EXPECT_EQ(cDataUtl::GetOrDefault(none, 1, "x"), "x");
}

TEST(cDataUtlTest, SetDataReplacesOrAdds) {
  std::map<int, int> map = {{1, 1}};
  cDataUtl::SetData(map, 1, 5);
  cDataUtl::SetData(map, 2, 6);
  EXPECT_EQ(map, (std::map<int, int>{{1, 5}, {2, 6}}));
  std::map<int, int>* none = nullptr;
  cDataUtl::SetData(none, 1, 1);  // ignored, no crash
}

TEST(cDataUtlTest, RandomPicksEachElementAtMostOnce) {
  engine::ResetAllStatics();
  const std::vector<int> source = {1, 2, 3, 4, 5};
  std::vector<int> all = cDataUtl::Random(source, 10);
  // The order is random, so the picks are sorted before comparing. Asking for 10 of 5 elements
  // gives all five, each once.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source);

  const std::vector<int> two = cDataUtl::Random(source, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  EXPECT_TRUE(cDataUtl::Random(source, 0).empty());

  const std::vector<int>* none = nullptr;
  // Caught by hand rather than with EXPECT_THROW, because the message is checked too.
  try {
    cDataUtl::Random(none, 1);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "source");
  }
}

TEST(cDataUtlTest, RandomOrderFollowsTheClockSeed) {
  const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // A fixed clock gives both calls the same seed and so the same order; the later clock value
  // gives another seed for c.
  engine::DateTime::SetClockSource([] { return engine::DateTime(2024, 1, 1); });
  const std::vector<int> a = cDataUtl::Random(source, 10);
  const std::vector<int> b = cDataUtl::Random(source, 10);
  engine::DateTime::SetClockSource([] { return engine::DateTime(2024, 1, 2, 3, 4, 5); });
  const std::vector<int> c = cDataUtl::Random(source, 10);
  // Takes the fixed clock off before the checks, so that later tests do not run on it.
  engine::DateTime::SetClockSource(nullptr);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, source);  // a shuffle, not a copy
}

TEST(cDataUtlTest, Md5TextsAndBundleNames) {
  EXPECT_EQ(cDataUtl::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(cDataUtl::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The slash becomes "-" before hashing, so the digest is that of "a-b" and not of "a/b".
  EXPECT_EQ(cDataUtl::GetAssetBundleName("a/b"), cDataUtl::GetMD5String("a-b"));
  EXPECT_EQ(cDataUtl::GetAssetBundleName("x/y/z"), cDataUtl::GetMD5String("x-y-z"));
  // The letter takes two bytes in UTF-8, yet the digest text keeps its 32 digits.
  EXPECT_EQ(cDataUtl::GetMD5String("ä").size(), 32u);
}

TEST(cDataUtlTest, MakeKeyStringSeparatesAbsentValuesOnlyAfterText) {
  EXPECT_EQ(cDataUtl::MakeKeyString({1, 2}), "1_2");
  // Nothing has been written when 5 comes, so no separator goes before it.
  EXPECT_EQ(cDataUtl::MakeKeyString({std::nullopt, 5}), "5");
  EXPECT_EQ(cDataUtl::MakeKeyString({"a", std::nullopt, "b"}), "a__b");
  // An empty optional of a type counts as absent, just like std::nullopt: "3", then "3_", then
  // "3__12".
  EXPECT_EQ(cDataUtl::MakeKeyString({3, std::optional<int>(), std::optional<int>(12)}), "3__12");
  EXPECT_EQ(cDataUtl::MakeKeyString({int64_t{-7}}), "-7");
  EXPECT_EQ(cDataUtl::MakeKeyString(static_cast<const std::vector<cDataUtl::KeyPart>*>(nullptr)), "");
}

TEST(cDataUtlTest, ToIntReadsDecimalTextOrGivesTheDefault) {
  struct Case {
    const char* text;
    int expected;
  };
  // The two ends of the int range are read, and 2147483648, one past the top, gives the default.
  // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  const Case cases[] = {{"12", 12},         {" -3 ", -3},
                        {"+4", 4},          {"", -1},
                        {"1.5", -1},        {"abc", -1},
                        {"12a", -1},        {"2147483647", 2147483647},
                        {"2147483648", -1}, {"-2147483648", -2147483647 - 1},
                        {"+-1", -1},        {"0x10", -1}};
  for (const Case& c : cases) EXPECT_EQ(cDataUtl::ToInt(c.text, -1), c.expected) << c.text;
}

TEST(cDataUtlTest, IsExpireDateMarksTheNoDateEnds) {
  using engine::DateTime;
  EXPECT_TRUE(cDataUtl::IsExpireDate(DateTime::MinValue));
  EXPECT_TRUE(cDataUtl::IsExpireDate(DateTime(9999, 12, 31, 23, 59, 59)));
  EXPECT_TRUE(cDataUtl::IsExpireDate(DateTime::MaxValue));
  // One second before the upper limit is still an ordinary date, as is one second after the lowest
  // time below.
  EXPECT_FALSE(cDataUtl::IsExpireDate(DateTime(9999, 12, 31, 23, 59, 58)));
  EXPECT_FALSE(cDataUtl::IsExpireDate(DateTime(2024, 3, 1)));
  EXPECT_FALSE(cDataUtl::IsExpireDate(DateTime(1, 1, 1, 0, 0, 1)));
}

TEST(cDataUtlTest, JsonFallbacks) {
  // The "big" member is 2 to the power of 32, whose low 32 bits are all zero; a plain cast would
  // give 0, so the expected -1 shows that the range is checked.
  const nlohmann::json data = {{"s", "text"}, {"i", 7}, {"big", 4294967296LL}, {"f", 1.5}, {"n", nullptr}};
  EXPECT_EQ(cDataUtl::GetStringOrElse(data, "s", "x"), "text");
  EXPECT_EQ(cDataUtl::GetStringOrElse(data, "i", "x"), "x");
  EXPECT_EQ(cDataUtl::GetStringOrElse(data, "missing", "x"), "x");
  EXPECT_EQ(cDataUtl::GetIntOrElse(data, "i", -1), 7);
  EXPECT_EQ(cDataUtl::GetIntOrElse(data, "big", -1), -1);
  EXPECT_EQ(cDataUtl::GetIntOrElse(data, "f", -1), -1);
  EXPECT_EQ(cDataUtl::GetIntOrElse(data, "s", -1), -1);
  // An array has no members, so the lookup ends at the object check.
  EXPECT_EQ(cDataUtl::GetIntOrElse(nlohmann::json::array(), "i", -1), -1);
}

namespace records {
// Nested in a namespace and, for this one, given a template argument, so that both cuts of
// GetParentName have something to remove.
template <class T>
struct Holder {};
struct oQuestParent {};
}  // namespace records

TEST(cDataUtlTest, ParentNamesAreSimpleTypeNames) {
  EXPECT_EQ(cDataUtl::GetParentName<records::oQuestParent>(), "oQuestParent");
  EXPECT_EQ(cDataUtl::GetParentName<records::Holder<int>>(), "Holder");
  EXPECT_EQ(cDataUtl::GetParentName<engine::TextAsset>(), "TextAsset");
}

TEST(cDataUtlTest, LoadParentReadsTheBuiltInRecordUnderData) {
  engine::testing::World world;
  const std::filesystem::path root = world.dataDir() / "resources";
  std::filesystem::create_directories(root / "Data");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(root / "Data" / "TextAsset.txt") << "parent";
  engine::Resources::SetRoot(root);
  const std::shared_ptr<engine::TextAsset> parent = cDataUtl::LoadParent<engine::TextAsset>();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Text(), "parent");
  std::filesystem::remove(root / "Data" / "TextAsset.txt");
  // The file and the loaded asset both have to go, so that the second load can find the record
  // neither on disk nor among loaded assets.
  engine::Resources::UnloadAsset(parent);
  EXPECT_EQ(cDataUtl::LoadParent<engine::TextAsset>(), nullptr);
}

TEST(SerializedMappingTest, FirstPairOfAKeyWins) {
  SerializedMapping<std::string, int> mapping;
  // The list holds "a" twice; lookup has to stop at the first pair and give 1, not 3.
  mapping.m_data = {{"a", 1}, {"b", 2}, {"a", 3}};
  int value = -1;
  EXPECT_TRUE(mapping.TryGet("a", value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(mapping.TryGet("c", value));
  // A failed TryGet overwrites the output with 0 rather than leaving the earlier 1.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(cSerializedMappingUtl::GetOrDefault(&mapping, std::string("b"), 9), 2);
  EXPECT_EQ(cSerializedMappingUtl::GetOrDefault(&mapping, std::string("z"), 9), 9);
  // The template arguments are spelled out because they cannot be deduced from a null pointer.
  EXPECT_EQ((cSerializedMappingUtl::GetOrDefault<std::string, int>(nullptr, "a", 9)), 9);
}

}  // namespace

TEST(cDataUtlTest, ABundleKeyStaysRelativeAndInsideTheKeys) {
  // Two dots inside a longer segment, as in "bg..x.png", are part of a name and stay allowed.
  for (const char* path : {"bg/bg_x.png", "bg/bg..x.png", "ui/a/b/c.prefab", "x"}) {
    EXPECT_TRUE(cDataUtl::IsBundleKeySafe(path)) << path;
  }
  // Covers each refusal: empty text, a leading slash, ".." as first, middle, last and only
  // segment, a back-slash, and a colon from a drive or a URL scheme.
  for (const char* path : {"", "/etc/x", "../x", "a/../../x", "a/..", "..", "a\\b", "C:/x", "https://host/x"}) {
    EXPECT_FALSE(cDataUtl::IsBundleKeySafe(path)) << path;
  }
}
