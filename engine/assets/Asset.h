#pragma once

#include <string>

namespace engine {

// What a stored asset file is, decided by its extension (see AssetDecoder.h).
enum class AssetKind {
  Text,        // .json .txt .bytes .csv and anything else: TextAsset (also readable as ScriptableAsset when JSON)
  Texture,     // .png .jpg .jpeg: picture metadata, loaded as Texture2D or Sprite
  Audio,       // .wav .ogg .mp3: clip metadata, loaded as AudioClip
  Serialized,  // .asset: a serialised object, loaded as ScriptableAsset
  Template,    // .prefab: a screen template, loaded as Template (or its plain document, TemplateAsset)
};

// Base of every loaded asset. The engine keeps loaded assets until they are unloaded; an asset
// destroyed by an unload stays readable through the pointers callers hold but reports IsDestroyed.
class Asset {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  // The file name without its extension.
  const std::string& Name() const { return name_; }
  bool IsDestroyed() const { return destroyed_; }

  // Engine side: an unload with its loaded objects, or an explicit unload of this asset.
  void MarkDestroyed() { destroyed_ = true; }

 private:
  std::string name_;
  bool destroyed_ = false;
};

}  // namespace engine
