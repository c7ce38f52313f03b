#pragma once

#include <string_view>

#include "foundation/save/cKeyRapper.h"
#include "foundation/settings/ClientSettings.h"

// The integer stream the save-file cipher takes its divisors from. The four integers are a
// secret setting, so that no key material is built into the program.
class cKeyGenerator {
 public:
  static constexpr std::string_view kDivisorsSetting = ClientSettings::SaveDivisors;

  // A fresh forward-backward stream over the four divisors. Throws engine::SettingsError when
  // the setting is missing, malformed or holds a 0 (a divisor of 0 would end every key build).
  static cKeyRapper<int>::Enumerator GetKey01();
};
