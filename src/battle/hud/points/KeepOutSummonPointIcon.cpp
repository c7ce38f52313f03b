/*
 * Shows one number label and one image, each chosen by a colour index into its list; Setup hides
 * them all first, so an earlier colour can't stay beside the new one.
 */
#include "battle/hud/points/KeepOutSummonPointIcon.h"

#include <string>

void KeepOutSummonPointIcon::Clear() {
  for (const auto& label : m_numbers)
    if (label != nullptr) label->gameObject()->SetActive(false);
  for (const auto& image : m_images)
    if (image != nullptr) image->SetActive(false);
}

void KeepOutSummonPointIcon::Setup(int number, int imgColor, int numColor) {
  Clear();
  SetNumber(numColor, number);
  SetImage(imgColor);
}

void KeepOutSummonPointIcon::SetNumber(int numColor, int number) {
  // With three labels the valid colours are 0 to 2: colour 3, or a negative number, leaves all
  // labels hidden after Setup.
  if (numColor < 0 || number < 0 || numColor >= static_cast<int>(m_numbers.size())) return;
  const engine::Ref<engine::Text>& label = m_numbers[static_cast<std::size_t>(numColor)];
  if (label == nullptr) return;
  label->SetText(std::to_string(number));
  label->gameObject()->SetActive(true);
}

void KeepOutSummonPointIcon::SetImage(int imgColor) {
  if (imgColor < 0 || imgColor >= static_cast<int>(m_images.size())) return;
  const engine::Ref<engine::GameObject>& image = m_images[static_cast<std::size_t>(imgColor)];
  if (image != nullptr) image->SetActive(true);
}
