#include "FuzzTargets.h"

#include <vector>

#include "engine/settings/Settings.h"
#include "foundation/save/AesCryptography.h"
#include "foundation/save/cSaveValue.h"

namespace {

// Key tables of the fuzz runs' own (the real ones are secrets of the settings file).
void EnsureFuzzSaveKeys() {
  if (engine::Settings::Current().Has(AesCryptography::kKeyTableSetting)) return;
  std::vector<int> table;
  for (int i = 0; i < 32; ++i) table.push_back(('a' + i % 26) * 2 + 1);
  engine::Settings::SetCurrent(engine::Settings(nlohmann::json{
      {"secrets", {{"save", {{"keyTable", table}, {"ivTable", table}, {"divisors", {2}}}}}}}));
}

}  // namespace

// First byte even: the rest is a file's deciphered content; odd: a whole enciphered file.
int FuzzSaveFile(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  if (data[0] % 2 == 1) {
    EnsureFuzzSaveKeys();
    const AesCryptography crypto;
    auto plain = crypto.Decrypt(bytes);
    if (!plain) return 0;
    bytes.assign(plain.Value().begin(), plain.Value().end());
  }
  cSaveValue::ReadResult read = cSaveValue::Read(bytes);
  if (read.value) (void)(*read.value == *read.value);
  return 0;
}
