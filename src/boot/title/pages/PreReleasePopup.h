#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/WindowCreatePage.h"

// The pre-release notice: a message from the message table, a button back to the title and one
// to the game's page on the social network.
class PreReleasePopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Title/Title_PreReleasePopup.prefab";
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override { return DialogMonitor::Describe(*gameObject()); }

  void Setup(eMessage msg, std::string twitterUrl, std::function<void()> onClose);
  // Moves to the title unless it is showing already, closes, then runs the close action.
  void OnTitleButton();
  // Answers whether the address was handed to the browser.
  bool OnTwitterButton();
  void OnTwitterButtonPressed() { OnTwitterButton(); }

  // Set on the screen template.
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;

 private:
  std::string twitterUrl;
  std::function<void()> onClose;
};
