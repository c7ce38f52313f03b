/*
 * Turns a screen's entries into the content of a pooled icon grid. Setup wires the menu and scroll
 * callbacks and SetData stores the screen's rules; both then run ExecuteSortFilter, which chooses
 * and orders, ApplySortFilter, which writes the outcome into the entries as Exclude and
 * IconPriority, and SetupScroll, which passes the list on. A filter change in the menu takes the
 * same path through ActionFilter. Hidden entries stay in m_iconKeysData, so a later filter can
 * bring them back.
 */
#include "ui/filters/HomeSummonIconController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/widgets/views/ScrollAlpha.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataPlane.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/lists/cPoolingScroll.h"

namespace {

// Compares by Equals, not by pointer, so a freshly built entry can stand for the listed one. Null
// equals nothing, not even null.
bool SameEntry(const cIconKeysDataPtr& a, const cIconKeysDataPtr& b) {
  return a != nullptr && b != nullptr && a->Equals(b.get());
}

}  // namespace

engine::RoutineHandle HomeSummonIconController::Create(const std::vector<cIconKeysDataPtr>& iconKeysDataArray,
                                                       std::function<void(engine::Ref<HomeSummonIconController>)> callback,
                                                       eHomeScrollViewType viewType,
                                                       std::shared_ptr<ISearchContext> searchContext) {
  const std::string path = cHomeScrollViewTypeExpand::GetPrefabPath(viewType);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (path.empty() || loader == nullptr) {
    engine::Debug::LogError("icon list view not loadable for view type " + std::to_string(static_cast<int>(viewType)));
    return {};
  }
  // The load may finish after the caller has returned, so the lambda keeps its own copies. Setup
  // runs before the callback, which thus gets a filled controller; if the template or its
  // controller is missing, the callback is not called.
  return loader->LoadAssetAsync<engine::Template>(
      path, [iconKeysDataArray, callback = std::move(callback), viewType,
             searchContext = std::move(searchContext)](ResourcePtr<engine::Template> view) {
        if (view == nullptr) return;
        const auto obj = view->Instantiate();
        const auto controller = obj != nullptr ? obj->GetComponentInChildren<HomeSummonIconController>(true)
                                               : engine::Ref<HomeSummonIconController>();
        if (controller == nullptr) return;
        controller->Setup(iconKeysDataArray, viewType, searchContext);
        if (callback) callback(controller);
      });
}

engine::Ref<cIconBase> HomeSummonIconController::GetIconBase(engine::Ref<engine::GameObject> obj) {
  return obj != nullptr ? obj->GetComponent<cIconBase>() : engine::Ref<cIconBase>();
}

engine::Ref<engine::GameObject> HomeSummonIconController::InstantiateIcon() {
  static const std::string kPath = "UI/Icon/Icon_SlotObject.prefab";
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  // Asks only the cache, since the scroll's create callback must return a cell at once; the
  // template has to be loaded beforehand.
  const auto stock = loader != nullptr ? loader->LoadAssetFromCache<engine::Template>(kPath) : nullptr;
  if (stock == nullptr) {
    engine::Debug::LogError("icon cell not in the stock: " + kPath);
    return nullptr;
  }
  return stock->Instantiate();
}

// Null entries are dropped here, which lets the other methods dereference the list without a
// check. Only pointers are copied, so the node size is written into the caller's own entries.
std::vector<cIconKeysDataPtr> HomeSummonIconController::WithRemoveSlot(const std::vector<cIconKeysDataPtr>& entries,
                                                                       bool removeSlot) const {
  std::vector<cIconKeysDataPtr> out;
  if (removeSlot) out.push_back(std::make_shared<cIconKeysDataPlane>(eIconType::Remove));
  for (const auto& e : entries) {
    if (e != nullptr) out.push_back(e);
  }
  for (const auto& e : out) e->SetNodeSize(m_iconSize);
  return out;
}

void HomeSummonIconController::Setup(const std::vector<cIconKeysDataPtr>& iconKeysDataArray, eHomeScrollViewType viewType,
                                     std::shared_ptr<ISearchContext> searchContext) {
  m_baseViewType = viewType;
  // The slot goes in regardless, but while RemoveFlag is off the filter treats it like any other
  // kind.
  m_iconKeysData = WithRemoveSlot(iconKeysDataArray, true);
  if (m_sortFilterObject != nullptr) {
    m_sortFilterObject->Setup(std::move(searchContext), [this](ISearchContext* c) { return ActionFilter(c); });
  }
  if (m_scroll != nullptr) {
    // Each new cell is also recorded in m_iconBases, through which selection and redraw reach it
    // later. Without a template or cIconBase the result is empty and nothing is recorded.
    m_scroll->ContentCreateFunc = [this]() -> cPoolingScroll::ContentRef {
      const engine::Ref<cIconBase> cell = GetIconBase(InstantiateIcon());
      if (cell == nullptr) return {};
      // The press goes through the controller, which looks up the action at that moment, so older
      // cells follow the latest SetData.
      cell->OnIconSelectAction = [this](const cIconKeysDataPtr& icon) { OnIconSelect(icon); };
      cell->OnIconLongSelectAction = [this](const cIconKeysDataPtr& icon) { OnIconLongSelect(icon); };
      const auto content = m_scroll->ScrollRect() != nullptr ? m_scroll->ScrollRect()->content() : nullptr;
      if (content != nullptr) cell->transform()->SetParent(content.get(), false);
      m_iconBases.push_back(cell);
      m_iconCreated = true;
      return cell;
    };
    m_scroll->SetupContentFunc = [this](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
      UpdateIcon(engine::RefCast<cIconBase>(content), std::dynamic_pointer_cast<cIconKeysData>(node));
    };
    m_scroll->OnCompleteUpdateNode = [this](int index) { CompleteUpdateNode(index); };
  }
  // Needs the menu to be set up first, because SearchContext() asks the menu for the context.
  ApplySortFilter(ExecuteSortFilter(SearchContext().get()), false);
  SetupScroll();
}

// The record is stored first because the filter reads its rules from there. Without IconData the
// present list stays, with or without its remove slot, and only the rules change.
void HomeSummonIconController::SetData(const std::optional<AddInfo>& data, bool ignoreFilter) {
  if (!data) return;
  m_nowPlacementData = *data;
  SetPossessCount(data->CountDrawFunction);
  if (data->IconData) m_iconKeysData = WithRemoveSlot(*data->IconData, data->RemoveFlag);
  if (data->DrawIconFunction) {
    for (const auto& cell : m_iconBases) data->DrawIconFunction(cell);
  }
  ApplySortFilter(ExecuteSortFilter(SearchContext().get()), ignoreFilter);
  SetupScroll();
}

// Order of the result: remove slot, picked entries, search result, dropped entries. From slot, 1,
// 2, 3 with 3 picked and 1 dropped comes slot, 3, 2, 1. A picked entry still has to be of a
// displayed kind.
std::vector<cIconKeysDataPtr> HomeSummonIconController::ExecuteSortFilter(ISearchContext* searchContext) const {
  const AddInfo& info = m_nowPlacementData;
  // IconTypes replaces the view type's kinds; if it is present but empty, only a remove slot can
  // survive.
  std::vector<eIconType> kinds =
      info.IconTypes ? *info.IconTypes
                     : cHomeScrollViewTypeExpand::GetDisplayItem(m_baseViewType).value_or(std::vector<eIconType>{});
  if (!m_categoies.empty()) {
    std::erase_if(kinds,
                  [&](eIconType t) { return std::find(m_categoies.begin(), m_categoies.end(), t) == m_categoies.end(); });
  }
  cIconKeysDataPtr removeSlot;
  std::vector<cIconKeysDataPtr> picked;
  std::vector<cIconKeysDataPtr> candidates;
  for (const auto& entry : m_iconKeysData) {
    if (info.RemoveFlag && entry->IconType() == eIconType::Remove) {
      removeSlot = entry;
      continue;
    }
    if (std::find(kinds.begin(), kinds.end(), entry->IconType()) == kinds.end()) continue;
    if (info.PickupFunction && info.PickupFunction(entry)) {
      picked.push_back(entry);
    } else {
      candidates.push_back(entry);
    }
  }
  // Picked entries skip the search, so they show even when the filter would reject them. Drop-off
  // comes afterwards and keeps the searched order within both groups.
  if (searchContext != nullptr && searchContext->SearchEngine() != nullptr) {
    candidates = searchContext->SearchEngine()->Search(candidates, *searchContext);
  }
  std::vector<cIconKeysDataPtr> out;
  if (removeSlot != nullptr) out.push_back(removeSlot);
  out.insert(out.end(), picked.begin(), picked.end());
  std::vector<cIconKeysDataPtr> dropped;
  for (const auto& entry : candidates) {
    if (info.DropoffFunction && info.DropoffFunction(entry)) {
      dropped.push_back(entry);
    } else {
      out.push_back(entry);
    }
  }
  out.insert(out.end(), dropped.begin(), dropped.end());
  return out;
}

void HomeSummonIconController::ApplySortFilter(const std::vector<cIconKeysDataPtr>& source, bool ignoreFilter) {
  if (ignoreFilter) {
    for (const auto& entry : m_iconKeysData) {
      entry->Exclude = false;
      entry->IconPriority = 0;
    }
    return;
  }
  // All entries are hidden first and those in source shown again, so anything the filter left out
  // needs no step of its own.
  for (const auto& entry : m_iconKeysData) {
    entry->Exclude = true;
    entry->IconPriority = 0;
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i]->IconPriority = static_cast<int>(i);
    source[i]->Exclude = false;
  }
  // Hidden entries tie with the first shown one at priority 0, and the stable sort keeps ties in
  // list order: 1, 2, 3, 4 with 4 hidden becomes 1, 4, 2, 3.
  std::stable_sort(m_iconKeysData.begin(), m_iconKeysData.end(),
                   [](const cIconKeysDataPtr& a, const cIconKeysDataPtr& b) { return a->IconPriority < b->IconPriority; });
}

void HomeSummonIconController::SetupScroll() {
  if (m_scroll == nullptr) return;
  m_scroll->Setup(m_iconKeysData);
  const int n = m_scroll->LineNum();
  // A fifth more than LineNum(), cut to a whole number: 10 gives 12, 4 stays 4. Zero is raised to
  // 1.
  m_scroll->SetUpdateRowSize(n == 0 ? 1 : static_cast<int>(static_cast<float>(n) * 1.2f));
}

bool HomeSummonIconController::ActionFilter(ISearchContext* searchContext) {
  const auto result = ExecuteSortFilter(searchContext);
  // Stops before anything changes, so the old list stays and nothing is saved. A remove slot
  // counts as a result, so with it the filter goes through even without another match.
  if (result.empty()) return false;
  ApplySortFilter(result, false);
  SetupScroll();
  if (searchContext != nullptr) searchContext->SaveOptionState();
  return true;
}

void HomeSummonIconController::UpdateIcon(engine::Ref<cIconBase> content, const cIconKeysDataPtr& node) {
  if (content == nullptr || node == nullptr) return;
  content->Setup(node, m_partsFadeController, m_nowPlacementData.CreateIconFunction, true);
  if (m_nowPlacementData.DrawIconFunction) m_nowPlacementData.DrawIconFunction(content);
}

void HomeSummonIconController::UpdateIcon(const std::function<void(engine::Ref<cIconBase>)>& callBack) {
  if (!callBack) return;
  for (const auto& cell : m_iconBases) callBack(cell);
}

void HomeSummonIconController::CompleteUpdateNode(int) {
  // Refreshes the fade only after new cells were made; clearing the flag keeps ordinary node
  // updates from repeating it.
  if (!m_iconCreated) return;
  if (m_scrollAlpha != nullptr) m_scrollAlpha->Setup();
  m_iconCreated = false;
}

// Clears through the cells too, since a cell can still hold an entry that has left the list. The
// returned cells showed a selected entry and are not redrawn here.
std::vector<engine::Ref<cIconBase>> HomeSummonIconController::ResetSelectIcon() {
  std::vector<engine::Ref<cIconBase>> cleared;
  for (const auto& cell : m_iconBases) {
    if (cell != nullptr && cell->Data() != nullptr && cell->Data()->Selected) {
      cell->Data()->Selected = false;
      cleared.push_back(cell);
    }
  }
  for (const auto& entry : m_iconKeysData) entry->Selected = false;
  return cleared;
}

void HomeSummonIconController::SelectIcon(const cIconKeysDataPtr& selectData) {
  // The reset changes flags, not the vector, so the iterator stays valid. An unknown or null entry
  // still clears the old selection.
  const auto found = std::find_if(m_iconKeysData.begin(), m_iconKeysData.end(),
                                  [&](const cIconKeysDataPtr& e) { return SameEntry(e, selectData); });
  for (const auto& cell : ResetSelectIcon()) UpdateIcon(cell, cell->Data());
  if (found == m_iconKeysData.end()) return;
  (*found)->Selected = true;
  for (const auto& cell : m_iconBases) {
    if (cell != nullptr && cell->Data() == *found) {
      UpdateIcon(cell, *found);
      break;
    }
  }
}

void HomeSummonIconController::SelectRemoveIcon() {
  ResetSelectIcon();
  for (const auto& entry : m_iconKeysData) {
    if (entry->IconType() == eIconType::Remove) {
      entry->Selected = true;
      break;
    }
  }
  UpdateDrawIcon();
}

engine::Ref<cIconBase> HomeSummonIconController::GetIcon(const cIconKeysDataPtr& selectData) const {
  for (const auto& cell : m_iconBases) {
    if (cell != nullptr && SameEntry(cell->Data(), selectData)) return cell;
  }
  return {};
}

cIconKeysDataPtr HomeSummonIconController::UpdateIconKyeData(const cIconKeysDataPtr& beforeIconKeysData,
                                                             const cIconKeysDataPtr& afterIconKyeData) {
  const auto found = std::find_if(m_iconKeysData.begin(), m_iconKeysData.end(),
                                  [&](const cIconKeysDataPtr& e) { return SameEntry(e, beforeIconKeysData); });
  if (found == m_iconKeysData.end() || afterIconKyeData == nullptr)
    throw std::out_of_range("the entry is not in the icon list");
  // The replacement takes over state and place, so it stays as visible as the old entry without a
  // new filter run.
  afterIconKyeData->Selectble = (*found)->Selectble;
  afterIconKyeData->Selected = (*found)->Selected;
  afterIconKyeData->Exclude = (*found)->Exclude;
  afterIconKyeData->SetNodeSize((*found)->GetNodeSize());
  *found = afterIconKyeData;
  SetupScroll();
  return afterIconKyeData;
}

void HomeSummonIconController::RemoveIconData(const std::vector<cIconKeysDataPtr>& iconKeysData) {
  std::vector<cIconKeysDataPtr> kept;
  for (const auto& entry : m_iconKeysData) {
    const bool removed = std::any_of(iconKeysData.begin(), iconKeysData.end(),
                                     [&](const cIconKeysDataPtr& r) { return SameEntry(entry, r); });
    // Duplicates go as well: of equal entries only the first is kept, so 1, 2, 1 without 2 becomes
    // 1.
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const cIconKeysDataPtr& k) { return SameEntry(k, entry); });
    if (!removed && !seen) kept.push_back(entry);
  }
  m_iconKeysData = std::move(kept);
  if (m_scroll != nullptr) m_scroll->Setup(m_iconKeysData);
  UpdateDrawIcon();
}

std::shared_ptr<cIconKeysDataUnit> HomeSummonIconController::GetShiftRightIconKeysData(const cIconKeysDataPtr& baseData,
                                                                                       int shift) const {
  std::vector<std::shared_ptr<cIconKeysDataUnit>> candidates;
  for (const auto& entry : m_iconKeysData) {
    if (entry->Exclude) continue;
    if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(entry)) candidates.push_back(std::move(unit));
  }
  const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const std::shared_ptr<cIconKeysDataUnit>& c) {
    return baseData != nullptr && c->Equals(baseData.get());
  });
  if (found == candidates.end()) return nullptr;
  const int n = static_cast<int>(candidates.size());
  int j = static_cast<int>(found - candidates.begin()) + shift;
  // Overshooting lands on the opposite end, however far it goes. With three candidates, index 2
  // plus 1 gives 0 and index 0 minus 3 gives 2.
  if (j < 0) j = n - 1;
  if (j >= n) j = 0;
  return candidates[static_cast<std::size_t>(j)];
}

void HomeSummonIconController::UpdateDrawIcon() {
  if (m_scroll != nullptr) m_scroll->ForceUpdateNode();
}

void HomeSummonIconController::UpdateDrawSummonIcon(const cIconKeysDataPtr& iconKeysData) {
  // Looks for the same pointer; an equal but separate entry causes no redraw.
  if (std::find(m_iconKeysData.begin(), m_iconKeysData.end(), iconKeysData) != m_iconKeysData.end()) UpdateDrawIcon();
}

void HomeSummonIconController::ScrollTo(const cIconKeysDataPtr& icon) {
  if (m_scroll != nullptr) m_scroll->ScrollTo(icon, false);
}

void HomeSummonIconController::SetScrollPos(engine::Vector2 pos) {
  if (m_scroll != nullptr) m_scroll->SetScrollPos(pos);
}

void HomeSummonIconController::SetActive(bool set) {
  gameObject()->SetActive(set);
  // SetData does not change the menu's visibility, so a new SortFilter shows only at the next
  // SetActive.
  if (m_sortFilterObject != nullptr) m_sortFilterObject->gameObject()->SetActive(set && m_nowPlacementData.SortFilter);
}

void HomeSummonIconController::SetPossessCount(const std::function<std::string()>& countDrawFunction) {
  if (m_possessCount == nullptr) return;
  m_possessCount->SetActive(static_cast<bool>(countDrawFunction));
  if (!countDrawFunction) return;
  engine::Transform* label = m_possessCount->transform()->Find("Text");
  const auto text = label != nullptr ? label->gameObject()->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
  if (text != nullptr) text->SetText(countDrawFunction());
}

std::shared_ptr<ISearchContext> HomeSummonIconController::SearchContext() const {
  return m_sortFilterObject != nullptr ? m_sortFilterObject->SearchContext() : nullptr;
}

void HomeSummonIconController::OnIconSelect(const cIconKeysDataPtr& icon) {
  if (icon == nullptr) return;
  // The slot becomes a RemoveAction here, so IconSelectAction does not receive it.
  if (icon->IconType() == eIconType::Remove) {
    OnRemoveAction();
    return;
  }
  if (m_nowPlacementData.IconSelectAction) m_nowPlacementData.IconSelectAction(icon);
}

void HomeSummonIconController::OnIconLongSelect(const cIconKeysDataPtr& icon) {
  if (icon == nullptr || icon->IconType() == eIconType::Remove) return;
  if (m_nowPlacementData.IconLongSelectAction) m_nowPlacementData.IconLongSelectAction(icon);
}

void HomeSummonIconController::OnRemoveAction() {
  if (m_nowPlacementData.RemoveAction) m_nowPlacementData.RemoveAction();
}
