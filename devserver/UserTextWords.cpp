/*
 * Keeps one process-wide list of forbidden words and refuses any text containing one of them.
 * Words are folded to lower case when stored and the text when checked, so a plain substring
 * search suffices. A mutex guards the list.
 */
#include "devserver/UserTextWords.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

std::mutex& UserTextWordsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& UserTextWordList() {
  static std::vector<std::string> words;
  return words;
}

std::string FoldAsciiCase(std::string_view text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // UTF-8 text can be where char is signed.
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

}  // namespace

bool UserTextWords::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    if (error) *error = "the forbidden-word list " + file.string() + " cannot be read";
    return false;
  }
  // Without exceptions, malformed JSON yields a discarded value, which fails the array check
  // below.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  const nlohmann::json* list = &doc;
  if (doc.is_object() && doc.contains("table")) list = &doc["table"];
  if (!list->is_array()) {
    if (error) *error = "the forbidden-word list " + file.string() + " is not a list of words";
    return false;
  }
  std::vector<std::string> words;
  for (const auto& word : *list) {
    // An empty word would be found in every text and refuse all names.
    if (word.is_string() && !word.get<std::string>().empty()) words.push_back(word.get<std::string>());
  }
  // Reached only after the checks, so a failed load leaves the previous list in force.
  Set(std::move(words));
  return true;
}

void UserTextWords::Set(std::vector<std::string> words) {
  for (auto& word : words) word = FoldAsciiCase(word);
  std::lock_guard<std::mutex> lock(UserTextWordsMutex());
  UserTextWordList() = std::move(words);
}

bool UserTextWords::Refuses(std::string_view text) {
  const std::string folded = FoldAsciiCase(text);
  std::lock_guard<std::mutex> lock(UserTextWordsMutex());
  for (const auto& word : UserTextWordList()) {
    if (folded.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace devserver
