/*
 * Decodes a stored file's bytes into asset objects and records them in a shared table of loaded
 * assets. The table holds strong references while each AssetSlot holds weak ones, so an asset
 * stays loaded after its callers let go, until it is destroyed or released as unused. Assets are
 * marked destroyed before they leave the table, so that remaining holders can notice.
 */
#include "engine/assets/LoadedAssets.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/StaticReset.h"

#include <unordered_map>

namespace engine::detail {
namespace {

using Registry = std::unordered_map<const Asset*, std::shared_ptr<Asset>>;

struct LoadedAssetRegistry {
  Registry assets;
  LoadedAssetRegistry() {
    RegisterStaticReset([this] {
      for (auto& [key, asset] : assets) asset->MarkDestroyed();
      assets.clear();
    });
  }
};

Registry& Loaded() { return ThreadStatic<LoadedAssetRegistry>().assets; }

}  // namespace

std::shared_ptr<Asset> AssetSlot::Load(std::type_index wanted, std::string* error) {
  // A request for plain Asset is narrowed to the concrete type first, so it shares its views_
  // entry with a direct request: on a text file, Asset and TextAsset yield the same object.
  if (wanted == typeid(Asset)) {
    switch (kind_) {
      case AssetKind::Text: wanted = typeid(TextAsset); break;
      case AssetKind::Texture: wanted = typeid(Texture2D); break;
      case AssetKind::Audio: wanted = typeid(AudioClip); break;
      case AssetKind::Serialized: wanted = typeid(ScriptableAsset); break;
      case AssetKind::Template: wanted = typeid(TemplateAsset); break;
    }
  }
  if (auto it = views_.find(wanted); it != views_.end()) {
    // An expired or destroyed view falls through and is decoded again from bytes_, without
    // touching the disk.
    if (auto live = it->second.lock(); live && !live->IsDestroyed()) return live;
  }
  std::shared_ptr<Asset> made;
  if (wanted == typeid(Sprite)) {
    // A sprite and the texture loaded from the same file are one picture.
    auto texture = std::static_pointer_cast<Texture2D>(Load(typeid(Texture2D), error));
    if (!texture) return nullptr;
    made = Sprite::FromTexture(texture);
  } else {
    made = DecodeAsset(fileName_, kind_, bytes_, wanted, error);
    if (!made) return nullptr;
  }
  views_[wanted] = made;
  KeepLoaded(made);
  return made;
}

void AssetSlot::DestroyLoaded() {
  for (auto& [type, view] : views_) {
    // The locked pointer keeps the object alive through the call, even when the table held the
    // last other reference.
    if (auto live = view.lock()) DestroyLoadedAsset(live.get());
  }
  views_.clear();
}

void KeepLoaded(const std::shared_ptr<Asset>& asset) { Loaded().emplace(asset.get(), asset); }

void DestroyLoadedAsset(Asset* asset) {
  if (asset == nullptr) return;
  asset->MarkDestroyed();
  Loaded().erase(asset);
}

std::size_t ReleaseUnusedLoaded() {
  auto& loaded = Loaded();
  std::size_t released = 0;
  // Freeing a sprite can leave its texture unused in turn: repeat until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto it = loaded.begin(); it != loaded.end();) {
      // A count of 1 means the table is the sole owner, as the slots' weak references do not
      // count. If a texture is visited before its otherwise unused sprite, it still counts 2 on
      // the first pass and goes on the second.
      if (it->second.use_count() == 1) {
        it->second->MarkDestroyed();
        it = loaded.erase(it);
        ++released;
        changed = true;
      } else {
        ++it;
      }
    }
  }
  return released;
}

std::size_t LoadedAssetCount() { return Loaded().size(); }

}  // namespace engine::detail
