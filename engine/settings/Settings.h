#pragma once

#include "engine/json/JsonFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A settings value is missing, of the wrong type, or the file cannot be read. Messages name the
// path and the types involved, never the value (it may be a secret).
class SettingsError : public std::runtime_error {
 public:
  SettingsError(std::string path, const std::string& message) : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Program settings: a JSON object read by dotted paths ("server.apiBaseUrl"). Every member named
// "secrets", at any depth, holds secret values: Describe() masks them and no error message
// carries a value. Reads are checked against SettingsSchema::Current() once keys are declared.
class Settings {
 public:
  Settings();                              // empty
  explicit Settings(nlohmann::json root);  // the root must be an object
  Settings(const Settings& other);
  Settings(Settings&& other);
  Settings& operator=(const Settings& other);
  Settings& operator=(Settings&& other);
  ~Settings();

  static Settings LoadFile(const std::string& path);
  static Settings Parse(std::string_view text, const std::string& sourceName = "settings text");

  // Supported T: std::string, int, int64_t, bool, double, std::vector<std::string>,
  // nlohmann::json (any value). Find: empty when the key is missing, SettingsError when it is
  // present with another type. Get: SettingsError in both cases.
  template <class T>
  std::optional<T> Find(std::string_view path) const;
  template <class T>
  T Get(std::string_view path) const;

  bool Has(std::string_view path) const { return FindJson(path) != nullptr; }
  std::string GetString(std::string_view path) const { return Get<std::string>(path); }
  int GetInt(std::string_view path) const { return Get<int>(path); }
  std::int64_t GetInt64(std::string_view path) const { return Get<std::int64_t>(path); }
  bool GetBool(std::string_view path) const { return Get<bool>(path); }
  double GetDouble(std::string_view path) const { return Get<double>(path); }
  std::vector<std::string> GetStringList(std::string_view path) const { return Get<std::vector<std::string>>(path); }
  nlohmann::json GetJson(std::string_view path) const;
  // A member that must be an object (a copy).
  nlohmann::json GetObject(std::string_view path) const;
  // The value in place, without copying; null when missing. Valid until this object changes.
  const nlohmann::json* FindJson(std::string_view path) const;
  // The whole object, for checks that walk it.
  const nlohmann::json& Root() const { return *root_; }

  // Lays `top` over this one: objects merge member by member, anything else replaces, a null
  // member removes the key.
  void Overlay(const Settings& top);
  void Overlay(const nlohmann::json& top);

  // One-line JSON for logs with every secret value replaced by "***".
  std::string Describe() const;
  static bool IsSecretPath(std::string_view path);

  // The process-wide settings; empty until SetCurrent, and empty again after a static reset.
  static Settings& Current();
  static void SetCurrent(Settings settings);

 private:
  const nlohmann::json* Node(std::string_view path) const;

  std::unique_ptr<nlohmann::json> root_;  // never null
};

extern template std::optional<std::string> Settings::Find<std::string>(std::string_view) const;
extern template std::optional<int> Settings::Find<int>(std::string_view) const;
extern template std::optional<std::int64_t> Settings::Find<std::int64_t>(std::string_view) const;
extern template std::optional<bool> Settings::Find<bool>(std::string_view) const;
extern template std::optional<double> Settings::Find<double>(std::string_view) const;
extern template std::optional<std::vector<std::string>> Settings::Find<std::vector<std::string>>(std::string_view) const;
extern template std::optional<nlohmann::json> Settings::Find<nlohmann::json>(std::string_view) const;

template <class T>
T Settings::Get(std::string_view path) const {
  auto value = Find<T>(path);
  if (!value) throw SettingsError(std::string(path), "settings key '" + std::string(path) + "' is missing");
  return std::move(*value);
}

}  // namespace engine
