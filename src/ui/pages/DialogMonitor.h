#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Tells a watcher of every dialog as it opens, with what the player reads on it: its title,
// message and the labels of the buttons shown. The headless client prints them; a test reads them.
class DialogMonitor {
 public:
  struct Dialog {
    // The page object's name ("Common_MessagePopup").
    std::string page;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };
  using Listener = std::function<void(const Dialog&)>;

  // One watcher; none stops watching. Reset with the statics.
  static void SetListener(Listener listener);
  static void Report(const Dialog& dialog);

  // The text of a label, empty when there is none or it is hidden.
  static std::string Shown(const engine::Ref<engine::Text>& label);
  // A shown button's label: the given label, else its first label, else the button's name; none
  // when the button is hidden.
  static std::optional<std::string> ButtonLabel(const engine::Ref<engine::Button>& button,
                                                const engine::Ref<engine::Text>& label = nullptr);
  // A dialog read from its objects: the shown labels outside buttons form the message (one a
  // line), the shown buttons its buttons.
  static Dialog Describe(const engine::GameObject& root);
};
