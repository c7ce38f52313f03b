#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

// Asks before a unit's skin is changed, or tells why it cannot be: the shop button when the skin
// is still for sale, the OK button otherwise (disabled with the extra note when ext), or only close.
class WindowChangeSkinPopup : public WindowCreatePage {
 public:
  void Setup(const std::string& text, bool enableShop, bool ext, std::function<void()> onChange);
  void SetupClose(const std::string& text, std::function<void()> onClose, bool ext);
  void OnChange();

  // Set on the screen template.
  engine::Ref<engine::Text> m_explanation;
  engine::Ref<engine::GameObject> m_Shop;
  engine::Ref<engine::GameObject> m_Ext;
  engine::Ref<engine::GameObject> m_Ok;
  engine::Ref<engine::GameObject> m_Close;

 private:
  static void Show(const engine::Ref<engine::GameObject>& obj, bool show);
  std::function<void()> m_onChange;
};
