/*
 * Declares the story page that shows stories by tab and keeps the selected character in step with
 * its list. The tab handlers lead to ChangeTab, which refills the page from the state data; the
 * unit and NPC lists then report a chosen icon to their select method, which updates the episodes
 * and the standing picture. The last chosen id is kept per tab, separately from the selected icon
 * object, because a tab switch drops the object but needs the id later.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryPageStateBase.h"
#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/data/eIconType.h"

class StoryScrollView;
class StoryPageMain;
class StoryGroupScrollView;
class StoryPageStateDetail;
class cIconKeysDataUnit;
class cIconKeysDataNpc;
class cIconBase;

// The story page: four tabs (unit stories, NPC stories, main chapters, group stories), the
// character lists with the selected character's episodes and standing picture.
class StoryPageStateCharacter : public engine::Cloneable<StoryPageStateCharacter, StoryPageStateBase> {
 public:
  using MainState = StoryStateType::MainState;
  static constexpr const char* PrefabPath = "UI/Story/Story_Character.prefab";
  static constexpr const char* DetailPrefabPath = "UI/Story/Story_Detail.prefab";
  // Standing picture used by the main and the group tab, which have no selected character of their
  // own.
  static constexpr int MainStandResourceId = 30005;
  static const std::vector<eIconType> UnitIconTypes;
  static const std::vector<eIconType> NpcIconTypes;

  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  // Indexed by the value of MainState; the index also serves as the button id in
  // m_toggleButtonGroup.
  std::vector<engine::Ref<cToggleButton>> m_tabToggleButtons;
  // Indexed by ToggleButtonID. A shorter vector is allowed: a mark without an entry is skipped.
  std::vector<engine::Ref<engine::GameObject>> m_attentionIcons;
  // One list shared by the unit and the NPC tab, refilled with other data and callbacks on a
  // switch.
  engine::Ref<HomeSummonIconController> m_characterScrollView;
  // Episodes of the selected character, also shared by both tabs, so the callbacks one tab leaves
  // behind must be replaced or cleared by the other.
  engine::Ref<StoryScrollView> m_storyScrollView;
  engine::Ref<engine::GameObject> m_profileButton;
  engine::Ref<engine::GameObject> m_statusButton;
  engine::Ref<StoryPageMain> m_storyPageMain;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::GameObject> m_groupStoryScrollRoot;
  engine::Ref<StoryGroupScrollView> m_storyGroupScrollView;

  void OnPageEnable() override {}
  void DoSetup(const StoryPageStateData& data) override;

  // Tabs.
  void SetupToggleButtons();
  void SetupOtherToggleButton();
  void SetupAttentionIcon(ToggleButtonID toggleButtonID);
  void ResetSelectIcon();
  void SetupCharacterScrollView(const StoryPageStateData& data);
  void SetupChangeTabResetObjects();
  void SetupMainScrollView();
  void SetupGroupScrollView();
  void OnUnitCharacterScrollView() { ChangeTab(MainState::Unit); }
  void OnNpcCharacterScrollView() { ChangeTab(MainState::Other); }
  void OnMainScrollView() { ChangeTab(MainState::Main); }
  void OnGroupScrollView() { ChangeTab(MainState::Group); }
  void CheckToastActiveAndHideToastObject();

  // Unit and NPC lists.
  void SetupUnitScrollView();
  void SetupNpcScrollView(int selectNpcId);
  std::vector<cIconKeysDataPtr> GetUnitIconData() const;
  std::vector<cIconKeysDataPtr> GetNpcIconData() const;
  void SetInitialSelectedUnitIcon(int targetUnitId);
  void SetInitialSelectedNpcIcon(int targetNpcId);
  void SelectUnitIcon(const cIconKeysDataPtr& iconKeyData);
  void SelectNpcIcon(const cIconKeysDataPtr& iconKeyData);
  void UnitIconDraw(engine::Ref<cIconBase> icon);
  void NpcIconDraw(engine::Ref<cIconBase> icon);
  bool IsDropOffUnit(const cIconKeysDataPtr& iconData) const { return IsNotPosessUnit(iconData, true); }
  // True needs considerSortType, an enabled Acquired sort item and a unit missing from the
  // account. In the other cases the answer is false, even for a unit that is not owned.
  bool IsNotPosessUnit(const cIconKeysDataPtr& iconData, bool considerSortType) const;
  void OnProfileButton();
  void OnStatusButton();
  void OpenCharacterDetail();
  void ScrollTo(const cIconKeysDataPtr& unitIcon, const std::vector<std::shared_ptr<cIconKeysDataUnit>>& unitIcons);
  cIconKeysDataPtr UpdateIconKeyData(const cIconKeysDataPtr& before, const cIconKeysDataPtr& after);
  // Remembers the id for the tab and returns it unchanged.
  int AddSelectId(MainState stateType, int selectId);

  const cIconKeysDataPtr& SelectedUnit() const { return m_selectUnit; }
  // Gives 0 for a tab where nothing has been chosen yet, the same value that stands for no target
  // in the state data.
  int SelectedCharacterId(MainState state) const {
    const auto it = m_selectCharacterId.find(state);
    return it != m_selectCharacterId.end() ? it->second : 0;
  }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ChangeTab(MainState state);
  void RefreshUnit(const StoryDataBaseTables::GroupedFamilies& families);
  void RefreshNpc(const StoryDataBaseTables::GroupedFamilies& families);
  std::vector<std::shared_ptr<cIconKeysDataUnit>> SelectableUnitIcons() const;

  // Unit icon id or NPC id last chosen, by tab; it outlives ResetSelectIcon.
  std::map<MainState, int> m_selectCharacterId;
  // The selected icon objects, which RefreshUnit and RefreshNpc replace with new ones after a
  // story was played.
  cIconKeysDataPtr m_selectUnit;
  cIconKeysDataPtr m_selectNpc;
};
