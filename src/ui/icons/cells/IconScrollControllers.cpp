/*
 * Supplies the rows of two lists by instantiating a cell template found in the loader's cache.
 * Nothing is loaded here, so the template has to be cached before a list asks for its first row.
 */
#include "ui/icons/cells/IconScrollControllers.h"

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

engine::Ref<engine::GameObject> CloneFromStock(const std::string& path) {
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  const auto stock = loader != nullptr ? loader->LoadAssetFromCache<engine::Template>(path) : nullptr;
  // A missing loader ends here as well, with the same log line.
  if (stock == nullptr) {
    engine::Debug::LogError("list cell not in the stock: " + path);
    return nullptr;
  }
  return stock->Instantiate();
}

engine::Ref<engine::GameObject> BomIconScrollController::InstantiateIcon() {
  return CloneFromStock("UI/Icon/BomListIcon.prefab");
}
engine::Ref<engine::GameObject> EnemyIconScrollContoller::InstantiateIcon() {
  return CloneFromStock("UI/Icon/EnemyListIcon.prefab");
}
