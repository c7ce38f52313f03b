/*
 * Fills the block's icon, name and description from one icon key, skipping parts that are not
 * assigned.
 */
#include "ui/widgets/views/ItemInformationView.h"

void ItemInformationView::Setup(const UiNeighbourServices::IconKey& data) {
  if (m_icon != nullptr) UiNeighbourServices::SetupIconView()(m_icon, data);
  if (m_nameText != nullptr) m_nameText->SetText(data.GetIconName());
  if (m_contentText != nullptr) m_contentText->SetText(data.GetText());
}
