#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/pages/UiNeighbourServices.h"

// An item icon that counts up when tapped, with a minus button: how many of an owned item to use.
class SelectItem : public engine::Cloneable<SelectItem> {
 public:
  using IconKey = UiNeighbourServices::IconKey;
  using UpdateAction = std::function<void(const std::shared_ptr<const IconKey>&, std::int64_t)>;
  static constexpr const char* FORMAT = "x{0}";

  void Setup(std::shared_ptr<const IconKey> data, std::int64_t num, std::int64_t minVal, std::int64_t maxVal,
             UpdateAction updateAction);
  // For the template's minus button.
  void UpdateVal(int val);
  // The icon's tap and long tap: one more.
  void UpdateVal(const std::shared_ptr<const IconKey>& data);
  void SetNum(std::int64_t num);
  void ResetNum();
  const std::shared_ptr<const IconKey>& Data() const { return m_data; }
  std::int64_t Num() const { return m_num; }

  // The icon view (shown through the icon seam); its button and long press count up.
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<engine::GameObject> m_minus;
  engine::Ref<engine::Text> m_possNum;
  engine::Ref<engine::Text> m_useNum;

 protected:
  void Start() override;

 private:
  void Refresh(bool afterChange);
  static std::string Label(std::int64_t n);

  std::shared_ptr<const IconKey> m_data;
  std::int64_t m_max = 0;
  std::int64_t m_min = 0;
  std::int64_t m_num = 0;
  UpdateAction m_updateAction;
};
