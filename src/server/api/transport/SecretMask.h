#pragma once

#include <string>
#include <string_view>

namespace pav::api {

// Masks the values of credential keys (psw, password, token, access_token, kdfp, receipt,
// signature; any letter case) before a text is logged or shown, and cuts long values and texts
// to the logging limits of AnswerLimits.
class SecretMask {
 public:
  static constexpr const char* kMask = "***";

  static bool IsSecretKey(std::string_view key);
  // A JSON body with every secret value, at any depth, replaced. A text that is not JSON is
  // never echoed: only its length is told.
  static std::string MaskJsonText(std::string_view json);
  // Any other text (error messages, header lines): "key": "value", key=value and key: value forms.
  static std::string MaskText(std::string_view text);
};

}  // namespace pav::api
