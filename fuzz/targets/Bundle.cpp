#include "FuzzSecrets.h"
#include "FuzzTargets.h"

#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"

// First byte even: a plain bundle, vetted and then loaded; odd: a scrambled one, decoded and loaded.
// Every asset of a loaded bundle is read once, then the bundle is unloaded.
int FuzzBundle(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  std::shared_ptr<engine::AssetBundle> bundle;
  if (data[0] % 2 == 1) {
    EnsureFuzzSecrets();
    bundle = AssetBundleLoadExecuter::DecryptAssetBundle(bytes);
  } else {
    std::string error;
    if (!engine::InspectBundle(std::span<const uint8_t>(bytes), &error)) return 0;
    bundle = engine::AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes));
  }
  if (!bundle) return 0;
  (void)bundle->LoadAllAssets<engine::Asset>();
  bundle->Unload(true);
  return 0;
}
