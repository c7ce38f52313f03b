/*
 * Shows the help button when there is a help id and picks the settings for the window it opens.
 */
#include "ui/pages/HeaderTitle.h"

#include "ui/pages/WindowPageHelp.h"

void HeaderTitle::Setup(const std::string& helpId) {
  m_helpId = helpId;
  if (m_helpButton != nullptr) m_helpButton->gameObject()->SetActive(!m_helpId.empty());
}

void HeaderTitle::OpenHelpWindow() {
  std::optional<HelpWindowSettings> settings;
  if (m_customHelpFunc) settings = m_customHelpFunc();
  if (!settings) settings = HelpWindowSettings(m_helpId, 0);
  // Custom settings with an empty id stop here too, without falling back to the kept id.
  if (settings->HelpId.empty()) return;
  WindowPageHelp::Open(*settings, nullptr);
}
