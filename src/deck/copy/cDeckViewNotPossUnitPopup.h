#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowCreatePage.h"

class cIconKeysDataUnit;

// Lists the units of another player's pasted team that the player does not own.
class cDeckViewNotPossUnitPopup : public engine::Cloneable<cDeckViewNotPossUnitPopup, WindowCreatePage> {
 public:
  engine::Ref<UnitIcon> m_originIcon;

  // Created with the loading cover; opens with a panel back that ignores touches.
  static void Open(const std::string& path, std::vector<std::shared_ptr<cIconKeysDataUnit>> icons);
  void Setup(const std::vector<std::shared_ptr<cIconKeysDataUnit>>& iconKeysDataList);
  const std::vector<engine::Ref<UnitIcon>>& Icons() const { return m_icons; }

 private:
  std::vector<engine::Ref<UnitIcon>> m_icons;
};
