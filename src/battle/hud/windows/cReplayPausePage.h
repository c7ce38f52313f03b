#pragma once

#include <functional>

#include "ui/pages/WindowCreatePage.h"

// Shown instead of the pause window while a recorded battle is replayed: resume or finish.
class cReplayPausePage : public WindowCreatePage {
 public:
  void Setup(std::function<void()> onRetire);
  void OnReplayResume();
  void OnReplayFinish();

 private:
  std::function<void()> onRetire;
};
