#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "foundation/resources/IAssetBundleRef.h"

// The handle of a loaded bundle: a reference count and the handles it depends on, kept in one
// registry by the bundle's name. Unloading releases the dependencies and unloads those nobody
// else holds. Main thread only.
class AssetBundleRef : public IAssetBundleRef, public std::enable_shared_from_this<AssetBundleRef> {
 public:
  using Registry = std::unordered_map<std::string, std::shared_ptr<AssetBundleRef>>;

  // Registers the new handle under the bundle's name, clearing a handle registered before it.
  static std::shared_ptr<AssetBundleRef> Create(std::shared_ptr<engine::AssetBundle> assetBundle, bool isExplicitBundle);

  static const Registry& RefDict();
  static std::shared_ptr<AssetBundleRef> FindByName(std::string_view name);
  static std::shared_ptr<AssetBundleRef> FindByBundle(const std::shared_ptr<engine::AssetBundle>& assetBundle);
  // Clears every registered handle whose bundle is gone.
  static void ClearUnloadedRefs();

  const std::string& Name() const { return m_name; }
  const std::shared_ptr<engine::AssetBundle>& AssetBundle() const { return m_assetBundle; }
  virtual int RefCount() const { return m_refCount; }
  bool IsExplicitBundle() const { return m_isExplicitBundle; }
  bool NoDependency() const { return m_noDependency; }
  // Empty until the first AddDependency.
  const std::vector<std::shared_ptr<AssetBundleRef>>& Dependencies() const { return m_dependencies; }

  bool IsUnloaded() const override;
  void RetainRef() override;
  void ReleaseRef() override;
  bool TryUnload(bool unloadAllLoadedObjects) override;

  void AddDependency(const std::shared_ptr<AssetBundleRef>& depencencyRef);
  void SetNoDependency(bool noDependency) { m_noDependency = noDependency; }
  // False when already explicit.
  bool ToExplicitBundle();

  // Forced: unloads the bundle whatever the count, then releases the dependencies.
  virtual void Unload(bool unloadAllLoadedObjects);
  // For a handle whose bundle is gone or replaced: releases the dependency counts, unloads nothing.
  void Clear();

  AssetBundleRef(std::shared_ptr<engine::AssetBundle> assetBundle, bool isExplicitBundle);

 private:
  static Registry& Refs();
  void Unregister();

  std::string m_name;
  std::shared_ptr<engine::AssetBundle> m_assetBundle;
  int m_refCount = 0;
  bool m_isExplicitBundle = false;
  bool m_noDependency = false;
  std::vector<std::shared_ptr<AssetBundleRef>> m_dependencies;
};
