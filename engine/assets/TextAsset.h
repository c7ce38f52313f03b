#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A text or binary file: the bytes as they were stored.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::string content) : Asset(std::move(name)), content_(std::move(content)) {}
  const std::string& Text() const { return content_; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
  }

 private:
  std::string content_;
};

}  // namespace engine
