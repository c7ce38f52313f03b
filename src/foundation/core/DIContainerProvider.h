#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "foundation/core/SceneSingleton.h"

// Hands out the server-API client's core dependency container to code that needs its
// registrations.
class DIContainerProvider : public SceneSingleton<DIContainerProvider> {
 public:
  // Set by whoever builds the scene.
  std::shared_ptr<engine::di::Container> coreLifetimeScope;

  // The core scope, or null while none is set.
  engine::di::Container* CoreContainer() const { return coreLifetimeScope.get(); }
};
