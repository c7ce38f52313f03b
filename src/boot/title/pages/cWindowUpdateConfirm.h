#pragma once

#include <functional>

#include "ui/pages/WindowCreatePage.h"

namespace pav::ui::title {

// Asks the player to update the app; the update button runs the update action and closes.
class cWindowUpdateConfirm : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Title/Title_UpdateConfirm.prefab";
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override { return DialogMonitor::Describe(*gameObject()); }

  void Setup(std::function<void()> updateCallback) { mUpdateCallback = std::move(updateCallback); }
  void OnUpdateButton() {
    if (mUpdateCallback) mUpdateCallback();
    Close();
  }

 private:
  std::function<void()> mUpdateCallback;
};

}  // namespace pav::ui::title
