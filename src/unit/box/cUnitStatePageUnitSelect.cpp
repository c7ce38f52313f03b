/*
 * Runs the unit box page with its four tabs: units, support units, unique weapons and sub-skill
 * recipes. Setup reads the opening command, chooses the tab and prepares the grids; ActivePage
 * then rebuilds the current tab each time the page is enabled, a tab is chosen or a popup reports
 * a change. It fills the grid, restores the selection, shows picture and status, and opens what
 * the command asked for. m_selectedInvId keeps one selection per tab, and windows are reached
 * through IUnitDetailOpener. Many template parts may be missing, so they are checked before use.
 */
#include "unit/box/cUnitStatePageUnitSelect.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/CharacterDataBase.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "foundation/core/ServiceLocator.h"
#include "home/open/IUnitDetailOpener.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using TabType = cUnitStatePageUnitSelect::TabType;

// Template parts are optional, so a missing object is skipped here and callers need no check.
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj != nullptr) obj->SetActive(shown);
}

std::shared_ptr<cIconKeysDataUnit> AsUnit(const cIconKeysDataPtr& icon) {
  return std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
}
std::shared_ptr<cIconKeysDataSubSkillRecipe> AsRecipe(const cIconKeysDataPtr& icon) {
  return std::dynamic_pointer_cast<cIconKeysDataSubSkillRecipe>(icon);
}

// Null comes back for a null icon and also when the icon's unit data is not a PlayerData.
std::shared_ptr<PlayerData> UnitOf(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  return icon != nullptr ? std::dynamic_pointer_cast<PlayerData>(icon->UnitData) : nullptr;
}

// Relies on None being the lowest and SubSkillCombine the highest tab value; a new tab has to lie
// between them to be accepted.
bool IsDefinedTab(int tabId) {
  return tabId >= static_cast<int>(TabType::None) && tabId <= static_cast<int>(TabType::SubSkillCombine);
}

}  // namespace

// What the id means depends on the tab: an inventory id for units and support units, a weapon id
// for unique weapons, a recipe id for recipes. 0 means nothing is selected.
int cUnitStatePageUnitSelect::SelectedId(TabType tab) const {
  auto it = m_selectedInvId.find(tab);
  return it != m_selectedInvId.end() ? it->second : 0;
}

void cUnitStatePageUnitSelect::Setup(std::shared_ptr<UnitStateCmd> command) {
  UserData& user = *UserData::Instance();
  user.ResetUnitEquipTransQuest();
  // A missing command becomes a default one, so the reads of m_stateCmd below need no null check.
  m_stateCmd = command != nullptr ? std::move(command) : std::make_shared<UnitStateCmd>();
  m_selectedTab = TabType::Unit;
  m_defaltOpenDetail = m_stateCmd->m_openDetail;
  // A weapon id alone leads to the weapon tab. When the command also wants the detail window, the
  // unit tab stays, because that window opens from the unit selection.
  if (m_stateCmd->m_uniqueWeaponId != 0 && !m_stateCmd->m_openDetail) m_selectedTab = TabType::UniqueWeapon;
  engine::Ref<cUnitStatePageUnitSelect> self(this);
  if (m_tabGroup != nullptr) {
    m_tabGroup->Select(static_cast<int>(m_selectedTab));
    // Callbacks hold a reference to the page and test it first, since they can run after the page
    // is gone.
    m_tabGroup->SetPressEvent([self](int tabId) {
      if (self != nullptr) self->SelectTab(tabId);
    });
  }
  m_selectedInvId = {{TabType::Unit, 0}, {TabType::Bom, 0}, {TabType::UniqueWeapon, 0}, {TabType::SubSkillCombine, 0}};
  if (m_stateCmd->m_data != nullptr) {
    // A unit no longer owned leaves the selection at 0: the grid's first unit is taken.
    m_commandInvId = user.GetUnitIdToInvId(m_stateCmd->m_data->Id());
    // The id is kept a second time in m_commandInvId, so that OpenDetailStateWindow can tell
    // whether the selected unit is still the one commanded.
    m_selectedInvId[TabType::Unit] = m_commandInvId;
  } else if (m_selectedTab == TabType::UniqueWeapon) {
    m_selectedInvId[TabType::UniqueWeapon] = m_stateCmd->m_uniqueWeaponId;
    // The creation popup opens by itself only if the command also names a material; a weapon id
    // alone just selects the weapon.
    m_defaltOpenUniqueWeapon = !m_stateCmd->m_uniqueWeaponMaterialId.empty();
  }
  // Has to come after the selection is set, because the saved unit filter is tested against the
  // selected unit.
  SetupGrids();
  const int unlockQuest = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_UniqueWeapon_UnlockQuestId);
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(unlockQuest);
  // The lock is read once per Setup: the quest must exist and be cleared. The weapon tab's icons,
  // status and labels all depend on this flag.
  m_unlockedUniqueWeapon = quest.IsValid() && quest.IsClear();
  if (m_uniqueWeaponLockedLabel != nullptr) {
    if (auto text = m_uniqueWeaponLockedLabel->GetComponent<engine::Text>()) {
      text->SetText(ExtraDefine::GetDefineData(ExtraDefine::String::Game_UniqueWeapon_LockedText));
    }
  }
  // Starts from an empty set of grid callbacks; the icons themselves are added by ActivePage on
  // each refresh.
  m_addInfo = HomeSummonIconController::AddInfo{};
  m_addInfo.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->DoSelectIcon(icon);
  };
  m_addInfo.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->LongTabIcon(icon);
  };
  m_addInfo.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(icon);
  };
  cStateBasePage<std::shared_ptr<cUnitStateData>>::Setup(std::make_shared<cUnitStateData>());
  AddOnEnableFunction([self] {
    if (self != nullptr) self->ActivePage();
  });
  // The tab is looked up when help is requested, so the answer follows tab changes. A tab without
  // an entry gives no custom help.
  SetCustomHelpFunc([self]() -> std::optional<HelpWindowSettings> {
    if (self == nullptr) return std::nullopt;
    for (const auto& entry : self->m_tabHelpSettings) {
      if (entry.Type == self->m_selectedTab) return entry.Settings;
    }
    return std::nullopt;
  });
}

// The first entry for the current tab wins; a tab without one gets a default vector.
engine::Vector2 cUnitStatePageUnitSelect::PictureOffset() const {
  for (const auto& entry : m_tabStandingPictureSettings) {
    if (entry.Type == m_selectedTab) return entry.OffsetPos;
  }
  return {};
}

void cUnitStatePageUnitSelect::SetupGrids() {
  std::shared_ptr<Filter::SearchContext> units = Filter::SearchContextFactory::CreatePlayerUnitSearchContext();
  const int selected = SelectedId(TabType::Unit);
  // The filter is tested only when a particular unit was asked for; otherwise whatever it lets
  // through will do.
  if (units != nullptr && selected != 0) {
    units->LoadOptions();
    units->LoadOptionState();
    std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePossUnitFromInvId(selected);
    if (data != nullptr && units->SearchEngine() != nullptr && units->FilterOption() != nullptr) {
      // The search runs on a list of just this one unit: an empty result means the saved filter
      // hides it.
      const std::vector<cIconKeysDataPtr> one{std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, selected)};
      // A saved filter that would hide the unit asked for is dropped.
      if (units->SearchEngine()->Search(one, *units).empty()) {
        units->FilterOption()->Reset();
        // The cleared filter is saved as well, so it replaces the one stored before.
        units->SaveOptionState();
      }
    }
  }
  if (m_unitScrollView != nullptr) m_unitScrollView->Setup(eHomeScrollViewType::Normal, units);
  using Contexts = Filter::SearchContextFactory;
  if (m_bomScrollView != nullptr)
    m_bomScrollView->Setup(eHomeScrollViewType::Normal, Contexts::CreatePlayerBomSearchContext());
  if (m_uniqueWeaponScrollView != nullptr) {
    m_uniqueWeaponScrollView->Setup(eHomeScrollViewType::Normal, Contexts::CreateUniqueWeaponSearchContext());
  }
  if (m_subSkillRecipeScrollView != nullptr) m_subSkillRecipeScrollView->Setup(eHomeScrollViewType::Normal, nullptr);
}

std::vector<cIconKeysDataPtr> cUnitStatePageUnitSelect::UpdateIconData() {
  const UserData& user = *UserData::Instance();
  std::vector<cIconKeysDataPtr> out;
  switch (m_selectedTab) {
    case TabType::Bom:
      for (const auto& bom : user.GetAllPossBomData()) {
        if (auto data = GameDataBuilders::CreatePossBomFromInvId(bom->InvId)) {
          out.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, bom->InvId));
        }
      }
      return out;
    case TabType::UniqueWeapon: {
      // This tab's list lives in a member and is emptied first, otherwise each refresh would
      // append the same weapons again.
      m_uniqueWeaponIconKeysData.clear();
      // While the weapons are locked the list stays empty, and ShowLabels puts the locked text in
      // its place.
      if (!m_unlockedUniqueWeapon) return m_uniqueWeaponIconKeysData;
      const std::vector<int> owned = user.GetAllUnitInvIds();
      // Unowned units get ids above every real inventory id, each its own.
      int next = owned.empty() ? 0 : *std::max_element(owned.begin(), owned.end());
      for (int cardId : UniqueWeaponDataBase::Instance()->EnumerateCardIds()) {
        // An owned card whose data cannot be built is left out; it does not fall through to the
        // unowned branch.
        if (auto mine = user.GetPossUnitFromCardId(cardId)) {
          if (auto data = GameDataBuilders::CreatePossUnitFromInvId(mine->InvId)) {
            m_uniqueWeaponIconKeysData.push_back(
                std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, mine->InvId));
          }
        } else if (auto data = GameDataBuilders::CreatePlayerData(cardId)) {
          m_uniqueWeaponIconKeysData.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, ++next));
        }
      }
      return m_uniqueWeaponIconKeysData;
    }
    case TabType::SubSkillCombine:
      if (engine::Ref<cWalletManager> wallet = cWalletManager::Instance()) {
        for (const auto& recipe : WalletIcons::GetPossessSubSkillRecipe(*wallet)) {
          // Recipes the player has run out of are not listed.
          if (recipe != nullptr && recipe->GetPossNum() > 0) out.push_back(recipe);
        }
      }
      return out;
    // Tab None is handled like the unit tab, here as well as in ActivePage.
    default:
      for (int invId : user.GetAllUnitInvIds()) {
        if (auto data = GameDataBuilders::CreatePossUnitFromInvId(invId)) {
          out.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, data, invId));
        }
      }
      return out;
  }
}

void cUnitStatePageUnitSelect::SelectTab(int tabId) {
  if (!IsDefinedTab(tabId)) return;
  m_selectedTab = static_cast<TabType>(tabId);
  // The tab group is changed only when it shows another tab, for instance when the call did not
  // come from a press on it.
  if (m_tabGroup != nullptr && m_tabGroup->GetSelectButtonNumber() != tabId) m_tabGroup->Select(tabId);
  ActivePage();
}

// The order matters: the grid must be chosen and filled before a selection can be restored from
// it, and the command's windows need the restored selection. Popups call this again through their
// callbacks, so the method must stand being repeated.
void cUnitStatePageUnitSelect::ActivePage() {
  switch (m_selectedTab) {
    case TabType::Bom: m_currentScrollView = m_bomScrollView; break;
    case TabType::UniqueWeapon: m_currentScrollView = m_uniqueWeaponScrollView; break;
    case TabType::SubSkillCombine: m_currentScrollView = m_subSkillRecipeScrollView; break;
    default: m_currentScrollView = m_unitScrollView; break;
  }
  for (const auto& grid : {m_unitScrollView, m_bomScrollView, m_uniqueWeaponScrollView, m_subSkillRecipeScrollView}) {
    if (grid != nullptr) grid->SetActive(grid == m_currentScrollView);
  }
  m_iconData = UpdateIconData();
  m_addInfo.IconData = m_iconData;
  // The second argument is true for the recipe tab alone.
  if (m_currentScrollView != nullptr) m_currentScrollView->SetData(m_addInfo, m_selectedTab == TabType::SubSkillCombine);
  if (m_selectedTab == TabType::SubSkillCombine) {
    RestoreRecipeSelection();
  } else {
    RestoreUnitSelection();
  }
  // Runs after the restore, which has settled the selected unit and started its picture; opening
  // the window hides that picture again.
  OpenDetailStateWindow();
  if (m_defaltOpenUniqueWeapon) {
    // Cleared before the popup opens. The popup's callback comes back to this method, and a flag
    // still set would open the popup again.
    m_defaltOpenUniqueWeapon = false;
    OpenCommandUniqueWeapon();
  }
  // Comes last because on a locked weapon tab it has to hide the picture that an earlier tab may
  // have left on screen.
  ShowLabels();
}

// The grid's own list is preferred, as it holds the icons that can really be chosen there.
std::vector<cIconKeysDataPtr> cUnitStatePageUnitSelect::SelectableIcons() const {
  std::vector<cIconKeysDataPtr> out;
  if (m_currentScrollView != nullptr) {
    for (const auto& icon : m_currentScrollView->GetSelectableIcons<cIconKeysData>()) out.push_back(icon);
    return out;
  }
  // A template without this tab's grid: the page still keeps its selection from the data.
  return m_iconData;
}

void cUnitStatePageUnitSelect::RestoreUnitSelection() {
  std::vector<std::shared_ptr<cIconKeysDataUnit>> icons;
  for (const auto& icon : SelectableIcons()) {
    if (auto unit = AsUnit(icon)) icons.push_back(unit);
  }
  std::shared_ptr<cIconKeysDataUnit> wanted;
  const int selected = SelectedId(m_selectedTab);
  if (m_selectedTab == TabType::UniqueWeapon) {
    // The selection of this tab is a weapon id, while icons carry unit ids, so the weapon's card
    // id serves as the link between the two.
    if (const cUniqueWeaponData* weapon = UniqueWeaponDataBase::Instance()->GetData(selected)) {
      for (const auto& icon : icons) {
        if (icon->GetUnitId() == weapon->card_id) {
          wanted = icon;
          break;
        }
      }
    } else if (!icons.empty()) {
      wanted = icons.front();
    }
  } else {
    for (const auto& icon : icons) {
      // On the unit and support-unit tabs the stored selection is the inventory id, which the icon
      // carries as Id.
      if (icon->Id == selected) {
        wanted = icon;
        break;
      }
    }
  }
  // The old selection is no longer among the icons, for example because it is filtered out. The
  // first icon takes its place and is stored, or the detail area is hidden if there is none.
  if (wanted == nullptr) {
    if (icons.empty()) {
      m_selectedInvId[m_selectedTab] = 0;
      Show(m_detailRoot, false);
      if (m_currentScrollView != nullptr) m_currentScrollView->ResetSelectIcon();
      return;
    }
    wanted = icons.front();
    SetSelectedInvId(wanted);
  }
  SetParamData(wanted, 0);
  Show(m_detailRoot, true);
  SelectInGrid(wanted);
}

// Falls back to the first recipe if the stored one is gone, for instance after its last piece was
// used. Unlike the unit tabs, the detail area stays visible with an empty list, since the picture
// here is fixed and belongs to no icon.
void cUnitStatePageUnitSelect::RestoreRecipeSelection() {
  std::vector<std::shared_ptr<cIconKeysDataSubSkillRecipe>> recipes;
  for (const auto& icon : SelectableIcons()) {
    if (auto recipe = AsRecipe(icon)) recipes.push_back(recipe);
  }
  std::shared_ptr<cIconKeysDataSubSkillRecipe> wanted;
  for (const auto& recipe : recipes) {
    if (recipe->RecipeId() == SelectedId(TabType::SubSkillCombine)) {
      wanted = recipe;
      break;
    }
  }
  if (wanted == nullptr && !recipes.empty()) wanted = recipes.front();
  // With no recipe left this passes null, which sets the stored id back to 0.
  SetSelectedInvId(wanted);
  Show(m_detailRoot, true);
  SetParamData(nullptr, RecipePictureResourceId);
  if (wanted != nullptr) SelectInGrid(wanted);
}

// Stores the id in the current tab's meaning, so m_selectedTab must already be set. An icon whose
// kind does not fit the tab changes nothing.
void cUnitStatePageUnitSelect::SetSelectedInvId(const cIconKeysDataPtr& icon) {
  if (icon == nullptr) {
    m_selectedInvId[m_selectedTab] = 0;
    return;
  }
  if (auto unit = AsUnit(icon)) {
    if (m_selectedTab == TabType::Unit || m_selectedTab == TabType::Bom) m_selectedInvId[m_selectedTab] = unit->Id;
    if (m_selectedTab == TabType::UniqueWeapon) {
      auto data = UnitOf(unit);
      // A unit without readable player data counts as no selection.
      m_selectedInvId[m_selectedTab] = data != nullptr ? data->UniqueWeaponId() : 0;
    }
    return;
  }
  if (auto recipe = AsRecipe(icon); recipe != nullptr && m_selectedTab == TabType::SubSkillCombine) {
    m_selectedInvId[m_selectedTab] = recipe->RecipeId();
  }
}

// Updates picture and status area together. A resource id other than 0 takes precedence over the
// unit's own picture, which is how the recipe tab shows its fixed one with no unit.
void cUnitStatePageUnitSelect::SetParamData(const std::shared_ptr<cIconKeysDataUnit>& unit, int resourceId) {
  auto data = UnitOf(unit);
  // Unit data of another type than PlayerData can still supply a picture, though it has no player
  // status.
  if (resourceId == 0 && data == nullptr && unit != nullptr && unit->UnitData != nullptr)
    resourceId = unit->UnitData->ResourceId();
  ShowStandingPicture(resourceId != 0 ? resourceId : (data != nullptr ? data->ResourceId() : 0));
  // At most one of the three flags is true, because each needs a different tab; with a null unit
  // all three status areas are hidden.
  const bool bom = unit != nullptr && m_selectedTab == TabType::Bom;
  const bool weapon = unit != nullptr && m_selectedTab == TabType::UniqueWeapon && m_unlockedUniqueWeapon;
  const bool own = unit != nullptr && m_selectedTab == TabType::Unit;
  Show(m_bomStatusRoot, bom);
  Show(m_uniqueWeaponStatusRoot, weapon);
  Show(m_unitStatusRoot, own);
  if (bom && m_bomStatusView != nullptr) m_bomStatusView->Setup(data);
  if (weapon && m_uniqueWeaponCreateView != nullptr) {
    engine::Ref<cUnitStatePageUnitSelect> self(this);
    // After a change made in the embedded view the whole tab is rebuilt, so icons, texts and
    // status agree again.
    m_uniqueWeaponCreateView->Setup(data, UniqueWeaponCreateView::ViewType::Grayout, unit->Id, nullptr, [self] {
      if (self != nullptr) self->ActivePage();
    });
  }
  if (own && m_unitStatusView != nullptr) m_unitStatusView->Setup(data.get());
}

// The old figure is removed first and the new one is drawn in the callback, which may come later.
// m_shownPicture holds the latest wish and decides whether a callback may still draw.
void cUnitStatePageUnitSelect::ShowStandingPicture(int resourceId) {
  m_shownPicture = resourceId;
  Show(m_standingPicture, false);
  auto picture = m_standingPicture != nullptr ? m_standingPicture->GetComponent<StandingPicture>() : nullptr;
  if (picture == nullptr) {
    // A template without the figure still places and shows the holder.
    if (m_standingPicture != nullptr) {
      if (auto rect = m_standingPicture->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(PictureOffset());
    }
    Show(m_standingPicture, resourceId != 0);
    return;
  }
  engine::Ref<cUnitStatePageUnitSelect> self(this);
  // If 101 and then 102 are requested before the first removal is done, the callback for 101 finds
  // 102 stored and returns, and just 102 is drawn.
  picture->DestroyObject([self, picture, resourceId] {
    // Only the picture still wanted once the old one is gone is drawn.
    if (self == nullptr || picture == nullptr || self->m_shownPicture != resourceId || resourceId == 0) return;
    if (auto rect = self->m_standingPicture->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition(self->PictureOffset());
    }
    picture->Setup(resourceId, CharacterType::DrawIllust::Normal, PictureOrder);
    picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
    Show(self->m_standingPicture, true);
  });
}

void cUnitStatePageUnitSelect::SelectInGrid(const cIconKeysDataPtr& icon) {
  if (m_currentScrollView != nullptr) m_currentScrollView->SelectIcon(icon);
}

// The grid is captured at the time of the call, so a window keeps stepping through the list it was
// opened from even if the page changes its tab.
std::function<std::shared_ptr<cIconKeysDataUnit>(const cIconKeysDataPtr&, int)> cUnitStatePageUnitSelect::Shift() const {
  engine::Ref<HomeSummonIconController> grid = m_currentScrollView;
  return [grid](const cIconKeysDataPtr& base, int shift) -> std::shared_ptr<cIconKeysDataUnit> {
    return grid != nullptr ? grid->GetShiftRightIconKeysData(base, shift) : nullptr;
  };
}

// A first tap selects an icon and a second tap on it opens its window. Recipes differ: each tap
// opens the combine popup, and the selection merely follows.
void cUnitStatePageUnitSelect::DoSelectIcon(const cIconKeysDataPtr& icon) {
  const bool recipeTab = m_selectedTab == TabType::SubSkillCombine;
  // Icons that do not fit the tab are ignored before the stored selection is touched.
  if (recipeTab ? AsRecipe(icon) == nullptr : AsUnit(icon) == nullptr) return;
  // The old id must be read before SetSelectedInvId overwrites it; the comparison below tells a
  // repeated tap from a new one.
  const int before = SelectedId(m_selectedTab);
  SetSelectedInvId(icon);
  // 0 stands for no selection, so two zeros in a row do not count as tapping the same icon twice.
  const bool wasSelected = before != 0 && before == SelectedId(m_selectedTab);
  if (recipeTab) {
    if (auto opener = ServiceLocator::Find<IUnitDetailOpener>()) opener->OpenSubSkillCombine(AsRecipe(icon));
    if (wasSelected) return;
  }
  if (!wasSelected) {
    if (!recipeTab) SetParamData(AsUnit(icon), 0);
    SelectInGrid(icon);
    return;
  }
  auto unit = AsUnit(icon);
  if (unit == nullptr) return;
  switch (m_selectedTab) {
    case TabType::Unit:
    case TabType::Bom: OpenDetail(m_selectedTab, unit->Id); break;
    case TabType::UniqueWeapon: UniqueWeaponAction(unit); break;
    default: break;
  }
}

void cUnitStatePageUnitSelect::LongTabIcon(const cIconKeysDataPtr& icon) {
  if (auto unit = AsUnit(icon)) {
    switch (m_selectedTab) {
      case TabType::UniqueWeapon:
        if (unit->UnitData == nullptr ||
            SelectedId(m_selectedTab) != std::dynamic_pointer_cast<PlayerData>(unit->UnitData)->UniqueWeaponId()) {
          DoSelectIcon(icon);
        }
        UniqueWeaponAction(unit);
        return;
      case TabType::Bom:
      // A long press opens the detail window at once, without the icon having been selected
      // before.
      case TabType::Unit: OpenDetail(m_selectedTab, unit->Id); return;
      default: return;
    }
  }
  if (auto recipe = AsRecipe(icon); recipe != nullptr && m_selectedTab == TabType::SubSkillCombine) {
    // Both branches lead to one popup: DoSelectIcon also opens it for a recipe, besides moving the
    // selection.
    if (SelectedId(m_selectedTab) == recipe->RecipeId()) {
      if (auto opener = ServiceLocator::Find<IUnitDetailOpener>()) opener->OpenSubSkillCombine(AsRecipe(icon));
    } else {
      DoSelectIcon(icon);
    }
  }
}

void cUnitStatePageUnitSelect::OnDecideButton() {
  // On the weapon and recipe tabs the button does nothing.
  if (m_selectedTab == TabType::Bom || m_selectedTab == TabType::Unit) OpenDetail(m_selectedTab, SelectedId(m_selectedTab));
}

void cUnitStatePageUnitSelect::OpenDetail(TabType tab, int invId) {
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  // Id 0 means an empty tab, so there is no window to open.
  if (opener == nullptr || invId == 0) return;
  // A long press can open an icon that was not selected; storing it here lets the next ActivePage
  // restore that same unit.
  m_selectedInvId[tab] = invId;
  // Resetting the wanted picture also stops a removal callback still under way, which would
  // otherwise show the figure again behind the window.
  m_shownPicture = 0;
  Show(m_standingPicture, false);
  if (tab == TabType::Bom) {
    opener->OpenBomDetail(invId, Shift());
  } else {
    opener->OpenUnitDetail(invId, Shift(), std::nullopt);
  }
}

void cUnitStatePageUnitSelect::OpenDetailStateWindow() {
  if (!m_defaltOpenDetail || m_stateCmd == nullptr || m_stateCmd->m_data == nullptr) return;
  // Cleared before the checks below, so the command gets one attempt; if the unit is not owned,
  // later refreshes do not try again.
  m_defaltOpenDetail = false;
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  // A command unit no longer owned opens nothing: its dialog is not for the unit shown instead.
  const int invId = SelectedId(TabType::Unit);
  if (opener == nullptr || invId == 0 || invId != m_commandInvId) return;
  m_shownPicture = 0;
  Show(m_standingPicture, false);
  // The key, slot and material travel along, so the opener can go on to the commanded dialog once
  // the window exists.
  opener->OpenUnitDetail(
      invId, Shift(),
      IUnitDetailOpener::FollowUp{m_stateCmd->m_key, m_stateCmd->m_equipSlotId, m_stateCmd->m_uniqueWeaponMaterialId});
}

void cUnitStatePageUnitSelect::UniqueWeaponAction(const std::shared_ptr<cIconKeysDataUnit>& unit) {
  auto data = UnitOf(unit);
  // Unowned units are listed under made-up ids above the real ones, so the ownership test on the
  // id filters them out here.
  if (data == nullptr || !UserData::Instance()->IsPosessUnit(unit->Id) || !data->GetUniqueWeaponData()) return;
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  if (opener == nullptr) return;
  engine::Ref<cUnitStatePageUnitSelect> self(this);
  auto refresh = [self] {
    if (self != nullptr) self->ActivePage();
  };
  // Level 0 means the weapon has not been made, which leads to creation. A made weapon leads to
  // reinforcement while a next level is available; after that a tap opens nothing.
  if (data->UniqueWeaponLevel() <= 0) {
    opener->OpenUniqueWeaponCreate(data->UniqueWeaponId(), "", unit->Id, refresh);
  } else if (data->NextUniqueWeaponAvailable()) {
    opener->OpenUniqueWeaponReinforce(data->UniqueWeaponId(), refresh);
  }
}

// Opens the creation popup for the weapon and material named in the command. The owner is found
// through the weapon's card id; if the player does not have that unit, nothing opens.
void cUnitStatePageUnitSelect::OpenCommandUniqueWeapon() {
  const int weaponId = SelectedId(TabType::UniqueWeapon);
  const cUniqueWeaponData* weapon = UniqueWeaponDataBase::Instance()->GetData(weaponId);
  if (weapon == nullptr) return;
  std::shared_ptr<UnitBasisData> owner = UserData::Instance()->GetPossUnitFromCardId(weapon->card_id);
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  if (owner == nullptr || opener == nullptr) return;
  engine::Ref<cUnitStatePageUnitSelect> self(this);
  opener->OpenUniqueWeaponCreate(weaponId, m_stateCmd->m_uniqueWeaponMaterialId, owner->InvId, [self] {
    if (self != nullptr) self->ActivePage();
  });
}

void cUnitStatePageUnitSelect::ShowLabels() {
  if (!m_unlockedUniqueWeapon && m_selectedTab == TabType::UniqueWeapon) {
    // Also keeps a pending picture callback from drawing over the locked tab.
    m_shownPicture = 0;
    Show(m_standingPicture, false);
    Show(m_uniqueWeaponLockedLabel, true);
    Show(m_noRecipeLabel, false);
    return;
  }
  Show(m_uniqueWeaponLockedLabel, false);
  // The empty text belongs to the recipe tab alone and goes by the unfiltered data, not by what
  // the grid shows.
  Show(m_noRecipeLabel, m_selectedTab == TabType::SubSkillCombine && m_iconData.empty());
}

// Called by the grid for each icon it draws. Recipe icons fail the unit cast and keep their own
// look.
void cUnitStatePageUnitSelect::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  auto unit = AsUnit(icon->Data());
  engine::Ref<UnitIcon> view = engine::RefCast<UnitIcon>(icon->GetIcon());
  if (unit == nullptr || view == nullptr) return;
  const UserData& user = *UserData::Instance();
  if (m_selectedTab == TabType::UniqueWeapon) {
    auto data = UnitOf(unit);
    // The generated ids of unowned units are unknown to the user data, so this is false for them.
    const bool possessed = user.IsPosessUnit(unit->Id);
    const bool made = data != nullptr && data->UniqueWeaponLevel() > 0;
    if (!possessed) {
      view->UpdateIconText(true, eRightTopText::NotPossUnit);
    } else if (made) {
      view->UpdateIconText(true, eRightTopText::Created);
    } else {
      view->UpdateIconText(false, eRightTopText::None);
    }
    // Decides whether the icon looks active: owned and not yet made is usable, made with a next
    // level is usable, made without one is not, and unowned never is.
    const bool usable = possessed && (!made || (data != nullptr && data->NextUniqueWeaponAvailable()));
    icon->SetColorEffectiveness(usable);
  } else {
    view->UpdateStateText(true, 0);
  }
  view->DrawNewObject(unit->IsNewface(user));
  view->DrawLockObject(user.IsLocked(unit->Id));
  // The footer shows the value the grid is sorted by, so it changes with the sort option.
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(MainSortType()));
}

// Without a grid, a search context or a sort option the result is None, so callers need no check
// of their own.
eSortType cUnitStatePageUnitSelect::MainSortType() const {
  const auto context = m_currentScrollView != nullptr ? m_currentScrollView->SearchContext() : nullptr;
  if (context == nullptr || context->SortOption() == nullptr) return eSortType::None;
  return context->SortOption()->MainSortType();
}

void cUnitStatePageUnitSelect::ActStartOpenFunction() {
  cUnitStatePageBase::ActStartOpenFunction();
  // The startup event is sent only once the tutorial is over, so openings during the tutorial are
  // not counted.
  if (TutorialManager::Instance()->IsEndTutorial())
    TrackingService::SendEvent("af_team_upbringing_startup", std::nullopt, false);
}
