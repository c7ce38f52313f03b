#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boot/SceneServiceStandIns.h"

// Templates given as text; a path it does not know loads as none. Each answers a frame after it
// is asked for, as a loaded one would.
class TextTemplateServiceStandIn : public ResourceServiceStandIn {
 public:
  void Add(const std::string& path, const std::string& json);
  engine::Routine LoadTemplateAsync(std::string path,
                                    std::function<void(std::shared_ptr<engine::Template>)> callback) override;
  engine::Routine UnloadUnusedAssets() override;
  // The paths asked for, in order.
  std::vector<std::string> loads;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<engine::Template>>> m_templates;
};

// Every scene service as a stand-in, bound while the set lives, for a scene world without a
// screen or a server (the headless battle runner, the scene framework's tests). Templates come
// from text, the scene changer's loading canvas among them; the menu state is the caller's.
struct SceneServiceStandInSet {
  explicit SceneServiceStandInSet(std::shared_ptr<IMenuStateService> menuState);

  std::shared_ptr<CoverServiceStandIn> covers = std::make_shared<CoverServiceStandIn>();
  std::shared_ptr<PageServiceStandIn> pages = std::make_shared<PageServiceStandIn>();
  std::shared_ptr<InputManagerStandIn> input = std::make_shared<InputManagerStandIn>();
  std::shared_ptr<TextTemplateServiceStandIn> resources = std::make_shared<TextTemplateServiceStandIn>();
  std::shared_ptr<IMenuStateService> menuState;
  std::shared_ptr<AccessServiceStandIn> access = std::make_shared<AccessServiceStandIn>();
  std::shared_ptr<PlatformServiceStandIn> platform = std::make_shared<PlatformServiceStandIn>();
  std::shared_ptr<FoundationServiceStandIn> foundation = std::make_shared<FoundationServiceStandIn>();
};
