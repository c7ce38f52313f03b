/*
 * Checks the scenario list's ordering, its lookup by key and its reading from stored JSON. The
 * first two build lists in memory with small helpers, while the last goes through a scriptable
 * asset as a stored list would.
 */
#include "engine/scenario/oNovelScenarioList.h"

#include <gtest/gtest.h>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/text/CompareInfo.h"

namespace engine {
namespace {

oNovelScenarioData1 Data(std::string key, std::string label = {}) {
  oNovelScenarioData1 d;
  d.m_key = std::move(key);
  d.m_label = std::move(label);
  return d;
}

std::vector<std::string> Keys(const oNovelScenarioList& list) {
  std::vector<std::string> keys;
  for (const auto& d : list.ScnList()) keys.push_back(d.Key());
  return keys;
}

TEST(oNovelScenarioListTest, SortUsesCultureOrderNotByteOrder) {
  // Sort reads the current culture, so it is reset first to keep the expected order independent of
  // earlier changes.
  text::ResetCurrentCulture();
  oNovelScenarioList list;
  EXPECT_TRUE(list.ScnList().empty());
  for (const char* key : {"b_02", "B_01", "a_10", "\xC3\xA9vent", "event", "a_02"}) list.Add(Data(key));
  list.Sort();
  // Byte order would put "B_01" first and "évent" last.
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"a_02", "a_10", "B_01", "b_02", "event", "\xC3\xA9vent"}));
}

TEST(oNovelScenarioListTest, GetScenarioAnswersTheFirstEntryOfTheKeyOrNone) {
  oNovelScenarioList list;
  list.Add(Data("main_01", "first"));
  list.Add(Data("main_02"));
  // Shares its key with the first entry; only the labels tell the lookup results apart.
  list.Add(Data("main_01", "second"));
  ASSERT_NE(list.GetScenario("main_01"), nullptr);
  EXPECT_EQ(list.GetScenario("main_01")->m_label, "first");
  EXPECT_EQ(list.GetScenario("Main_01"), nullptr) << "keys match exactly";
  EXPECT_EQ(list.GetScenario(""), nullptr);
}

TEST(oNovelScenarioListTest, ReadsFromItsStoredAsset) {
  const auto document = json::Parse(R"({"m_scenarios": [
      {"m_key": "ev_01", "m_chapter": "ch1", "m_label": "start", "m_bundle": "scn_res",
       "m_info": {"m_type": 4, "m_id0": 10, "m_id1": 20, "m_id2": 30}},
      {"m_key": "ev_02"}]})");
  ASSERT_TRUE(document.ok()) << document.error;
  ScriptableAsset asset("list", "oNovelScenarioList", *document.value);
  auto list = asset.As<oNovelScenarioList>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ScnList().size(), 2u);
  const oNovelScenarioData1& first = list->ScnList()[0];
  // The stored number 4 is the value of Episode; the enum has no 5, so its numbers must not be
  // closed up.
  EXPECT_EQ(first.m_info.m_type, eNovelDataType::Episode);
  EXPECT_EQ(first.m_info.m_id2, 30);
  EXPECT_EQ(first.m_bundle, "scn_res");
  EXPECT_EQ(list->ScnList()[1].m_bundle, "") << "empty by default";
  EXPECT_EQ(list->ScnList()[1].m_info.m_type, eNovelDataType::None);
  // The same JSON under another type name is refused: the name must match kSerializedType, not
  // just the shape of the data.
  EXPECT_EQ(ScriptableAsset("x", "OtherType", *document.value).As<oNovelScenarioList>(), nullptr);
}

}  // namespace
}  // namespace engine
