/*
 * Declares a page that keeps an icon list, the grid showing it and the id of the selected unit.
 * Setup comes first, as it supplies the context and callbacks that drawing and refreshing rely on.
 */
#pragma once

#include <memory>
#include <optional>

#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowCreatePage.h"

class cIconBase;
class cSugorokuContext;

// The player's units inside the board game, those that already fought in this game marked.
class SugorokuUnitList : public engine::Cloneable<SugorokuUnitList, WindowCreatePage> {
 public:
  engine::Ref<HomeSummonIconController> m_scrollView;

  void Setup(std::shared_ptr<cSugorokuContext> context);
  void OnSelectIcon(const cIconKeysDataPtr& icon);
  void OnLongSelectIcon(const cIconKeysDataPtr& icon);
  void IconDraw(engine::Ref<cIconBase> icon);
  // Rebuilt each time the page is enabled.
  void ActivePage();
  void UpdateIconData();
  void RestoreSelectedUnitIcon();
  // Only stores the id; the grid follows at the next RestoreSelectedUnitIcon.
  void SetSelectedInvId(int invId) { m_selectedInvId = invId; }
  int SelectedInvId() const { return m_selectedInvId; }
  void ShowUnitDetail(int invId);
  static std::shared_ptr<cIconKeysDataUnit> CreateKeyData(int invId);
  const std::vector<cIconKeysDataPtr>& IconData() const { return m_iconData; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Empty until Setup; UpdateIconData then keeps its icon list equal to m_iconData.
  std::optional<HomeSummonIconController::AddInfo> m_addInfo;
  std::vector<cIconKeysDataPtr> m_iconData;
  int m_selectedInvId = 0;
  std::shared_ptr<cSugorokuContext> m_context;
  // Set once the enable hook is registered.
  bool m_enableHooked = false;
};
