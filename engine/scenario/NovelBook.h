#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "engine/scenario/NovelFileAsset.h"

namespace engine {

// A book: scenarios as text. Lines:
//   *label          starts a scenario of that label
//   @file PATH      a file the page needs (background, pose, sound, voice ...)
//   @savepoint      marks the page as a save point
//   (blank line)    ends a page
//   anything else   page text
// Lines of a book before its first label belong to no scenario and are ignored.
struct NovelBook {
  static constexpr std::string_view kSerializedType = "NovelBook";
  std::string name;
  std::string text;
};
ENGINE_JSON_FIELDS(NovelBook, name, text)

struct NovelChapter {
  static constexpr std::string_view kSerializedType = "NovelChapter";
  std::string name;
  std::vector<NovelBook> books;
};
ENGINE_JSON_FIELDS(NovelChapter, name, books)

struct NovelScenarioSet {
  std::vector<NovelChapter> chapters;
};

struct NovelPage {
  std::string text;
  std::vector<NovelFileInfo> files;
  bool isSavePoint = false;
};

struct NovelScenario {
  std::string label;
  std::vector<NovelPage> pages;
};

// The scenarios of a book in book order; a malformed command line is an error (none).
std::optional<std::vector<NovelScenario>> ParseNovelBook(const NovelBook& book, std::string* error = nullptr);

}  // namespace engine
