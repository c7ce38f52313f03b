/*
 * Shows a toggle's state through its button's animator and fills its labels and picture. The state
 * travels as an animator bool, and a disabled toggle also fires the button's disabled trigger.
 * OnEnable sends both again from the stored fields, so the look follows the state each time the
 * component is enabled.
 */
#include "foundation/widgets/buttons/cToggleButton.h"

#include "foundation/widgets/WidgetSprites.h"

bool cToggleButton::ButtonObjectActive() const { return m_button != nullptr && m_button->gameObject()->activeSelf(); }

void cToggleButton::FireDisabledLook() {
  if (m_button != nullptr) ButtonAnimatorSetTrigger(m_button->animationTriggers().disabledTrigger);
}

void cToggleButton::SetState(bool flag) {
  SetButtonState(flag);
  ButtonAnimatorSetBool(SelectParam, flag);
}

void cToggleButton::DoSetup(bool iniState, int) {
  if (!ButtonObjectActive()) return;
  ButtonAnimatorSetBool(SelectParam, iniState);
  if (!m_isEnable) FireDisabledLook();
}

void cToggleButton::OnCloned(const engine::CloneMap& map) {
  cToggleButtonBase::OnCloned(map);
  // References this class adds to the base must go through the map here, as the base call does not
  // know them.
  m_image = map(m_image);
  for (auto& text : m_texts) text = map(text);
}

void cToggleButton::DoOnPressed() {
  if (ButtonObjectActive() && !DisableChange) ButtonAnimatorSetBool(SelectParam, m_buttonState);
}

void cToggleButton::OnEnable() {
  ButtonAnimatorSetBool(SelectParam, m_buttonState);
  if (!m_isEnable) FireDisabledLook();
}

void cToggleButton::SetEnable(bool isEnable) {
  m_isEnable = isEnable;
  if (!isEnable) FireDisabledLook();
  if (m_button != nullptr) m_button->SetInteractable(isEnable);
}

void cToggleButton::SetText(const std::string& text) {
  for (auto& label : m_texts) {
    if (label != nullptr) label->SetText(text);
  }
}

void cToggleButton::SetImage(const std::string& path) {
  if (m_image == nullptr) return;
  // An empty path hides the image; a later call with a path shows it again.
  if (path.empty()) {
    m_image->gameObject()->SetActive(false);
    return;
  }
  m_image->gameObject()->SetActive(true);
  WidgetSprites::Load(m_image, path);
}

void cToggleButton::SetImage(const engine::Sprite& picture) {
  if (m_image == nullptr) return;
  WidgetSprites::Apply(*m_image, picture);
  engine::RectTransform* rt = m_image->rectTransform();
  const float h = picture.Rect().height;
  if (rt == nullptr || h <= 0.f) return;  // a picture without height keeps the current width
  const float height = rt->rect().height;
  // The width follows the picture's proportions at the current height: a 200 by 100 picture in an
  // image 50 high gets 50 * 200 / 100 = 100.
  rt->SetSizeDelta({height * picture.Rect().width / h, rt->sizeDelta().y});
}

void cAttentionToggleButton::SetAttention(bool isActive) {
  if (m_attentionImage != nullptr) m_attentionImage->gameObject()->SetActive(isActive);
}
