/*
 * Shows the units the player owns as icons in a scrolling grid and reacts when they are drawn,
 * tapped or long-pressed. Setup stores the callbacks, builds the icon list and hands both to the
 * grid; enabling the page later rebuilds the list and restores the selection. The selected unit's
 * id is shared by the tap handlers and the restore step, and it decides whether a tap selects a
 * unit or opens its detail window.
 */
#include "boardgame/core/SugorokuUnitList.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "boardgame/core/cSugorokuContext.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/views/UnitIcon.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

std::shared_ptr<cIconKeysDataUnit> SugorokuUnitList::CreateKeyData(int invId) {
  std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
  if (unit == nullptr) return nullptr;
  return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, unit, invId);
}

void SugorokuUnitList::Setup(std::shared_ptr<cSugorokuContext> context) {
  m_context = std::move(context);
  // The callbacks outlive this call, so they hold this reference and test it before use.
  engine::Ref<SugorokuUnitList> self(this);
  HomeSummonIconController::AddInfo info;
  info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->OnSelectIcon(icon);
  };
  info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->OnLongSelectIcon(icon);
  };
  info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(icon);
  };
  m_addInfo = std::move(info);
  // Must come after m_addInfo is assigned, because UpdateIconData copies the list into it only
  // once it has a value.
  UpdateIconData();
  if (m_scrollView != nullptr) {
    m_scrollView->Setup(m_iconData, eHomeScrollViewType::Normal,
                        Filter::SearchContextFactory::CreateNotMainGameDeckUnitSearchContext());
    m_scrollView->SetData(m_addInfo);
  }
  // A repeated Setup refreshes the grid but must not register the hook again, or ActivePage would
  // run several times per enabling.
  if (!m_enableHooked) {
    m_enableHooked = true;
    AddOnEnableFunction([self] {
      if (self != nullptr) self->ActivePage();
    });
  }
  RestoreSelectedUnitIcon();
}

void SugorokuUnitList::UpdateIconData() {
  m_iconData.clear();
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    // An id whose unit data cannot be built yields null and is left out, so the list may be
    // shorter than the list of ids.
    if (auto key = CreateKeyData(invId)) m_iconData.push_back(std::move(key));
  }
  if (m_addInfo.has_value()) m_addInfo->IconData = m_iconData;
}

void SugorokuUnitList::ActivePage() {
  UpdateIconData();
  if (m_scrollView != nullptr) m_scrollView->SetData(m_addInfo);
  RestoreSelectedUnitIcon();
}

// Falls back to the first selectable icon when the stored id is not among them. With id 0 and
// icons 11 and 12, unit 11 becomes the selected one, so the next tap on it already opens its
// detail.
void SugorokuUnitList::RestoreSelectedUnitIcon() {
  if (m_scrollView == nullptr) return;
  std::shared_ptr<cIconKeysDataUnit> chosen;
  for (const auto& icon : m_scrollView->GetSelectableIcons<cIconKeysDataUnit>()) {
    if (icon->Id == m_selectedInvId) {
      chosen = icon;
      break;
    }
  }
  if (chosen == nullptr) chosen = m_scrollView->GetFirstSelectableIcon<cIconKeysDataUnit>();
  if (chosen == nullptr) return;
  m_selectedInvId = chosen->Id;
  m_scrollView->SelectIcon(chosen);
}

void SugorokuUnitList::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon->Data());
  engine::Ref<UnitIcon> view = engine::RefCast<UnitIcon>(icon->GetIcon());
  if (unit == nullptr || view == nullptr) return;
  // Both calls return the same vector by reference, which makes the two iterators comparable.
  // Without a context no unit counts as having fought.
  const bool fought = m_context != nullptr && std::ranges::find(m_context->AlreadySortieUnitInvIdList(), unit->Id) !=
                                                  m_context->AlreadySortieUnitInvIdList().end();
  view->UpdateIconText(fought, fought ? eRightTopText::AlreadySortie : eRightTopText::None);
  icon->SetEffectiveness(!fought);
  // Stays None when the grid has no search context or sort option yet.
  eSortType sortType = eSortType::None;
  if (m_scrollView != nullptr) {
    const std::shared_ptr<ISearchContext> context = m_scrollView->SearchContext();
    if (context != nullptr && context->SortOption() != nullptr) sortType = context->SortOption()->MainSortType();
  }
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(sortType));
}

void SugorokuUnitList::OnSelectIcon(const cIconKeysDataPtr& icon) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  // Compared before the id is overwritten, otherwise a first tap would look like a repeat. With 11
  // selected, tapping 12 selects it and tapping 12 again opens its detail.
  const bool again = unit->Id == m_selectedInvId;
  m_selectedInvId = unit->Id;
  if (again) {
    ShowUnitDetail(unit->Id);
  } else if (m_scrollView != nullptr) {
    m_scrollView->SelectIcon(unit);
  }
}

void SugorokuUnitList::OnLongSelectIcon(const cIconKeysDataPtr& icon) {
  auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
  if (unit == nullptr) return;
  m_selectedInvId = unit->Id;
  ShowUnitDetail(unit->Id);
}

void SugorokuUnitList::ShowUnitDetail(int invId) {
  // The shift function keeps its own grid reference, so finding a neighbouring unit does not go
  // through this page.
  engine::Ref<HomeSummonIconController> grid = m_scrollView;
  HomeWindowPageUnitDetailRework::ShiftFunction shift = [grid](const std::shared_ptr<cIconKeysDataUnit>& base,
                                                               int step) -> std::shared_ptr<cIconKeysDataUnit> {
    return grid != nullptr ? grid->GetShiftRightIconKeysData(base, step) : nullptr;
  };
  HomeWindowPageUnitDetailRework::Open(invId, shift, nullptr, false, false, false, false,
                                       HomeWindowPageUnitDetailRework::DetailPattern::Normal);
}

// The clone must refer to the grid cloned with it, not to the source page's grid.
void SugorokuUnitList::OnCloned(const engine::CloneMap& map) { m_scrollView = map(m_scrollView); }
