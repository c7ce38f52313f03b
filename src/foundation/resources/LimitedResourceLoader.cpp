/*
 * Limits how many bundles stay loaded for users that share a storage. Each loader retains the
 * bundle of its latest load and releases the one before; the storage lists bundles from oldest to
 * newest and trims on each add. The constructor's Use and Dispose's Unuse must stay paired.
 */
#include "foundation/resources/LimitedResourceLoader.h"

#include <algorithm>

LimitedResourceStorage::LimitedResourceStorage(int unloadThreshold, bool unloadOnUnused)
    : UnloadThreshold(unloadThreshold), UnloadOnUnused(unloadOnUnused) {
  // One slot more than the threshold, because an add appends before it trims. The max keeps a
  // negative threshold from becoming a huge size.
  m_loadedRefs.reserve(static_cast<std::size_t>(std::max(unloadThreshold, 0)) + 1);
}

void LimitedResourceStorage::Unuse() {
  if (UseCount > 0) --UseCount;
  if (UseCount == 0 && UnloadOnUnused) UnloadAll();
}

void LimitedResourceStorage::UnloadAll() {
  for (const auto& bundleRef : m_loadedRefs) bundleRef->TryUnload(true);
  m_loadedRefs.clear();
}

void LimitedResourceStorage::AddLoadedBundleRef(const std::shared_ptr<IAssetBundleRef>& bundleRef) {
  // Taking out a known bundle before appending it makes it the newest.
  std::erase(m_loadedRefs, bundleRef);
  m_loadedRefs.push_back(bundleRef);
  std::erase_if(m_loadedRefs, [](const auto& entry) { return entry->IsUnloaded(); });
  // The search does the unloading itself: with threshold 2 and A retained, B and C free, A
  // refuses, B is unloaded, and A and C stay.
  while (static_cast<int>(m_loadedRefs.size()) > UnloadThreshold) {
    auto oldest =
        std::find_if(m_loadedRefs.begin(), m_loadedRefs.end(), [](const auto& entry) { return entry->TryUnload(true); });
    if (oldest == m_loadedRefs.end()) break;  // all retained: the excess shrinks at a later add
    m_loadedRefs.erase(oldest);
  }
}

LimitedResourceLoader::LimitedResourceLoader(std::shared_ptr<Storage> storage) : m_state(std::make_shared<State>()) {
  m_state->m_storage = std::move(storage);
  if (m_state->m_storage != nullptr) m_state->m_storage->Use();
}

LimitedResourceLoader::~LimitedResourceLoader() { LimitedResourceLoader::Dispose(); }

void LimitedResourceLoader::Dispose() {
  // The hold is released before Unuse, which may unload everything. The resets make a second call
  // harmless.
  if (m_state->m_currentRef != nullptr) {
    m_state->m_currentRef->ReleaseRef();
    m_state->m_currentRef.reset();
  }
  if (m_state->m_storage != nullptr) {
    m_state->m_storage->Unuse();
    m_state->m_storage.reset();
  }
}

void LimitedResourceLoader::OnLoaded(State& state, const std::shared_ptr<IAssetBundleRef>& bundleRef) {
  // Loading from the same bundle again keeps the one hold, so the count does not grow.
  if (bundleRef == state.m_currentRef) return;
  if (state.m_currentRef != nullptr) {
    state.m_currentRef->ReleaseRef();
    state.m_currentRef.reset();
  }
  if (bundleRef == nullptr) return;
  if (state.m_storage == nullptr) {
    bundleRef->TryUnload(true);  // disposed meanwhile: nobody will hold it
    return;
  }
  state.m_currentRef = bundleRef;
  // Retained before the add, so that the trimming cannot unload the bundle just loaded.
  bundleRef->RetainRef();
  state.m_storage->AddLoadedBundleRef(bundleRef);
}
