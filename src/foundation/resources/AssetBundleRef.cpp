/*
 * Keeps the handles of loaded bundles in a table per thread and takes them out again by one of two
 * ways. TryUnload respects the count and hands over to Unload, which drops the bundle and then
 * offers each dependency for unloading in turn; Clear only gives the counts back. Both set the
 * bundle pointer to null, which marks a handle as finished: later calls of either do nothing.
 */
#include "foundation/resources/AssetBundleRef.h"

#include "engine/core/StaticReset.h"

AssetBundleRef::Registry& AssetBundleRef::Refs() {
  // The thread's handles, emptied by a reset of its statics and at a worker's end.
  struct BundleRefTable {
    Registry refs;
    BundleRefTable() {
      engine::RegisterStaticReset([] { engine::ThreadStatic<BundleRefTable>().Drop(); });
    }
    BundleRefTable& operator=(BundleRefTable&&) = default;
    ~BundleRefTable() { Drop(); }
    // Handles hold each other; drop the links first so nothing is left cycling.
    void Drop() {
      // The table is emptied before the handles are touched, so it already reads as empty while
      // they go. Counts are not released one by one, because every registered handle is finished
      // here; one still held elsewhere reports itself unloaded.
      Registry old;
      old.swap(refs);
      for (auto& [name, ref] : old) {
        ref->m_dependencies.clear();
        ref->m_assetBundle = nullptr;
      }
    }
  };
  return engine::ThreadStatic<BundleRefTable>().refs;
}

// The name is read before the pointer is moved away, which holds only while m_name is declared
// before m_assetBundle. A null bundle gives an empty name.
AssetBundleRef::AssetBundleRef(std::shared_ptr<engine::AssetBundle> assetBundle, bool isExplicitBundle)
    : m_name(assetBundle ? assetBundle->Name() : std::string()),
      m_assetBundle(std::move(assetBundle)),
      m_isExplicitBundle(isExplicitBundle) {}

std::shared_ptr<AssetBundleRef> AssetBundleRef::Create(std::shared_ptr<engine::AssetBundle> assetBundle,
                                                       bool isExplicitBundle) {
  auto ref = std::make_shared<AssetBundleRef>(std::move(assetBundle), isExplicitBundle);
  // The lookup must come before the store, or it would find the new handle. The new one starts
  // with count 0 and no dependencies; nothing is carried over from the old.
  if (auto old = FindByName(ref->m_name)) old->Clear();
  Refs()[ref->m_name] = ref;
  return ref;
}

const AssetBundleRef::Registry& AssetBundleRef::RefDict() { return Refs(); }

std::shared_ptr<AssetBundleRef> AssetBundleRef::FindByName(std::string_view name) {
  auto it = Refs().find(std::string(name));
  return it == Refs().end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundleRef> AssetBundleRef::FindByBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle) {
  return assetBundle ? FindByName(assetBundle->Name()) : nullptr;
}

void AssetBundleRef::ClearUnloadedRefs() {
  // Clear erases from the registry, so the loop runs over a copy, which also keeps each handle
  // alive meanwhile.
  const Registry copy = Refs();
  for (const auto& [name, ref] : copy) {
    if (ref->IsUnloaded()) ref->Clear();
  }
}

bool AssetBundleRef::IsUnloaded() const { return m_assetBundle == nullptr || m_assetBundle->IsUnloaded(); }

void AssetBundleRef::RetainRef() { ++m_refCount; }

void AssetBundleRef::ReleaseRef() {
  // Stops at zero and never unloads; a caller that wants the bundle gone calls TryUnload
  // afterwards.
  if (m_refCount > 0) --m_refCount;
}

bool AssetBundleRef::TryUnload(bool unloadAllLoadedObjects) {
  if (m_assetBundle == nullptr) return true;
  // Refuses only while the bundle is really loaded. One unloaded elsewhere passes despite its
  // count, so that its dependencies are still released.
  if (m_refCount > 0 && !m_assetBundle->IsUnloaded()) return false;
  Unload(unloadAllLoadedObjects);
  return true;
}

void AssetBundleRef::AddDependency(const std::shared_ptr<AssetBundleRef>& depencencyRef) {
  if (!depencencyRef) return;
  // One count per call: adding the same handle twice retains it twice, and Unload or Clear
  // releases it twice.
  depencencyRef->RetainRef();
  m_dependencies.push_back(depencencyRef);
}

bool AssetBundleRef::ToExplicitBundle() {
  if (m_isExplicitBundle) return false;
  m_isExplicitBundle = true;
  return true;
}

void AssetBundleRef::Unload(bool unloadAllLoadedObjects) {
  if (m_assetBundle == nullptr) return;
  const std::shared_ptr<AssetBundleRef> keep = shared_from_this();  // the registry may hold the last reference
  if (!m_assetBundle->IsUnloaded()) m_assetBundle->Unload(unloadAllLoadedObjects);
  // Set to null before the dependencies are visited, so a chain that leads back to this handle
  // finds it finished and stops.
  m_assetBundle = nullptr;
  std::vector<std::shared_ptr<AssetBundleRef>> dependencies;
  dependencies.swap(m_dependencies);
  for (const auto& dependency : dependencies) {
    // The release has to come first, otherwise this handle's own count would make TryUnload
    // refuse.
    dependency->ReleaseRef();
    dependency->TryUnload(unloadAllLoadedObjects);
  }
  Unregister();
}

void AssetBundleRef::Clear() {
  if (m_assetBundle == nullptr) return;
  // Unlike Unload, this leaves a dependency loaded even when its count drops to zero.
  for (const auto& dependency : m_dependencies) dependency->ReleaseRef();
  m_dependencies.clear();
  m_assetBundle = nullptr;
  Unregister();
}

void AssetBundleRef::Unregister() {
  auto it = Refs().find(m_name);
  // The identity check keeps a replaced handle from erasing its successor under the same name.
  if (it != Refs().end() && it->second.get() == this) Refs().erase(it);
}
