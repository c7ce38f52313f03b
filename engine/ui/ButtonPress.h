#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

// Finding a button by name and pressing it as a finger would, for drivers that play a screen from
// a script (a scripted player, a test). The press goes through the pointer handlers (down, up,
// click) like a tap the event system hands out, so the button's own rules apply.
class ButtonPress {
 public:
  // The first button, in scene and hierarchy order, whose object is named `nameOrPath` (or whose
  // path ends with it: "Footer/ButtonQuest"), is active in the hierarchy and can be pressed now;
  // null when none. A copy of a template ("Popup(Clone)") answers to the template's name too.
  static Ref<Button> Find(std::string_view nameOrPath);
  // Whether the button can take a press now: alive, active, enabled and interactable.
  static bool CanPress(const Ref<Button>& button);
  // A tap on the button; false (and nothing sent) when it cannot take one now.
  static bool Press(const Ref<Button>& button);
  // The path of every button that can be pressed now, in scene and hierarchy order ("A/B/Ok").
  static std::vector<std::string> PressablePaths();
  // Find then Press.
  static bool Press(std::string_view nameOrPath);
};

}  // namespace engine
