#pragma once

#include <functional>

#include "engine/tasks/Routine.h"
#include "ui/pages/WindowCreatePage.h"

namespace pav::ui::title {

// The company-logo page: shows for m_dispTime seconds of frame time or until its skip button.
class cWindowLogo : public WindowCreatePage {
 public:
  // The end action, run once.
  void Setup(std::function<void()> callback) { m_callback = std::move(callback); }
  void StartCount();
  void StopCount();
  void OnSkipButton() { EndLogo(); }
  void EndLogo();
  bool IsCounting() const { return m_croutine.IsRunning(); }

  float m_dispTime = 1.0f;

 private:
  engine::Routine Count();

  engine::RoutineHandle m_croutine;
  std::function<void()> m_callback;
};

}  // namespace pav::ui::title
