/*
 * Passes one value to three lists of settings, each adding its own fixed offset, so repeated calls
 * do not add up.
 */
#include "foundation/screen/SortingOrderController.h"

void SortingOrderController::SetValue(int value) {
  for (const auto& s : m_canvasSettings) s.SetOrder(value);
  for (const auto& s : m_rendererSettings) s.SetOrder(value);
  for (const auto& s : m_sortingGroupSettings) s.SetOrder(value);
}

engine::Ref<engine::Canvas> SortingOrderController::FirstCanvas() const {
  // The first setting may itself have no target, so an empty result does not prove an empty list.
  return m_canvasSettings.empty() ? nullptr : m_canvasSettings.front().Target;
}

void SortingOrderController::OnCloned(const engine::CloneMap& map) {
  // The offsets stay as they are; just the targets move to the copy's objects.
  for (auto& s : m_canvasSettings) s.Target = map(s.Target);
  for (auto& s : m_rendererSettings) s.Target = map(s.Target);
  for (auto& s : m_sortingGroupSettings) s.Target = map(s.Target);
}
