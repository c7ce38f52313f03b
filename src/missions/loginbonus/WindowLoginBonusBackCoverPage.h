#pragma once

#include <optional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/pages/WindowCreatePage.h"

// The background behind a run of login-bonus sheets: two pictures, the next one loaded behind
// the shown one and swapped in when its sheet has opened.
class WindowLoginBonusBackCoverPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "LoginBonus/Common/LoginBonus_BackCoverPage";

  void Setup(std::optional<int> orderInLayer);
  void SetVisible(bool visible);
  void UpdateBufferVisible();
  // An empty name clears the back picture.
  void LoadNextBg(const std::string& name);
  void SwitchNextBg();

  bool IsVisible() const { return m_isVisible; }
  bool IsFrontBuffer() const { return m_isFrontBuffer; }

  // Set on the screen template.
  engine::Ref<engine::Canvas> m_canvas;
  int m_orderInLayerOffset = -11;
  engine::Ref<engine::Image> m_bgBuffer1;
  engine::Ref<engine::Image> m_bgBuffer2;
  bool m_previewOnly = false;

 private:
  bool m_isVisible = true;
  bool m_isFrontBuffer = true;
};
