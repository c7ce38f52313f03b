/*
 * Reads the save-file divisors and opens a stream over them, rejecting a 0 before any key build
 * can divide by it.
 */
#include "foundation/save/cKeyGenerator.h"

#include <string>

#include "foundation/save/cSettingsUtl.h"

cKeyRapper<int>::Enumerator cKeyGenerator::GetKey01() {
  std::vector<int> divisors = cSettingsUtl::GetIntList(kDivisorsSetting, 4);
  for (int d : divisors) {
    if (d == 0) {
      const std::string name(kDivisorsSetting);
      throw engine::SettingsError(name, "settings key '" + name + "' holds a divisor of 0");
    }
  }
  return cKeyRapper<int>(std::move(divisors)).GetEnumerator();
}
