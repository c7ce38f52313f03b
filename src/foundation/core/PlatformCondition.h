#pragma once

#include "engine/json/RecordFields.h"

// Which builds a template object exists in: target system, adult edition and store edition.
struct PlatformCondition {
  enum class Target : int { Any = 0, Android = 1, IOS = 2, WebGL = 3, AndroidOrIOS = 4 };
  enum class R18 : int { Any = 0, No = 1, Yes = 2 };
  enum class Store : int { Any = 0, No = 1, Yes = 2 };

  Target target = Target::Any;
  R18 r18 = R18::Any;
  Store store = Store::Any;

  // This build is the Android, all-ages, non-store edition.
  bool IsOk() const { return IsOk(target) && IsOk(r18) && IsOk(store); }
  static bool IsOk(Target t) { return t == Target::Any || t == Target::Android || t == Target::AndroidOrIOS; }
  static bool IsOk(R18 r) { return r != R18::Yes; }
  static bool IsOk(Store s) { return s != Store::Yes; }
};
ENGINE_JSON_FIELDS(PlatformCondition, target, r18, store)
