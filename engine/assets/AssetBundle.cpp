/*
 * Turns archive bytes into a named bundle and hands out its assets by name or type. ParseBundle
 * does the checking and yields a manifest plus a slot for each listed asset; InspectBundle keeps
 * just the manifest, while LoadFromMemory moves both into a bundle and adds it to the loaded list.
 * That list shares ownership, so a bundle stays loaded after its caller drops the pointer, until
 * Unload takes it out.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetLog.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/StaticReset.h"
#include "engine/json/Record.h"

#include <set>

namespace engine {
namespace {

// The reset hook is registered when the list is first built, so a static reset also unloads the
// bundles and destroys their objects.
struct LoadedBundleList {
  std::vector<std::shared_ptr<AssetBundle>> bundles;
  LoadedBundleList() {
    RegisterStaticReset([] { AssetBundle::UnloadAllAssetBundles(true); });
  }
};
std::vector<std::shared_ptr<AssetBundle>>& LoadedBundles() { return ThreadStatic<LoadedBundleList>().bundles; }

struct ParsedBundle {
  BundleManifest manifest;
  std::vector<std::unique_ptr<detail::AssetSlot>> slots;
};

// Stops at the first problem and reports that one reason. Archive entries that the manifest does
// not list are ignored.
std::optional<ParsedBundle> ParseBundle(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<ParsedBundle> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string zipError;
  auto entries = detail::ReadZip(bytes, &zipError);
  if (!entries) return fail(zipError);

  const std::string* manifestText = nullptr;
  // Keys are views into the entry names and values point at the entry contents, so entries must
  // stay unchanged in place while this map is used.
  std::map<std::string_view, std::string*> contents;
  for (auto& [name, content] : *entries) {
    if (name == kBundleManifestEntry) manifestText = &content;
    // A starts-with test: rfind from position 0 can match at the very start only. With the prefix
    // "assets/", the entry "assets/x.txt" is filed under "x.txt".
    if (name.rfind(kBundleAssetPrefix, 0) == 0)
      contents[std::string_view(name).substr(std::string_view(kBundleAssetPrefix).size())] = &content;
  }
  if (manifestText == nullptr) return fail("the archive has no manifest");

  // A repeated key fails the parse instead of one of its values silently winning.
  json::ParseOptions strict;
  strict.rejectDuplicateKeys = true;
  auto doc = json::Parse(*manifestText, strict);
  if (!doc.ok()) return fail("manifest: " + doc.error);
  ParsedBundle parsed;
  std::vector<std::string> errors;
  // Read does not run for a value that is not an object, so errors is empty then and the fixed
  // text is used.
  if (!doc.value->is_object() || !json::Read(*doc.value, parsed.manifest, &errors)) {
    return fail("manifest: " + (errors.empty() ? std::string("not an object") : errors.front()));
  }
  const BundleManifest& m = parsed.manifest;
  if (m.format != 1) return fail("manifest: unknown format " + std::to_string(m.format));
  if (auto why = AssetPathError(m.name)) return fail("manifest: bad bundle name (" + *why + ")");
  for (const auto& dependency : m.dependencies) {
    if (auto why = AssetPathError(dependency)) return fail("manifest: bad dependency name (" + *why + ")");
  }
  std::set<std::string_view> seen;
  for (const auto& asset : m.assets) {
    if (auto why = AssetPathError(asset.name)) return fail("manifest: bad asset name \"" + asset.name + "\" (" + *why + ")");
    // Besides keeping names unique, this protects the move below: a second listing would find its
    // content already taken.
    if (!seen.insert(asset.name).second) return fail("manifest: asset " + asset.name + " is listed twice");
    auto kind = AssetKindFromName(asset.type);
    if (!kind) return fail("manifest: asset " + asset.name + " has unknown type \"" + asset.type + "\"");
    auto it = contents.find(asset.name);
    if (it == contents.end()) return fail("manifest: asset " + asset.name + " is missing from the archive");
    parsed.slots.push_back(std::make_unique<detail::AssetSlot>(asset.name, *kind, std::move(*it->second)));
  }
  return parsed;
}

}  // namespace

// Leaves the loaded list alone and logs nothing, so it also works for a bundle whose name is
// already loaded.
std::optional<BundleManifest> InspectBundle(std::span<const std::uint8_t> bytes, std::string* error) {
  auto parsed = ParseBundle(bytes, error);
  if (!parsed) return std::nullopt;
  return std::move(parsed->manifest);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  std::string error;
  auto parsed = ParseBundle(bytes, &error);
  if (!parsed) {
    AssetLog(AssetLogLevel::Error, "AssetBundle.LoadFromMemory: not a resource bundle (" + error + ")");
    return nullptr;
  }
  // The name is known only after parsing, so a duplicate costs a full parse before it is refused.
  if (GetLoaded(parsed->manifest.name)) {
    AssetLog(AssetLogLevel::Error, "AssetBundle.LoadFromMemory: a bundle named " + parsed->manifest.name +
                                       " is already loaded; unload it before loading it again");
    return nullptr;
  }
  // The constructor is private, which std::make_shared cannot reach.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->manifest_ = std::move(parsed->manifest);
  bundle->slots_ = std::move(parsed->slots);
  LoadedBundles().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return LoadedBundles(); }

std::shared_ptr<AssetBundle> AssetBundle::GetLoaded(std::string_view name) {
  for (const auto& bundle : LoadedBundles()) {
    if (bundle->Name() == name) return bundle;
  }
  return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
  // Works on a copy because Unload erases from the list being walked; the copy also keeps each
  // bundle alive during its own call.
  auto bundles = LoadedBundles();
  for (auto& bundle : bundles) bundle->Unload(unloadAllLoadedObjects);
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& asset : manifest_.assets) names.push_back(asset.name);
  return names;
}

bool AssetBundle::Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }

// Exact names are tried over all slots before stems, so a file named exactly "notes" wins over an
// earlier "notes.txt".
detail::AssetSlot* AssetBundle::Find(std::string_view assetName) const {
  for (const auto& slot : slots_) {
    if (slot->FileName() == assetName) return slot.get();
  }
  // A name without its extension names the first asset of that stem, as in the resources folder.
  for (const auto& slot : slots_) {
    const std::string& name = slot->FileName();
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // Skips names with no usable stem. In "v1.2/readme" the last dot is at 2 and the slash at 4,
    // so the dot belongs to the folder.
    if (dot == std::string::npos || dot == 0 || (slash != std::string::npos && dot < slash)) continue;
    if (std::string_view(name).substr(0, dot) == assetName) return slot.get();
  }
  return nullptr;
}

// The type check before Load is what makes the static cast in LoadAsset valid. A missing name is
// logged as a warning, the other failures here as errors.
std::shared_ptr<Asset> AssetBundle::LoadAssetOfType(std::string_view assetName, std::type_index wanted) {
  std::string what = "AssetBundle " + Name() + ".LoadAsset";
  if (!CheckAssetPath(assetName, what)) return nullptr;
  // Must precede Find: Unload empties the slots, so the name would otherwise be reported as
  // missing.
  if (unloaded_) {
    AssetLog(AssetLogLevel::Error, what + ": the bundle is unloaded (asked for " + std::string(assetName) + ")");
    return nullptr;
  }
  detail::AssetSlot* slot = Find(assetName);
  if (slot == nullptr) {
    AssetLog(AssetLogLevel::Warning, what + ": no asset " + std::string(assetName));
    return nullptr;
  }
  if (!AssetKindServes(slot->Kind(), wanted)) {
    AssetLog(AssetLogLevel::Error, what + ": " + std::string(assetName) + " is a " +
                                       std::string(AssetKindName(slot->Kind())) + ", not a " +
                                       std::string(AssetTypeName(wanted)));
    return nullptr;
  }
  std::string error;
  auto asset = slot->Load(wanted, &error);
  if (!asset) AssetLog(AssetLogLevel::Error, what + ": " + std::string(assetName) + " is damaged: " + error);
  return asset;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllOfType(std::type_index wanted) {
  std::vector<std::shared_ptr<Asset>> out;
  if (unloaded_) {
    AssetLog(AssetLogLevel::Error, "AssetBundle " + Name() + ".LoadAllAssets: the bundle is unloaded");
    return out;
  }
  for (const auto& slot : slots_) {
    // Assets of other types are expected here and passed over without a log.
    if (!AssetKindServes(slot->Kind(), wanted)) continue;
    std::string error;
    if (auto asset = slot->Load(wanted, &error)) {
      out.push_back(std::move(asset));
    } else {
      AssetLog(AssetLogLevel::Error,
               "AssetBundle " + Name() + ".LoadAllAssets: " + slot->FileName() + " is damaged: " + error);
    }
  }
  return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloaded_) return;
  // Set before any other work, so a repeated call returns at once.
  unloaded_ = true;
  if (unloadAllLoadedObjects) {
    for (auto& slot : slots_) slot->DestroyLoaded();
  }
  slots_.clear();  // the stored bytes leave memory with the bundle
  auto& loaded = LoadedBundles();
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (it->get() == this) {
      loaded.erase(it);  // may drop the last owner: touch nothing after this
      return;
    }
  }
}

}  // namespace engine
