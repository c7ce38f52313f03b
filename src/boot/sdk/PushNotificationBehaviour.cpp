#include "boot/sdk/PushNotificationBehaviour.h"

#include "boot/sdk/PushNotificationConfiguratorNone.h"

std::unique_ptr<PushNotificationConfiguratorBase> PushNotificationConfiguratorBase::CreateInstance() {
  return std::make_unique<PushNotificationConfiguratorNone>();
}

void PushNotificationBehaviour::ActAwake() {
  m_configurator = PushNotificationConfiguratorBase::CreateInstance();
  m_configurator->Configure();
}
