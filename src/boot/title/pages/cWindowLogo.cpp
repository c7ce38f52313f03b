#include "boot/title/pages/cWindowLogo.h"

#include "engine/core/Time.h"

namespace pav::ui::title {

void cWindowLogo::StartCount() {
  StopCount();
  m_croutine = StartRoutine(Count());
}

void cWindowLogo::StopCount() {
  if (m_croutine.IsRunning()) StopRoutine(m_croutine);
  m_croutine = {};
}

engine::Routine cWindowLogo::Count() {
  float elapsed = 0.f;
  while (true) {
    co_yield nullptr;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= m_dispTime) break;
  }
  EndLogo();
}

void cWindowLogo::EndLogo() {
  StopCount();
  // At most once, even when the count and the skip button end it in the same frame.
  auto callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback();
}

}  // namespace pav::ui::title
