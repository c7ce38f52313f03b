#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "ui/icons/data/eIconType.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/filters/ISortData.h"
#include "ui/pages/UiIconKey.h"

class CoroutineRunner;
class WindowSimpleDetailPage;

// What one icon shows: its four image paths, rarity, names and text, held counts, sameness and
// sort keys; at the same time a list node and a sortable entry with its list state. Keys are
// shared (std::shared_ptr) by the lists and views that show them; the records they refer to
// belong to their owners and are read, never changed, through the key.
class cIconKeysData : public UiIconKey,
                      public IRecycleScrollNode,
                      public ISortData,
                      public std::enable_shared_from_this<cIconKeysData> {
 public:
  static constexpr engine::Vector2 DEFAULT_ICON_SIZE{128.f, 128.f};

  explicit cIconKeysData(eIconType iconType) : m_iconType(iconType) {}
  ~cIconKeysData() override = default;

  eIconType IconType() const { return m_iconType; }
  engine::Vector2 IconSize = DEFAULT_ICON_SIZE;
  bool Selected = false;
  bool Exclude = false;
  int IconPriority = 0;
  bool Selectble = true;
  // A record the creating screen attaches.
  std::shared_ptr<const void> CommonObjectData;

  engine::Vector2 GetNodeSize() const override { return IconSize; }
  int GetLineSize() const override { return 1; }
  virtual std::string BackPath() const = 0;
  virtual std::string IconPath() const = 0;
  virtual std::string IconOriginPath() const { return IconPath(); }
  virtual std::string FramePath() const = 0;
  // Empty: no effect.
  virtual std::string EffectPath() const = 0;
  virtual std::string IconName() const = 0;
  virtual int RarityId() const = 0;
  bool HasPossCountConcept() const override { return true; }
  bool IsExclude() const override { return Exclude; }
  std::string GetIconName() const override = 0;
  virtual std::int64_t GetPossNum() const = 0;
  std::int64_t GetTotalPossNum() const override { return GetPossNum(); }
  virtual std::int64_t GetMaxPossNum() const = 0;
  std::string GetText() const override = 0;
  virtual std::int64_t GetNumAtInit() const { return 0; }
  virtual void SetNumAtInit(std::int64_t) {}
  // Null is never equal.
  virtual bool Equals(const cIconKeysData* data) const = 0;
  SortKey GetComparison(eSortType sortType, const ISearchContext*) const override { return GetComparison(sortType); }
  virtual SortKey GetComparison(eSortType sortType) const = 0;
  virtual void ChangeIconType(eIconType) {}

  void SetNodeSize(engine::Vector2 size) { IconSize = size; }
  // The icon's simple detail popup; order is an extra sorting order (0: none).
  std::shared_ptr<CoroutineRunner> OpenSimpleDetailPage(
      int order, std::function<void(const cIconKeysData&, engine::Ref<WindowSimpleDetailPage>)> onSetup);

 protected:
  eIconType m_iconType;
};

using cIconKeysDataPtr = std::shared_ptr<cIconKeysData>;
