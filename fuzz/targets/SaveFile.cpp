#include "FuzzTargets.h"

#include <vector>

#include "FuzzSecrets.h"
#include "foundation/save/AesCryptography.h"
#include "foundation/save/cSaveValue.h"

// First byte even: the rest is a file's deciphered content; odd: a whole enciphered file.
int FuzzSaveFile(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  if (data[0] % 2 == 1) {
    EnsureFuzzSecrets();
    const AesCryptography crypto;
    auto plain = crypto.Decrypt(bytes);
    if (!plain) return 0;
    bytes.assign(plain.Value().begin(), plain.Value().end());
  }
  cSaveValue::ReadResult read = cSaveValue::Read(bytes);
  if (read.value) (void)(*read.value == *read.value);
  return 0;
}
