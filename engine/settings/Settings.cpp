/*
 * Holds settings as one JSON object and answers dotted paths such as "a.b" with typed values.
 * Lookups split the path and walk the tree, note the read with the schema, and then check the type
 * without converting strings or booleans. A missing key is an empty result, while a malformed path
 * or a wrong type throws SettingsError. Messages give the path and the kind of value found but not
 * the value, since it may be secret. Overlays merge into the same tree, and one process-wide
 * instance serves as the current settings.
 */
#include "engine/settings/Settings.h"

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/settings/SettingsSchema.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// The segments are views into the path, so its text must outlive them. "a.b" gives "a" and "b"; an
// empty path, "a..b", ".a" and "a." all throw.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    // After a trailing dot, start equals the path's length; substr allows that and gives the empty
    // segment rejected next.
    std::string_view segment = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (segment.empty()) {
      throw SettingsError(std::string(path), "settings path '" + std::string(path) + "' has an empty segment");
    }
    segments.push_back(segment);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return segments;
}

// The library's type name is "number" for both kinds, so integers and fractions are told apart
// first.
std::string TypeText(const nlohmann::json& value) {
  if (value.is_number_integer()) return "an integer";
  if (value.is_number_float()) return "a fractional number";
  return std::string("a ") + value.type_name();
}

[[noreturn]] void Mistyped(std::string_view path, const char* wanted, const nlohmann::json& found) {
  throw SettingsError(std::string(path),
                      "settings key '" + std::string(path) + "' must be " + wanted + ", found " + TypeText(found));
}

template <class T>
T ToInteger(std::string_view path, const nlohmann::json& value, const char* wanted) {
  // Tested before the signed case because is_number_integer is also true for unsigned values, and
  // one above the signed 64-bit maximum would not survive the signed read. For a 32-bit read,
  // 3000000000 exceeds 2147483647 and falls through to the range error.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
  } else if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
  } else {
    // Does not return, so the error below is reached only by integers that do not fit. A fraction
    // such as 5.0 ends here too.
    Mistyped(path, wanted, value);
  }
  throw SettingsError(std::string(path), "settings key '" + std::string(path) + "' is out of range for " + wanted);
}

// Replaces values but keeps the structure: {"a":1,"b":[2,3]} becomes
// {"a":"***","b":["***","***"]}, with key names and list lengths still visible.
void MaskAll(nlohmann::json& value) {
  if (value.is_object() || value.is_array()) {
    for (auto& child : value) MaskAll(child);
  } else {
    value = "***";
  }
}

void MaskSecrets(nlohmann::json& value) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Matches this exact key at any depth, including in objects inside arrays, and masks
      // everything beneath it.
      if (it.key() == "secrets") {
        MaskAll(it.value());
      } else {
        MaskSecrets(it.value());
      }
    }
  } else if (value.is_array()) {
    for (auto& child : value) MaskSecrets(child);
  }
}

// Line and column of a byte offset, so a parse error can be located without quoting the text.
std::string Position(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What a typed read asks of the declaration; none for a raw JSON read.
template <class T>
std::optional<SettingType> ReadTypeOf() {
  if constexpr (std::is_same_v<T, std::string>)
    return SettingType::String;
  else if constexpr (std::is_same_v<T, bool>)
    return SettingType::Bool;
  else if constexpr (std::is_same_v<T, int>)
    return SettingType::Int;
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return SettingType::Int64;
  else if constexpr (std::is_same_v<T, double>)
    return SettingType::Double;
  else if constexpr (std::is_same_v<T, std::vector<std::string>>)
    return SettingType::StringList;
  else
    return std::nullopt;
}

struct CurrentSettings {
  Settings settings;
};
Settings& CurrentSlot() { return ResettableStatic<CurrentSettings>().settings; }

}  // namespace

Settings::Settings() : root_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

Settings::Settings(nlohmann::json root) : root_(std::make_unique<nlohmann::json>(std::move(root))) {
  // Checks the stored value because the parameter has already been moved from. Overlay and Node
  // count on the root being an object.
  if (!root_->is_object()) throw SettingsError("", "settings must be a JSON object, found " + TypeText(*root_));
}

// A moved-from object holds null, as the value it was moved from would.
Settings::Settings(const Settings& other) : root_(std::make_unique<nlohmann::json>(*other.root_)) {}
// Moves the JSON value, not the pointer, so the source keeps an allocated root that can still be
// dereferenced.
Settings::Settings(Settings&& other) : root_(std::make_unique<nlohmann::json>(std::move(*other.root_))) {}
Settings& Settings::operator=(const Settings& other) {
  *root_ = *other.root_;
  return *this;
}
Settings& Settings::operator=(Settings&& other) {
  *root_ = std::move(*other.root_);
  return *this;
}
Settings::~Settings() = default;

nlohmann::json Settings::GetJson(std::string_view path) const { return Get<nlohmann::json>(path); }

Settings Settings::LoadFile(const std::string& path) {
  // Binary mode keeps line endings untranslated, so error positions refer to the bytes of the
  // file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SettingsError("", "cannot open settings file '" + path + "'");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw SettingsError("", "cannot read settings file '" + path + "'");
  // An empty file gets this far and is rejected by the parser, as empty text is not JSON.
  return Parse(buffer.str(), "settings file '" + path + "'");
}

Settings Settings::Parse(std::string_view text, const std::string& sourceName) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    // The library's message quotes the text near the fault, which may be a secret.
    std::size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    // The library counts bytes from 1 and Position from 0, hence the offset lowered by one above.
    throw SettingsError("", sourceName + " is not valid JSON (at " + Position(text, byte) + ")");
  } catch (const nlohmann::json::out_of_range&) {
    // A number too large for a double (its text is not quoted either).
    throw SettingsError("", sourceName + " is not valid JSON (a number is out of range)");
  }
  if (!root.is_object()) throw SettingsError("", sourceName + " must hold a JSON object, found " + TypeText(root));
  return Settings(std::move(root));
}

// The pointer leads into this object's tree, so an overlay or assignment can invalidate it. The
// read is noted without a type, even when the key is missing.
const nlohmann::json* Settings::FindJson(std::string_view path) const {
  const nlohmann::json* node = Node(path);
  SettingsSchema::Current().NoteRead(path, std::nullopt);
  return node;
}

const nlohmann::json* Settings::Node(std::string_view path) const {
  const nlohmann::json* node = root_.get();
  for (std::string_view segment : SplitPath(path)) {
    // A path that runs through a plain value or an array counts as missing, not as an error: with
    // {"a":5}, "a.b" gives null.
    if (!node->is_object()) return nullptr;
    auto it = node->find(segment);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

template <class T>
std::optional<T> Settings::Find(std::string_view path) const {
  const nlohmann::json* value = Node(path);
  // Noted before the checks below, so missing and mistyped keys are recorded too.
  SettingsSchema::Current().NoteRead(path, ReadTypeOf<T>());
  // Only an absent key is empty. A key present with JSON null fails the typed reads as mistyped,
  // and a raw JSON read returns the null.
  if (value == nullptr) return std::nullopt;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value->is_string()) Mistyped(path, "a string", *value);
    return value->get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value->is_boolean()) Mistyped(path, "a boolean", *value);
    return value->get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    return ToInteger<int>(path, *value, "a 32-bit integer");
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ToInteger<std::int64_t>(path, *value, "a 64-bit integer");
  } else if constexpr (std::is_same_v<T, double>) {
    // Integers are accepted here, so 3 reads as 3.0, whereas the integer reads refuse 3.0.
    if (!value->is_number()) Mistyped(path, "a number", *value);
    return value->get<double>();
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!value->is_array()) Mistyped(path, "a list of strings", *value);
    std::vector<std::string> list;
    for (const auto& item : *value) {
      // One wrong item fails the whole list; the message names the list's path but the item's
      // type.
      if (!item.is_string()) Mistyped(path, "a list of strings", item);
      list.push_back(item.get<std::string>());
    }
    return list;
  } else {
    static_assert(std::is_same_v<T, nlohmann::json>, "unsupported settings type");
    return *value;
  }
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A new type needs a branch in Find, one in ReadTypeOf and a line here.
template std::optional<std::string> Settings::Find<std::string>(std::string_view) const;
template std::optional<int> Settings::Find<int>(std::string_view) const;
template std::optional<std::int64_t> Settings::Find<std::int64_t>(std::string_view) const;
template std::optional<bool> Settings::Find<bool>(std::string_view) const;
template std::optional<double> Settings::Find<double>(std::string_view) const;
template std::optional<std::vector<std::string>> Settings::Find<std::vector<std::string>>(std::string_view) const;
template std::optional<nlohmann::json> Settings::Find<nlohmann::json>(std::string_view) const;

nlohmann::json Settings::GetObject(std::string_view path) const {
  auto value = Get<nlohmann::json>(path);
  if (!value.is_object()) Mistyped(path, "an object", value);
  return value;
}

// Merge-patch rules apply: objects merge key by key, null removes a key, and anything else, arrays
// included, replaces the old value. {"a":{"x":1,"y":2}} overlaid with {"a":{"x":null,"z":3}} gives
// {"a":{"y":2,"z":3}}.
void Settings::Overlay(const Settings& top) { root_->merge_patch(*top.root_); }

void Settings::Overlay(const nlohmann::json& top) {
  // A patch that is not an object would replace the whole root and break the rule that it is an
  // object.
  if (!top.is_object()) throw SettingsError("", "a settings overlay must be a JSON object, found " + TypeText(top));
  root_->merge_patch(top);
}

std::string Settings::Describe() const {
  // Masking overwrites values in place, so it must work on a copy.
  nlohmann::json copy = *root_;
  MaskSecrets(copy);
  // Writes a single line; invalid UTF-8 is replaced instead of making dump throw.
  return copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Uses the same key as MaskSecrets: "db.secrets.password" is secret, "db.secretsFile" is not. A
// malformed path throws.
bool Settings::IsSecretPath(std::string_view path) {
  for (std::string_view segment : SplitPath(path)) {
    if (segment == "secrets") return true;
  }
  return false;
}

Settings& Settings::Current() { return CurrentSlot(); }

// Assigns into the existing slot, so references from Current stay valid and see the new values,
// but pointers from FindJson do not survive.
void Settings::SetCurrent(Settings settings) { CurrentSlot() = std::move(settings); }

}  // namespace engine
