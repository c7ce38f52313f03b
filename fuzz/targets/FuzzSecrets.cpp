/*
 * Installs fixed settings for the ciphers, so a kept input meets the same keys on every run.
 */
#include "FuzzSecrets.h"

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "foundation/save/AesCryptography.h"
#include "foundation/save/cDefaultKeyGenerator.h"

void EnsureFuzzSecrets() {
  if (engine::Settings::Current().Has(AesCryptography::kKeyTableSetting)) return;
  std::vector<int> table;
  // Gives odd values from 195 (i = 0) to 245 (i = 25), then starts again at 195 for i = 26.
  for (int i = 0; i < 32; ++i) table.push_back(('a' + i % 26) * 2 + 1);
  const std::string keyWord(cDefaultKeyGenerator::kKeyWordLength, 'k');
  engine::Settings::SetCurrent(
      engine::Settings(nlohmann::json{{"secrets",
                                       {{"save", {{"keyTable", table}, {"ivTable", table}, {"divisors", {2, 3, 4, 5}}}},
                                        {"bundle", {{"keyWord", keyWord}, {"firstMask", 90}, {"secondMask", 165}}}}}}));
}
