#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "foundation/utils/cDataUtl.h"

// One stored record of a container: its object name (the key), its kind and its fields.
struct oParentEntry {
  std::string name;
  std::string type;
  engine::json::Json data;
};
ENGINE_JSON_FIELDS(oParentEntry, name, type, data)

// A named container of many small records of one kind, found by a composed key.
class oParent {
 public:
  static constexpr std::string_view kSerializedType = "oParent";

  const std::string& ClassName() const { return m_className; }
  void SetClassName(std::string name) { m_className = std::move(name); }
  const std::vector<oParentEntry>& ObjList() const { return m_list; }
  std::vector<oParentEntry>& ObjList() { return m_list; }
  const std::unordered_map<std::string, std::shared_ptr<engine::ScriptableAsset>>& Dict() const { return m_dict; }

  // Indexes every record under its object name; the first record of a name wins.
  void Init();

  // The record under m_className + "_" + the key text of args, read as T; none when absent or of
  // another kind.
  template <class T>
  std::shared_ptr<const T> GetData(std::initializer_list<cDataUtl::KeyPart> args = {}) const {
    const auto it = m_dict.find(m_className + "_" + cDataUtl::MakeKeyString(args));
    if (it == m_dict.end() || it->second == nullptr) return nullptr;
    const auto& record = it->second;
    if constexpr (!requires { T::kSerializedType; }) {
      // Kinds without a declared name are told apart by their simple type name.
      if (!record->TypeName().empty() && record->TypeName() != cDataUtl::GetParentName<T>()) return nullptr;
    }
    return record->template As<T>();
  }

 private:
  std::string m_className;
  std::vector<oParentEntry> m_list;
  std::unordered_map<std::string, std::shared_ptr<engine::ScriptableAsset>> m_dict;

  ENGINE_JSON_FRIEND_FIELDS(oParent, m_className, m_list)
};
