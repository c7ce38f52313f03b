#pragma once

#include <string>

// Whether a text the player typed may be used (no forbidden word, no emoji).
class INgWordCheck {
 public:
  static constexpr const char* kServiceName = "forbidden-word check";
  virtual ~INgWordCheck() = default;
  virtual bool IsEnableWord(const std::string& word) const = 0;
};
