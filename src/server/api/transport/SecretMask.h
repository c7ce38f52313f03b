#pragma once

#include <string>
#include <string_view>

namespace pav::api {

// Masks the values of credential keys (psw, password, token, access_token, kdfp, receipt,
// signature; any letter case) before a text is logged or shown, keeps the players' own texts
// (the values of name, nickname, bio, comment and text) out of it too, and cuts long values and
// texts to the logging limits of AnswerLimits.
class SecretMask {
 public:
  static constexpr const char* kMask = "***";

  static bool IsSecretKey(std::string_view key);
  // A key whose value is a player's own text; any letter case.
  static bool IsPersonalKey(std::string_view key);
  // A JSON body with every secret value, at any depth, replaced, and every personal text replaced
  // by its length in characters. A text that is not JSON is never echoed: only its length is told.
  static std::string MaskJsonText(std::string_view json);
  // Any other text (error messages, header lines): "key": "value", key=value and key: value forms;
  // personal texts only in the quoted "key": "value" form, where they are JSON.
  static std::string MaskText(std::string_view text);
};

}  // namespace pav::api
