#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/bingo/BingoViews.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/event/BingoData.h"
#include "ui/pages/WindowCreatePage.h"

class CanvasOrderController;
class ItemInformationView;
class StandingPicture;
class ToastFastObject;
class UseCountSliderView;
enum class eMessage : int;

// The screen of one running bingo campaign: the sheet, the lottery, the chosen-cell opening and
// the line and complete receipts. Every animated sequence runs as one flow under a full-screen
// cover; a second flow is refused while one runs.
class BingoPage : public engine::Cloneable<BingoPage, WindowCreatePage> {
 public:
  using Rewards = std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>>;
  using FlowFactory = std::function<engine::Routine()>;
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Bingo.prefab";
  static constexpr int UnitAcquisitionSortingOrder = 500;
  static constexpr int RankUpSortingOrder = 630;
  static constexpr int NumSelectOrder = -1;

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  engine::Ref<engine::Image> m_Bg;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<BingoSheetView> m_sheetView;
  engine::Ref<BingoCampaignInformation> m_campaignInformation;
  engine::Ref<BingoCostButton> m_numSelectButton;
  engine::Ref<BingoCostButton> m_numCancelButton;
  engine::Ref<BingoCostButton> m_lotteryButton;
  engine::Ref<BingoCompleteReward> m_completeReward;
  int m_selectCellSe = 40101;

  // Opens the page of the account's bingo card at that order; callback gets the page.
  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer, std::function<void(engine::Ref<BingoPage>)> callback);

  void SetupCanvas(int orderInLayer);
  void Setup();
  int SortingOrder() const;

  // Template buttons.
  void OnLottelyButton();
  void OnNumSelectButton();
  void OnNumCancelButton();
  // View callbacks.
  void OnSelectCell(BingoCellData* cell);
  void OnReceiveLineRewardData(BingoLineData* line);
  void OnReceiveCompleteRewardData();

  // True, after opening the end-of-period popup, when the campaign is over.
  bool CheckEndPeriod();
  // Starts a flow under the cover; false when one runs already.
  bool StartFlow(FlowFactory factory);
  bool IsPlayingFlow() const { return m_flowRunning; }
  void SetBingoCompletedDisableButton();

  // The receipts and their display.
  static engine::Routine CoReceiveLineReward(engine::Ref<BingoPage> self, BingoLineData* line);
  static engine::Routine CoReceiveCompleteReward(engine::Ref<BingoPage> self);
  static engine::Routine SetReceivedData(engine::Ref<BingoPage> self, std::vector<BingoWalletData> rewards);
  static engine::Routine OpenRewardDialog(engine::Ref<BingoPage> self, Rewards icons, bool overflow);

  // The flows.
  static engine::Routine PlayMultipleLotteryFlow(engine::Ref<BingoPage> self, std::vector<int> indexes, int ticketCount);
  static engine::Routine PlayLotteryFlow(engine::Ref<BingoPage> self, int index, bool halfway);
  static engine::Routine PlayOpenFlow(engine::Ref<BingoPage> self, BingoCellData* cell, bool halfway);

  BingoSheetData* SheetData() const { return m_sheetData.get(); }
  const std::shared_ptr<const BingoData>& Campaign() const { return m_bingoData; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartCloseFunction() override;
  void OnDestroy() override;

 private:
  static engine::Routine LotteryRoutine(engine::Ref<BingoPage> self);
  static engine::Routine FlowHost(engine::Ref<BingoPage> self, engine::Routine flow);
  void OnEndFlow();
  void ShowToast(eMessage key);
  void LeaveSelectMode();
  void RefreshDuplicationButtons();
  void SetFlowCover(bool set) const;
  // Lowers the flow's cover while a popup of a flow is up, raises it when it closes.
  void CoverForPopup(bool popupUp) const;

  std::shared_ptr<BingoSheetData> m_sheetData;
  std::shared_ptr<CoroutineRunner> m_playingFlow;
  std::string m_BgResource;
  std::shared_ptr<const BingoData> m_bingoData;
  std::function<void()> m_showHeaderUI;
  bool m_isSetupEnabledHook = false;
  bool m_flowRunning = false;
};

// Chooses how many draws to make, from 1 to the tickets held (at most m_maxUseCount).
class BingoLotteryConfirmWindow : public engine::Cloneable<BingoLotteryConfirmWindow, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Bingo/BingoLotteryConfirmWindow.prefab";
  static constexpr int DefaultOrder = 1052;
  using FinishCallback = std::function<void(std::optional<int>)>;

  engine::Ref<CanvasOrderController> m_canvasOrder;
  engine::Ref<ItemInformationView> m_itemView;
  engine::Ref<UseCountSliderView> m_useCountSlider;
  engine::Ref<engine::Text> m_beforeText;
  engine::Ref<engine::Text> m_afterText;
  int m_maxUseCount = 10;

  static std::shared_ptr<CoroutineRunner> Open(
      const BingoData::WalletData& ticket, FinishCallback onFinish, int order,
      std::function<void(engine::Ref<BingoLotteryConfirmWindow>)> onCreated = nullptr);
  void Setup(const BingoData::WalletData& ticket, FinishCallback onFinish, int order);
  void OnDecisionButton();
  std::optional<int> SelectedCount() const { return m_selectedCount; }
  int64_t Possessed() const { return m_possessed; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartCloseFunction() override;

 private:
  std::optional<int> m_selectedCount;
  FinishCallback m_onFinish;
  int64_t m_possessed = 0;
};

// Confirms spending duplicate points on a chosen cell.
class BingoNumSelectWindow : public engine::Cloneable<BingoNumSelectWindow, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Bingo/BingoNumSelectWindow.prefab";
  static constexpr int DefaultOrder = 1052;

  engine::Ref<CanvasOrderController> m_canvasOrder;
  engine::Ref<engine::Text> m_numOpenMessage;
  engine::Ref<engine::Text> m_beforeDuplicationPointText;
  engine::Ref<engine::Text> m_afterDuplicationPointText;

  static std::shared_ptr<CoroutineRunner> Open(int64_t possessed, int cost, int cellNumber, std::function<void()> onAccept,
                                               int order);
  void Setup(int64_t possessed, int cost, int cellNumber, std::function<void()> onAccept, int order);
  void SetupCanvasOrder(int order);
  void OnDecisionButton();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::function<void()> m_onAccept;
};

void RegisterBingoTemplateTypes();
