#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

// Asks before a movie's page opens in the browser, showing the host the address leads to: OK runs
// the open-movie action and closes, cancel only closes.
class MovieLinkConfirmDialog : public WindowCreatePage {
 public:
  std::function<void()> OnOpenMovie;

  void SetHost(const std::string& host) {
    m_host = host;
    if (m_hostText != nullptr) m_hostText->SetText(host);
  }
  const std::string& Host() const { return m_host; }

  void OnOkButton() {
    if (OnOpenMovie) OnOpenMovie();
    Close();
  }
  void OnCancelButton() { Close(); }

  // Set on the screen template.
  engine::Ref<engine::Text> m_hostText;

 private:
  std::string m_host;
};
