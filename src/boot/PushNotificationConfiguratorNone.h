#pragma once

#include "boot/PushNotificationConfiguratorBase.h"

// No push notification is set up.
class PushNotificationConfiguratorNone : public PushNotificationConfiguratorBase {
 public:
  void Configure() override {}
};
