#pragma once

#include "foundation/core/TargetPlatform.h"

class cTargetPlatformExpand {
 public:
  // Whether a row marked with `platform` applies to this build (Android, all ages, no store).
  // An unknown value logs an error and does not apply.
  static bool IsTargetEnvironment(TargetPlatform platform);
};
