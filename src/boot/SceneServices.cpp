#include "boot/SceneServices.h"

#include "boot/SceneServiceAdapters.h"
#include "boot/SceneServiceStandIns.h"
#include "engine/core/StaticReset.h"

std::string CoverTypeName(CoverType type) {
  switch (type) {
    case CoverType::None: return "None";
    case CoverType::CanvasCover: return "CanvasCover";
    case CoverType::Connecting: return "Connecting";
    case CoverType::LoadingUnit: return "LoadingUnit";
    case CoverType::Download: return "Download";
    case CoverType::Tips: return "Tips";
    case CoverType::LoadingText: return "LoadingText";
  }
  return std::to_string(static_cast<int>(type));
}

namespace {

// One service slot: the installed service, else a stand-in made on first use. A reset drops both.
template <class I, class StandIn>
std::shared_ptr<I>& Slot() {
  static std::shared_ptr<I>* slot = [] {
    auto* s = new std::shared_ptr<I>();
    engine::RegisterStaticReset([s] { s->reset(); });
    return s;
  }();
  if (*slot == nullptr) *slot = std::make_shared<StandIn>();
  return *slot;
}

}  // namespace

ICoverService& SceneServices::Covers() { return *Slot<ICoverService, ClientCoverService>(); }
IPageService& SceneServices::Pages() { return *Slot<IPageService, ClientPageService>(); }
IInputService& SceneServices::Input() { return *Slot<IInputService, ClientInputService>(); }
IResourceService& SceneServices::Resources() { return *Slot<IResourceService, ClientResourceService>(); }
IAccessService& SceneServices::Access() { return *Slot<IAccessService, AccessServiceStandIn>(); }
IPlatformService& SceneServices::Platform() { return *Slot<IPlatformService, ClientPlatformService>(); }
IFoundationService& SceneServices::Foundation() { return *Slot<IFoundationService, ClientFoundationService>(); }
IMenuStateService& SceneServices::MenuState() { return *Slot<IMenuStateService, ClientMenuStateService>(); }

void SceneServices::SetCovers(std::shared_ptr<ICoverService> s) { Slot<ICoverService, ClientCoverService>() = std::move(s); }
void SceneServices::SetPages(std::shared_ptr<IPageService> s) { Slot<IPageService, ClientPageService>() = std::move(s); }
void SceneServices::SetInput(std::shared_ptr<IInputService> s) { Slot<IInputService, ClientInputService>() = std::move(s); }
void SceneServices::SetResources(std::shared_ptr<IResourceService> s) {
  Slot<IResourceService, ClientResourceService>() = std::move(s);
}
void SceneServices::SetAccess(std::shared_ptr<IAccessService> s) { Slot<IAccessService, AccessServiceStandIn>() = std::move(s); }
void SceneServices::SetPlatform(std::shared_ptr<IPlatformService> s) {
  Slot<IPlatformService, ClientPlatformService>() = std::move(s);
}
void SceneServices::SetFoundation(std::shared_ptr<IFoundationService> s) {
  Slot<IFoundationService, ClientFoundationService>() = std::move(s);
}
void SceneServices::SetMenuState(std::shared_ptr<IMenuStateService> s) {
  Slot<IMenuStateService, ClientMenuStateService>() = std::move(s);
}
