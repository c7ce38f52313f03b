#pragma once

#include <memory>

// Sets up push notifications for the platform. This client has only the kind that sets up none.
class PushNotificationConfiguratorBase {
 public:
  virtual ~PushNotificationConfiguratorBase() = default;
  virtual void Configure() = 0;
  static std::unique_ptr<PushNotificationConfiguratorBase> CreateInstance();
};
