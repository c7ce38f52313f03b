/*
 * Checks the byte format of a save value and the codecs on top of it. Values travel from a codec's
 * Encode through Bytes and Read back to Decode, and must come out equal. Hand-built buffers cover
 * the refusals: each must give no value and a reason. SortEntry and SortFormat are sample records
 * whose codecs show how a nested record type plugs into the generic vector and map codecs.
 */
#include "foundation/save/cSaveValue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/save/cSaveCodec.h"

namespace {

// A record the way a save kind's owner declares one: fields in order, a nested record list.
struct SortEntry {
  std::string m_key;
  int m_priority = 0;
  bool operator==(const SortEntry&) const = default;
};
struct SortFormat {
  std::vector<SortEntry> m_sortList;
  bool operator==(const SortFormat&) const = default;
};

}  // namespace

// A specialization can't be declared inside an unrelated namespace, so the unnamed one is closed
// for it. It must also come before the first use of this type's codec.
template <>
struct cSaveCodec<SortEntry> {
  static cSaveValue Encode(const SortEntry& e) {
    return cSaveValue::Record("SortEntry",
                              {cSaveCodec<std::string>::Encode(e.m_key), cSaveCodec<int>::Encode(e.m_priority)});
  }
  static std::optional<SortEntry> Decode(const cSaveValue& v) {
    // A match on name and count is what makes the indexes 0 and 1 valid.
    const auto* f = v.AsRecord("SortEntry", 2);
    if (f == nullptr) return std::nullopt;
    auto key = cSaveCodec<std::string>::Decode((*f)[0]);
    auto priority = cSaveCodec<int>::Decode((*f)[1]);
    // One field of the wrong type refuses the whole record.
    if (!key || !priority) return std::nullopt;
    return SortEntry{*key, *priority};
  }
};

template <>
struct cSaveCodec<SortFormat> {
  static cSaveValue Encode(const SortFormat& s) {
    return cSaveValue::Record("SortFormat", {cSaveCodec<std::vector<SortEntry>>::Encode(s.m_sortList)});
  }
  static std::optional<SortFormat> Decode(const cSaveValue& v) {
    const auto* f = v.AsRecord("SortFormat", 1);
    if (f == nullptr) return std::nullopt;
    auto list = cSaveCodec<std::vector<SortEntry>>::Decode((*f)[0]);
    if (!list) return std::nullopt;
    return SortFormat{*list};
  }
};

namespace {

enum class eCategory : int { Main = 1, Event = 7 };

// Zero bytes are appended to stand for block padding, at most 31 of which Read accepts. A failed
// read gives nullopt, so the caller's comparison fails too.
template <class T>
std::optional<T> RoundTrip(const T& value, size_t padding = 0) {
  std::vector<uint8_t> bytes = cSaveCodec<T>::Encode(value).Bytes();
  bytes.resize(bytes.size() + padding, 0);
  cSaveValue::ReadResult read = cSaveValue::Read(bytes);
  EXPECT_TRUE(read.value.has_value()) << read.error;
  if (!read.value) return std::nullopt;
  return cSaveCodec<T>::Decode(*read.value);
}

TEST(cSaveValueTest, EveryStoredTypeComesBackExactly) {
  EXPECT_EQ(RoundTrip(true), true);
  EXPECT_EQ(RoundTrip(false), false);
  // The smallest int32_t, spelled as a subtraction because the literal 2147483648 doesn't fit an
  // int.
  EXPECT_EQ(RoundTrip(int32_t{-2147483647 - 1}), -2147483647 - 1);
  EXPECT_EQ(RoundTrip(int32_t{1}, 31), 1);
  EXPECT_EQ(RoundTrip(std::string()), "");
  // The length 19 keeps the text past its embedded zero byte; the umlaut counts as two bytes in
  // UTF-8.
  EXPECT_EQ(RoundTrip(std::string("{\"volume\":0.5} ä\0x", 19)), std::string("{\"volume\":0.5} ä\0x", 19));
  EXPECT_EQ(RoundTrip(std::vector<int32_t>{3, -1, 7}), (std::vector<int32_t>{3, -1, 7}));
  EXPECT_EQ(RoundTrip(std::vector<int32_t>{}), std::vector<int32_t>{});
  const std::map<eCategory, int> categories = {{eCategory::Main, 2}, {eCategory::Event, 0}};
  EXPECT_EQ(RoundTrip(categories), categories);
  const std::unordered_map<std::string, std::vector<std::string>> filters = {{"Unit", {"a", "b"}}, {"Deck", {}}};
  EXPECT_EQ(RoundTrip(filters), filters);
  const std::unordered_map<std::string, SortFormat> sorts = {{"Unit", {{{"level", 1}, {"rarity", 2}}}}};
  EXPECT_EQ(RoundTrip(sorts), sorts);
}

TEST(cSaveValueTest, AnotherStoredTypeDoesNotDecode) {
  const cSaveValue text = cSaveValue::Text("12");
  EXPECT_FALSE(cSaveCodec<int>::Decode(text).has_value());
  EXPECT_FALSE(cSaveCodec<bool>::Decode(cSaveValue::Int(1)).has_value());
  // An empty list isn't an empty int list: the tags differ even without items.
  EXPECT_FALSE(cSaveCodec<std::vector<int>>::Decode(cSaveValue::List({})).has_value());
  EXPECT_FALSE(
      (cSaveCodec<std::map<int, int>>::Decode(cSaveCodec<std::map<int, std::string>>::Encode({{1, "x"}}))).has_value());
  // A record of another name, or with another field count, is another type.
  const cSaveValue entry = cSaveCodec<SortEntry>::Encode({"k", 1});
  EXPECT_FALSE(cSaveCodec<SortFormat>::Decode(entry).has_value());
  EXPECT_EQ(entry.AsRecord("SortEntry", 3), nullptr);
}

TEST(cSaveValueTest, DamagedBuffersDoNotRead) {
  const std::vector<uint8_t> good = cSaveCodec<std::vector<std::string>>::Encode({"alpha", "beta"}).Bytes();
  ASSERT_TRUE(cSaveValue::Read(good).value.has_value());

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"all zero", std::vector<uint8_t>(32, 0)});
  cases.push_back({"bad marker", {'S', 'V', 0x02, 2, 1, 0, 0, 0}});
  cases.push_back({"unknown tag", {'S', 'V', 0x01, 9, 0, 0, 0, 0}});
  cases.push_back({"zero tag", {'S', 'V', 0x01, 0}});
  cases.push_back({"flag of 2", {'S', 'V', 0x01, 1, 2}});
  // 0x7fffffff items of 4 bytes can't fit in the 0 bytes left, so the count is refused before the
  // list is allocated.
  cases.push_back({"huge count", {'S', 'V', 0x01, 4, 0xff, 0xff, 0xff, 0x7f}});
  cases.push_back({"text longer than data", {'S', 'V', 0x01, 3, 9, 0, 0, 0, 'a'}});
  // Two entries: key int 1 with flag true, then key int 1 again with flag false. The count check
  // passes, 2 * 4 being at most the 14 bytes left, so the repeat is what fails.
  cases.push_back({"repeated map key", {'S', 'V', 0x01, 6, 2, 0, 0, 0, 2, 1, 0, 0, 0, 1, 1, 2, 1, 0, 0, 0, 1, 0}});
  // Tries every proper prefix, starting at one byte as the empty buffer is listed above.
  for (size_t cut = 1; cut < good.size(); ++cut) {
    cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut))});
  }
  std::vector<uint8_t> trailing = good;
  trailing.push_back(7);
  cases.push_back({"trailing data", trailing});
  std::vector<uint8_t> longPadding = good;
  // One zero more than the 31 allowed.
  longPadding.resize(good.size() + 32, 0);
  cases.push_back({"padding of a whole block", longPadding});
  for (const Case& c : cases) {
    const cSaveValue::ReadResult r = cSaveValue::Read(c.bytes);
    EXPECT_FALSE(r.value.has_value()) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
}

TEST(cSaveValueTest, DeepNestingIsRefused) {
  std::vector<uint8_t> bytes = {'S', 'V', 0x01};
  // Each 5 bytes open a list holding one item, so the counts are valid and just the depth limit
  // stops the reader, at depth 33 rather than 100000.
  for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {5, 1, 0, 0, 0});
  bytes.insert(bytes.end(), {1, 1});
  const cSaveValue::ReadResult r = cSaveValue::Read(bytes);
  EXPECT_FALSE(r.value.has_value());
  EXPECT_NE(r.error.find("nested"), std::string::npos);
}

TEST(cSaveValueTest, TheFormatIsFixed) {
  // Files written by earlier runs must stay readable: pin the bytes of a few values.
  EXPECT_EQ(cSaveValue::Int(1).Bytes(), (std::vector<uint8_t>{'S', 'V', 1, 2, 1, 0, 0, 0}));
  EXPECT_EQ(cSaveValue::Flag(true).Bytes(), (std::vector<uint8_t>{'S', 'V', 1, 1, 1}));
  EXPECT_EQ(cSaveValue::Text("ab").Bytes(), (std::vector<uint8_t>{'S', 'V', 1, 3, 2, 0, 0, 0, 'a', 'b'}));
  EXPECT_EQ(cSaveValue::IntList({-1}).Bytes(), (std::vector<uint8_t>{'S', 'V', 1, 4, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
  // Tag 7, name length 1, 'R', field count 1, then the field: tag 1 and 0 for false.
  EXPECT_EQ(cSaveValue::Record("R", {cSaveValue::Flag(false)}).Bytes(),
            (std::vector<uint8_t>{'S', 'V', 1, 7, 1, 0, 0, 0, 'R', 1, 0, 0, 0, 1, 0}));
}

}  // namespace
