#include "server/records/AnswerLimits.h"

#include "engine/json/Json.h"

namespace pav::api {

std::size_t AnswerLimits::FieldLimit(std::string_view key) {
  if (key == "access_token" || key == "token" || key == "sequence_token") return kMaxTokenBytes;
  if (key == "kdfp" || key == "psw") return kMaxPasswordBytes;
  return 0;
}

std::string AnswerLimits::CheckField(std::string_view key, std::string_view value) {
  const std::size_t limit = FieldLimit(key);
  if (limit == 0 || value.size() <= limit) return {};
  return "\"" + std::string(key) + "\" holds " + std::to_string(value.size()) + " bytes, more than the " +
         std::to_string(limit) + " allowed";
}

std::string AnswerLimits::CheckFields(const engine::json::Json& tree) {
  if (tree.is_object()) {
    for (auto it = tree.begin(); it != tree.end(); ++it) {
      if (it.value().is_string()) {
        std::string error = CheckField(it.key(), it.value().get_ref<const std::string&>());
        if (!error.empty()) return error;
      } else {
        std::string error = CheckFields(it.value());
        if (!error.empty()) return error;
      }
    }
  } else if (tree.is_array()) {
    for (const auto& element : tree) {
      std::string error = CheckFields(element);
      if (!error.empty()) return error;
    }
  }
  return {};
}

std::string AnswerLimits::ForLog(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t cut = maxBytes;
  // Step back over continuation bytes so a multi-byte character is never split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace pav::api
