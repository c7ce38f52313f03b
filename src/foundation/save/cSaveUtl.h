#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/save/cSaveCodec.h"
#include "foundation/save/cSaveValue.h"

class ILocalDataRepository;

// Typed local values, one enciphered file per save kind under "Save" in the persistent data
// directory. A missing or unreadable file answers the caller's default (an unreadable one is
// deleted); a failed write answers false. Nothing is cached: every call touches its file.
class cSaveUtl {
 public:
  enum class SaveKind : int {
#define PAV_SAVE_KIND(name, value) name = value,
#include "foundation/save/cSaveKinds.inc"
#undef PAV_SAVE_KIND
  };

  // Every kind, ascending by value.
  static const std::vector<SaveKind>& AllKinds();

  template <class T>
  static T Load(SaveKind saveKind, T defaultValue) {
    std::optional<T> out;
    LoadValue(saveKind, [&out](const cSaveValue& value) {
      out = cSaveCodec<T>::Decode(value);
      return out.has_value();
    });
    return out ? std::move(*out) : std::move(defaultValue);
  }

  template <class T>
  static bool Save(const T& data, SaveKind saveKind) {
    return SaveValue(cSaveCodec<T>::Encode(data), saveKind);
  }

  // The value Setup writes into a missing file: the int 1 for SelectDeck, none otherwise.
  static std::optional<cSaveValue> GetDefaultValue(SaveKind saveKind);

  // Writes every kind's default whose file is missing (start-up).
  static void Setup();

  // Removes every file; false (nothing written) when that fails, else writes the defaults
  // again and answers true.
  static bool RemoveAll();

  // The repository every call goes through (a file repository made on first use).
  static ILocalDataRepository& Repository();

 private:
  // Hands the stored value to `accept`; a value it refuses is treated as damaged.
  static void LoadValue(SaveKind saveKind, const std::function<bool(const cSaveValue&)>& accept);
  static bool SaveValue(const cSaveValue& value, SaveKind saveKind);
};
