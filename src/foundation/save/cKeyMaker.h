#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/core/IGeneratable.h"
#include "foundation/save/cKeyRapper.h"

// A key-source word and the generator that turns it into a key.
class cKeyMaker {
 public:
  cKeyMaker(std::string keySrc, std::shared_ptr<const IGeneratable> generator)
      : KeySrc(std::move(keySrc)), Generator(std::move(generator)) {}

  std::string KeySrc;
  std::shared_ptr<const IGeneratable> Generator;

  // An empty key without a generator.
  cKeyRapper<std::uint8_t> generate() const {
    return cKeyRapper<std::uint8_t>(Generator ? Generator->generate(KeySrc) : std::vector<std::uint8_t>());
  }
};
