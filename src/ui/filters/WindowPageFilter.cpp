/*
 * Builds the dialog's buttons from a search context and writes presses straight back into the
 * context's live options. Setup groups the items, clones a toggle for each and stores a record
 * whose list index doubles as the button id; the press handlers use that id to find the record,
 * then update the option. Edits raise m_changed, which OnDecide checks before it calls the filter
 * action. Nothing here saves: closing or going back reloads the stored state over the edits, and a
 * refused decision leaves the dialog open with a toast.
 */
#include "ui/filters/WindowPageFilter.h"

#include <algorithm>

#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/sort/cFilterCategoryExpand.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/DefaultSortOption.h"
#include "ui/filters/SearchContext.h"
#include "ui/scroll/ExpandScrollRect.h"

namespace {

// Groups items by category in order of first appearance, keeping item order inside each group.
// Items 1, 2, 3 with categories A, B, A give (A: 1, 3), (B: 2). A linear search is used, so Key
// needs only equality, and the display order does not depend on key values.
template <class Item, class Key>
std::vector<std::pair<Key, std::vector<std::shared_ptr<Item>>>> GroupBy(const std::vector<std::shared_ptr<Item>>& items,
                                                                        Key (Item::*category)() const) {
  std::vector<std::pair<Key, std::vector<std::shared_ptr<Item>>>> groups;
  for (const auto& item : items) {
    const Key key = ((*item).*category)();
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) {
      groups.emplace_back(key, std::vector<std::shared_ptr<Item>>{});
      // emplace_back may reallocate and invalidate iterators, so the new group is looked up again.
      it = std::prev(groups.end());
    }
    it->second.push_back(item);
  }
  return groups;
}

}  // namespace

void WindowPageFilter::SetupUICanvas(int sortingOrder) {
  if (m_canvasController != nullptr) m_canvasController->SetupUICanvas(sortingOrder);
}

engine::Ref<engine::Text> WindowPageFilter::AddTitle(engine::Transform* parent, const std::string& text) {
  if (m_categoryTextOrigin == nullptr) return {};
  auto title = engine::Instantiate(m_categoryTextOrigin, parent);
  title->SetText(text);
  // The template may be inactive, so the clone is switched on explicitly.
  title->gameObject()->SetActive(true);
  m_titles.push_back(title);
  return title;
}

engine::Ref<engine::GameObject> WindowPageFilter::AddGrid(engine::Transform* parent) {
  if (m_filterButtonGroupOrigin == nullptr) return {};
  auto grid = engine::Instantiate(m_filterButtonGroupOrigin, parent);
  grid->SetActive(true);
  return grid;
}

// Expects the context's options to be loaded already, because the buttons come from their current
// items. Templates and parents may be null; the matching widgets are then left out. The button
// lists are appended to, not cleared, so a second call would number its buttons after the existing
// ones.
void WindowPageFilter::Setup(std::shared_ptr<ISearchContext> searchContext,
                             std::function<bool(ISearchContext*)> filterAction) {
  m_searchContext = std::move(searchContext);
  m_filterAction = std::move(filterAction);
  if (m_searchContext == nullptr) return;
  const auto& filterOption = m_searchContext->FilterOption();
  const auto& sortOption = m_searchContext->SortOption();
  engine::Transform* filterParent = m_filterParent != nullptr ? m_filterParent->transform() : nullptr;
  engine::Transform* sortParent = m_sortParent != nullptr ? m_sortParent->transform() : nullptr;

  if (filterOption != nullptr) {
    const auto groups = GroupBy<Filter::IFilterItem, eFilterCategory>(filterOption->Items(), &Filter::IFilterItem::Category);
    for (const auto& [category, items] : groups) {
      // A single category needs no heading, so titles appear from two groups up.
      if (groups.size() >= 2)
        AddTitle(filterParent, cMessageExpand::GetMessage(cFilterCategoryExpand::GetMessage(category)).message());
      const auto grid = AddGrid(filterParent);
      for (const auto& item : items) {
        const bool on = filterOption->IsEnabledItem(item->Id());
        // The list size before the push_back is the index the record will get. With two records
        // stored, the next button gets id 2 and lands at index 2.
        const int id = static_cast<int>(m_filterButtonList.size());
        engine::Ref<cToggleButton> toggle;
        if (m_toggleFilterButtonOrigin != nullptr) {
          toggle = engine::Instantiate(m_toggleFilterButtonOrigin, grid != nullptr ? grid->transform() : filterParent);
          toggle->Setup(on, id);
          toggle->SetText(item->Name());
          toggle->SetImage(item->IconPath());
          toggle->SetPressEvent([this](bool pressed, int i) { FilterButtonPressed(pressed, i); });
          toggle->gameObject()->SetActive(true);
        }
        // Stored even without a toggle, which keeps ids and indexes aligned.
        m_filterButtonList.push_back({on, item->Id(), toggle});
      }
    }
  }

  if (sortOption != nullptr) {
    const auto groups = GroupBy<Filter::ISortItem, Filter::eSortCategory>(sortOption->Items(), &Filter::ISortItem::Category);
    for (const auto& [category, items] : groups) {
      if (groups.size() >= 2) AddTitle(sortParent, Filter::SortCategoryExtension::GetMessage(category));
      const auto grid = AddGrid(sortParent);
      for (const auto& item : items) {
        // Sub keys are enabled too, but with priority 1 or more, so they do not show as pressed.
        // With Level at 0 and Rarity at 1, only Level's button is on.
        const bool on = item->Enabled() && item->Priority() <= 0;
        const int id = static_cast<int>(m_sortButtonList.size());
        engine::Ref<cToggleButton> toggle;
        // A prior key gets its own row directly under the sort parent and never joins the radio
        // group, so it can be on together with a main key.
        if (item->Priority() < 0) {
          if (m_priorSortOrigin != nullptr) {
            const auto row = engine::Instantiate(m_priorSortOrigin, sortParent);
            row->SetActive(true);
            toggle = row->GetComponentInChildren<cToggleButton>(true);
            if (toggle != nullptr) {
              toggle->Setup(on, id);
              toggle->SetPressEvent([this](bool pressed, int i) { PriorSortButtonPressed(pressed, i); });
            }
            if (const auto label = row->GetComponentInChildren<engine::Text>(true)) {
              label->SetText(cSortTypeExpand::GetCaption(item->SortType()));
            }
          }
        } else if (m_toggleSortButtonOrigin != nullptr) {
          toggle = engine::Instantiate(m_toggleSortButtonOrigin, grid != nullptr ? grid->transform() : sortParent);
          // The group gets the same id as the record, since its press event passes that id to
          // SortButtonPressed.
          if (m_sortButtonGroup != nullptr) m_sortButtonGroup->Add(toggle, id, false);
          toggle->Setup(on, id);
          toggle->SetText(cSortTypeExpand::GetContentText(item->SortType()));
          toggle->SetImage(std::string());
          toggle->gameObject()->SetActive(true);
        }
        m_sortButtonList.push_back({on, item->SortType(), toggle});
      }
    }
  }

  if (m_sortButtonGroup != nullptr) {
    m_sortButtonGroup->SetPressEvent([this](int id) { SortButtonPressed(id); });
    const auto first =
        std::find_if(m_sortButtonList.begin(), m_sortButtonList.end(), [](const SortButton& b) { return b.pressed; });
    m_sortButtonGroup->Select(first != m_sortButtonList.end() ? static_cast<int>(first - m_sortButtonList.begin()) : -1);
  }
  if (m_categoryButtonGroup != nullptr) {
    m_categoryButtonGroup->SetPressEvent([this](int id) { ChangeCategory(id); });
    m_categoryButtonGroup->Select(0);
  }
  if (m_orderByButtonGroup != nullptr) m_orderByButtonGroup->SetPressEvent([this](int id) { UpdateOrderBy(id); });
  if (m_sortParent != nullptr) m_sortParent->SetActive(true);
  if (m_filterParent != nullptr) m_filterParent->SetActive(false);
  // Looks for an enabled item of any type with priority 0, which is the main key.
  const auto main = Filter::SortOptionExtension::First(sortOption.get(), true, std::nullopt, 0);
  // Button numbers equal eSortOrder values: 0 is ascending, 1 descending. UpdateOrderBy casts the
  // id on that basis.
  if (m_orderByButtonGroup != nullptr) m_orderByButtonGroup->Select(main != nullptr && main->IsDesc() ? 1 : 0);
  // "0" is the sort tab's scroll context, the same string ChangeCategory builds from id 0.
  if (m_scrollRect != nullptr) m_scrollRect->Setup("0");
  SetBackAction([this] { return OnBack(); });
}

// Id 0 shows the sort tab and any other id the filter tab. The scroll context is named after the
// id.
void WindowPageFilter::ChangeCategory(int id) {
  if (m_sortParent != nullptr) m_sortParent->SetActive(id == 0);
  if (m_filterParent != nullptr) m_filterParent->SetActive(id != 0);
  if (m_scrollRect != nullptr) m_scrollRect->SwitchContext(std::to_string(id));
}

// Applies the direction to items with priority 0, whether enabled or not. Sub keys and prior keys
// keep their own direction. The change flag and the button selection are set even when there is no
// sort option.
void WindowPageFilter::UpdateOrderBy(int id) {
  m_changed = true;
  if (m_orderByButtonGroup != nullptr) m_orderByButtonGroup->Select(id);
  if (m_searchContext == nullptr || m_searchContext->SortOption() == nullptr) return;
  for (const auto& item : m_searchContext->SortOption()->Items()) {
    if (item->Priority() == 0) item->Order(static_cast<Filter::eSortOrder>(id));
  }
}

void WindowPageFilter::FilterButtonPressed(bool pressed, int id) {
  if (id < 0 || id >= static_cast<int>(m_filterButtonList.size())) return;
  m_filterButtonList[static_cast<std::size_t>(id)].pressed = pressed;
  UpdateFilter();
}

// Writes back the full record list rather than just the pressed button, so the option mirrors what
// the dialog shows.
void WindowPageFilter::UpdateFilter() {
  m_changed = true;
  if (m_searchContext == nullptr || m_searchContext->FilterOption() == nullptr) return;
  for (const auto& record : m_filterButtonList)
    m_searchContext->FilterOption()->UpdateItem(record.filterData, record.pressed);
}

// Takes only an id, since a radio group reports which button was chosen and not a pressed state.
// An id outside the list, such as -1, is ignored.
void WindowPageFilter::SortButtonPressed(int id) {
  if (id < 0 || id >= static_cast<int>(m_sortButtonList.size()) || m_searchContext == nullptr) return;
  SortButton& record = m_sortButtonList[static_cast<std::size_t>(id)];
  const auto item = Filter::SortOptionExtension::First(m_searchContext->SortOption().get(), std::nullopt, record.type);
  if (item == nullptr) return;
  if (item->Priority() < 0) {
    // With no pressed state passed in, the new state is the opposite of the recorded one.
    record.pressed = !record.pressed;
    item->Enabled(record.pressed);
    UpdateSort(record.type, record.pressed);
    return;
  }
  const auto current =
      std::find_if(m_sortButtonList.begin(), m_sortButtonList.end(), [](const SortButton& b) { return b.pressed; });
  // Pressing the current key again returns before UpdateSort, so m_changed is left alone and a
  // later decide need not run the filter.
  if (current != m_sortButtonList.end() && &*current == &record) return;
  if (current != m_sortButtonList.end()) current->pressed = false;
  record.pressed = true;
  UpdateSort(record.type, true);
}

// The toggle reports its new state, so it is stored as given instead of being flipped.
void WindowPageFilter::PriorSortButtonPressed(bool pressed, int id) {
  if (id < 0 || id >= static_cast<int>(m_sortButtonList.size())) return;
  SortButton& record = m_sortButtonList[static_cast<std::size_t>(id)];
  record.pressed = pressed;
  UpdateSort(record.type, pressed);
}

// Makes sortType the main key, or only switches it when it is a prior key. For a main key, the
// earlier main and sub keys are disabled, then the new key gets priority 0 and its sub keys 1, 2
// and so on. Choosing Level, whose sub keys include Rarity first, gives Level 0 and Rarity 1.
void WindowPageFilter::UpdateSort(eSortType sortType, bool enabled) {
  m_changed = true;
  if (m_searchContext == nullptr || m_searchContext->SortOption() == nullptr) return;
  const auto& option = m_searchContext->SortOption();
  const auto item = Filter::SortOptionExtension::First(option.get(), std::nullopt, sortType);
  if (item == nullptr) return;
  if (item->Priority() < 0) {
    item->Enabled(enabled);
    return;
  }
  // Negative priorities are spared, so prior keys survive a change of main key.
  option->DisableItemsIf([](const Filter::ISortItem& i) { return i.Priority() >= 0; });
  std::vector<eSortType> keys{sortType};
  for (eSortType sub : cSortTypeExpand::GetSubSortTypes(sortType)) keys.push_back(sub);
  const int selected = m_orderByButtonGroup != nullptr ? m_orderByButtonGroup->GetSelectButtonNumber() : 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Only the main key follows the direction buttons; sub keys take the default order of their
    // type.
    const auto order = i == 0 ? static_cast<Filter::eSortOrder>(selected) : cSortTypeExpand::GetDefaultOrder(keys[i]);
    option->UpdateItem(Filter::SortTypeName(keys[i]), true, static_cast<int>(i), order);
  }
}

// Closes without calling the action when nothing changed or no action was given. If the action
// returns false, the dialog stays open and m_changed stays set, so the next decide calls the
// action again.
void WindowPageFilter::OnDecide() {
  if (m_changed && m_filterAction && !m_filterAction(m_searchContext.get())) {
    ShowNoTargetMessage();
    return;
  }
  Close();
}

void WindowPageFilter::ShowNoTargetMessage() {
  // The old task and toast go first, so repeated refusals do not stack notices.
  if (m_noTargetTask != nullptr) m_noTargetTask->Dispose();
  if (m_toast != nullptr) engine::Destroy(m_toast->gameObject());
  m_toast = {};
  m_noTargetTask = CoroutineRunner::Run(NoTargetMessageTask(), engine::Ref<engine::Behaviour>(this));
}

// Runs for as long as the notice exists: it waits for the toast to load, then until m_toast
// becomes null. IsShowingNoTargetMessage relies on this lifetime. If no toast was delivered, the
// second wait ends at once.
engine::Routine WindowPageFilter::NoTargetMessageTask() {
  const engine::Ref<WindowPageFilter> self(this);
  const engine::RoutineHandle load =
      cToastTypeExpand::MakeToast(eToastType::Fast, cMessageExpand::GetMessage(eMessage::FILTER_NO_TARGET).message(),
                                  [self](engine::Ref<ToastObject> toast) {
                                    // The page may be gone by the time the toast arrives, hence
                                    // the check on self.
                                    if (self != nullptr) self->m_toast = toast;
                                  });
  if (load) co_yield load;
  co_yield engine::WaitWhile{[self] { return self != nullptr && self->m_toast != nullptr; }};
}

bool WindowPageFilter::IsShowingNoTargetMessage() const { return m_noTargetTask != nullptr && m_noTargetTask->IsRunning(); }

// Resets the options first, then rebuilds the button states from them, since the records would
// otherwise write old values back on the next press.
void WindowPageFilter::OnReset() {
  if (m_searchContext == nullptr) return;
  const auto& filterOption = m_searchContext->FilterOption();
  const auto& sortOption = m_searchContext->SortOption();
  if (filterOption != nullptr) filterOption->Reset();
  if (sortOption != nullptr) sortOption->Reset();
  for (std::size_t i = 0; i < m_filterButtonList.size(); ++i) {
    auto& record = m_filterButtonList[i];
    const bool on = filterOption != nullptr && filterOption->IsEnabledItem(record.filterData);
    if (record.toggleButton != nullptr) record.toggleButton->Setup(on, static_cast<int>(i));
    record.pressed = on;
  }
  for (std::size_t i = 0; i < m_sortButtonList.size(); ++i) {
    auto& record = m_sortButtonList[i];
    const bool on = sortOption != nullptr && sortOption->IsEnabledItem(Filter::SortTypeName(record.type));
    if (record.toggleButton != nullptr) record.toggleButton->Setup(on, static_cast<int>(i));
    record.pressed = on;
    if (on) {
      // The direction goes first because UpdateSort reads the main key's direction from the
      // selected order button.
      UpdateOrderBy(static_cast<int>(cSortTypeExpand::GetDefaultOrder(record.type)));
      UpdateSort(record.type, true);
    }
  }
  // Set even when no sort button is on, so a decide after a reset runs the filter action.
  m_changed = true;
}

// Edits go into the context's live items, so cancelling means loading the stored state over them.
void WindowPageFilter::Cancel() {
  if (m_searchContext != nullptr) m_searchContext->LoadOptionState();
}

void WindowPageFilter::OnClose() {
  Cancel();
  Close();
}

bool WindowPageFilter::OnBack() {
  Cancel();
  Close();
  return true;
}
