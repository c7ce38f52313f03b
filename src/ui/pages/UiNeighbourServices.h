#pragma once

#include <functional>
#include <optional>
#include <string>

// What the page and input layers ask of the server access, scene, home and battle layers. Until
// those layers set their answers, each gives the neutral one: no request running, no tutorial
// holding the back key, no current scene (so no menu-state changes), no header texts, no sounds.
class UiNeighbourServices {
 public:
  using Unsubscribe = std::function<void()>;

  // True while a server request is in progress.
  static std::function<bool()>& IsConnecting();
  // True while the account metadata is loaded and the out-of-battle tutorial is not finished.
  static std::function<bool()>& IsTutorialHoldingBack();
  // Subscribes to the start of a menu-state change of the current scene; none when there is no
  // current scene (or it has no menu-state manager).
  static std::function<std::optional<Unsubscribe>(std::function<void()>)>& SubscribeStateChangeStart();
  // The `title` of a header text row; none when the row is missing.
  static std::function<std::optional<std::string>(int)>& HeaderTitleText();
  // Plays a sound effect by number.
  static std::function<void(int)>& PlaySe();
  // Shows the tap effect at a screen position.
  static std::function<void(float, float)>& ShowTapEffect();
};
