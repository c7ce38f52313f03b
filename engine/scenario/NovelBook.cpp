/*
 * Parses a book's text line by line into labelled scenarios made of pages. A single page under
 * construction collects text, files and the save point mark until a blank line, a label or the end
 * of the text closes it. A bad line gives up the whole book.
 */
#include "engine/scenario/NovelBook.h"

#include <sstream>

namespace engine {

namespace {

// Carriage returns are stripped too, so text with Windows line ends parses the same.
std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::vector<NovelScenario>> ParseNovelBook(const NovelBook& book, std::string* error) {
  std::vector<NovelScenario> scenarios;
  NovelPage page;
  bool pageOpen = false;
  // Does nothing for a page that was never opened, so several blank lines in a row make no empty
  // pages.
  auto closePage = [&] {
    if (pageOpen && !scenarios.empty()) scenarios.back().pages.push_back(page);
    page = NovelPage{};
    pageOpen = false;
  };
  auto fail = [&](int lineNumber, const std::string& why) -> std::optional<std::vector<NovelScenario>> {
    if (error) *error = "book " + book.name + " line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };

  std::istringstream in(book.text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trimmed(raw);
    if (line.empty()) {
      closePage();
      continue;
    }
    if (line[0] == '*') {
      // Must come before the new scenario is added, or the open page would land under the wrong
      // label.
      closePage();
      const std::string label = Trimmed(line.substr(1));
      if (label.empty()) return fail(lineNumber, "a label without a name");
      scenarios.push_back(NovelScenario{label, {}});
      continue;
    }
    if (scenarios.empty()) continue;
    if (line[0] == '@') {
      std::istringstream words(line.substr(1));
      std::string command, argument, rest;
      words >> command >> argument >> rest;
      // Words split at white space, so a path with a space leaves something in rest and is
      // rejected.
      if (command == "file" && !argument.empty() && rest.empty()) {
        page.files.push_back(NovelFileInfo{argument, NovelFileInfo::KindOf(argument)});
      } else if (command == "savepoint" && argument.empty()) {
        page.isSavePoint = true;
      } else {
        return fail(lineNumber, "unknown command \"" + line + "\"");
      }
      pageOpen = true;
      continue;
    }
    if (!page.text.empty()) page.text += "\n";
    page.text += line;
    pageOpen = true;
  }
  // The last page may have no blank line after it.
  closePage();
  return scenarios;
}

}  // namespace engine
