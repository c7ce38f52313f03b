#pragma once

#include <functional>

// The windows talents open over a held battle: a help window and a message popup. onClosed runs
// once the window has closed, or at once when it cannot be created.
class BattleTalentWindows {
 public:
  static constexpr const char* HelpPrefabPath = "UI/Common/Common_HelpWindow.prefab";

  static void OpenHelpWindow(int helpWindowId, std::function<void()> onClosed);
  static void OpenMessagePopup(int messageKey, std::function<void()> onClosed);
};
