/*
 * Runs the present box: it loads the waiting or past presents page by page, lists them in reused
 * rows, and receives them singly, in bulk, by unit select ticket or as loot boxes. ChangeMode
 * loads a box through GetPresents into m_PresentNodeList, and SortingList filters it for the
 * scroll. A receipt raises m_receiving, asks the server in a routine, drops the received nodes in
 * TakeReceived, then goes through PostProcessOpenPresent to Recieved, which reloads the box and
 * shows the results. Routines outlive single frames and perhaps the page, so they hold a Ref to it
 * and test it after each wait.
 */
#include "missions/present/HomeWindowPagePresent.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "boot/CanvasManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/text/Markup.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "gacha/SimpleGachaPlay.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "missions/news/TagConvertManager.h"
#include "server/access/ServerAccessManager.h"
#include "server/records/rewards/cReward.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/cSortFilterMenu.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"
#include "ui/widgets/rewards/RewardCountText.h"
#include "unit/select/WindowPageUnitSelectTicket.h"

namespace {

using MenuMode = HomeWindowPagePresent::MenuMode;

// A missing time, or one that the format cannot render, gives an empty string, so the label is
// blanked instead of keeping an earlier row's date.
std::string PresentDateText(const std::optional<engine::DateTime>& time, const char* format) {
  return time ? time->TryFormat(format).value_or(std::string()) : std::string();
}

// A present without expire_at never expires. The comparison is strict: one that expires exactly
// now still counts as valid.
bool PresentExpired(const ServerData::PresentItem& present) {
  return present.expire_at && *present.expire_at < ClientTime::Now();
}

// Without user data nothing counts as receivable, which leaves the accept button disabled and
// keeps the present out of bulk receipt.
bool CanReceiveWithinLimits(const ServerData::PresentItem& present) {
  auto user = UserData::Instance();
  return user != nullptr && user->CanReceivePresent(&present);
}

void SetPresentInputCover(bool on) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) covers->SetInputCover(on);
}

// A skin reward: "item.<...unit_skin...>.<card>_<skin>".
cReward PresentRewardAsItem(const std::string& rid, int64_t count) {
  // Only the first dot splits: "item.unit_skin.101_2" becomes "item" and "unit_skin.101_2", so
  // later dots stay in the second part. An rid without a dot is passed whole with an empty second
  // part.
  const std::size_t dot = rid.find('.');
  if (dot == std::string::npos) return cReward(rid, "", count);
  return cReward(rid.substr(0, dot), rid.substr(dot + 1), count);
}

// Shared between a waiting routine and its response callback. arrived is kept apart from data
// because an answer may come with null data, and that must still end the wait.
struct PresentAnswer {
  bool arrived = false;
  std::shared_ptr<ServerData::OpenPresentsResponseData> data;
};

// Waits for a queued request: false when it ended without an answer.
bool PresentRequestRunning(const ServerAccessManager::Handle& handle) { return handle && !handle->IsCompleted(); }

}  // namespace

// Sort key of a present for the filter menu. Only the Get order has a real key, the time of
// receipt, and a present without that time yields the empty alternative of the key.
SortKey cPresentListNode::GetComparison(eSortType sortType, const ISearchContext*) const {
  if (sortType == eSortType::Get) {
    if (PresentData.receive_at) return *PresentData.receive_at;
    return std::monostate{};
  }
  // For other sort types the key depends on the type alone, so all nodes get the same value and
  // this key does not order them against each other.
  engine::Debug::Log("ソート条件の文字列が存在しません " + std::string(cSortTypeExpand::GetName(sortType)));
  return static_cast<std::int64_t>(sortType);
}

// Passes every widget reference through the clone map, so that a row copied from the template
// works on its own widgets. A widget reference added to the class has to be added here as well.
void cPresentListContent::OnCloned(const engine::CloneMap& map) {
  m_PresentName = map(m_PresentName);
  m_CountText = map(m_CountText);
  m_DescriptionText = map(m_DescriptionText);
  m_RemainDay = map(m_RemainDay);
  m_ReceiveData = map(m_ReceiveData);
  m_OpenData = map(m_OpenData);
  m_PresentObject = map(m_PresentObject);
  m_HistoryObject = map(m_HistoryObject);
  m_AcceptButton = map(m_AcceptButton);
  m_icon = map(m_icon);
}

// Fills a row from its node. The scroll reuses rows, so a row may still show another present. The
// data is copied into the row, which lets OnReceivedButton work without the node.
void cPresentListContent::Setup(const std::shared_ptr<cPresentListNode>& node, int mode,
                                std::function<void(int)> receivedCallback) {
  if (node == nullptr) return;
  m_PresentData = node->PresentData;
  HideFlag = node->HideFlag;
  m_ReceivedCallback = std::move(receivedCallback);
  // The icon supplies both the name and the picture. Without a wallet manager there is no icon,
  // and the name is set to an empty string.
  auto wallets = cWalletManager::Instance();
  auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, m_PresentData.RewardRid()) : nullptr;
  // Names and descriptions come from the server: markup in them is shown as text.
  if (m_PresentName != nullptr) m_PresentName->SetText(icon != nullptr ? engine::text::EscapeMarkup(icon->IconName()) : "");
  if (m_icon != nullptr && icon != nullptr) m_icon->Setup(icon);
  if (m_CountText != nullptr) m_CountText->SetText(RewardCrossCountText(m_PresentData.reward.count));
  std::string description = m_PresentData.message;
  // The server's own message wins. Only when it is empty are the tags tried in order, and the
  // first one that converts to some text is used; if the first tag gives "" and the second gives a
  // text, the second is shown.
  if (description.empty() && m_PresentData.tags) {
    for (const std::string& tag : *m_PresentData.tags) {
      description = TagConvertManager::Instance()->ConvertTagMessage(tag);
      if (!description.empty()) break;
    }
  }
  if (m_DescriptionText != nullptr) m_DescriptionText->SetText(engine::text::EscapeMarkup(description));
  // The mode arrives as an int and picks which half of the row is visible. The limits are checked
  // only outside history, where the accept button is in use.
  const bool history = mode == static_cast<int>(MenuMode::History);
  if (m_PresentObject != nullptr) m_PresentObject->SetActive(!history);
  if (m_HistoryObject != nullptr) m_HistoryObject->SetActive(history);
  if (!history && m_AcceptButton != nullptr) m_AcceptButton->SetInteractable(CanReceiveWithinLimits(m_PresentData));
  if (m_ReceiveData != nullptr) m_ReceiveData->SetText(PresentDateText(m_PresentData.receive_at, "yyyy/M/d"));
  // This label gets the expiry date itself, not a number of days left. A present without expiry
  // leaves it empty.
  if (m_RemainDay != nullptr) m_RemainDay->SetText(PresentDateText(m_PresentData.expire_at, "yyyy/M/d"));
  if (m_OpenData != nullptr) m_OpenData->SetText(PresentDateText(m_PresentData.open_at, "yyyy/M/d HH:mm"));
}

// Checks the expiry again at the press, because a present can run out while its row is on screen.
// An expired one opens a popup and never reaches the callback; otherwise the page gets the
// present's number.
void cPresentListContent::OnReceivedButton() {
  if (PresentExpired(m_PresentData)) {
    // The popup may outlive the row, so its callbacks hold a Ref and test it before touching the
    // button.
    engine::Ref<cPresentListContent> self(this);
    WindowPopupPage::Open(cMessageExpand::GetMessage(eMessage::PRESENT_EXPIRED), WindowPopupPage::Ok,
                          [self](engine::Ref<WindowPopupPage> popup) {
                            if (popup == nullptr) return;
                            // The button is disabled only when the popup is confirmed. The action
                            // is attached before the page is opened below, so it is in place once
                            // the popup can be used.
                            popup->OnDecideAction = [self] {
                              if (self != nullptr && self->m_AcceptButton != nullptr)
                                self->m_AcceptButton->SetInteractable(false);
                            };
                            if (auto pages = WindowPageManager::Instance())
                              pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack,
                                              WindowPageManager::ParentType::Main);
                          });
    return;
  }
  if (m_ReceivedCallback) m_ReceivedCallback(m_PresentData.no);
}

// Empty slots are skipped, so a template may leave entries of the list unset.
void HomeWindowPagePresent::ModeActiveObjects::ChangeActiveObjects(bool active) const {
  for (const auto& obj : ActiveObjects) {
    if (obj != nullptr) obj->SetActive(active);
  }
}

void HomeWindowPagePresent::OnCloned(const engine::CloneMap& map) {
  m_FilterMenu = map(m_FilterMenu);
  m_PresentListParent = map(m_PresentListParent);
  m_PresentRowTemplate = map(m_PresentRowTemplate);
  m_RecycleScroll = map(m_RecycleScroll);
  m_ListCountText = map(m_ListCountText);
  m_BulkReceivedButton = map(m_BulkReceivedButton);
  m_emptyText = map(m_emptyText);
  // The objects toggled by mode are references too; each one is remapped in place, and the entries
  // keep their order.
  for (auto& mode : m_modeActiveObjects) {
    for (auto& obj : mode.ActiveObjects) obj = map(obj);
  }
  m_toggleButtonGroup = map(m_toggleButtonGroup);
}

// Wires the filter menu, the mode toggle and the scroll, then loads the accept box. The scroll's
// two functions have to be set before ChangeMode, which already calls Setup and ForceUpdateNode on
// the scroll. The callbacks can be called after the page is gone, so each tests its Ref first.
void HomeWindowPagePresent::Setup() {
  engine::Ref<HomeWindowPagePresent> self(this);
  if (m_FilterMenu != nullptr) {
    m_FilterMenu->Setup(Filter::SearchContextFactory::CreatePresentSearchContext(), [self](ISearchContext* context) {
      if (self == nullptr) return false;
      const std::vector<NodePtr> presents = self->ActionFilter(context);
      // A filter that matches nothing is turned down: the list on screen stays as it was and the
      // option state is not saved. Only a filter with results reaches SaveOptionState.
      if (presents.empty()) return false;
      self->UpdatePresentBoxUI(presents);
      if (self->m_RecycleScroll != nullptr) {
        self->m_RecycleScroll->Setup(std::vector<IRecycleScrollNodePtr>(presents.begin(), presents.end()));
        self->m_RecycleScroll->ForceUpdateNode();
      }
      context->SaveOptionState();
      return true;
    });
  }
  // The template row is only a pattern for copying and stays hidden. Its copies start out inactive
  // as well, which is why ContentCreateFunc activates each new row.
  if (m_PresentRowTemplate != nullptr) m_PresentRowTemplate->gameObject()->SetActive(false);
  if (m_toggleButtonGroup != nullptr) {
    m_toggleButtonGroup->SetPressEvent([self](int id) {
      if (self == nullptr) return;
      if (id == static_cast<int>(MenuMode::History)) self->OnHistoryButton();
      if (id == static_cast<int>(MenuMode::Accept)) self->OnPresentButton();
    });
  }
  if (m_RecycleScroll != nullptr) {
    // Makes a new row under the list parent. It returns an empty reference when the page or the
    // template is gone.
    m_RecycleScroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
      if (self == nullptr || self->m_PresentRowTemplate == nullptr) return {};
      engine::Ref<cPresentListContent> row =
          engine::Instantiate(self->m_PresentRowTemplate, self->m_PresentListParent.get());
      if (row != nullptr) row->gameObject()->SetActive(true);
      return row;
    };
    // The scroll hands over base types, so both are cast back, and a row or node of another type
    // is left untouched.
    m_RecycleScroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
      auto row = engine::RefCast<cPresentListContent>(content);
      auto present = std::dynamic_pointer_cast<cPresentListNode>(node);
      if (self == nullptr || row == nullptr || present == nullptr) return;
      // The row reports a number, not a node, because a reload replaces the nodes.
      // OpenPlayerPresent looks the number up in the list held at the time of the press.
      row->Setup(present, static_cast<int>(self->m_MenuMode), [self](int no) {
        if (self != nullptr) self->OpenPlayerPresent(no);
      });
    };
  }
  ChangeMode(MenuMode::Accept, [self] {
    if (self != nullptr) self->SortingList(MenuMode::Accept);
  });
}

// Returns the first entry for the mode, or null when the template defines none; callers must test
// it. The pointer is into m_modeActiveObjects and is invalid once that vector is resized.
const HomeWindowPagePresent::ModeActiveObjects* HomeWindowPagePresent::FindModeObjects(MenuMode mode) const {
  for (const auto& objects : m_modeActiveObjects) {
    if (objects.TargetMode == mode) return &objects;
  }
  return nullptr;
}

// Hiding comes before showing, so an object listed under both modes ends up active. The same order
// makes a change from a mode to itself end with its objects visible.
void HomeWindowPagePresent::ChangeModeObjects(MenuMode oldMode, MenuMode newMode) {
  if (const ModeActiveObjects* old = FindModeObjects(oldMode)) old->ChangeActiveObjects(false);
  if (const ModeActiveObjects* shown = FindModeObjects(newMode)) shown->ChangeActiveObjects(true);
}

// Switches the page to a mode and loads its box again each time, without reusing the nodes of an
// earlier visit. The callback runs only after the load has finished and the list is shown.
void HomeWindowPagePresent::ChangeMode(MenuMode mode, std::function<void()> callback) {
  const MenuMode oldMode = m_MenuMode;
  // Set before the toggle group is told: OnHistoryButton and OnPresentButton compare against this
  // value, so a press event raised by Select would find the mode already current and not start a
  // second load.
  m_MenuMode = mode;
  ChangeModeObjects(oldMode, mode);
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(static_cast<int>(mode));
  const std::string boxName = mode == MenuMode::History ? BoxNameHistory : mode == MenuMode::Accept ? BoxNamePresent : "";
  // The old rows are removed at once, so that presents of the previous mode are not shown or
  // pressed while the new box loads. The empty text is hidden as well, since it is not yet known
  // whether the box is empty.
  if (m_RecycleScroll != nullptr) {
    m_RecycleScroll->Setup(std::vector<IRecycleScrollNodePtr>{});
    m_RecycleScroll->ForceUpdateNode();
  }
  if (m_emptyText != nullptr) m_emptyText->gameObject()->SetActive(false);
  engine::Ref<HomeWindowPagePresent> self(this);
  CanvasManager::RunHosted(GetPresents(self, mode, boxName, RecievePresentNum, ListOrder, [self, callback] {
    if (self == nullptr) return;
    // Uses the mode current when the load ends, not the one it was started for. If the user has
    // switched meanwhile, the late load fills only its own entry of m_PresentNodeList and the
    // visible mode's list is shown.
    const std::vector<NodePtr> shown = self->SortingList(self->m_MenuMode);
    if (self->m_RecycleScroll != nullptr) {
      self->m_RecycleScroll->Setup(std::vector<IRecycleScrollNodePtr>(shown.begin(), shown.end()));
      // A change of mode starts at the top. The reload after a receipt in Recieved leaves out this
      // step.
      self->m_RecycleScroll->SetScrollPos({0.f, 0.f});
      self->m_RecycleScroll->ForceUpdateNode();
    }
    if (callback) callback();
  }));
}

// Loads one box, page after page, and rebuilds the nodes of its mode. The parameters are taken by
// value because the coroutine goes on after its caller has returned. The box name is only used for
// the first page; later pages are asked for by the token of the page before.
engine::Routine HomeWindowPagePresent::GetPresents(engine::Ref<HomeWindowPagePresent> self, MenuMode mode,
                                                   std::string boxName, int perView, int order, std::function<void()> done) {
  // Shared with the answers, which may come after this routine was stopped.
  auto arrivedItems = std::make_shared<std::vector<ServerData::PresentItem>>();
  // Refers into the shared vector. The routine's own arrivedItems keeps it alive, so the reference
  // holds across every wait.
  std::vector<ServerData::PresentItem>& items = *arrivedItems;
  // For None, or without an access manager, nothing is requested, yet the code below still runs:
  // the node list is emptied and done is called.
  if (mode != MenuMode::None) {
    engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
    if (access == nullptr) engine::Debug::LogError("presents: no access manager to load the box");
    auto token = std::make_shared<std::optional<std::string>>();
    auto arrived = std::make_shared<bool>(false);
    // Each answer replaces the token and appends its items, so the order of pages is kept. An
    // answer without data clears the token, which ends the loop.
    auto onPage = [token, arrived, arrivedItems](std::shared_ptr<ServerData::GetPresentsResponseData> page) {
      *arrived = true;
      *token = page != nullptr ? page->seqToken : std::nullopt;
      if (page != nullptr && page->items)
        arrivedItems->insert(arrivedItems->end(), page->items->begin(), page->items->end());
    };
    const bool history = mode == MenuMode::History;
    for (int pages = 0; access != nullptr; ++pages) {
      // Bounds the loop against a server that keeps sending tokens. With a limit of 3, requests go
      // out for pages 0, 1 and 2, and the check stops the loop at 3 with those items kept.
      if (pages == MaxListPages) {
        engine::Debug::LogError("presents: the box " + boxName + " did not end after " + std::to_string(MaxListPages) +
                                " pages; showing what arrived");
        break;
      }
      *arrived = false;
      // A fresh handle for each page: the wait below goes on while this request is unfinished and
      // ends when the callback sets arrived or the request completes without it.
      ServerAccessManager::Handle handle;
      if (pages == 0) {
        handle = history ? access->GetPresentHistory(boxName, perView, order, onPage, nullptr)
                         : access->GetPresents(boxName, perView, order, onPage, nullptr);
      } else {
        // Dereferencing the token is valid here because the loop gets past its first round only
        // with a token that is present and not empty.
        handle = history ? access->GetPresentHistoryByToken(**token, onPage, nullptr)
                         : access->GetPresentsByToken(**token, onPage, nullptr);
      }
      while (!*arrived && PresentRequestRunning(handle)) co_yield nullptr;
      if (!*arrived) {
        // The request ended without an answer: show what has arrived.
        engine::Debug::LogWarning("presents: a list request of " + boxName + " ended without an answer");
        break;
      }
      // A missing or empty token marks the last page.
      if (!*token || (*token)->empty()) break;
    }
  }
  // From here on the page itself is changed, so a page destroyed during the wait ends the routine.
  // In that case done is not called, and whoever waits for it must watch the page too.
  if (self == nullptr) co_return;
  // Presents that have run out are dropped from the accept box only; history keeps them. One
  // reading of the clock serves the whole list, so all items are measured against the same moment.
  if (mode == MenuMode::Accept) {
    const engine::DateTime now = ClientTime::Now();
    std::erase_if(items, [&now](const ServerData::PresentItem& item) { return item.expire_at && *item.expire_at < now; });
  }
  self->CreatePresentContent(items, mode);
  if (done) done();
}

// Replaces the mode's nodes as a whole. Nodes are shared pointers, so a list already handed to the
// scroll keeps its old nodes alive until the scroll is set up again.
void HomeWindowPagePresent::CreatePresentContent(const std::vector<ServerData::PresentItem>& items, MenuMode mode) {
  std::vector<NodePtr>& nodes = m_PresentNodeList[mode];
  nodes.clear();
  for (const auto& item : items) nodes.push_back(std::make_shared<cPresentListNode>(item, m_ListSize));
}

// Returns the current mode's nodes that pass the context's search. A mode that is not sorted, or a
// missing context or search engine, yields the full list in loaded order; a mode not loaded yet
// yields an empty one.
std::vector<HomeWindowPagePresent::NodePtr> HomeWindowPagePresent::ActionFilter(ISearchContext* context) const {
  const auto found = m_PresentNodeList.find(m_MenuMode);
  if (found == m_PresentNodeList.end()) return {};
  if (!ShouldSortingMenuMode(m_MenuMode) || context == nullptr || context->SearchEngine() == nullptr) return found->second;
  return context->SearchEngine()->Search(found->second, *context);
}

// The argument is ignored: the current m_MenuMode decides. Besides returning the nodes, it updates
// the hide flags, the count and the empty text, but the scroll is left to the caller.
std::vector<HomeWindowPagePresent::NodePtr> HomeWindowPagePresent::SortingList(MenuMode) {
  ISearchContext* context = m_FilterMenu != nullptr ? m_FilterMenu->SearchContext().get() : nullptr;
  const std::vector<NodePtr> presents = ActionFilter(context);
  UpdatePresentBoxUI(presents);
  return presents;
}

// Decides by the kind of reward alone. Tickets for gacha or unit selection, loot boxes and select
// boxes are kept out of bulk receipt; expiry and holding limits are checked separately.
bool HomeWindowPagePresent::CanBulkReceive(const ServerData::PresentItem& present) {
  const std::string& rid = present.RewardRid();
  return !cWalletManager::IsGachaTicket(rid) && !cWalletManager::IsUnitSelectTicket(rid) &&
         !cWalletManager::IsLootBox(rid) && !cWalletManager::IsSelectBox(rid);
}

// Brings the flags, the count, the bulk button and the empty text in line with the filtered list.
// The given nodes must be those of m_PresentNodeList, not copies, because BulkReceiveNodes later
// reads HideFlag from there.
void HomeWindowPagePresent::UpdatePresentBoxUI(const std::vector<NodePtr>& presents) {
  // All nodes are hidden first and the matches shown again, which also clears flags left by an
  // earlier filter. With 20 nodes and 5 matches, 15 stay hidden.
  for (const NodePtr& node : m_PresentNodeList[m_MenuMode]) node->HideFlag = true;
  for (const NodePtr& node : presents) node->HideFlag = false;
  if (m_MenuMode == MenuMode::Accept) {
    // Counts what bulk receipt could take from the shown presents, not the length of the list: of
    // 5 shown presents with one gacha ticket and one over the limits, the text reads 3. At 0 the
    // button is disabled.
    int count = 0;
    for (const NodePtr& node : presents) {
      if (CanBulkReceive(node->PresentData) && CanReceiveWithinLimits(node->PresentData)) ++count;
    }
    if (m_ListCountText != nullptr) m_ListCountText->SetText(std::to_string(count));
    if (m_BulkReceivedButton != nullptr) m_BulkReceivedButton->SetInteractable(count > 0);
  }
  if (m_emptyText != nullptr) {
    m_emptyText->gameObject()->SetActive(presents.empty());
    m_emptyText->SetText(GetEmptyText(m_MenuMode));
  }
}

std::string HomeWindowPagePresent::GetEmptyText(MenuMode mode) {
  switch (mode) {
    case MenuMode::Accept: return cMessageExpand::GetMessage(eMessage::PRESENT_ACCEPT_EMPTY_TEXT).message();
    case MenuMode::History: return cMessageExpand::GetMessage(eMessage::PRESENT_HISTORY_EMPTY_TEXT).message();
    default: return {};
  }
}

// The same button leaves history for the accept box, and closes the page from any other mode.
void HomeWindowPagePresent::OnOkButton() {
  if (IsHistoryMode()) {
    ChangeMode(MenuMode::Accept);
  } else {
    Close();
  }
}

void HomeWindowPagePresent::OnHistoryButton() {
  if (!IsHistoryMode()) ChangeMode(MenuMode::History);
}

void HomeWindowPagePresent::OnPresentButton() {
  if (!IsAcceptMode()) ChangeMode(MenuMode::Accept);
}

// Picks the presents for one bulk receipt, in list order, up to MaxAcceptedCount; the rest wait
// for another press. Expiry is tested again because time has passed since the load, and nodes
// hidden by the filter are left alone.
std::vector<HomeWindowPagePresent::NodePtr> HomeWindowPagePresent::BulkReceiveNodes() const {
  std::vector<NodePtr> nodes;
  const auto found = m_PresentNodeList.find(MenuMode::Accept);
  if (found == m_PresentNodeList.end()) return nodes;
  for (const NodePtr& node : found->second) {
    if (static_cast<int>(nodes.size()) == MaxAcceptedCount) break;
    const auto& present = node->PresentData;
    if (CanBulkReceive(present) && !PresentExpired(present) && !node->HideFlag && CanReceiveWithinLimits(present))
      nodes.push_back(node);
  }
  return nodes;
}

void HomeWindowPagePresent::OnBulkReceived() {
  const std::vector<NodePtr> nodes = BulkReceiveNodes();
  if (nodes.empty()) return;
  OpenPlayerPresent(BoxNamePresent, MenuMode::Accept, nodes);
}

// Receives the one present a row reported. A number no longer in the accept list, for example
// after a reload, does nothing.
void HomeWindowPagePresent::OpenPlayerPresent(int no) {
  for (const NodePtr& node : m_PresentNodeList[MenuMode::Accept]) {
    if (node->PresentData.no != no) continue;
    // A select ticket is not opened yet: the user first chooses a unit in its window, and the
    // server is asked only after that choice.
    if (node->PresentData.IsSelectTicket()) {
      OpenUnitSelectTicketWindow({node});
      return;
    }
    SetPresentInputCover(true);
    OpenPlayerPresent(BoxNamePresent, MenuMode::Accept, node);
    return;
  }
}

void HomeWindowPagePresent::OpenPlayerPresent(const std::string& boxName, MenuMode mode, const NodePtr& node) {
  // m_receiving allows one receipt at a time. It is set before the routine starts, so a second
  // press is already turned away, and Recieved clears it at the end.
  if (node == nullptr || m_receiving) return;
  m_receiving = true;
  CanvasManager::RunHosted(
      OpenRoutine(engine::Ref<HomeWindowPagePresent>(this), boxName, mode, {node->PresentData.no}, false));
}

void HomeWindowPagePresent::OpenPlayerPresent(const std::string& boxName, MenuMode mode, const std::vector<NodePtr>& nodes) {
  if (nodes.empty() || m_receiving) return;
  m_receiving = true;
  std::vector<int> numbers;
  // Only the numbers are handed on, because the nodes may be replaced while the request runs.
  for (const NodePtr& node : nodes) numbers.push_back(node->PresentData.no);
  CanvasManager::RunHosted(OpenRoutine(engine::Ref<HomeWindowPagePresent>(this), boxName, mode, std::move(numbers), true));
}

// Removes the presents the server confirmed from the mode's nodes and returns their data. With
// nodes 4, 7 and 9 and confirmed numbers 9 and 4, the report holds 4 and 9 in list order, and 7
// stays. Without a list of numbers nothing is removed and the report is empty.
std::vector<ServerData::PresentItem> HomeWindowPagePresent::TakeReceived(
    MenuMode mode, const std::optional<std::vector<int32_t>>& successIds) {
  // Closes the before and after pair that the calling routine opened with SetBeforeRecomend ahead
  // of its request.
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetAfterRecomend();
  std::vector<ServerData::PresentItem> report;
  std::vector<NodePtr>& nodes = m_PresentNodeList[mode];
  if (successIds) {
    // The predicate also builds the report. This relies on erase_if testing each element exactly
    // once.
    std::erase_if(nodes, [&](const NodePtr& node) {
      if (std::find(successIds->begin(), successIds->end(), node->PresentData.no) == successIds->end()) return false;
      report.push_back(node->PresentData);
      return true;
    });
  }
  // Listeners get the number of presents left, 1 in the example above. They are told even when
  // nothing was received.
  if (mode == MenuMode::Accept && OnPresentOpenEnd) OnPresentOpenEnd(static_cast<int>(nodes.size()));
  return report;
}

// Sends the receipt, waits for the answer and passes the result on. numbers must not be empty,
// since a single receipt takes its first element; both callers see to that.
engine::Routine HomeWindowPagePresent::OpenRoutine(engine::Ref<HomeWindowPagePresent> self, std::string boxName,
                                                   MenuMode mode, std::vector<int> numbers, bool isMulti) {
  auto user = UserData::Instance();
  // Taken before the request, as it has to show what the user held before the receipt.
  // PostProcessOpenPresent uses it to tell new units from owned ones.
  const Snapshot snapshot = user != nullptr ? user->GetAllPossUnitData() : Snapshot{};
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  // Shared with the callback, which may still run after this routine has been stopped.
  auto answer = std::make_shared<PresentAnswer>();
  auto onOpened = [answer](std::shared_ptr<ServerData::OpenPresentsResponseData> data) {
    answer->arrived = true;
    answer->data = std::move(data);
  };
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  ServerAccessManager::Handle handle;
  if (access != nullptr) {
    handle = isMulti ? access->OpenPresents(boxName, numbers, onOpened, nullptr)
                     : access->OpenPresent(boxName, numbers.front(), onOpened, nullptr);
  } else {
    engine::Debug::LogError("presents: no access manager to receive presents");
  }
  while (!answer->arrived && PresentRequestRunning(handle)) co_yield nullptr;
  if (self == nullptr) co_return;
  // A failed request goes on with an empty report: the box is reloaded, no popup opens.
  std::vector<ServerData::PresentItem> report =
      self->TakeReceived(mode, answer->data != nullptr ? answer->data->successIds : std::nullopt);
  // With 3 numbers sent and 2 confirmed this is false, and the reward window uses the partial
  // message. It is worked out before the report is moved away in the next call.
  const bool allAccepted = report.size() == numbers.size();
  self->PostProcessOpenPresent(mode, boxName, snapshot, std::move(report), isMulti, allAccepted);
}

// Opens the selection window for the first ticket's reward. The other tickets in the list go along
// and are opened together once a product is chosen.
void HomeWindowPagePresent::OpenUnitSelectTicketWindow(const std::vector<NodePtr>& nodes) {
  std::vector<NodePtr> tickets;
  for (const NodePtr& node : nodes) {
    if (node->PresentData.IsSelectTicket()) tickets.push_back(node);
  }
  if (tickets.empty()) return;
  engine::Ref<HomeWindowPagePresent> self(this);
  WindowPageUnitSelectTicket::Open(tickets.front()->PresentData.RewardRid(), UnitSelectTicketSortingOrder,
                                   [self, tickets](engine::Ref<WindowPageUnitSelectTicket> page) {
                                     // The cover is lowered before the null test, so input comes
                                     // back even when the window could not be created.
                                     SetPresentInputCover(false);
                                     if (page == nullptr) return;
                                     page->OnDecisionAction = [self, tickets](const cShopData& product) {
                                       if (self != nullptr) self->OpenSelectTicketPlayerPresent(tickets, product, 1);
                                     };
                                   });
}

// Starts the receipt for a chosen product. Everything needed from the product is copied here,
// because it is only a reference and the routine runs on after this call.
void HomeWindowPagePresent::OpenSelectTicketPlayerPresent(const std::vector<NodePtr>& nodes, const cShopData& product,
                                                          int count) {
  if (m_receiving) return;
  m_receiving = true;
  SetPresentInputCover(true);
  std::vector<int> numbers;
  for (const NodePtr& node : nodes) numbers.push_back(node->PresentData.no);
  std::vector<ServerData::PresentItem> rewards;
  // The rewards to show are built from the product, not from an answer of the server. They carry
  // no present number, as they never were in the box.
  for (const cReward& reward : product.ShopRewards()) {
    ServerData::PresentItem item;
    item.inbox = BoxNamePresent;
    item.reward.rid = reward.GetRid();
    item.reward.count = reward.Count();
    rewards.push_back(std::move(item));
  }
  CanvasManager::RunHosted(SelectTicketRoutine(engine::Ref<HomeWindowPagePresent>(this), std::move(numbers), product.id,
                                               std::move(rewards), count));
}

// Makes two requests in a fixed order: the tickets are opened first, and the exchange is sent only
// after that request has ended. Each wait is followed by a test of the page.
engine::Routine HomeWindowPagePresent::SelectTicketRoutine(engine::Ref<HomeWindowPagePresent> self, std::vector<int> numbers,
                                                           int productId, std::vector<ServerData::PresentItem> rewards,
                                                           int count) {
  auto user = UserData::Instance();
  const Snapshot snapshot = user != nullptr ? user->GetAllPossUnitData() : Snapshot{};
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  auto answer = std::make_shared<PresentAnswer>();
  ServerAccessManager::Handle handle;
  if (access != nullptr) {
    handle = access->OpenPresents(
        BoxNamePresent, numbers,
        [answer](std::shared_ptr<ServerData::OpenPresentsResponseData> data) {
          answer->arrived = true;
          answer->data = std::move(data);
        },
        nullptr);
  }
  while (!answer->arrived && PresentRequestRunning(handle)) co_yield nullptr;
  if (self == nullptr) co_return;
  // Only the number of opened tickets is kept. The tickets leave the list here, while the rewards
  // shown later are those of the product.
  const std::size_t received =
      self->TakeReceived(MenuMode::Accept, answer->data != nullptr ? answer->data->successIds : std::nullopt).size();
  // The exchange is asked for even when no ticket arrived: the server decides.
  auto exchanged = std::make_shared<bool>(false);
  // The handle starts empty, so without an access manager the wait below ends at once and the
  // exchange counts as refused.
  ServerAccessManager::Handle exchange;
  if (access != nullptr) {
    exchange = access->ExchangeShopItem(
        productId, count, [exchanged](std::shared_ptr<ServerData::ExchangeShopItemResponseData>) { *exchanged = true; },
        nullptr);
  }
  while (!*exchanged && PresentRequestRunning(exchange)) co_yield nullptr;
  if (self == nullptr) co_return;
  // What is shown is what the exchange granted; a refused exchange shows nothing.
  if (!*exchanged) rewards.clear();
  // The accepted state compares tickets opened with tickets sent, not the rewards: 1 of 1 gives
  // the full message however many rewards the product has.
  self->PostProcessOpenPresent(MenuMode::Accept, BoxNamePresent, snapshot, std::move(rewards), false,
                               received == numbers.size());
}

// Opens the box of the first node. Its number and reward id are copied into the routine, so the
// node may go away while the request runs.
void HomeWindowPagePresent::OpenLootBoxPresent(const std::vector<NodePtr>& nodes) {
  if (nodes.empty() || m_receiving) return;
  m_receiving = true;
  SetPresentInputCover(true);
  CanvasManager::RunHosted(LootBoxRoutine(engine::Ref<HomeWindowPagePresent>(this), nodes.front()->PresentData.no,
                                          nodes.front()->PresentData.RewardRid(), nodes.size()));
}

engine::Routine HomeWindowPagePresent::LootBoxRoutine(engine::Ref<HomeWindowPagePresent> self, int number,
                                                      std::string lotteryId, std::size_t nodeCount) {
  auto user = UserData::Instance();
  const Snapshot snapshot = user != nullptr ? user->GetAllPossUnitData() : Snapshot{};
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // The optional tells two cases apart: no value means no answer yet, while an empty list is an
  // answer without prizes. The wait ends on either a value or a finished request.
  auto prizes = std::make_shared<std::optional<ServerData::ItemDataList>>();
  ServerAccessManager::Handle handle;
  if (access != nullptr) {
    handle = access->OpenLootBox(
        pav::api::OpenLootBoxSourceEnum::EnumSource::inbox, lotteryId, number, 1,
        [prizes](std::shared_ptr<ServerData::DrawGachaResponseData> data) {
          *prizes = data != nullptr ? data->AllPrizes() : ServerData::ItemDataList{};
        },
        nullptr);
  }
  while (!prizes->has_value() && PresentRequestRunning(handle)) co_yield nullptr;
  if (self == nullptr) co_return;
  std::vector<ServerData::PresentItem> report;
  // Only an answered request takes the box off the list. The prizes are then turned into present
  // items that all carry the box's number, so the steps after this can treat them like received
  // presents.
  if (prizes->has_value()) {
    self->TakeReceived(MenuMode::Accept, std::vector<int32_t>{number});
    for (const auto& prize : **prizes) {
      if (prize == nullptr) continue;
      ServerData::PresentItem item;
      item.inbox = BoxNamePresent;
      item.no = number;
      item.reward.rid = prize->rid;
      item.reward.count = prize->count;
      report.push_back(std::move(item));
    }
  }
  const bool allAccepted = report.size() == nodeCount;
  self->PostProcessOpenPresent(MenuMode::Accept, BoxNamePresent, snapshot, std::move(report), false, allAccepted);
}

// Sorts the received presents by how they are presented. If there are units, their acquisition
// page comes first and Recieved starts from its callback; otherwise Recieved starts directly, also
// for an empty report, so the box is still reloaded.
void HomeWindowPagePresent::PostProcessOpenPresent(MenuMode mode, const std::string& boxName, const Snapshot& snapshot,
                                                   std::vector<ServerData::PresentItem> presents, bool isMulti,
                                                   bool allAccepted) {
  auto wallets = cWalletManager::Instance();
  auto user = UserData::Instance();
  std::vector<WindowPageUnitAcquisition::UnitPair> units;
  for (const auto& present : presents) {
    const cReward asItem = PresentRewardAsItem(present.RewardRid(), present.reward.count);
    // Skins are entered in the user data here and have no place on the acquisition page. They stay
    // in presents, so the reward window still lists them.
    if (asItem.IsUnitSkin() && user != nullptr) {
      user->AddSkin(asItem.UnitSkinUnitCardId(), asItem.UnitSkinSkinId());
      continue;
    }
    auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, present.RewardRid()) : nullptr;
    auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
    // Rewards that are not units have no place on the acquisition page, and neither do units for
    // which IsBomUnitIcon holds.
    if (unit == nullptr || !unit->IsUnit() || unit->IsBomUnitIcon()) continue;
    const int id = unit->GetUnitId();
    // Compared with the holdings from before the request, since the current ones may already
    // include the new unit. The snapshot does not change in the loop: two copies of a unit not
    // held before are both marked as not owned.
    const bool owned = std::any_of(snapshot.begin(), snapshot.end(),
                                   [id](const auto& held) { return held != nullptr && held->CharaId == id; });
    units.emplace_back(icon, owned);
  }
  engine::Ref<HomeWindowPagePresent> self(this);
  if (units.empty()) {
    CanvasManager::RunHosted(Recieved(self, mode, boxName, std::move(presents), isMulti, allAccepted));
    return;
  }
  for (const auto& [icon, owned] : units) TrackingService::SendPresentUnitEvent(icon->GetUnitId());
  // The acquisition page needs input, so the cover has to be down before it opens.
  SetPresentInputCover(false);
  // The callback runs after this function has returned, so it holds copies of the mode, the name
  // and the presents, not references.
  WindowPageUnitAcquisition::Open(units, false, UnitAcquisitionSortingOrder,
                                  [self, mode, boxName, presents, isMulti, allAccepted] {
                                    engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
                                    CoroutineRunner::Run(Recieved(self, mode, boxName, presents, isMulti, allAccepted),
                                                         engine::Ref<engine::Behaviour>(covers.get()));
                                  });
}

// Ends a receipt in a fixed order: reload the box, draw received gacha tickets, free the page for
// the next receipt, show the rewards, then offer a rank-up or a recommendation. If tickets were
// drawn, the steps after the draws are left out.
engine::Routine HomeWindowPagePresent::Recieved(engine::Ref<HomeWindowPagePresent> self, MenuMode mode, std::string boxName,
                                                std::vector<ServerData::PresentItem> presents, bool isMulti,
                                                bool allAccepted) {
  if (self == nullptr) co_return;
  auto loaded = std::make_shared<bool>(false);
  // The box is loaded again from the server, so the list also reflects changes beyond the nodes
  // TakeReceived removed. GetPresents skips this callback when the page is gone, so the wait below
  // ends on that as well.
  CanvasManager::RunHosted(GetPresents(self, mode, boxName, RecievePresentNum, ListOrder, [self, loaded] {
    if (self != nullptr) {
      const std::vector<NodePtr> shown = self->SortingList(self->m_MenuMode);
      if (self->m_RecycleScroll != nullptr) {
        self->m_RecycleScroll->Setup(std::vector<IRecycleScrollNodePtr>(shown.begin(), shown.end()));
        self->m_RecycleScroll->ForceUpdateNode();
      }
    }
    *loaded = true;
  }));
  while (!*loaded && self != nullptr) co_yield nullptr;
  if (self == nullptr) co_return;

  // Gacha tickets received are drawn at once, on the lotteries they open.
  bool drew = false;
  auto wallets = cWalletManager::Instance();
  for (const auto& present : presents) {
    const std::string& rid = present.RewardRid();
    // Both parts must occur in the id; a ticket of another kind or another gacha reward is passed
    // over and only appears in the reward window.
    if (rid.find("ticket") == std::string::npos || rid.find("gacha_") == std::string::npos) continue;
    // Takes the part after the last dot: "wallet.gacha_ticket_a" gives "gacha_ticket_a". Without a
    // dot, rfind returns npos, adding 1 wraps to 0, and the whole id is used.
    const std::string ticketName = rid.substr(rid.rfind('.') + 1);
    // Tickets are wallets: their count is the wallet's, not an item's.
    const int64_t held = wallets != nullptr ? wallets->GetPossessCountByResourceId(rid) : 0;
    for (const cGachaEnclosureData* gacha : SimpleGachaPlay::TicketGachas(ticketName, held)) {
      // One play for each lottery, one after the other. It lives in the coroutine's frame, so it
      // stays valid through the waits until it has ended or failed.
      SimpleGachaPlay play;
      play.StartGacha(*gacha);
      drew = true;
      while (!play.IsEnd() && !play.IsFailed()) co_yield nullptr;
      if (play.IsFailed()) {
        // A refused draw ends the draws; the cover is lowered here, not by a lottery that never ran.
        SetPresentInputCover(false);
        if (self != nullptr) self->m_receiving = false;
        co_return;
      }
    }
  }
  // The receipt ends with its draws; the page takes the next one.
  if (drew) {
    // The flag must be cleared on this way out too, or the page would refuse every later receipt.
    if (self != nullptr) self->m_receiving = false;
    co_return;
  }

  SetPresentInputCover(false);
  if (self == nullptr) co_return;
  // Cleared before the windows below open, so the page no longer counts as receiving while this
  // routine waits for them to close.
  self->m_receiving = false;
  // A failed or refused receipt ends here, after the reload, with no reward window and no rank-up
  // check.
  if (presents.empty()) co_return;
  WindowPageRewardItemViewBase::Rewards rewards;
  for (const auto& present : presents) {
    // An entry is added even when no icon could be made, so the window has one entry for each
    // present with its count.
    rewards.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, present.RewardRid()) : nullptr,
                         present.reward.count);
  }
  // Two flags steer the wait below. While the page is still being opened, the running routine
  // keeps the wait going; once created is set, only closed ends it. If opening finishes without a
  // page, neither holds and the wait ends instead of hanging.
  auto closed = std::make_shared<bool>(false);
  auto created = std::make_shared<bool>(false);
  auto opening = WindowPageRewardItemViewBase::Open(
      rewards,
      cMessageExpand::GetMessage(allAccepted ? eMessage::GET_REWARD_ITEM_TEXT : eMessage::GET_REWARD_ITEM_PARTIAL_TEXT),
      WindowPageRewardItemViewBase::ParentType::Main, RewardSortingOrder,
      [closed, created](engine::Ref<WindowPageRewardItemViewBase> page) {
        if (page == nullptr) return;
        *created = true;
        page->AddFinishCloseFunction([closed] { *closed = true; });
      },
      isMulti ? eRewardItemViewPopupWindowType::Multi : eRewardItemViewPopupWindowType::Single);
  while (!*closed && (*created || (opening != nullptr && opening->IsRunning()))) co_yield nullptr;
  // IsLevelup returns a function that may be unset, so it is tested before being called. A rank-up
  // takes precedence: the recommendation is looked at only when there is none.
  if (UiNeighbourServices::IsLevelup() && UiNeighbourServices::IsLevelup()()) {
    auto rankClosed = std::make_shared<bool>(false);
    WindowPlayerRankupPage::UpdateRank([rankClosed] { *rankClosed = true; }, WindowPageController::ParentType::Main,
                                       RewardSortingOrder);
    while (!*rankClosed) co_yield nullptr;
  } else if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
             temporary != nullptr && temporary->CheckRecomend().CheckRecomend() && UiNeighbourServices::OpenRecomend()) {
    // Set by the callback when the offer is done; the routine stays alive until then.
    auto offered = std::make_shared<bool>(false);
    UiNeighbourServices::OpenRecomend()([offered] { *offered = true; });
    while (!*offered) co_yield nullptr;
  }
}

namespace {

using template_registration::Allow;
using template_registration::Member;

}  // namespace

// Makes the row and the page known to the template system by name: members that templates can fill
// and actions that their buttons can call. Templates refer to these strings, so renaming one
// breaks the templates that use it.
void RegisterPresentTemplateTypes() {
  {
    using T = cPresentListContent;
    engine::ComponentRegistry::Register<T>(
        "cPresentListContent",
        {Member<T>("presentName", &T::m_PresentName), Member<T>("countText", &T::m_CountText),
         Member<T>("descriptionText", &T::m_DescriptionText), Member<T>("remainDay", &T::m_RemainDay),
         Member<T>("receiveData", &T::m_ReceiveData), Member<T>("openData", &T::m_OpenData),
         Member<T>("presentObject", &T::m_PresentObject), Member<T>("historyObject", &T::m_HistoryObject),
         Member<T>("acceptButton", &T::m_AcceptButton), Member<T>("icon", &T::m_icon)});
    Allow<T>("Present.Row.OnReceivedButton", [](T& c) { c.OnReceivedButton(); });
  }
  {
    // A mode's objects are one entry in each of the two lists, by position; each entry of
    // "modeObjects" is that mode's objects joined in a list of their own.
    using T = HomeWindowPagePresent;
    using F = engine::FieldsOf<T>;
    // Grows the list on demand, so the three lists below can be applied in any order and each
    // finds its entry. The returned reference lasts only until the next growth, so it is used at
    // once.
    auto at = [](T& c, std::size_t i) -> T::ModeActiveObjects& {
      if (c.m_modeActiveObjects.size() <= i) c.m_modeActiveObjects.resize(i + 1);
      return c.m_modeActiveObjects[i];
    };
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPagePresent",
        {Member<T>("filterMenu", &T::m_FilterMenu), Member<T>("presentListParent", &T::m_PresentListParent),
         Member<T>("presentRowTemplate", &T::m_PresentRowTemplate), Member<T>("recycleScroll", &T::m_RecycleScroll),
         Member<T>("listCountText", &T::m_ListCountText), Member<T>("bulkReceivedButton", &T::m_BulkReceivedButton),
         Member<T>("emptyText", &T::m_emptyText), Member<T>("listSize", &T::m_ListSize),
         Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         F::List<int>("modeTargets",
                      [at](T& c, std::vector<int> v) {
                        // Position ties the lists together: acceptObjects fills entry 0 and
                        // historyObjects entry 1, so modeTargets has to name the accept mode first
                        // and the history mode second.
                        for (std::size_t i = 0; i < v.size(); ++i) at(c, i).TargetMode = static_cast<T::MenuMode>(v[i]);
                      }),
         F::List<engine::Ref<engine::GameObject>>(
             "acceptObjects",
             [at](T& c, std::vector<engine::Ref<engine::GameObject>> v) { at(c, 0).ActiveObjects = std::move(v); }),
         F::List<engine::Ref<engine::GameObject>>(
             "historyObjects",
             [at](T& c, std::vector<engine::Ref<engine::GameObject>> v) { at(c, 1).ActiveObjects = std::move(v); })});
    Allow<T>("Present.Page.OnOkButton", [](T& c) { c.OnOkButton(); });
    Allow<T>("Present.Page.OnHistoryButton", [](T& c) { c.OnHistoryButton(); });
    Allow<T>("Present.Page.OnPresentButton", [](T& c) { c.OnPresentButton(); });
    Allow<T>("Present.Page.OnBulkReceived", [](T& c) { c.OnBulkReceived(); });
  }
}
