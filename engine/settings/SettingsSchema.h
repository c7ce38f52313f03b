#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Settings;

// The kinds of value a setting holds. `Object` is a free-form object whose members its reader
// interprets itself: nothing under it is checked.
enum class SettingType { String, Int, Int64, Bool, Double, StringList, IntList, Object };

// One declared setting. `defaultValue` is the JSON text of the value its readers use when the key
// is missing, empty when a reader fails without it.
struct SettingDecl {
  const char* path;
  SettingType type;
  const char* defaultValue;
  const char* meaning;
};

// What a settings file holds against the declarations: keys nobody declared, values of another
// type than declared, required keys that are missing. Paths only, never values (they may be
// secrets).
struct SettingsReport {
  std::vector<std::string> unknown;
  std::vector<std::string> mistyped;
  std::vector<std::string> missing;
  bool Clean() const { return unknown.empty() && mistyped.empty() && missing.empty(); }
};

// The declared settings of a program: tables of keys added at start-up, a lookup, and the checks
// of reads and of loaded files. Each unknown key (read or found in a file) and each read with
// another type than declared is logged once as an error; an empty schema checks nothing.
class SettingsSchema {
 public:
  // A path declared twice, or inside a free-form object, is logged and skipped; adding the same
  // table again changes nothing.
  void Add(std::span<const SettingDecl> keys);

  bool Empty() const { return keys_.empty(); }
  const std::vector<const SettingDecl*>& Keys() const { return keys_; }
  const SettingDecl* Find(std::string_view path) const;
  // Declared, a group of declared keys ("server" of "server.apiBaseUrl"), or inside a free-form object.
  bool Knows(std::string_view path) const;

  SettingsReport Check(const Settings& settings) const;
  // Check, logging each unknown key once and each mistyped or missing key of this call.
  SettingsReport Report(const Settings& settings, std::string_view source);

  // A read of `path` wanting `type` (none: any value). Reports an unknown path or a read with a
  // type the declaration does not hold, once per path. Returns whether the read was known.
  bool NoteRead(std::string_view path, std::optional<SettingType> type);

  static const char* TypeName(SettingType type);

  // The process-wide schema; empty (checking nothing) until a table is added, and after a static reset.
  static SettingsSchema& Current();

 private:
  const SettingDecl* FreeFormAncestor(std::string_view path) const;
  bool ReportOnce(std::string key);

  std::vector<const SettingDecl*> keys_;
  std::unordered_map<std::string, const SettingDecl*> byPath_;
  std::unordered_set<std::string> groups_;
  std::unordered_set<std::string> reported_;
};

}  // namespace engine
