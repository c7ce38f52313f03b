#pragma once

#include <functional>

#include "ui/pages/WindowCreatePage.h"

// Offers to begin or skip the tutorial. Neither button closes the popup: the actions decide what
// follows. The back key does nothing while it shows.
class cPopupTutorialSkip : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Title/Title_TutorialSkipPopup.prefab";
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override { return DialogMonitor::Describe(*gameObject()); }

  void Setup(std::function<void()> onBeginTutorial, std::function<void()> onSkipTutorial) {
    m_onBeginTutorial = std::move(onBeginTutorial);
    m_onSkipTutorial = std::move(onSkipTutorial);
    SetBackAction([] { return true; });
  }
  void OnBeginTutorial() {
    if (m_onBeginTutorial) m_onBeginTutorial();
  }
  void OnSkipTutorial() {
    if (m_onSkipTutorial) m_onSkipTutorial();
  }

 private:
  std::function<void()> m_onBeginTutorial;
  std::function<void()> m_onSkipTutorial;
};
