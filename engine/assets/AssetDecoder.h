#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Kind of a stored file by its extension (ASCII case ignored); see AssetKind.
AssetKind AssetKindOf(std::string_view fileName);
// The type names written in bundle manifests: "TextAsset", "Texture2D", "AudioClip", "ScriptableAsset", "Template".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
// The last segment without its extension ("UI/Icon/a.png" -> "a").
std::string AssetStem(std::string_view fileName);

// Readable name of a loadable type for messages ("Sprite", "TemplateAsset", ...).
std::string_view AssetTypeName(std::type_index type);

// Whether a file of this kind can be loaded as `wanted` (Asset, TextAsset, Texture2D, Sprite,
// AudioClip, ScriptableAsset, TemplateAsset or Template).
bool AssetKindServes(AssetKind kind, std::type_index wanted);

// Turns stored bytes into a fresh object of type `wanted` (Asset: the kind's own type). None with
// a reason in error when the bytes are not a valid file of that kind. A Sprite is made from the
// given texture when one is passed (so that a sprite and its texture are one object).
std::shared_ptr<Asset> DecodeAsset(std::string_view fileName, AssetKind kind, std::string_view bytes, std::type_index wanted,
                                   std::string* error);

}  // namespace engine
