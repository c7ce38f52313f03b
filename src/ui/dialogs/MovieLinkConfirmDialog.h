#pragma once

#include <functional>

#include "ui/pages/WindowCreatePage.h"

// Asks before a movie's page opens in the browser: OK runs the open-movie action and closes,
// cancel only closes.
class MovieLinkConfirmDialog : public WindowCreatePage {
 public:
  std::function<void()> OnOpenMovie;

  void OnOkButton() {
    if (OnOpenMovie) OnOpenMovie();
    Close();
  }
  void OnCancelButton() { Close(); }
};
