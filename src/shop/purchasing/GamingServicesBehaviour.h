#pragma once

#include <string>

#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"

// The scene-resident owner of the device-store purchasing: it initialises the online services
// of the environment when it starts and, once asked, creates the purchasing service and runs its
// start-up recovery (stored payments granted, delivered receipts confirmed) on itself.
class GamingServicesBehaviour : public SceneSingleton<GamingServicesBehaviour> {
 public:
  std::string environment = "production";

  // Needs the payment catalogue and the client credential id; recovery needs the login.
  void SetupInAppPurchasing();
  bool IsOnlineServicesSettled() const { return m_settled; }

 protected:
  void Start() override;

 private:
  engine::Routine InitializeOnlineServices();
  bool m_settled = false;
};
