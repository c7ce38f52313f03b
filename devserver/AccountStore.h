#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

enum class AccountLoadStatus : int { Ok, Missing, Damaged, InvalidId };

struct AccountLoad {
  AccountLoadStatus status = AccountLoadStatus::Missing;
  nlohmann::ordered_json document;  // null unless Ok
  std::string error;
};

// One JSON document per account under <dataDir>/accounts/<id>.json. Writes go to a temporary file
// that is synced and renamed over the old one, so a crash leaves the old or the new document.
// Safe to use from the server's threads.
class AccountStore {
 public:
  explicit AccountStore(std::filesystem::path dataDir);

  // 1 to 64 characters of A-Z a-z 0-9 "-" "_": checked before an id becomes part of a path.
  static bool IsValidId(std::string_view id);

  AccountLoad Load(std::string_view id) const;
  // A damaged document in the way is kept beside as <id>.json.damaged, not overwritten.
  bool Save(std::string_view id, const nlohmann::ordered_json& document, std::string* error = nullptr);
  bool Exists(std::string_view id) const;
  bool Remove(std::string_view id);
  std::vector<std::string> Ids() const;

 private:
  std::filesystem::path FileOf(std::string_view id) const;
  AccountLoad LoadLocked(std::string_view id) const;

  std::filesystem::path dir_;
  mutable std::mutex mutex_;
  unsigned long tempCounter_ = 0;
};

}  // namespace devserver
