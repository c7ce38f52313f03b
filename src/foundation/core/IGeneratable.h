#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Turns a key-source word into key bytes.
class IGeneratable {
 public:
  virtual ~IGeneratable() = default;
  virtual std::vector<std::uint8_t> generate(std::string_view keySrc) const = 0;
};
