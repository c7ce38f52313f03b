/*
 * Declares the page component that shows the player's holdings as icons and turns a chosen icon
 * into an action. ChangeMainState picks the tab, and ShownIcons gives the list that results. Tap
 * and long press both lead to SelectAction, which opens a dialog or another page, and from there
 * the confirmed uses run as the static Play routines. Those routines take the page as an argument
 * instead of being members, and they report back through RefreshItemTab.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/other/cOtherStatePageBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/widgets/abilities/AttachAbilityContent.h"
#include "ui/widgets/standing/StandingPicture.h"

class ISearchContext;

// The Other menu's inventory: held currencies and tickets, materials, equipment and attachable
// sub-skills on four tabs; a tap or long press runs the item's action.
class OtherItemPage : public engine::Cloneable<OtherItemPage, cOtherStatePageBase> {
 public:
  // The numbers matter outside this class: a page command carries the tab as an int, so 3 opens
  // Equipment, while -1 or no command ends on Item. 0 names no tab.
  enum class MainState : int { None = -1, Item = 1, Material = 2, Equipment = 3, AttachSkill = 4 };
  using PageCmd = OtherItemPageCmd;
  using IconPtr = std::shared_ptr<cIconKeysData>;

  static constexpr const char* IconSlotPath = "UI/Icon/Icon_SlotObject.prefab";
  static constexpr int StandingPictureResourceId = 30005;
  static constexpr int StandingPictureOrderInLayer = -50;
  static constexpr int UnitSelectSortingOrder = 700;
  static constexpr int SelectBoxSortingOrder = 1100;
  static constexpr int UnitAcquisitionOrder = 500;
  static constexpr int RewardSortingOrder = 630;
  static constexpr int LootBoxOpeningSortingOrder = 1052;
  static constexpr const char* UseButtonLabel = "使用";

  void DoSetup(const cOtherStateDataPtr& data, const std::shared_ptr<cOtherStatePageCmd>& pageCmd) override;
  // Whether the icon belongs on that tab; counts are read live.
  static bool IsDispIcon(MainState mainState, const IconPtr& icon);
  // Visibility is judged anew on a switch. A ticket or loot box that has dropped to 0 since setup
  // is left out, while a currency that was listed at setup stays at 0.
  void ChangeMainState(MainState mainState);
  bool SetupAttachAbility();
  bool ActionFilter(ISearchContext* context);
  void CompleteUpdateNode(int inbox);
  void OnIconSelect(const IconPtr& icon) { SelectAction(icon); }
  void OnIconLongSelect(const IconPtr& icon) { SelectAction(icon); }
  void CreateUnitStandingPicture(int resourceIndex, engine::Ref<StandingPicture> stand);
  void SetupNotificate();
  // Recomputed over all wallets whatever changed.
  void UpdateItemButtonBadge();

  // Item actions.
  void SelectAction(const IconPtr& icon);
  // The loot box's gacha id: its category, "normal" and its name joined with ".".
  static std::string LootBoxGachaId(const std::string& category, const std::string& name);
  // ticet_name is the name part of the wallet, such as gacha_a, not its full rid. The arguments of
  // all three Play routines are passed by value because a coroutine goes on after its caller has
  // returned, when a reference could dangle. onEnd may be empty.
  static engine::Routine PlayGacha(engine::Ref<OtherItemPage> page, std::string ticet_name, std::function<void()> onEnd);
  // A count below 1 ends the routine without a request.
  static engine::Routine PlaySelectTicketReward(engine::Ref<OtherItemPage> page, cShopData shopData,
                                                std::int64_t exChangeCount);
  // rid is the full wallet rid, and useNum is only an upper wish: it is cut to the held count.
  static engine::Routine PlayLootBoxGacha(engine::Ref<OtherItemPage> page, std::string rid, std::int64_t useNum,
                                          Rarity rarity);
  // The grid is refreshed only while the page exists and is not closing.
  static void RefreshItemTab(const engine::Ref<OtherItemPage>& page);

  MainState CurrentState() const { return m_mainState; }
  const std::vector<IconPtr>& IconData() const { return m_iconData; }
  // The icons the grid shows now.
  const std::vector<IconPtr>& ShownIcons() const { return m_shownIcons; }
  const std::vector<engine::Ref<AttachAbilityContent>>& VisibleContents() const { return m_visibleContents; }

  // Set in the screen template.
  engine::Ref<StandingPicture> m_unitViwer;
  engine::Ref<cToggleButtonGroup> m_tab;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Vector2 m_iconSize{128.f, 128.f};
  engine::Ref<engine::ScrollRect> m_attachAbilityScroll;
  engine::Ref<AttachAbilityContent> m_attachAbilityContent;
  std::vector<std::string> m_dontDispItemRids;
  engine::Ref<cSortFilterMenu> m_sortFilterObject;
  engine::Ref<engine::Text> m_itemScrollNullText;
  engine::Ref<engine::Text> m_subSkillScrollNullText;
  // May stay unset; the page sets up without it. When set, it is active while a loot box is held.
  engine::Ref<engine::GameObject> m_itemButtonBadge;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void BuildIconData();
  void ConnectScroll();

  // Holds None only until setup has chosen a tab.
  MainState m_mainState = MainState::None;
  std::string m_openItemId;
  std::vector<IconPtr> m_iconData;
  std::vector<IconPtr> m_shownIcons;
  std::shared_ptr<ISearchContext> m_searchContext;
  std::map<int, engine::Ref<AttachAbilityContent>> m_attachAbilityContents;
  std::vector<engine::Ref<AttachAbilityContent>> m_visibleContents;
};
