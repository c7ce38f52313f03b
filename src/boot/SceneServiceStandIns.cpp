#include "boot/SceneServiceStandIns.h"

#include <algorithm>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"

void CoverServiceStandIn::Count(CoverType type, bool set) {
  int& count = m_counts[type];
  // A kind seen for the first time starts at 0, so clearing it gives max(0, -1) = 0 and a surplus
  // clear cannot cancel a later set.
  count = set ? count + 1 : std::max(0, count - 1);
}

void CoverServiceStandIn::SetActiveCover(CoverType type, bool set) {
  if (type == CoverType::None) return;
  Count(type, set);
  // With Connecting and LoadingText both set, CanvasCover stands at 2; clearing one leaves 1, so
  // input stays blocked until the other is cleared too.
  if (type != CoverType::CanvasCover && type != CoverType::Tips) Count(CoverType::CanvasCover, set);
}

bool CoverServiceStandIn::IsAnyCoverCalled() const {
  return std::any_of(m_counts.begin(), m_counts.end(), [](const auto& e) { return e.second > 0; });
}

int CoverServiceStandIn::CoverCount(CoverType type) const {
  const auto it = m_counts.find(type);
  return it == m_counts.end() ? 0 : it->second;
}

engine::Routine CoverServiceStandIn::FadeInScreenAsync() {
  m_fades.push_back("in");
  co_yield nullptr;
  // Set after the yield, so the screen counts as black only once the fade's frame has passed,
  // while the fade itself is logged at the start.
  m_screenBlack = true;
}

engine::Routine CoverServiceStandIn::FadeOutScreenAsync() {
  m_fades.push_back("out");
  co_yield nullptr;
  m_screenBlack = false;
}

engine::Routine CoverServiceStandIn::SetupScreenOutCover() {
  m_screenOutSetup = true;
  co_return;
}

void PageServiceStandIn::SetPageParent(PageParentType type, engine::Ref<engine::Transform> parent) {
  m_parents[type] = parent;
}

engine::Ref<engine::Transform> PageServiceStandIn::GetPageParent(PageParentType type) const {
  const auto it = m_parents.find(type);
  return it == m_parents.end() ? engine::Ref<engine::Transform>() : it->second;
}

int InputManagerStandIn::AddCall(InputFunc kind, Handler handler) {
  // One counter serves every kind, so a handle is unique across kinds, but RemoveCall finds it
  // only under the kind it was added with.
  const int handle = m_nextHandle++;
  m_handlers[kind].emplace_back(handle, std::move(handler));
  return handle;
}

void InputManagerStandIn::RemoveCall(InputFunc kind, int handle) {
  auto& list = m_handlers[kind];
  list.erase(std::remove_if(list.begin(), list.end(), [handle](const auto& e) { return e.first == handle; }), list.end());
}

bool InputManagerStandIn::Dispatch(InputFunc kind, const std::string& senderName) {
  // A handler may add or remove handlers: walk a copy.
  const auto list = m_handlers[kind];
  for (const auto& entry : list) {
    // Empty handlers are skipped, since calling an empty std::function throws. The first true ends
    // the walk and later handlers do not see the input.
    if (entry.second && entry.second(senderName)) return true;
  }
  return false;
}

int InputManagerStandIn::HandlerCount(InputFunc kind) const {
  const auto it = m_handlers.find(kind);
  return it == m_handlers.end() ? 0 : static_cast<int>(it->second.size());
}

engine::Routine ResourceServiceStandIn::Preload() { co_return; }

engine::Routine ResourceServiceStandIn::LoadTemplateAsync(std::string path,
                                                          std::function<void(std::shared_ptr<engine::Template>)> callback) {
  std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::Template>(path);
  // A null request is not waited on; it falls through to the error log and a null callback, so the
  // caller gets an answer either way.
  if (request != nullptr) co_yield request;
  std::shared_ptr<engine::Template> found = request != nullptr ? request->GetAssetAs<engine::Template>() : nullptr;
  if (found == nullptr) engine::Debug::LogError("template not found: " + path);
  if (callback) callback(found);
}

engine::Routine ResourceServiceStandIn::UnloadUnusedAssets() {
  std::shared_ptr<engine::AsyncOperation> op = engine::Resources::UnloadUnusedAssets();
  if (op != nullptr) co_yield op;
}

engine::Routine AccessServiceStandIn::Setup() { co_return; }

engine::Routine AccessServiceStandIn::GetAssetBundleVersion(std::function<void(const std::string&)>) {
  // Only the request is counted; the callback is left unnamed and never called, so callers must go
  // on when the routine ends.
  ++m_versionRequests;
  engine::Debug::LogWarning("bundle version: no server access yet, going on without one");
  co_return;
}

void FoundationServiceStandIn::SetupSaveFiles() { cSaveUtl::Setup(); }
