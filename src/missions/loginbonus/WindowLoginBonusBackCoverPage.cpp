/*
 * Double-buffers the picture behind a run of pages. m_isFrontBuffer tells which image is on show,
 * LoadNextBg fills the other one, and SwitchNextBg flips the flag and refreshes both. LoadNextBg
 * has to run before its SwitchNextBg, or the flip brings up whatever the hidden image held before.
 */
#include "missions/loginbonus/WindowLoginBonusBackCoverPage.h"

#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/missions/LoginBonusDataBase.h"

void WindowLoginBonusBackCoverPage::Setup(std::optional<int> orderInLayer) {
  // With the default offset of -11, an order of 700 puts this canvas at 689; without an order the
  // canvas keeps its own.
  if (orderInLayer.has_value() && m_canvas != nullptr) m_canvas->SetSortingOrder(*orderInLayer + m_orderInLayerOffset);
  SetVisible(false);
  UpdateBufferVisible();
}

void WindowLoginBonusBackCoverPage::SetVisible(bool visible) {
  m_isVisible = visible;
  if (m_canvas != nullptr) m_canvas->SetEnabled(visible);
}

void WindowLoginBonusBackCoverPage::UpdateBufferVisible() {
  auto show = [](const engine::Ref<engine::Image>& image, bool shown) {
    if (image != nullptr) image->gameObject()->SetActive(shown);
  };
  auto hasPicture = [](const engine::Ref<engine::Image>& image) { return image != nullptr && !image->sprite().empty(); };
  if (m_isFrontBuffer) {
    show(m_bgBuffer1, hasPicture(m_bgBuffer1));
    show(m_bgBuffer2, false);
  } else {
    show(m_bgBuffer1, false);
    show(m_bgBuffer2, hasPicture(m_bgBuffer2));
  }
}

void WindowLoginBonusBackCoverPage::LoadNextBg(const std::string& name) {
  const engine::Ref<engine::Image>& back = m_isFrontBuffer ? m_bgBuffer2 : m_bgBuffer1;
  if (back == nullptr) return;
  if (name.empty()) {
    back->SetSprite("");
    return;
  }
  cImageUtl::LoadStockOfImageSprite(back, LoginBonusDataBase::GetBgPath(name), nullptr, false);
}

void WindowLoginBonusBackCoverPage::SwitchNextBg() {
  m_isFrontBuffer = !m_isFrontBuffer;
  UpdateBufferVisible();
}
