#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "account/battle/EnemyData.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/pages/WindowCreatePage.h"

// The name, numbers and picture-book text of one enemy.
class EnemyStatusView : public engine::Cloneable<EnemyStatusView> {
 public:
  void Setup(const std::shared_ptr<EnemyData>& enemyData);

  engine::Ref<engine::Text> m_enemyNameText;
  engine::Ref<engine::Text> m_hpText;
  engine::Ref<engine::Text> m_attackText;
  engine::Ref<engine::Text> m_defenceText;
  engine::Ref<engine::Text> m_magicResistText;
  engine::Ref<engine::Text> m_pictureText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

// The enemies of a stage as icons, with the selected one's status beside them.
class WindowPageEnemyDetail : public engine::Cloneable<WindowPageEnemyDetail, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/Quest_EnemyDetail.prefab";

  static std::shared_ptr<CoroutineRunner> Open(std::function<void(engine::Ref<WindowPageEnemyDetail>)> onComplete,
                                               int orderInLayer);
  void Setup(const std::vector<std::shared_ptr<cIconKeysDataEnemy>>& enemyIcons, int selectEnemyId);
  void SetupEnemyStatusView(const std::shared_ptr<EnemyData>& enemyData);
  void OnSelectIcon(const cIconKeysDataPtr& icon);
  void OnLongSelectIcon(const cIconKeysDataPtr& icon);
  // The enemy the grid has selected; none before a selection.
  std::shared_ptr<cIconKeysDataEnemy> SelectedIcon() const { return m_selected; }

  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<HomeSummonIconController> m_enemyScrollView;
  engine::Ref<EnemyStatusView> m_enemyStatusView;
  int m_defaultSelectEnemyId = 0;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SelectFistIcon();
  void Select(const std::shared_ptr<cIconKeysDataEnemy>& icon);
  // The tapped icon's cell when it is an enemy list cell with a help window.
  engine::Ref<EnemyListIcon> HelpCell(const cIconKeysDataPtr& icon) const;

  std::vector<std::shared_ptr<cIconKeysDataEnemy>> m_icons;
  std::shared_ptr<cIconKeysDataEnemy> m_selected;
};
