#pragma once

// The resident preload set, queued when the loader is created and again after the cache is
// cleared. For now it holds the bundle keep list only.
class cPreloadResourceList {
 public:
  static void PreloadResources();
};
