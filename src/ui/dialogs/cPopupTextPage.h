#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

// What the simple popups share: a title (hidden when empty, the message then sits 30 units
// higher), a message, and button records shown by a layout flag set (records flagged 0 always).
class cPopupTextPage : public WindowCreatePage {
 public:
  void SetTextLabel(engine::Ref<engine::Text> t) { m_text = t; }
  void SetTitleObject(engine::Ref<engine::GameObject> o) { m_title = o; }
  void SetTitleLabel(engine::Ref<engine::Text> t) { m_titleText = t; }
  void SetButtons(std::vector<engine::Ref<engine::Button>> b) { m_buttons = std::move(b); }
  void SetButtonLayouts(std::vector<int> l) { m_buttonLayouts = std::move(l); }

  // Replaces the message.
  void UpdateText(const std::string& text);
  // Sorting order of the popup's canvas, when it has one.
  void SetOrderInLayer(int orderInLayer);
  engine::Ref<engine::Text> textLabel() const { return m_text; }
  std::optional<DialogMonitor::Dialog> DescribeDialog() const override;

 protected:
  void ApplyTexts(const std::string& title, const std::string& message);
  void ApplyLayout(int layout);

 private:
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::GameObject> m_title;
  engine::Ref<engine::Text> m_titleText;
  std::vector<engine::Ref<engine::Button>> m_buttons;
  std::vector<int> m_buttonLayouts;
};
