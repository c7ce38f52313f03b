#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/fade/IconFadeBase.h"
#include "ui/lists/eHomeScrollViewType.h"

class cIconBase;
class cPoolingScroll;
class cSortFilterMenu;
class ScrollAlpha;
class SummonIcon;
class cIconKeysDataUnit;

// The icon grid of the home menus: filters, sorts and orders the entries a screen gives it and
// shows them in a pooled list, with an optional remove slot first and one selected entry.
class HomeSummonIconController : public engine::Cloneable<HomeSummonIconController, engine::Behaviour> {
 public:
  // What a screen shows and how it reacts.
  struct AddInfo {
    std::optional<std::vector<cIconKeysDataPtr>> IconData;
    std::function<bool(const cIconKeysDataPtr&)> PickupFunction;
    std::function<bool(const cIconKeysDataPtr&)> DropoffFunction;
    std::function<void(engine::Ref<SummonIcon>)> CreateIconFunction;
    std::function<void(engine::Ref<cIconBase>)> DrawIconFunction;
    bool RemoveFlag = false;
    bool SortFilter = true;
    std::function<std::string()> CountDrawFunction;
    std::function<void()> RemoveAction;
    std::function<void(const cIconKeysDataPtr&)> IconSelectAction;
    std::function<void(const cIconKeysDataPtr&)> IconLongSelectAction;
    std::optional<std::vector<eIconType>> IconTypes;
  };

  // Template values.
  engine::Ref<engine::GameObject> m_possessCount;
  engine::Ref<ScrollAlpha> m_scrollAlpha;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Ref<cSortFilterMenu> m_sortFilterObject;
  cTimelineIconPartsFadeController* m_partsFadeController = nullptr;
  engine::Vector2 m_iconSize = cIconKeysData::DEFAULT_ICON_SIZE;
  eHomeScrollViewType m_baseViewType = eHomeScrollViewType::None;
  std::vector<eIconType> m_categoies;

  const std::vector<cIconKeysDataPtr>& IconKeysDatas() const { return m_iconKeysData; }
  const std::vector<engine::Ref<cIconBase>>& IconBases() const { return m_iconBases; }

  // Loads the view type's template, makes a copy, sets it up and hands its controller over; none
  // when no load was started (no loader, or a view type without a template: logged).
  static engine::RoutineHandle Create(const std::vector<cIconKeysDataPtr>& iconKeysDataArray,
                                      std::function<void(engine::Ref<HomeSummonIconController>)> callback,
                                      eHomeScrollViewType viewType, std::shared_ptr<ISearchContext> searchContext);

  virtual engine::Ref<cIconBase> GetIconBase(engine::Ref<engine::GameObject> obj);
  // A copy of the cell template from the resource loader's stock; none (logged) without it.
  virtual engine::Ref<engine::GameObject> InstantiateIcon();

  void Setup(eHomeScrollViewType viewType, std::shared_ptr<ISearchContext> searchContext) {
    Setup({}, viewType, std::move(searchContext));
  }
  void Setup(const std::vector<cIconKeysDataPtr>& iconKeysDataArray, eHomeScrollViewType viewType,
             std::shared_ptr<ISearchContext> searchContext);
  void SetData(const std::optional<AddInfo>& data, bool ignoreFilter = false);
  bool ActionFilter(ISearchContext* searchContext);

  void SelectIcon(const cIconKeysDataPtr& selectData);
  std::vector<engine::Ref<cIconBase>> ResetSelectIcon();
  void SelectRemoveIcon();
  engine::Ref<cIconBase> GetIcon(const cIconKeysDataPtr& selectData) const;

  // Throws std::out_of_range when beforeIconKeysData is not in the list (nothing changes).
  cIconKeysDataPtr UpdateIconKyeData(const cIconKeysDataPtr& beforeIconKeysData, const cIconKeysDataPtr& afterIconKyeData);
  void RemoveIconData(const std::vector<cIconKeysDataPtr>& iconKeysData);
  std::shared_ptr<cIconKeysDataUnit> GetShiftRightIconKeysData(const cIconKeysDataPtr& baseData, int shift) const;

  template <class T>
  std::vector<std::shared_ptr<T>> GetSelectableIcons() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& entry : m_iconKeysData) {
      if (entry->Exclude || !entry->Selectble) continue;
      if (auto typed = std::dynamic_pointer_cast<T>(entry)) out.push_back(std::move(typed));
    }
    return out;
  }
  template <class T>
  std::shared_ptr<T> GetFirstSelectableIcon() const {
    auto all = GetSelectableIcons<T>();
    return all.empty() ? nullptr : all.front();
  }

  void UpdateDrawIcon();
  void UpdateDrawSummonIcon(const cIconKeysDataPtr& iconKeysData);
  void UpdateIcon(engine::Ref<cIconBase> content, const cIconKeysDataPtr& node);
  void UpdateIcon(const std::function<void(engine::Ref<cIconBase>)>& callBack);
  void ScrollTo(const cIconKeysDataPtr& icon);
  void SetScrollPos(engine::Vector2 pos);
  void SetActive(bool set);
  void SetPossessCount(const std::function<std::string()>& countDrawFunction);
  const AddInfo& GetData() const { return m_nowPlacementData; }
  std::shared_ptr<ISearchContext> SearchContext() const;

  void OnIconSelect(const cIconKeysDataPtr& icon);
  void OnIconLongSelect(const cIconKeysDataPtr& icon);
  void OnRemoveAction();

 private:
  std::vector<cIconKeysDataPtr> ExecuteSortFilter(ISearchContext* searchContext) const;
  void ApplySortFilter(const std::vector<cIconKeysDataPtr>& source, bool ignoreFilter);
  void SetupScroll();
  void CompleteUpdateNode(int index);
  std::vector<cIconKeysDataPtr> WithRemoveSlot(const std::vector<cIconKeysDataPtr>& entries, bool removeSlot) const;

  std::vector<engine::Ref<cIconBase>> m_iconBases;
  std::vector<cIconKeysDataPtr> m_iconKeysData;
  bool m_iconCreated = false;
  AddInfo m_nowPlacementData;
};
