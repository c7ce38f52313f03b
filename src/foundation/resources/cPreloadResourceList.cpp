#include "foundation/resources/cPreloadResourceList.h"

#include <string>

#include "foundation/resources/DontClearABList.h"
#include "foundation/resources/GeneralResourceLoader.h"

void cPreloadResourceList::PreloadResources() {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) return;
  loader->AddPreload<DontClearABList>(std::string(DontClearABList::kPath));
}
