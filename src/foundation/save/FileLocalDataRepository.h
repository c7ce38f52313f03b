#pragma once

#include <filesystem>
#include <string>

#include "foundation/save/ILocalDataRepository.h"

// One file per save kind, named by the kind's decimal value, holding the serialised value
// enciphered (AesCryptography) with nothing else. A write goes to a temporary file that then
// replaces the old one, so a crash mid-write keeps the previous value.
class FileLocalDataRepository : public ILocalDataRepository {
 public:
  explicit FileLocalDataRepository(std::filesystem::path directory);

  void Initialize() override {}
  bool Exists(SaveKind saveKind) override;
  bool RemoveAll() override;
  bool SaveValue(const cSaveValue& value, SaveKind saveKind) override;
  void LoadValue(SaveKind saveKind, const Accept& accept) override;
  std::string WriteFailures() const override;

  // False when there is no file or it cannot be deleted (logged).
  bool Remove(SaveKind saveKind);

  std::filesystem::path PathOf(SaveKind saveKind) const;
  const std::filesystem::path& Directory() const { return m_directory; }

 private:
  std::filesystem::path m_directory;
  std::size_t m_failedWrites = 0;
  std::string m_lastWriteFailure;
};
