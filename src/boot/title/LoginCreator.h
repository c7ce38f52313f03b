#pragma once

#include <memory>

#include "boot/title/ILogin.h"
#include "boot/title/ZuvLogin.h"

// Makes a fresh login object for every login; this client signs in through the platform only.
class LoginCreator {
 public:
  static std::shared_ptr<ILogin> Create() { return std::make_shared<ZuvLogin>(); }
};
