/*
 * Runs the platform login at most once per object, moving m_state from CanStart through Running to
 * Success or Failure. The coroutine holds a shared_ptr to its login, so the object must be owned
 * by one when Start is called.
 */
#include "boot/title/ZuvLogin.h"

#include "boot/title/TitleServices.h"

engine::Routine ZuvLogin::Start() { return Run(shared_from_this()); }

engine::Routine ZuvLogin::Run(std::shared_ptr<ZuvLogin> self) {
  if (self->m_state != LoginState::CanStart) co_return;
  self->m_state = LoginState::Running;
  // Shared with the callback, which may outlive this frame. If it is never called, the flag stays
  // false and the login ends as Failure.
  auto succeeded = std::make_shared<bool>(false);
  {
    engine::Routine pending = TitleServices::Get().PlatformLogin([succeeded](bool ok) { *succeeded = ok; });
    co_yield std::move(pending);
  }
  self->m_state = *succeeded ? LoginState::Success : LoginState::Failure;
}
