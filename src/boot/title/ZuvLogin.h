#pragma once

#include <memory>

#include "boot/title/ILogin.h"

// The platform sign-in: sends the platform login and ends when its request has ended.
class ZuvLogin : public ILogin, public std::enable_shared_from_this<ZuvLogin> {
 public:
  engine::Routine Start() override;
  LoginState State() const override { return m_state; }

 private:
  static engine::Routine Run(std::shared_ptr<ZuvLogin> self);
  LoginState m_state = LoginState::CanStart;
};
