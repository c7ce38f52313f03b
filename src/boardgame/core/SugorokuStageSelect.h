#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boardgame/core/SugorokuStageData.h"
#include "boardgame/scene/SugorokuMapPreview.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/boardgame/cSugorokuTables.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

// The start cost of a stage: the item's icon, what is held and what a start takes.
class cSugorokuSortieConsumption : public engine::Cloneable<cSugorokuSortieConsumption> {
 public:
  engine::Ref<engine::Image> m_itemImage;
  engine::Ref<engine::Text> m_itemCostText;
  engine::Ref<engine::Text> m_itemPossText;

  // Hidden without an item.
  void Setup(const std::shared_ptr<cIconKeysData>& item, int num);

  void OnCloned(const engine::CloneMap& map) override;
};

// The board game's stage select: the current stages one at a time with their map, enemies and
// start cost; starts a game, or offers to resume the suspended one.
class SugorokuStageSelect : public engine::Cloneable<SugorokuStageSelect, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Sugoroku/Sugoroku_StageSelect.prefab";
  static constexpr int ResumePopupOrder = 1100;
  static constexpr int NotEnoughItemOrderOffset = 50;

  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_desc;
  engine::Ref<engine::GameObject> m_shiftButton;
  engine::Ref<ExpandComponent::ExpandButton> m_sortieButton;
  engine::Ref<engine::GameObject> m_lockImage;
  engine::Ref<SugorokuMapPreview> m_mapPreview;
  int m_mapPreviewOrderOffset = 5;
  engine::Ref<cSugorokuSortieConsumption> m_sortieConsumption;
  engine::Ref<ToastFastObject> m_fastToast;

  void Setup(std::vector<const cSugorokuData*> stages, int eventId);
  void UpdateStageView();
  void OnShiftButton(int shift);
  void OnSorieButton();
  void OnEnemyButton();
  const SugorokuStageData* GetStageData(int stageId) const;
  // The quest of the first goal cell of the stage's first map; 0 without one.
  static int GetBossQuestId(const SugorokuStageData& stageData);

  const cSugorokuData* SelectedStage() const;
  int SelectIndex() const { return m_selectIndex; }
  int EventId() const { return m_eventId; }
  bool IsViewLoading() const { return m_viewLoading; }
  const std::vector<std::shared_ptr<cIconKeysDataEnemy>>& EnemyIconList() const { return m_enemyIconList; }
  const std::shared_ptr<cIconKeysData>& ConsumptionItem() const { return m_consumptionItem; }
  // The stage's data once loaded (used by the view and by tests that have no asset loader).
  void AddStageData(SugorokuStageData data) { m_stageDataList.push_back(std::move(data)); }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartOpenFunction() override;
  void ActFinishOpenFunction() override;
  void ActStartCloseFunction() override;

 private:
  static engine::Routine coStageView(engine::Ref<SugorokuStageSelect> self);
  void StartStageView();

  std::vector<const cSugorokuData*> m_sugorokuDataList;
  int m_selectIndex = 0;
  int m_eventId = 0;
  std::shared_ptr<cIconKeysData> m_consumptionItem;
  std::vector<std::shared_ptr<cIconKeysDataEnemy>> m_enemyIconList;
  std::vector<SugorokuStageData> m_stageDataList;
  std::optional<int> m_rememberedHeaderType;
  bool m_viewLoading = false;
  int m_viewGeneration = 0;
};
