/*
 * Creates the configurator when the behaviour awakes and runs it once; the factory picks the
 * variant whose Configure does nothing.
 */
#include "boot/PushNotificationBehaviour.h"

#include "boot/PushNotificationConfiguratorNone.h"

std::unique_ptr<PushNotificationConfiguratorBase> PushNotificationConfiguratorBase::CreateInstance() {
  return std::make_unique<PushNotificationConfiguratorNone>();
}

void PushNotificationBehaviour::ActAwake() {
  m_configurator = PushNotificationConfiguratorBase::CreateInstance();
  m_configurator->Configure();
}
