#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "server/records/client/PresentResponseData.h"
#include "ui/filters/ISortData.h"
#include "ui/filters/conditions/oConditions.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/pages/WindowCreatePage.h"

class cIconBase;
class cPoolingScroll;
class cShopData;
class cSortFilterMenu;
class cToggleButtonGroup;
class ISearchContext;
class UnitBasisData;

// One present of a box as a list entry.
class cPresentListNode : public IRecycleScrollNode, public ISortData, public Filter::IPresentItemSortData {
 public:
  cPresentListNode(ServerData::PresentItem present, engine::Vector2 nodeSize)
      : PresentData(std::move(present)), NodeSize(nodeSize) {}

  ServerData::PresentItem PresentData;
  bool HideFlag = false;
  engine::Vector2 NodeSize;

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return HideFlag; }
  // By arrival for Get; any other sort type compares all presents equal.
  SortKey GetComparison(eSortType sortType, const ISearchContext* context) const override;
  std::string PresentRewardRid() const override { return PresentData.RewardRid(); }
};

// One row of the present list.
class cPresentListContent : public engine::Cloneable<cPresentListContent, ScrollContentBase<cPresentListNode>> {
 public:
  engine::Ref<engine::Text> m_PresentName;
  engine::Ref<engine::Text> m_CountText;
  engine::Ref<engine::Text> m_DescriptionText;
  engine::Ref<engine::Text> m_RemainDay;
  engine::Ref<engine::Text> m_ReceiveData;
  engine::Ref<engine::Text> m_OpenData;
  engine::Ref<engine::GameObject> m_PresentObject;
  engine::Ref<engine::GameObject> m_HistoryObject;
  engine::Ref<engine::Button> m_AcceptButton;
  engine::Ref<cIconBase> m_icon;

  void Setup(const std::shared_ptr<cPresentListNode>& node, int mode, std::function<void(int)> receivedCallback);
  void OnReceivedButton();
  const ServerData::PresentItem& PresentData() const { return m_PresentData; }
  bool HideFlag = false;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  ServerData::PresentItem m_PresentData;
  std::function<void(int)> m_ReceivedCallback;
};

// The present box: the receivable presents (Accept) and the received ones (History).
class HomeWindowPagePresent : public engine::Cloneable<HomeWindowPagePresent, WindowCreatePage> {
 public:
  enum class MenuMode : int { None = 0, Accept = 1, History = 2 };
  struct ModeActiveObjects {
    MenuMode TargetMode = MenuMode::None;
    std::vector<engine::Ref<engine::GameObject>> ActiveObjects;
    void ChangeActiveObjects(bool active) const;
  };
  using NodePtr = std::shared_ptr<cPresentListNode>;
  using Snapshot = std::vector<std::shared_ptr<UnitBasisData>>;

  static constexpr const char* PrefabPath = "UI/Present/Present_List.prefab";
  static constexpr const char* BoxNamePresent = "main";
  static constexpr const char* BoxNameHistory = "history";
  static constexpr int RecievePresentNum = 20;
  static constexpr int MaxAcceptedCount = 100;
  static constexpr int ListOrder = 2;
  // A box that needs more requests than this is cut there (logged): a server that never ends
  // its sequence cannot keep the page loading.
  static constexpr int MaxListPages = 1000;
  static constexpr int UnitSelectTicketSortingOrder = 700;
  static constexpr int UnitAcquisitionSortingOrder = 500;
  static constexpr int RewardSortingOrder = 630;

  // Set on the screen template.
  engine::Ref<cSortFilterMenu> m_FilterMenu;
  engine::Ref<engine::Transform> m_PresentListParent;
  engine::Ref<cPresentListContent> m_PresentRowTemplate;
  engine::Ref<cPoolingScroll> m_RecycleScroll;
  engine::Ref<engine::Text> m_ListCountText;
  engine::Ref<engine::Button> m_BulkReceivedButton;
  engine::Ref<engine::Text> m_emptyText;
  engine::Vector2 m_ListSize{868.f, 115.f};
  std::vector<ModeActiveObjects> m_modeActiveObjects;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;

  // Called with the presents left in the Accept list after each receipt.
  std::function<void(int)> OnPresentOpenEnd;

  void Setup();
  void ChangeMode(MenuMode mode, std::function<void()> callback = nullptr);
  static bool ShouldSortingMenuMode(MenuMode mode) { return mode != MenuMode::History; }
  std::vector<NodePtr> ActionFilter(ISearchContext* context) const;
  std::vector<NodePtr> SortingList(MenuMode mode);
  void UpdatePresentBoxUI(const std::vector<NodePtr>& presents);
  static std::string GetEmptyText(MenuMode mode);
  void ChangeModeObjects(MenuMode oldMode, MenuMode newMode);
  const ModeActiveObjects* FindModeObjects(MenuMode mode) const;
  void CreatePresentContent(const std::vector<ServerData::PresentItem>& items, MenuMode mode);
  // Loads the whole box, page by page; done runs with what arrived, also after a failed request.
  static engine::Routine GetPresents(engine::Ref<HomeWindowPagePresent> self, MenuMode mode, std::string boxName,
                                     int perView, int order, std::function<void()> done);

  void OnOkButton();
  void OnHistoryButton();
  void OnPresentButton();
  void OnBulkReceived();
  // A row's receive button.
  void OpenPlayerPresent(int no);
  void OpenPlayerPresent(const std::string& boxName, MenuMode mode, const NodePtr& node);
  void OpenPlayerPresent(const std::string& boxName, MenuMode mode, const std::vector<NodePtr>& nodes);
  void OpenUnitSelectTicketWindow(const std::vector<NodePtr>& nodes);
  void OpenSelectTicketPlayerPresent(const std::vector<NodePtr>& nodes, const cShopData& product, int count);
  void OpenLootBoxPresent(const std::vector<NodePtr>& nodes);
  // The presents of the receive-all: takeable, in term, shown and within the limits; at most 100.
  std::vector<NodePtr> BulkReceiveNodes() const;

  bool IsAcceptMode() const { return m_MenuMode == MenuMode::Accept; }
  bool IsHistoryMode() const { return m_MenuMode == MenuMode::History; }
  MenuMode Mode() const { return m_MenuMode; }
  const std::vector<NodePtr>& Nodes(MenuMode mode) { return m_PresentNodeList[mode]; }
  bool IsReceiving() const { return m_receiving; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Takes the received presents (successIds, in list order) out of the mode's list.
  std::vector<ServerData::PresentItem> TakeReceived(MenuMode mode, const std::optional<std::vector<int32_t>>& successIds);
  static engine::Routine OpenRoutine(engine::Ref<HomeWindowPagePresent> self, std::string boxName, MenuMode mode,
                                     std::vector<int> numbers, bool isMulti);
  static engine::Routine SelectTicketRoutine(engine::Ref<HomeWindowPagePresent> self, std::vector<int> numbers,
                                             int productId, std::vector<ServerData::PresentItem> rewards, int count);
  static engine::Routine LootBoxRoutine(engine::Ref<HomeWindowPagePresent> self, int number, std::string lotteryId,
                                        std::size_t nodeCount);
  void PostProcessOpenPresent(MenuMode mode, const std::string& boxName, const Snapshot& snapshot,
                              std::vector<ServerData::PresentItem> presents, bool isMulti, bool allAccepted);
  static engine::Routine Recieved(engine::Ref<HomeWindowPagePresent> self, MenuMode mode, std::string boxName,
                                  std::vector<ServerData::PresentItem> presents, bool isMulti, bool allAccepted);
  static bool CanBulkReceive(const ServerData::PresentItem& present);

  MenuMode m_MenuMode = MenuMode::None;
  std::map<MenuMode, std::vector<NodePtr>> m_PresentNodeList;
  bool m_receiving = false;
};

// Lets screen templates name the present box and its rows.
void RegisterPresentTemplateTypes();
