#pragma once

#include "foundation/core/cSingletonBehaviour.h"

// Owns the "SingletonContainer" root object that cSingletonBehaviour components live on.
class cSingletonManager : public cSingletonBehaviour<cSingletonManager> {
 public:
  static constexpr const char* kContainerName = "SingletonContainer";

  // The live manager kept across scene loads, or a new one on a new or found container root.
  static engine::Ref<cSingletonManager> CreateInstance();

 protected:
  void AwakeImpl() override;
};
