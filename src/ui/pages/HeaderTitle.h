#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "masterdata/tables/HelpWindowDataBase.h"

// The help button of a page's title bar. The page manager hands it the page's help id and custom
// help function whenever it sets the header title.
class HeaderTitle : public engine::Behaviour {
 public:
  using HelpFunc = std::function<std::optional<HelpWindowSettings>()>;

  // Keeps the id; the help button shows exactly when it is not empty.
  void Setup(const std::string& helpId);
  void SetCustomHelpFunc(HelpFunc f) { m_customHelpFunc = std::move(f); }
  void OnHelpButtonClick() { OpenHelpWindow(); }
  // The custom function's settings when it gives some, else the kept id on its first page; an
  // empty id opens nothing.
  void OpenHelpWindow();

  const std::string& helpId() const { return m_helpId; }
  void SetHelpButton(engine::Ref<engine::Button> b) { m_helpButton = b; }
  engine::Ref<engine::Button> helpButton() const { return m_helpButton; }

 private:
  std::string m_helpId;
  engine::Ref<engine::Button> m_helpButton;
  HelpFunc m_customHelpFunc;
};
