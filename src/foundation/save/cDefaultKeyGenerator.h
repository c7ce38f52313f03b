#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/IGeneratable.h"
#include "foundation/settings/ClientSettings.h"

// The key of scrambled bundles: SHA-256 of the masked word, masked again, even bytes then odd.
// The word and both masks are secret settings, so no key material is built into the program.
class cDefaultKeyGenerator final : public IGeneratable {
 public:
  static constexpr std::string_view kKeyWordSetting = ClientSettings::BundleKeyWord;
  static constexpr std::string_view kFirstMaskSetting = ClientSettings::BundleFirstMask;
  static constexpr std::string_view kSecondMaskSetting = ClientSettings::BundleSecondMask;
  static constexpr std::size_t kKeyWordLength = 8;

  cDefaultKeyGenerator(std::uint8_t firstMask, std::uint8_t secondMask) : m_firstMask(firstMask), m_secondMask(secondMask) {}
  // Masks from the settings. Throws engine::SettingsError when one is missing or not a byte.
  static cDefaultKeyGenerator FromSettings();
  // The word from the settings. Throws engine::SettingsError when it is missing or not 8 ASCII characters.
  static std::string KeyWordFromSettings();

  std::vector<std::uint8_t> generate(std::string_view keySrc) const override;

 private:
  std::uint8_t m_firstMask;
  std::uint8_t m_secondMask;
};
