#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"

// One draw button of a group page: the draws it offers with what the player holds, its cost, and
// whether the gacha can be drawn now (a hint for the screen; the server decides).
class cGachaButton : public engine::Cloneable<cGachaButton> {
 public:
  using DrawAction = std::function<void(const cGachaEnclosureData&, int64_t)>;

  void Setup(const cGachaEnclosureData& gacha, DrawAction onDrawAction);
  void ActivePaidText(bool active);
  void OnDrawButton();

  const std::string& GachaID() const { return m_buttonData.id; }
  engine::Ref<engine::Button> Button() const { return m_button; }
  int64_t Num() const { return m_num; }

  // Set on the screen template.
  engine::Ref<engine::Button> m_button;
  std::vector<engine::Ref<engine::Text>> m_drawNums;
  engine::Ref<engine::Text> m_cost;
  engine::Ref<engine::Image> m_costIcon;
  engine::Ref<engine::GameObject> m_textPaidRoot;

 private:
  DrawAction m_onDrawAction;
  cGachaEnclosureData m_buttonData;
  int64_t m_num = 0;
};
