#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowCreatePage.h"

// A small picker of units: shows the units it is given, keeps one selected and reports taps,
// long taps and the decision to its opener.
class cMenuUnitSelect : public engine::Cloneable<cMenuUnitSelect, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_UnitSelect.prefab";
  using UnitAction = std::function<void(std::shared_ptr<cIconKeysDataUnit>)>;

  void Setup(const std::vector<std::shared_ptr<cIconKeysDataUnit>>& units, int sortingOrder,
             std::shared_ptr<cIconKeysDataUnit> initialSelectUnit);
  void SetTitleText(const std::string& title);
  void OnIconSelect(const cIconKeysDataPtr& icon);
  void OnIconLongSelect(const cIconKeysDataPtr& icon);
  void OnIconDraw(engine::Ref<cIconBase> icon);
  bool OnDropoffIcon(const cIconKeysDataPtr& icon);
  void OnDecideButton();
  const std::shared_ptr<cIconKeysDataUnit>& SelectedUnit() const { return m_selectedUnit; }

  void OnCloned(const engine::CloneMap& map) override {
    m_canvas = map(m_canvas);
    m_unitScrollView = map(m_unitScrollView);
    m_titleText = map(m_titleText);
  }

  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<HomeSummonIconController> m_unitScrollView;
  engine::Ref<engine::Text> m_titleText;
  std::vector<engine::Ref<cIconBase>> m_icons;

  UnitAction OnIconSelectAction;
  UnitAction OnIconLongSelectAction;
  UnitAction OnDecideAction;
  std::function<void(engine::Ref<cIconBase>)> OnIconDrawAction;
  std::function<bool(const cIconKeysDataPtr&)> OnIconDropoffFunc;

 private:
  // The unit key of the icon, now selected; none (and nothing changes) for any other icon.
  std::shared_ptr<cIconKeysDataUnit> Select(const cIconKeysDataPtr& icon);

  std::shared_ptr<cIconKeysDataUnit> m_selectedUnit;
};
