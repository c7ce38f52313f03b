/*
 * Keeps account documents as JSON files and lets one mutex serialise access to them within the
 * store. Save turns the document into text, moves a damaged predecessor aside, writes and syncs a
 * temporary file, renames it over the target and syncs the directory; the order matters, as a
 * rename before the sync could leave a truncated document after a crash. Methods that take an id
 * check it before touching a file, and LoadLocked expects the mutex to be held.
 */
#include "devserver/AccountStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/ErrorLine.h"

namespace devserver {
namespace {

bool WriteAllAndSync(const std::filesystem::path& path, const std::string& data, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    // A signal before any byte was written is retried; a short write is handled by advancing and
    // looping.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "cannot write " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    error = "cannot sync " + path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

// Makes the rename itself durable. A failure is not reported: by then the new document is already
// in place.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

AccountStore::AccountStore(std::filesystem::path dataDir) : dir_(std::move(dataDir) / "accounts") {}

bool AccountStore::IsValidId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  // Neither "." nor "/" is in the set, so an id cannot leave the directory or forge an extension.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::filesystem::path AccountStore::FileOf(std::string_view id) const { return dir_ / (std::string(id) + ".json"); }

AccountLoad AccountStore::LoadLocked(std::string_view id) const {
  AccountLoad result;
  if (!IsValidId(id)) {
    result.status = AccountLoadStatus::InvalidId;
    result.error = "invalid account id";
    return result;
  }
  std::ifstream in(FileOf(id), std::ios::binary);
  if (!in) {
    result.status = AccountLoadStatus::Missing;
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, broken text yields a discarded value, which becomes Damaged; an empty
  // file ends up there too.
  auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) {
    result.status = AccountLoadStatus::Damaged;
    result.error = "account document " + FileOf(id).string() + " is not valid JSON";
    engine::WriteErrorLine("devserver: ERROR " + result.error);
    return result;
  }
  result.status = AccountLoadStatus::Ok;
  result.document = std::move(parsed);
  return result;
}

AccountLoad AccountStore::Load(std::string_view id) const {
  std::lock_guard lock(mutex_);
  return LoadLocked(id);
}

bool AccountStore::Save(std::string_view id, const nlohmann::ordered_json& document, std::string* error) {
  std::string why;
  auto fail = [&](std::string text) {
    engine::WriteErrorLine("devserver: ERROR saving account: " + text);
    if (error) *error = std::move(text);
    return false;
  };
  if (!IsValidId(id)) return fail("invalid account id");
  std::string text;
  try {
    // dump throws on strings that are not valid UTF-8. It runs before the lock and before any file
    // is touched, so a failure here leaves the stored document as it was.
    text = document.dump(2);
  } catch (const std::exception& e) {
    return fail(std::string("document cannot be written as JSON: ") + e.what());
  }
  std::lock_guard lock(mutex_);
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return fail("cannot create " + dir_.string() + ": " + ec.message());
  const auto target = FileOf(id);
  // LoadLocked, not Load: the mutex is already held and is not recursive.
  if (LoadLocked(id).status == AccountLoadStatus::Damaged) {
    // An earlier .damaged file of the same id is replaced by this rename.
    std::filesystem::rename(target, target.string() + ".damaged", ec);
    if (ec) return fail("cannot keep the damaged document aside: " + ec.message());
  }
  // The process id and the counter, advanced under the lock, keep the names of two saves apart;
  // being in the same directory keeps the rename on one file system.
  const std::filesystem::path temp =
      target.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++tempCounter_);
  if (!WriteAllAndSync(temp, text, why)) {
    std::filesystem::remove(temp, ec);
    return fail(why);
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return fail("cannot replace " + target.string());
  }
  SyncDirectory(dir_);
  return true;
}

bool AccountStore::Exists(std::string_view id) const {
  if (!IsValidId(id)) return false;
  std::lock_guard lock(mutex_);
  std::error_code ec;
  return std::filesystem::is_regular_file(FileOf(id), ec);
}

bool AccountStore::Remove(std::string_view id) {
  if (!IsValidId(id)) return false;
  std::lock_guard lock(mutex_);
  std::error_code ec;
  return std::filesystem::remove(FileOf(id), ec);
}

std::vector<std::string> AccountStore::Ids() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ids;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const auto& p = it->path();
    // Leaves out p1.json.damaged and p1.json.tmp.12.3, whose extensions are .damaged and .3.
    if (p.extension() != ".json") continue;
    const std::string stem = p.stem().string();
    if (IsValidId(stem)) ids.push_back(stem);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace devserver
