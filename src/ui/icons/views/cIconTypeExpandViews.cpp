// cIconTypeExpand's view creation from the icon templates.
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/resources/cPreloadResourceList.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/views/SummonIcon.h"

namespace {

// Looks for the view on the instance's root first and only then among its children, so a view on
// the root wins. An instance without a view is destroyed here, because the caller gets null and
// has no other handle to it.
engine::Ref<SummonIcon> ViewOf(const std::shared_ptr<const engine::Template>& stock, const std::string& path) {
  const auto obj = stock->Instantiate();
  if (obj == nullptr) return nullptr;
  auto view = obj->GetComponent<SummonIcon>();
  if (view == nullptr) view = obj->GetComponentInChildren<SummonIcon>(true);
  if (view == nullptr) {
    engine::Debug::LogError("icon template carries no icon view: " + path);
    engine::Destroy(obj.get());
  }
  return view;
}

}  // namespace

// Works at once, so the template must already be in the preloaded stock. No loader, an empty path
// and a missing template end alike in a logged error and null.
engine::Ref<SummonIcon> cIconTypeExpand::CreateIconFromCache(eIconType type, std::shared_ptr<cIconKeysData> keyData,
                                                             const std::function<void(engine::Ref<SummonIcon>)>& onSetup) {
  const std::string path = GetPrefabName(type);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  const auto stock = loader != nullptr && !path.empty() ? loader->LoadNamedAssetFromCache<engine::Template>(
                                                              std::string(cPreloadResourceList::kIconStockName), path)
                                                        : nullptr;
  if (stock == nullptr) {
    engine::Debug::LogError("icon template not in the stock: " +
                            (path.empty() ? std::to_string(static_cast<int>(type)) : path));
    return nullptr;
  }
  const auto view = ViewOf(stock, path);
  if (view == nullptr) return nullptr;
  // The hook sees the view before its keys are applied; Setup must stay after it.
  if (onSetup) onSetup(view);
  view->Setup(std::move(keyData));
  return view;
}

// When no load can start, the handle is empty and the callback never runs.
engine::RoutineHandle cIconTypeExpand::CreateIcon(eIconType type, std::shared_ptr<cIconKeysData> keyData,
                                                  std::function<void(engine::Ref<SummonIcon>)> callback) {
  const std::string path = GetPrefabName(type);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr || path.empty()) {
    engine::Debug::LogError("icon template cannot be loaded for type " + std::to_string(static_cast<int>(type)));
    return {};
  }
  return loader->LoadAssetAsync<engine::Template>(
      path, [path, keyData = std::move(keyData), callback = std::move(callback)](std::shared_ptr<engine::Template> stock) {
        // Without a callback nobody could receive the view, so none is instantiated.
        if (stock == nullptr || !callback) return;
        const auto view = ViewOf(stock, path);
        if (view == nullptr) return;
        // Here the callback gets a view that is already set up, unlike the hook of the cached
        // path.
        view->Setup(keyData);
        callback(view);
      });
}
