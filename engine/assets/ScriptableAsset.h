#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/Record.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// A serialised object (a master-data table, a settings record). Stored as
//     {"type": "<serialised type name>", "data": { ...fields by name... }}
// in ".asset" files; a plain JSON text file read as a ScriptableAsset has no type name and its whole
// document is the data. Fields follow the conventions of engine/json/Record.h (declaration order,
// enumerations as int32, NaN as "NaN", a wrong type reads as none, a missing field keeps its default).
//
// A record type may declare `static constexpr std::string_view kSerializedType = "...";` so that an
// asset of another type reads as none.
class ScriptableAsset final : public Asset {
 public:
  ScriptableAsset(std::string name, std::string typeName, json::Json data)
      : Asset(std::move(name)), typeName_(std::move(typeName)), data_(std::move(data)) {}

  const std::string& TypeName() const { return typeName_; }
  const json::Json& Data() const { return data_; }

  // The data read as T, once; later calls share the same object. None when the type names differ
  // or the data is not an object. Field errors of the first read go to errors.
  template <class T>
  std::shared_ptr<const T> As(std::vector<std::string>* errors = nullptr) const {
    if constexpr (requires { T::kSerializedType; }) {
      if (!typeName_.empty() && typeName_ != T::kSerializedType) return nullptr;
    }
    if constexpr (json::Record<T>) {
      if (!data_.is_object()) return nullptr;
    }
    auto it = views_.find(std::type_index(typeid(T)));
    if (it != views_.end()) return std::static_pointer_cast<const T>(it->second);
    auto value = std::make_shared<T>();
    json::Read(data_, *value, errors);
    views_.emplace(std::type_index(typeid(T)), value);
    return value;
  }

  // The stored form of a record, as written into ".asset" files.
  template <class T>
  static std::string Serialize(const T& value, std::string typeName = {}) {
    if constexpr (requires { T::kSerializedType; }) {
      if (typeName.empty()) typeName = std::string(T::kSerializedType);
    }
    json::OrderedJson out = json::OrderedJson::object();
    out["type"] = typeName;
    out["data"] = json::Write(value);
    return json::Dump(out, 1);
  }

 private:
  std::string typeName_;
  json::Json data_;
  mutable std::unordered_map<std::type_index, std::shared_ptr<const void>> views_;
};

}  // namespace engine
