#pragma once

// The builds a master-data row applies to.
enum class TargetPlatform : int {
  All = 0,
  ZUV = 1,
  Store = 2,
  PlayStore = 3,
  AppStore = 4,
  ZUV_Normal = 5,
  ZUV_R18 = 6,
};
