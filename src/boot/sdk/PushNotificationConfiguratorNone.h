#pragma once

#include "boot/sdk/PushNotificationConfiguratorBase.h"

// No push notification is set up.
class PushNotificationConfiguratorNone : public PushNotificationConfiguratorBase {
 public:
  void Configure() override {}
};
