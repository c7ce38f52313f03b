#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/save/cSaveCodec.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/save/cSaveValue.h"

// Where local values live. Load and Save are typed through cSaveCodec over the value-level
// operations an implementation provides.
class ILocalDataRepository {
 public:
  using SaveKind = cSaveUtl::SaveKind;
  using Accept = std::function<bool(const cSaveValue&)>;

  virtual ~ILocalDataRepository() = default;

  virtual void Initialize() = 0;

  template <class T>
  bool Save(const T& data, SaveKind saveKind) {
    return SaveValue(cSaveCodec<T>::Encode(data), saveKind);
  }

  template <class T>
  T Load(SaveKind saveKind, T defaultValue) {
    std::optional<T> out;
    LoadValue(saveKind, [&out](const cSaveValue& value) {
      out = cSaveCodec<T>::Decode(value);
      return out.has_value();
    });
    return out ? std::move(*out) : std::move(defaultValue);
  }

  virtual bool Exists(SaveKind saveKind) = 0;
  virtual bool RemoveAll() = 0;

  // True when written.
  virtual bool SaveValue(const cSaveValue& value, SaveKind saveKind) = 0;
  // Reads the kind's value and hands it to `accept`; nothing is handed over when there is no
  // readable value. A value that `accept` refuses is of another type: a damaged file.
  virtual void LoadValue(SaveKind saveKind, const Accept& accept) = 0;
  // The writes that failed so far: how many, and the file and reason of the last; empty when none.
  virtual std::string WriteFailures() const { return {}; }
};
