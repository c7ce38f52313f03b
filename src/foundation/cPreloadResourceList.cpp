/*
 * Queues the DontClearABList asset for preloading under its own path constant, and does nothing
 * when there is no loader instance.
 */
#include "foundation/cPreloadResourceList.h"

#include <string>

#include "foundation/DontClearABList.h"
#include "foundation/GeneralResourceLoader.h"

void cPreloadResourceList::PreloadResources() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  loader->AddPreload<DontClearABList>(std::string(DontClearABList::kPath));
}
