#include "server/api/transport/SecretMask.h"

#include "engine/json/Json.h"
#include "engine/text/Regex.h"
#include "engine/text/Utf.h"
#include "server/records/AnswerLimits.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pav::api {
namespace {

constexpr std::array<std::string_view, 7> kSecretKeys{"psw",  "password", "token",    "access_token",
                                                      "kdfp", "receipt",  "signature"};
constexpr std::array<std::string_view, 5> kPersonalKeys{"name", "nickname", "bio", "comment", "text"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::any_of(keys.begin(), keys.end(), [key](std::string_view listed) {
    return key.size() == listed.size() && std::equal(key.begin(), key.end(), listed.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  });
}

// What stands for a player's text in a log: its length only.
std::string LengthOf(const std::string& text) {
  return "(" + std::to_string(engine::text::CodePointLength(text)) + " characters)";
}

void MaskTree(engine::json::OrderedJson& node) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (SecretMask::IsSecretKey(it.key()) && !it.value().is_null()) {
        it.value() = SecretMask::kMask;
      } else if (SecretMask::IsPersonalKey(it.key()) && it.value().is_string()) {
        it.value() = LengthOf(it.value().get<std::string>());
      } else if (it.value().is_string() &&
                 it.value().get_ref<const std::string&>().size() > AnswerLimits::kMaxLoggedValueBytes) {
        it.value() = AnswerLimits::ForLog(it.value().get_ref<const std::string&>(), AnswerLimits::kMaxLoggedValueBytes);
      } else {
        MaskTree(it.value());
      }
    }
  } else if (node.is_array()) {
    for (auto& element : node) MaskTree(element);
  }
}

// Compiled once and never changed.
const engine::text::Regex& JsonPairPattern() {
  static const engine::text::Regex pattern(
      R"re(("(?:psw|password|token|access_token|kdfp|receipt|signature|name|nickname|bio|comment|text)"\s*:\s*)("(?:[^"\\]|\\.)*"|[-+0-9.eE]+))re",
      engine::text::RegexOptions::IgnoreCase);
  return pattern;
}

const engine::text::Regex& AssignmentPattern() {
  static const engine::text::Regex pattern(
      R"re((?<![A-Za-z0-9])(psw|password|token|access_token|kdfp|receipt|signature)(\s*[=:]\s*)([^\s&,;"'}\]]+))re",
      engine::text::RegexOptions::IgnoreCase);
  return pattern;
}

}  // namespace

bool SecretMask::IsSecretKey(std::string_view key) { return IsOneOf(kSecretKeys, key); }

bool SecretMask::IsPersonalKey(std::string_view key) { return IsOneOf(kPersonalKeys, key); }

std::string SecretMask::MaskJsonText(std::string_view json) {
  auto parsed = engine::json::ParseOrdered(json);
  if (!parsed.ok()) return "(not JSON, " + std::to_string(json.size()) + " bytes)";
  MaskTree(*parsed.value);
  return engine::json::Dump(*parsed.value);
}

std::string SecretMask::MaskText(std::string_view text) {
  const std::string out = JsonPairPattern().Replace(text, "$1\"***\"");
  return AnswerLimits::ForLog(AssignmentPattern().Replace(out, "$1$2***"));
}

}  // namespace pav::api
