/*
 * Turns a unit into an icon path and asks the shared resource loader for that sprite, calling done
 * directly when there is no unit, path or loader.
 */
#include "ui/lists/RowIconLoader.h"

#include "account/battle/PlayerData.h"
#include "engine/assets/Sprite.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

void LoadRowUnitIconAsync(const std::shared_ptr<PlayerData>& unit, std::function<void()> done) {
  if (unit == nullptr) {
    done();
    return;
  }
  const cIconKeysDataUnit icon(eIconType::DeckUnit, unit, unit->Id());
  std::string path = icon.IconPath();
  if (path.empty()) path = icon.IconOriginPath();
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr || path.empty()) {
    // done runs before this function returns, so a caller that counts its pending icons must have
    // the full count set before the first call.
    done();
    return;
  }
  // Done whatever was loaded.
  loader->LoadAssetAsync<engine::Sprite>(path, [done = std::move(done)](const auto&) { done(); });
}
