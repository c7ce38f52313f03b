/*
 * Decides whether typed text may be used by searching it for listed words and then for emoji code
 * points. The word list is read on the first request and kept in resettable state, so later checks
 * touch no file. A list that cannot be read becomes an empty table, which leaves the emoji check
 * alone in force.
 */
#include "home/ngword/cNgWordData.h"

#include <memory>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/text/CompareInfo.h"
#include "engine/text/Utf.h"

namespace {

struct NgWordTableState {
  // Empty optional means not read yet; an empty vector means read without usable words, which
  // keeps a failed load from being repeated and logged again.
  std::optional<std::vector<std::string>> table;
};

// The list file: {"table": ["word", ...]}. An empty entry would match every text, so it is
// dropped with the rest kept.
std::vector<std::string> LoadTable() {
  const std::string path = cNgWordData::TablePath;
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (asset == nullptr) {
    engine::Debug::LogError("forbidden words: the list " + path + " is missing; only emoji are refused");
    return {};
  }
  auto parsed = engine::json::Parse(asset->Text());
  // The order matters: the value must be known to be an object before its key is looked up, and
  // the key must exist before its type is asked.
  if (!parsed.ok() || !parsed.value->is_object() || !parsed.value->contains("table") ||
      !(*parsed.value)["table"].is_array()) {
    engine::Debug::LogError("forbidden words: the list " + path + " is damaged; only emoji are refused");
    return {};
  }
  std::vector<std::string> table;
  int skipped = 0;
  for (const auto& entry : (*parsed.value)["table"]) {
    // The type is tested first because taking a string reference from another JSON type fails.
    if (!entry.is_string() || entry.get_ref<const std::string&>().empty() ||
        !engine::text::IsValidUtf8(entry.get_ref<const std::string&>())) {
      ++skipped;
      continue;
    }
    table.push_back(entry.get<std::string>());
  }
  if (skipped > 0) {
    engine::Debug::LogError("forbidden words: " + std::to_string(skipped) + " entries of " + path +
                            " are not words and are left out");
  }
  return table;
}

}  // namespace

const std::vector<std::string>& cNgWordData::Table() {
  auto& state = engine::ResettableStatic<NgWordTableState>();
  if (!state.table) state.table = LoadTable();
  return *state.table;
}

const std::vector<std::pair<char32_t, char32_t>>& cNgWordData::Emoji() {
  static const std::vector<std::pair<char32_t, char32_t>> emoji = {
      {0x2700, 0x27BF},   {0x1F650, 0x1F67F}, {0x1F600, 0x1F64F}, {0x2600, 0x26FF},   {0x1F300, 0x1F5FF},
      {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x1F680, 0x1F6FF}, {0x1F1E6, 0x1F1FF},
  };
  return emoji;
}

bool cNgWordData::IsEnableWord(const std::string& word) {
  const auto& table = Table();
  if (!table.empty()) {
    // Case, width and kana type all count: each writing of a word is its own entry.
    const auto compare = engine::text::CompareInfo::Current();
    for (const auto& entry : table) {
      // A match anywhere refuses the text: the entry "bad" is found at index 3 of "so bad".
      if (compare.IndexOf(word, entry) >= 0) return false;
    }
  }
  return !IsIncludeEmoji(word);
}

bool cNgWordData::IsIncludeEmoji(const std::string& word) {
  // Decoded to whole code points first, since an emoji takes several UTF-8 bytes and the ranges
  // could not be compared with single bytes.
  for (const char32_t cp : engine::text::Utf8ToUtf32(word)) {
    for (const auto& [low, high] : Emoji()) {
      if (low <= cp && cp <= high) return true;
    }
  }
  return false;
}
