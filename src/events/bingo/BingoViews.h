#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/bingo/BingoSheetData.h"
#include "ui/scroll/ExpandButton.h"

// A button that spends a bingo possession: it shows what is held (capped for display) and the
// cost of one use, and looks grey while too little is held. It stays tappable then, so the page
// can say what is short.
class BingoCostButton : public engine::Cloneable<BingoCostButton, engine::Behaviour> {
 public:
  engine::Ref<ExpandComponent::ExpandButton> m_button;
  engine::Ref<engine::Text> m_possessionCostText;
  engine::Ref<engine::Text> m_costText;

  void Setup(int64_t possessed, int cost, int64_t cap);
  void UpdateButton(int64_t possessed);
  bool IsEnableButton() const { return m_possessionCostNum >= m_costNum; }
  void SetEnableButton(bool enable);
  void AddPossessionCostNum(int64_t difference) { UpdateButton(m_possessionCostNum + difference); }
  int64_t PossessionCostNum() const { return m_possessionCostNum; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  int64_t m_possessionCostNum = 0;
  int m_costNum = 0;
  int64_t m_limitCostNum = 0;
};

// The campaign's end date and title logo.
class BingoCampaignInformation : public engine::Cloneable<BingoCampaignInformation, engine::Behaviour> {
 public:
  engine::Ref<engine::Image> m_logoImage;
  engine::Ref<engine::Text> m_dateText;
  std::string m_dateTextFormat = "{0:yyyy/MM/dd HH:mm}";

  void Setup(const engine::DateTime& endTime, const std::string& logoImagePath);
  // The date format's "{0:...}" pattern applied to the time; a format without one is shown as it stands.
  static std::string FormatDate(const std::string& format, const engine::DateTime& time);

  void OnCloned(const engine::CloneMap& map) override;
};

// One cell of the sheet in one of four looks: closed or opened, in or out of select mode.
class BingoCellView : public engine::Cloneable<BingoCellView, engine::Behaviour> {
 public:
  enum class AppearanceType : int { Closed = 0, Opened = 1, Selectable = 2, Unselectable = 3 };
  struct Appearance {
    AppearanceType Type = AppearanceType::Closed;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> NumberText;
  };

  std::vector<Appearance> m_appearances;
  engine::Ref<engine::Animator> m_cellOpenEffectAnimator;

  // The opening effect; the cell's look turns open only through OnOpen, which the effect calls.
  static engine::Routine PlayOpenAsync(engine::Ref<BingoCellView> self);
  void Setup(BingoCellData* cell, std::function<void(BingoCellData*)> onSelect);
  void SetAppearance(AppearanceType type);
  void SetSelectMode(bool isSelectMode);
  void UpdateAppearance();
  // Called by the opening effect's animation: the cell looks open from here on.
  void OnOpen();
  // The selectable look's button.
  void OnClickSelectable();

  AppearanceType CurrentAppearance() const { return m_current; }
  BingoCellData* Data() const { return m_data; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  BingoCellData* m_data = nullptr;
  bool m_isSelectMode = false;
  bool m_isOpened = false;
  std::function<void(BingoCellData*)> m_onSelectAction;
  AppearanceType m_current = AppearanceType::Closed;
};

class cIconBase;
class cIconKeysData;

// A line's or the sheet's reward icon: the first reward stands for the list. Not yet earned, a
// tap shows the whole list; earned, a tap receives; received, a tap does nothing.
class BingoRewardIcon : public engine::Cloneable<BingoRewardIcon, engine::Behaviour> {
 public:
  using IconCount = std::pair<std::shared_ptr<cIconKeysData>, int64_t>;
  using ReceiveCallback = std::function<void(const std::shared_ptr<cIconKeysData>&)>;
  static constexpr int RewardListSortingOrder = 630;
  static constexpr int RewardListSe = 200001;

  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_itemCountText;
  engine::Ref<engine::GameObject> m_rewardReceivedRoot;
  int m_rewardReceiveSeName = 200001;
  engine::Ref<engine::GameObject> m_rewardReceiveEffect;

  void Setup(const std::vector<BingoWalletData>& rewards, bool receivable, bool received, ReceiveCallback onReceive,
             ReceiveCallback onLongPress);
  void SetRewardReceivePossible(bool possible);
  void SetRewardReceived(bool received);
  void SetItemCountText(int64_t count);
  void OnIconSelect();

  bool IsRewardReceivePossible() const { return m_isRewardReceivePossible; }
  bool IsRewardReceived() const { return m_isRewardReceived; }
  const std::vector<IconCount>& PopupIcons() const { return m_popupIcons; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  ReceiveCallback m_onReceiveCallback;
  bool m_isRewardReceivePossible = false;
  bool m_isRewardReceived = false;
  std::vector<BingoWalletData> m_walletData;
  std::vector<IconCount> m_popupIcons;
  std::shared_ptr<cIconKeysData> m_iconData;
};

// The view of one line, named in the template by its type and index: the completed mark and
// the line's reward icon.
class BingoLineView : public engine::Cloneable<BingoLineView, engine::Behaviour> {
 public:
  eBingoLineType m_lineType = eBingoLineType::Row;
  int m_lineIndex = 0;
  engine::Ref<BingoRewardIcon> m_rewardIcon;
  engine::Ref<engine::GameObject> m_lineSuccessImage;
  engine::Ref<engine::Animator> m_lineSuccessEffectAnimator;

  // The success effect, then the completed mark stays shown.
  static engine::Routine PlaySuccessAsync(engine::Ref<BingoLineView> self);
  eBingoLineType LineType() const { return m_lineType; }
  int LineIndex() const { return m_lineIndex; }

  // onLongPress opens the detail of a long-pressed reward.
  void Setup(BingoLineData* line, std::function<void(BingoLineData*)> onReceive,
             BingoRewardIcon::ReceiveCallback onLongPress);
  // Called by the success effect's animation: an earned line's reward can be received from here on.
  void OnSetReceivePossible();
  void SetRewardReceived(bool received);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  BingoLineData* m_data = nullptr;
  std::function<void(BingoLineData*)> m_onReceiveCallback;
};

// The complete reward's icon.
class BingoCompleteReward : public engine::Cloneable<BingoCompleteReward, engine::Behaviour> {
 public:
  engine::Ref<BingoRewardIcon> m_completeRewardIcon;

  void Setup(BingoSheetData* sheet, std::function<void()> onReceive, BingoRewardIcon::ReceiveCallback onLongPress);
  void SetRewardReceivePossible(bool possible);
  void SetRewardReceived(bool received);

  void OnCloned(const engine::CloneMap& map) override { m_completeRewardIcon = map(m_completeRewardIcon); }

 private:
  BingoSheetData* m_sheetData = nullptr;
  std::function<void()> m_onReceiveCallback;
};

// The sheet: 36 cell views below the cell root, row by row, and the 14 line views named in the
// template. It shows the model and reports taps to the page; it never talks to the server.
class BingoSheetView : public engine::Cloneable<BingoSheetView, engine::Behaviour> {
 public:
  std::vector<engine::Ref<BingoLineView>> m_lineViews;
  engine::Ref<engine::GameObject> m_cellRoot;
  engine::Ref<engine::GameObject> m_bingoCompleteEndEffectObject;
  engine::Ref<engine::Animator> m_bingoCompleteEffectAnimator;
  engine::Ref<engine::Animator> m_bingoNumAnnounceEffectAnimator;
  engine::Ref<engine::Text> m_announceNumberText;
  engine::Ref<engine::GameObject> m_duplicationRoot;

  // The drawn number's announcement, with the duplicate mark for an open cell.
  static engine::Routine PlayLotteryAsync(engine::Ref<BingoSheetView> self, int number, bool isDuplicate);
  static engine::Routine PlayOpenAsync(engine::Ref<BingoSheetView> self, BingoCellData cell);
  // All lines' success effects at once; ends when the last has ended.
  static engine::Routine PlayLineSuccessAsync(engine::Ref<BingoSheetView> self, std::vector<BingoLineData*> lines);
  static engine::Routine PlayCompleteAsync(engine::Ref<BingoSheetView> self,
                                           engine::Ref<BingoCompleteReward> completeReward);
  // Called by the complete effect's animation: a completed sheet's reward can be received from here on.
  void OnSetReceivePossible();
  void Setup(BingoSheetData* sheet, std::function<void(BingoCellData*)> onSelectCell,
             std::function<void(BingoLineData*)> onReceiveLine, BingoRewardIcon::ReceiveCallback onLongPress);
  void SetSelectMode(bool isSelectMode);
  bool IsSelectMode() const { return m_isSelectMode; }
  engine::Ref<BingoCellView> GetCellView(const BingoCellData& cell) const {
    return GetCellView(cell.RowIndex, cell.ColIndex);
  }
  engine::Ref<BingoCellView> GetCellView(int row, int col) const;
  engine::Ref<BingoLineView> GetLineView(const BingoLineData& line) const {
    return GetLineView(line.LineType, line.LineIndex);
  }
  engine::Ref<BingoLineView> GetLineView(eBingoLineType type, int index) const;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  BingoSheetData* m_sheetData = nullptr;
  std::vector<engine::Ref<BingoCellView>> m_cellViews;
  bool m_isSelectMode = false;
  engine::Ref<BingoCompleteReward> m_completeReward;
};
