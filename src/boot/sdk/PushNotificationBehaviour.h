#pragma once

#include <memory>

#include "boot/sdk/PushNotificationConfiguratorBase.h"
#include "foundation/core/SceneSingleton.h"

// Configures push notifications once, when the boot scene makes it.
class PushNotificationBehaviour : public SceneSingleton<PushNotificationBehaviour> {
 public:
  const PushNotificationConfiguratorBase* Configurator() const { return m_configurator.get(); }

 protected:
  void ActAwake() override;

 private:
  std::unique_ptr<PushNotificationConfiguratorBase> m_configurator;
};
