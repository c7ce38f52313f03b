/*
 * Counts how many of an item to use and keeps the labels in step. Start wires the icon's tap and
 * long press to add one, Setup loads the item and its limits, and every later change goes through
 * Refresh, which also reports the new count to the callback.
 */
#include "ui/widgets/views/SelectItem.h"

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/buttons/cLongPressComponent.h"

void SelectItem::Start() {
  if (m_icon == nullptr) return;
  engine::Ref<SelectItem> self(this);
  // The data is read when the tap happens, so a later Setup is picked up without adding listeners
  // again.
  auto tap = [self] {
    if (self != nullptr) self->UpdateVal(self->m_data);
  };
  if (auto button = m_icon->GetComponent<engine::Button>()) button->onClick().AddListener(tap);
  if (auto longPress = m_icon->GetComponent<cLongPressComponent>()) longPress->m_onLongPressed.Add(tap);
}

std::string SelectItem::Label(std::int64_t n) { return engine::text::Format(FORMAT, n); }

void SelectItem::Setup(std::shared_ptr<const IconKey> data, std::int64_t num, std::int64_t minVal, std::int64_t maxVal,
                       UpdateAction updateAction) {
  m_data = std::move(data);
  if (m_icon != nullptr && m_data != nullptr) UiNeighbourServices::SetupIconView()(m_icon, *m_data);
  m_max = maxVal;
  m_min = minVal;
  m_num = num;
  m_updateAction = std::move(updateAction);
  Refresh(false);
}

void SelectItem::UpdateVal(int val) {
  m_num += val;
  // With 4 chosen, a maximum of 5 and a step of 3, the sum 7 becomes 5. The minimum is applied
  // last and wins if the limits cross.
  if (m_num > m_max) m_num = m_max;
  if (m_num < m_min) m_num = m_min;
  Refresh(true);
}

void SelectItem::UpdateVal(const std::shared_ptr<const IconKey>&) { UpdateVal(1); }

void SelectItem::SetNum(std::int64_t num) {
  // Taken as given: the limits apply only in UpdateVal.
  m_num = num;
  Refresh(true);
}

void SelectItem::ResetNum() { SetNum(0); }

void SelectItem::Refresh(bool afterChange) {
  if (m_minus != nullptr) m_minus->SetActive(m_num > 0);
  if (m_useNum != nullptr) m_useNum->SetText(Label(m_num));
  // After set-up the owned count shows; after a change what is still available.
  if (m_possNum != nullptr) m_possNum->SetText(Label(afterChange ? m_max - m_num : m_max));
  // Set-up does not call back; only changes do.
  if (afterChange && m_updateAction) m_updateAction(m_data, m_num);
}
