#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"

// One slot of the my-page row: the chosen unit's icon, or the empty image.
class UnitSlot : public engine::Cloneable<UnitSlot, engine::Behaviour> {
 public:
  engine::Ref<cIconBase> Icon;
  engine::Ref<engine::GameObject> Empty;
  void OnCloned(const engine::CloneMap& map) override {
    Icon = map(Icon);
    Empty = map(Empty);
  }
};

// Chooses up to five of the player's units for the my page. Nothing is sent before the decision;
// back discards the choice.
class HomeWindowPageMyPageUnitSelect : public engine::Cloneable<HomeWindowPageMyPageUnitSelect, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/MyPageUnit/MyPageUnit_Select.prefab";
  static constexpr const char* PrefsKey = "my_page_unit_cards";
  static constexpr std::size_t kMaxUnits = 5;

  // Creates and sets the page up, then opens it as a panel-back page on the main layer.
  static std::shared_ptr<CoroutineRunner> Open(std::function<void()> onUnitSelectEnd);

  void Setup();
  void DoSelectIcon(const cIconKeysDataPtr& iconData);
  void IconDraw(engine::Ref<cIconBase> icon);
  void UnitRemove(const cIconKeysDataPtr& iconData);
  void OnDecisionButton();
  void ActivePage();
  void SetupDicisionButton();

  const std::vector<int>& SelectIds() const { return m_unitSelectIdList; }
  int CurrentUnitId() const { return m_currentUnitId; }
  bool IsBusy() const { return m_isBusy; }

  std::vector<engine::Ref<UnitSlot>> m_unitSlots;
  engine::Ref<HomeSummonIconController> m_unitScrollView;
  engine::Ref<ExpandComponent::ExpandButton> m_decisionButton;
  engine::Ref<ToastFastObject> m_fastToast;
  std::function<void()> OnUnitSelectEnd;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<cIconKeysDataPtr> PossessedUnitIcons() const;
  void CreateIcon(int invId);
  void ShowToast(eMessage message);
  void RedrawSlots();

  std::vector<int> m_unitSelectIdList;
  std::vector<cIconKeysDataPtr> m_selectKeysDataList;
  int m_currentUnitId = 0;
  std::optional<HomeSummonIconController::AddInfo> m_addInfo;
  bool m_isBusy = false;
};
