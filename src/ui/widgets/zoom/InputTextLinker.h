#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

// Finds the link under a tap in a rich-text label and hands its id to TextLinkAction.
class InputTextLinker : public engine::Cloneable<InputTextLinker>, public engine::IPointerClickHandler {
 public:
  InputTextLinker() = default;
  InputTextLinker(const InputTextLinker& other) = default;

  // Set on the screen template.
  engine::Ref<engine::Text> m_textMesh;
  int m_orderOffSet = 0;

  bool IsClickAccept() const { return m_isClickAccept; }
  void SetClickAccept(bool isActive) { m_isClickAccept = isActive; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  virtual void TextLinkAction(engine::Vector2 mousePosition, const std::string& linkString, int sortingOrder) {
    (void)mousePosition;
    (void)linkString;
    (void)sortingOrder;
  }

  void OnCloned(const engine::CloneMap& map) override { m_textMesh = map(m_textMesh); }

 private:
  bool m_isClickAccept = true;
};
