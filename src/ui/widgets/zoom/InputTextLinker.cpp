/*
 * Turns a tap into a link id and a sorting order for TextLinkAction, dropping taps that hit no
 * link.
 */
#include "ui/widgets/zoom/InputTextLinker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

void InputTextLinker::OnPointerClick(engine::PointerEventData& eventData) {
  if (!m_isClickAccept || m_textMesh == nullptr) return;
  const int index = m_textMesh->FindIntersectingLink(eventData.position, engine::Camera::main());
  if (index < 0 || index >= static_cast<int>(m_textMesh->links().size())) return;
  auto canvas = m_textMesh->gameObject()->GetComponentInParent<engine::Canvas>(true);
  // The extra 1 puts the result above the label's canvas: order 30 with offset 4 gives 35.
  const int sortingOrder = (canvas != nullptr ? canvas->sortingOrder() : 0) + m_orderOffSet + 1;
  TextLinkAction(eventData.position, m_textMesh->links()[static_cast<size_t>(index)].id, sortingOrder);
}
