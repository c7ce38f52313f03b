#pragma once

#include <functional>
#include <memory>
#include <string>

class CoroutineRunner;

// Tells a single click from a double click: a second click within DoubleClickTime of unscaled
// time calls only the double-click action; otherwise the single-click action follows that long
// after the first.
class InputDoubleClick {
 public:
  using ClickAction = std::function<bool(const std::string& senderName)>;

  ~InputDoubleClick();

  ClickAction SingleClickAction;
  ClickAction DoubleClickAction;
  float DoubleClickTime() const { return 0.3f; }

  void Run(const std::string& senderName);
  void SetClickFlag(bool flag) { mClickFlag = flag; }
  bool IsClickPending() const { return mClickFlag; }

 private:
  void StopPending();

  // Shared with the pending task, which may outlive this object on its host.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool mClickFlag = false;
  std::shared_ptr<CoroutineRunner> mUpdateCoroutine;
};
