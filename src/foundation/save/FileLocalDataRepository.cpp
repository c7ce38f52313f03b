/*
 * Keeps each save kind in its own enciphered file and reports failures through the log and return
 * values. Saving enciphers the value's bytes and replaces the file; loading goes the other way,
 * offers the value to the caller's callback and deletes a file that yields no accepted value. Key
 * material that cannot be built is treated apart, since it says nothing about the file. An empty
 * directory stands for no storage: nothing exists, and saving and RemoveAll fail.
 */
#include "foundation/save/FileLocalDataRepository.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "foundation/save/AesCryptography.h"

namespace fs = std::filesystem;

namespace {

// Raised inside this file for a read or write that fails; the message says why.
class LocalIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LocalIoError("cannot open the file");
  // The iterators copy raw bytes, whitespace included. The extra parentheses around the first
  // argument matter: without them this line would declare a function instead of a vector.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw LocalIoError("cannot read the file");
  return bytes;
}

}  // namespace

FileLocalDataRepository::FileLocalDataRepository(fs::path directory) : m_directory(std::move(directory)) {}

// Kind 3 in directory "Save" gives "Save/3". With an empty directory the result would be the bare
// "3", relative to the working directory, which is why callers test for that case.
fs::path FileLocalDataRepository::PathOf(SaveKind saveKind) const {
  return m_directory / std::to_string(static_cast<int>(saveKind));
}

// The error_code overload turns a failed lookup into false instead of an exception. A directory
// that bears the kind's number does not count as a file.
bool FileLocalDataRepository::Exists(SaveKind saveKind) {
  if (m_directory.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(PathOf(saveKind), ec);
}

bool FileLocalDataRepository::SaveValue(const cSaveValue& value, SaveKind saveKind) {
  // Both paths are built before the try block because the catch block needs them for its message
  // and its cleanup.
  const fs::path path = PathOf(saveKind);
  fs::path temporary = path;
  temporary += ".tmp";
  try {
    if (m_directory.empty()) throw LocalIoError("no persistent data directory is set");
    std::error_code ec;
    fs::create_directories(m_directory, ec);
    if (ec) throw LocalIoError("cannot create the directory: " + ec.message());
    // Built anew for each save, so the current settings apply. Missing key material throws here
    // and ends as a failed save like the other errors.
    const AesCryptography crypto;
    auto cipher = crypto.Encrypt(value.Bytes());
    if (!cipher) throw LocalIoError("cannot encipher: " + cipher.Error());
    const auto& bytes = cipher.Value();
    const std::string written =
        engine::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0600);
    // An empty text means the write succeeded; otherwise it is the reason.
    if (!written.empty()) throw LocalIoError(written);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError("Failed to save local data. File: " + path.string() + "\n Reason: " + e.what());
    // These two fields feed WriteFailures. A later successful save does not clear them, so the
    // report covers the whole life of the repository.
    ++m_failedWrites;
    m_lastWriteFailure = path.string() + ": " + e.what();
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
}

void FileLocalDataRepository::LoadValue(SaveKind saveKind, const Accept& accept) {
  const fs::path path = PathOf(saveKind);
  if (!Exists(saveKind)) return;
  // Held in an optional so that building the cipher has a try block of its own, while the cipher
  // itself outlives that block and serves the next one.
  std::optional<AesCryptography> crypto;
  try {
    crypto.emplace();
  } catch (const std::exception& e) {
    // The key material is missing: the file may be fine, so it is kept.
    engine::Debug::LogError("Failed to load local data. File: " + path.string() + "\n Reason: " + e.what());
    return;
  }
  std::string reason;
  try {
    const std::vector<uint8_t> cipher = ReadFile(path);
    auto plain = crypto->Decrypt(cipher);
    if (!plain) {
      reason = "cannot decipher: " + plain.Error();
    } else {
      // Decrypt leaves the zero padding on, so Read is given the value's bytes together with any
      // zeros that follow them.
      cSaveValue::ReadResult read = cSaveValue::Read(plain.Value());
      if (!read.value) {
        reason = "cannot read the value: " + read.error;
      } else if (!accept(*read.value)) {
        reason = "the stored value is of another type";
      } else {
        return;
      }
    }
  } catch (const std::exception& e) {
    reason = e.what();
  }
  engine::Debug::LogError("Failed to load local data. File: " + path.string() + "\n Reason: " + reason);
  // cSaveUtl::LoadValue checks Exists again after this call: a file that has gone tells it to
  // write the kind's default. If the deletion fails, the file still exists and no default is
  // written.
  Remove(saveKind);
}

// Two failures read like "2 saves could not be written (the last: Save/3: reason)".
std::string FileLocalDataRepository::WriteFailures() const {
  if (m_failedWrites == 0) return {};
  return std::to_string(m_failedWrites) + (m_failedWrites == 1 ? " save" : " saves") +
         " could not be written (the last: " + m_lastWriteFailure + ")";
}

bool FileLocalDataRepository::Remove(SaveKind saveKind) {
  const fs::path path = PathOf(saveKind);
  if (!Exists(saveKind)) return false;
  std::error_code ec;
  // fs::remove returns false without an error code when the file vanished after the Exists check,
  // hence the fixed reason text for that case.
  if (!fs::remove(path, ec) || ec) {
    engine::Debug::LogError("Failed to remove local data. File: " + path.string() +
                            "\n Reason: " + (ec ? ec.message() : std::string("the file could not be deleted")));
    return false;
  }
  return true;
}

bool FileLocalDataRepository::RemoveAll() {
  if (m_directory.empty()) {
    engine::Debug::LogError("Failed to remove local data.\n Reason: no persistent data directory is set");
    return false;
  }
  std::error_code ec;
  // Deletes the directory itself as well; the next SaveValue creates it again. A directory that is
  // already absent sets no error, so it counts as success.
  fs::remove_all(m_directory, ec);
  if (ec) {
    engine::Debug::LogError("Failed to remove local data. Directory: " + m_directory.string() +
                            "\n Reason: " + ec.message());
    return false;
  }
  return true;
}
