#pragma once

// A counted hold on a loaded resource bundle.
class IAssetBundleRef {
 public:
  virtual ~IAssetBundleRef() = default;
  virtual bool IsUnloaded() const = 0;
  virtual void RetainRef() = 0;
  virtual void ReleaseRef() = 0;
  virtual bool TryUnload(bool unloadAllLoadedObjects) = 0;
};
