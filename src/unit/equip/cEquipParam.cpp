/*
 * Fills a panel with a piece's name and one box per parameter. The parameter texts are converted
 * to numbers so that the rise to a predicted piece can be calculated.
 */
#include "unit/equip/cEquipParam.h"

#include <charconv>
#include <cstdint>

#include "account/possessions/EquipmentData.h"

namespace {

// 0 for a text that is not a whole number.
int64_t ToInt(const std::string& text) {
  // The whole text must be consumed: "120" gives 120, while "12a", an empty text or an overflowing
  // number gives 0.
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void cEquipParam::Setup(const std::string& name, const EquipmentData& equipmentData,
                        const EquipmentData* predictEquipmentData) {
  if (m_name) m_name->SetText(name);
  std::size_t index = 0;
  for (const auto& [title, values] : equipmentData.GetExistParamData(predictEquipmentData)) {
    if (index >= m_paramBox.size()) break;
    const engine::Ref<cParamBox>& box = m_paramBox[index++];
    // The index has already advanced, so an empty slot uses up its parameter instead of shifting
    // it to the next box.
    if (box == nullptr) continue;
    const int64_t now = ToInt(values.Param);
    const int64_t predicted = values.PredictParam ? ToInt(*values.PredictParam) : 0;
    if (box->Title()) box->Title()->SetText(title);
    if (box->Param1()) box->Param1()->SetText(std::to_string(now));
    // With 100 now and 150 predicted this shows "+50"; a missing prediction counts as 0 and clears
    // the text.
    if (box->Param2()) box->Param2()->SetText(predicted > 0 ? "+" + std::to_string(predicted - now) : std::string());
  }
}
