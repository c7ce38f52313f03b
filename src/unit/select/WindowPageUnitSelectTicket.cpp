/*
 * Offers the units a unit-select ticket can buy and leads the pick to a shop exchange. The shop
 * products priced in the ticket are turned into a map from card id to product and into grid icons
 * whose Id is the card id. The base page's pick is therefore also the key to the product.
 * Confirming opens the exchange window through IShopPages; when that has closed, OnDecisionAction
 * gets the product and the page closes.
 */
#include "unit/select/WindowPageUnitSelectTicket.h"

#include <charconv>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IShopPages.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/select/IconEventRouting.h"

using Ticket = WindowPageUnitSelectTicket;

namespace {

constexpr const char* kUnitCategory = "unit";

// Accepts only a name that is a number from start to end: "101" gives 101, while "101a", an empty
// name or a number too large for int gives none.
std::optional<int> CardIdOf(const std::string& walletName) {
  int id = 0;
  const char* end = walletName.data() + walletName.size();
  auto [ptr, ec] = std::from_chars(walletName.data(), end, id);
  if (ec != std::errc() || ptr != end || walletName.empty()) return std::nullopt;
  return id;
}

}  // namespace

// Setup comes before OpenPage so that the function filling the grid is registered when the page
// opens. The callback gets the page after that, and is not called if the page could not be
// created.
std::shared_ptr<CoroutineRunner> Ticket::Open(const std::string& unitSelectTicketRid, int sortingOrder, Callback callback) {
  return WindowPageManager::CreateWindowAsync<Ticket>(
      PrefabPath,
      [unitSelectTicketRid, sortingOrder, callback](engine::Ref<Ticket> page) {
        if (page == nullptr) return;
        page->SetupCanvas(sortingOrder);
        page->Setup(unitSelectTicketRid);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::BackAndHeaderTitle,
                          WindowPageManager::ParentType::TopPopup);
        if (callback) callback(page);
      },
      CanvasCoverManager::Type::None, true, true);
}

// The ticket id must be stored first, because the base Setup calls DoSetup, which reads it.
void Ticket::Setup(const std::string& unitSelectTicketRid) {
  m_unitSelectTicketRid = unitSelectTicketRid;
  WindowPageUnitSelectBase::Setup();
}

// The map sorts by card id, so the order of discovery is kept in a separate list. If products
// offer cards 103, 101 and 103 again, the list is 103, 101 and the map holds the last product for
// 103.
std::vector<std::shared_ptr<PlayerData>> Ticket::FindUnitSelectTicketPlayerData(const std::string& unitSelectTicketRid) {
  m_unitCardShopDataPair.clear();
  std::vector<int> order;
  for (const cShopData* product : ShopDataBase::Instance()->WherePriceRid(unitSelectTicketRid)) {
    if (product == nullptr) continue;
    for (const cReward& reward : product->ShopRewards()) {
      if (reward.Category() != kUnitCategory) continue;
      const std::optional<int> cardId = CardIdOf(reward.Name());
      if (cardId) {
        if (!m_unitCardShopDataPair.contains(*cardId)) order.push_back(*cardId);
        m_unitCardShopDataPair.insert_or_assign(*cardId, *product);
      }
      // Only the first unit reward of a product counts, even when its name is no card id.
      break;
    }
  }
  std::vector<std::shared_ptr<PlayerData>> units;
  for (int cardId : order) {
    auto unit = GameDataBuilders::CreatePlayerData(cardId);
    // The card gets no icon and so cannot be picked, though its product stays in the map.
    if (unit == nullptr) {
      engine::Debug::LogError("unit-select ticket: no unit card " + std::to_string(cardId));
      continue;
    }
    units.push_back(std::move(unit));
  }
  return units;
}

HomeSummonIconController::AddInfo Ticket::DoSetup() {
  HomeSummonIconController::AddInfo info;
  std::vector<cIconKeysDataPtr> icons;
  for (auto& unit : FindUnitSelectTicketPlayerData(m_unitSelectTicketRid)) {
    // Read before the unit is moved into the key. As the icon's Id it becomes m_selectUnitCardId
    // when picked, which SelectUnitCardShopData looks up.
    const int cardId = unit->Id();
    icons.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(unit), cardId));
  }
  info.IconData = std::move(icons);
  RouteIconEvents(info, engine::Ref<Ticket>(this));
  return info;
}

std::shared_ptr<ISearchContext> Ticket::CreateSearchContext() {
  return Filter::SearchContextFactory::CreateUnitSearchContext();
}

// Icons with another view are left as they are. The footer follows the grid's main sort type, or
// None when there is no search context or sort option.
void Ticket::IconDraw(engine::Ref<cIconBase> icon) {
  engine::Ref<UnitIcon> view = engine::RefCast<UnitIcon>(icon->GetIcon());
  if (view == nullptr) return;
  view->UpdateIconText(false, eRightTopText::Formation);
  const auto context = m_scrollView != nullptr ? m_scrollView->SearchContext() : nullptr;
  const eSortType sortType =
      context != nullptr && context->SortOption() != nullptr ? context->SortOption()->MainSortType() : eSortType::None;
  view->ShowFooterStatus(cSortTypeExpand::GetIconInfo(sortType));
}

// Without an icon the unit is null, which leaves the standing picture hidden, and the grid is told
// that nothing is selected.
void Ticket::IconSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) {
  SetupUnitInfo(icon != nullptr ? std::dynamic_pointer_cast<PlayerData>(icon->UnitData) : nullptr);
  if (m_scrollView != nullptr) m_scrollView->SelectIcon(icon);
}

void Ticket::IconLongSelect(const std::shared_ptr<cIconKeysDataUnit>& icon) { ShowNotPossUnitDetail(icon, nullptr); }

void Ticket::OpenNotPossUnitDetail(const std::shared_ptr<cIconKeysDataUnit>&,
                                   engine::Ref<HomeWindowPageUnitDetailRework> detailPage) {
  if (detailPage == nullptr) return;
  engine::Ref<Ticket> self(this);
  engine::Ref<HomeWindowPageUnitDetailRework> detail = detailPage;
  // Brings the unit last shown in the detail window back as the pick: opened on 101 and paged to
  // 103, the page ends up with 103 picked and scrolled to.
  detailPage->AddStartCloseFunction([self, detail] {
    // The player may have paged to another unit inside the detail window.
    if (self == nullptr || detail == nullptr || detail->IconData() == nullptr) return;
    const int cardId = detail->IconData()->Id;
    self->SelectUnitCard(cardId);
    self->ScrollTo(cardId);
  });
}

// Points into the map, so it is valid only until FindUnitSelectTicketPlayerData clears the map
// again.
const cShopData* Ticket::SelectUnitCardShopData() const {
  auto it = m_unitCardShopDataPair.find(m_selectUnitCardId);
  return it != m_unitCardShopDataPair.end() ? &it->second : nullptr;
}

// Replaces the base behaviour: the action used here is this class's own OnDecisionAction, which
// hides the base member of that name and takes a product instead of an id.
void Ticket::OnDecision() {
  const cShopData* product = SelectUnitCardShopData();
  // Nothing picked (a ticket that offers no unit): no exchange may start.
  if (product == nullptr) return;
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->CanvasMaxSortingOrder() : 0;
  engine::Ref<Ticket> self(this);
  // A copy, because the callbacks below run later, when the page and its map may be gone.
  const cShopData chosen = *product;
  auto shop = ServiceLocator::Find<IShopPages>();
  if (shop == nullptr) return;
  // The exchange is placed by this page's highest sorting order, and the shop gets a check that
  // tells whether this page still exists.
  shop->OpenForcedExchange(
      WindowPageController::ParentType::TopPopup, order, chosen.id, [self] { return self != nullptr; },
      [self, chosen](engine::Ref<WindowPage> exchange) {
        // The cover goes up as soon as the shop calls back and comes down at the end of finish.
        // That last step stands outside the check for the page, so the screen is uncovered even if
        // the page has gone.
        auto covers = CanvasCoverManager::Instance();
        if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, true);
        auto finish = [self, chosen] {
          if (self != nullptr) {
            // The action runs before Close, while the page is still open.
            if (self->OnDecisionAction) self->OnDecisionAction(chosen);
            self->Close();
          }
          if (auto covers = CanvasCoverManager::Instance())
            covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, false);
        };
        // With an exchange window, finish waits until it has closed completely; without one it
        // runs at once, since nothing else would lift the cover.
        if (exchange != nullptr)
          exchange->AddFinishCloseFunction(finish);
        else
          finish();
      });
}
