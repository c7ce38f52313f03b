#include "boot/SceneServiceStandInSet.h"

#include "boot/SceneChanger.h"
#include "engine/assets/Template.h"
#include "foundation/core/ServiceLocator.h"

void TextTemplateServiceStandIn::Add(const std::string& path, const std::string& json) {
  std::string error;
  m_templates.emplace_back(path, engine::Template::ParseText(path, path, json, &error));
}

engine::Routine TextTemplateServiceStandIn::LoadTemplateAsync(
    std::string path, std::function<void(std::shared_ptr<engine::Template>)> callback) {
  loads.push_back(path);
  co_yield nullptr;
  std::shared_ptr<engine::Template> found;
  // No early exit, so when a path was added twice the later template wins; an unknown path leaves
  // found null and the callback still runs.
  for (const auto& [p, t] : m_templates)
    if (p == path) found = t;
  if (callback) callback(found);
}

engine::Routine TextTemplateServiceStandIn::UnloadUnusedAssets() { co_return; }

SceneServiceStandInSet::SceneServiceStandInSet(std::shared_ptr<IMenuStateService> menuState)
    : menuState(std::move(menuState)) {
  ServiceLocator::Bind<ICoverService>(covers);
  ServiceLocator::Bind<IPageService>(pages);
  ServiceLocator::Bind<IInputService>(input);
  ServiceLocator::Bind<IResourceService>(resources);
  // Needs this->, because the plain name is the constructor parameter, already moved from and null
  // here.
  ServiceLocator::Bind<IMenuStateService>(this->menuState);
  ServiceLocator::Bind<IAccessService>(access);
  ServiceLocator::Bind<IPlatformService>(platform);
  ServiceLocator::Bind<IFoundationService>(foundation);
  resources->Add(SceneChanger::LoadingCanvasPath, R"({"name": "Common_LoadingCanvas", "children": [{"name": "UICanvas"}]})");
}
