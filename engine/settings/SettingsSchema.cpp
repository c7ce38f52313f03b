#include "engine/settings/SettingsSchema.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>

namespace engine {
namespace {

bool SchemaValueMatches(SettingType type, const nlohmann::json& value) {
  switch (type) {
    case SettingType::String: return value.is_string();
    case SettingType::Int:
      if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
      if (!value.is_number_integer()) return false;
      return value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    case SettingType::Int64:
      if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
      return value.is_number_integer();
    case SettingType::Bool: return value.is_boolean();
    case SettingType::Double: return value.is_number();
    case SettingType::StringList:
    case SettingType::IntList:
      if (!value.is_array()) return false;
      for (const auto& item : value) {
        if (type == SettingType::StringList ? !item.is_string() : !SchemaValueMatches(SettingType::Int, item)) return false;
      }
      return true;
    case SettingType::Object: return value.is_object();
  }
  return false;
}

// A reader wanting `wanted` can read a value declared as `declared` (an integer reads as a wider
// integer or as a fraction).
bool SchemaReadFits(SettingType declared, SettingType wanted) {
  if (declared == wanted) return true;
  if (declared == SettingType::Int) return wanted == SettingType::Int64 || wanted == SettingType::Double;
  if (declared == SettingType::Int64) return wanted == SettingType::Double;
  return false;
}

std::string JoinSchemaPath(const std::string& prefix, const std::string& key) {
  return prefix.empty() ? key : prefix + "." + key;
}

}  // namespace

const char* SettingsSchema::TypeName(SettingType type) {
  switch (type) {
    case SettingType::String: return "a string";
    case SettingType::Int: return "a 32-bit integer";
    case SettingType::Int64: return "a 64-bit integer";
    case SettingType::Bool: return "a boolean";
    case SettingType::Double: return "a number";
    case SettingType::StringList: return "a list of strings";
    case SettingType::IntList: return "a list of 32-bit integers";
    case SettingType::Object: return "an object";
  }
  return "a value";
}

void SettingsSchema::Add(std::span<const SettingDecl> keys) {
  for (const SettingDecl& key : keys) {
    const std::string path = key.path;
    auto found = byPath_.find(path);
    if (found != byPath_.end()) {
      if (found->second != &key) Debug::LogError("settings: key '" + path + "' is declared twice");
      continue;
    }
    if (FreeFormAncestor(path) != nullptr || groups_.count(path) != 0) {
      Debug::LogError("settings: key '" + path + "' is declared inside or around another declared key");
      continue;
    }
    byPath_.emplace(path, &key);
    keys_.push_back(&key);
    for (std::size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
      groups_.insert(path.substr(0, dot));
    }
  }
}

const SettingDecl* SettingsSchema::Find(std::string_view path) const {
  auto it = byPath_.find(std::string(path));
  return it == byPath_.end() ? nullptr : it->second;
}

const SettingDecl* SettingsSchema::FreeFormAncestor(std::string_view path) const {
  for (std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > 0; dot = path.rfind('.', dot - 1)) {
    const SettingDecl* key = Find(path.substr(0, dot));
    if (key != nullptr) return key->type == SettingType::Object ? key : nullptr;
  }
  return nullptr;
}

bool SettingsSchema::Knows(std::string_view path) const {
  return Find(path) != nullptr || groups_.count(std::string(path)) != 0 || FreeFormAncestor(path) != nullptr;
}

SettingsReport SettingsSchema::Check(const Settings& settings) const {
  SettingsReport report;
  // Members named with a dot cannot be reached by a dotted path: unknown as well.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                            const std::string& prefix) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string path = JoinSchemaPath(prefix, it.key());
      if (const SettingDecl* key = it.key().find('.') == std::string::npos ? Find(path) : nullptr) {
        if (!SchemaValueMatches(key->type, it.value())) report.mistyped.push_back(path);
      } else if (it.key().find('.') == std::string::npos && groups_.count(path) != 0) {
        if (it.value().is_object()) {
          walk(it.value(), path);
        } else {
          report.mistyped.push_back(path);
        }
      } else {
        report.unknown.push_back(path);
      }
    }
  };
  walk(settings.Root(), "");
  for (const SettingDecl* key : keys_) {
    if (key->defaultValue[0] == '\0' && settings.FindJson(key->path) == nullptr) report.missing.push_back(key->path);
  }
  return report;
}

SettingsReport SettingsSchema::Report(const Settings& settings, std::string_view source) {
  SettingsReport report = Check(settings);
  const std::string where(source);
  for (const std::string& path : report.unknown) {
    if (ReportOnce("file:" + path)) Debug::LogError("settings: the key '" + path + "' of " + where + " is not declared");
  }
  for (const std::string& path : report.mistyped) {
    const SettingDecl* key = Find(path);
    Debug::LogError("settings: the key '" + path + "' of " + where + " is not " +
                    (key != nullptr ? TypeName(key->type) : "an object"));
  }
  for (const std::string& path : report.missing) {
    Debug::LogError("settings: the required key '" + path + "' is missing from " + where);
  }
  return report;
}

bool SettingsSchema::NoteRead(std::string_view path, std::optional<SettingType> type) {
  if (Empty()) return true;
  if (const SettingDecl* key = Find(path)) {
    if (type && !SchemaReadFits(key->type, *type) && ReportOnce("type:" + std::string(path))) {
      Debug::LogError("settings: key '" + std::string(path) + "' is declared as " + TypeName(key->type) + " but read as " +
                      TypeName(*type));
    }
    return true;
  }
  if (Knows(path)) return true;
  if (ReportOnce("read:" + std::string(path))) {
    Debug::LogError("settings: key '" + std::string(path) + "' is read but not declared");
  }
  return false;
}

bool SettingsSchema::ReportOnce(std::string key) { return reported_.insert(std::move(key)).second; }

SettingsSchema& SettingsSchema::Current() { return ResettableStatic<SettingsSchema>(); }

}  // namespace engine
