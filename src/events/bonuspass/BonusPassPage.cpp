/*
 * Opens and runs the bonus pass page: a list of tier rows, each with one reward cell per track,
 * plus buttons to buy tracks and to receive rewards. OpenAsync asks the server for the progress,
 * builds the pass data, loads the needed templates and only then creates the page, which gets its
 * own copy of that data. All views draw from this one BonusPassData and keep no progress of their
 * own. A purchase or a receipt therefore first changes the data and then calls the page's
 * UpdateView, which passes the refresh down to rows, cells and buttons.
 */
#include "events/bonuspass/BonusPassPage.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/core/ManualEffectiveComponent.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/utils/cTextUtl.h"
#include "home/HomeScene.h"
#include "home/cHeader.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "shop/data/cShopUtil.h"
#include "shop/list/cShopPriceView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// A null handle counts as not running, so a wait loop built on this ends at once when no request
// was started.
bool BonusPassRequestRunning(const ServerAccessManager::Handle& handle) { return handle && !handle->IsCompleted(); }

// Template references are optional throughout these views: a layout without the part is skipped,
// not treated as an error.
void BonusPassSetEffective(const engine::Ref<ManualEffectiveComponent>& component, bool on) {
  if (component != nullptr) component->SetEffective(on);
}

void BonusPassShow(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj != nullptr) obj->SetActive(shown);
}

}  // namespace

// ---- reward icon ----

void BonusPassRewardIconView::Setup(const cReward& reward, bool locked, bool achieved, bool received) {
  auto wallets = cWalletManager::Instance();
  // Without a wallet manager there is no icon data either, so that case ends in the same error log
  // as an unknown reward.
  auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr;
  if (m_icon != nullptr && icon != nullptr) {
    m_icon->Setup(icon);
    engine::Ref<BonusPassRewardIconView> self(this);
    auto open = [self](const std::shared_ptr<cIconKeysData>& data) {
      if (self != nullptr) self->OnIconClick(data);
    };
    // A tap and a long press both open the detail page. The callback checks its reference first,
    // since the icon may call it when this view no longer exists.
    m_icon->OnIconSelectAction = open;
    m_icon->OnIconLongSelectAction = open;
  } else if (icon == nullptr) {
    engine::Debug::LogError(
        engine::text::Format("bonus pass: no icon for the reward {0}.{1}", reward.Category(), reward.Name()));
  }
  // The count is written even when no icon could be made, so the slot still tells how much the
  // reward is.
  if (m_numText != nullptr)
    m_numText->SetText(cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {reward.Count()}).message());
  UpdateView(locked, achieved, received);
}

// The three marks are independent objects and may show together: a received reward on an unlocked
// track has both the achieved and the received mark.
void BonusPassRewardIconView::UpdateView(bool locked, bool achieved, bool received) {
  BonusPassShow(m_lockedObject, locked);
  BonusPassShow(m_achievedObject, achieved);
  BonusPassShow(m_receivedObject, received);
}

void BonusPassRewardIconView::OnIconClick(const std::shared_ptr<cIconKeysData>& icon) {
  if (icon != nullptr) icon->OpenSimpleDetailPage(0, nullptr);
}

// Swaps references into the template for their counterparts in the copy. Without this a cloned
// view would change the template's objects, so a new reference member needs its own line here.
void BonusPassRewardIconView::OnCloned(const engine::CloneMap& map) {
  m_icon = map(m_icon);
  m_numText = map(m_numText);
  m_lockedObject = map(m_lockedObject);
  m_achievedObject = map(m_achievedObject);
  m_receivedObject = map(m_receivedObject);
}

// ---- track cell ----

void BonusPassTrackTierView::Setup(BonusPassData& data, int tier, int track) {
  Tier = tier;
  Track = track;
  UpdateView(data);
}

// Serves both the first draw and later refreshes: icons are created on the first call that finds a
// reward row, and afterwards only their marks change. Tier and Track must be set before the call,
// because they select that row.
void BonusPassTrackTierView::UpdateView(BonusPassData& data) {
  const BonusPassTrackData* track = data.GetTrackData(Track);
  const cBonusPassTrackRewardData* row = data.GetBaseRewardData(Track, Tier);
  // A reward counts as achieved only when its tier is reached and its track is unlocked. With
  // AchievedTier 4, tier 3 on a locked track is still drawn as locked. A track missing from the
  // data is neither achieved nor received.
  const bool achieved = data.AchievedTier >= Tier && track != nullptr && !track->IsLocked;
  // Receipt is stored as one highest tier per track, so with ReceivedTier 2 the rewards of tiers 1
  // and 2 are marked and tier 3 is not.
  const bool received = track != nullptr && track->ReceivedTier >= Tier;
  if (row != nullptr) {
    const auto segment = data.SegmentCashe.find(row->layout_id);
    // Rewards beyond the layout's slots are not drawn, and slots beyond the rewards stay empty: 3
    // rewards on 2 slots show 2.
    const std::size_t slots = std::min(row->rewards.size(), m_icons.size());
    for (std::size_t i = 0; i < slots; ++i) {
      // m_iconViews runs parallel to m_icons, so an index below its size was handled by an earlier
      // call. A null entry stays null, and its template is not tried again.
      if (i < m_iconViews.size()) {
        if (m_iconViews[i] != nullptr) m_iconViews[i]->UpdateView(!achieved, achieved, received);
        continue;
      }
      engine::Ref<BonusPassRewardIconView> view;
      if (segment != data.SegmentCashe.end() && segment->second != nullptr && m_icons[i] != nullptr) {
        engine::Ref<engine::GameObject> obj = segment->second->Instantiate(m_icons[i]->transform());
        view = obj != nullptr ? obj->GetComponentInChildren<BonusPassRewardIconView>(true) : nullptr;
        if (view == nullptr) {
          engine::Debug::LogError(
              engine::text::Format("bonus pass: the reward template {0} has no reward icon", row->layout_id));
          // The copy is already in the slot at this point, so a template without the expected
          // component is removed again rather than left as a dead picture.
          if (obj != nullptr) engine::Destroy(obj.get());
        }
      }
      if (view != nullptr) view->Setup(row->rewards[i], !achieved, achieved, received);
      // A slot whose template is missing stays empty; it keeps its place so the others line up.
      m_iconViews.push_back(view);
    }
  }
  BonusPassSetEffective(m_effectiveComponent, achieved);
}

// The icon views are mapped as well as the slots, since a cell cloned after its first draw already
// owns some.
void BonusPassTrackTierView::OnCloned(const engine::CloneMap& map) {
  for (auto& icon : m_icons) icon = map(icon);
  m_effectiveComponent = map(m_effectiveComponent);
  for (auto& view : m_iconViews) view = map(view);
}

// ---- tier row ----

void BonusPassTierView::Setup(BonusPassData& data, int tier) {
  Tier = tier;
  for (std::size_t i = 0; i < m_tracks.size(); ++i) {
    if (m_tracks[i] == nullptr) continue;
    // Tracks are numbered from 1 in the order of the list, so index 0 is track 1. Reordering the
    // list in the template would change which track each cell shows.
    m_tracks[i]->Tier = tier;
    m_tracks[i]->Track = static_cast<int>(i) + 1;
    m_tracks[i]->UpdateView(data);
  }
  UpdateView(data);
}

void BonusPassTierView::UpdateView(BonusPassData& data) {
  const cBonusPassTierData* row = data.GetBaseTierData(Tier);
  if (m_conditionValueText != nullptr && row != nullptr) cTextUtl::SetText(*m_conditionValueText, row->req);
  for (const auto& track : m_tracks) {
    if (track != nullptr) track->UpdateView(data);
  }
  // The row as a whole looks reached by tier alone. Its cells may still be locked, because they
  // also ask for the track to be unlocked.
  BonusPassSetEffective(m_effectiveComponent, data.AchievedTier >= Tier);
}

void BonusPassTierView::OnCloned(const engine::CloneMap& map) {
  m_conditionValueText = map(m_conditionValueText);
  for (auto& track : m_tracks) track = map(track);
  m_effectiveComponent = map(m_effectiveComponent);
}

// ---- purchase button ----

void BonusPassTrackPurchaseButton::Setup(BonusPassData& data, std::function<void(int)> onClick) {
  // Stored before any lookup, so a tap is reported even when the product or its price cannot be
  // shown.
  m_onClickAction = std::move(onClick);
  const BonusPassTrackData* track = data.GetTrackData(m_track);
  // The price comes from the shop product linked to the track. When the track, the product or the
  // icon is missing, the price view keeps what the template has.
  const cShopData* shop = track != nullptr ? ShopDataBase::Instance()->GetData(track->ShopId) : nullptr;
  if (m_priceView != nullptr && shop != nullptr) {
    auto wallets = cWalletManager::Instance();
    auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, shop->price_category, shop->price_name) : nullptr;
    if (icon != nullptr) m_priceView->Setup(*icon, shop->price);
  }
  UpdateView(data);
}

void BonusPassTrackPurchaseButton::UpdateView(BonusPassData& data) {
  const BonusPassTrackData* track = data.GetTrackData(m_track);
  // Locked means still for sale. Once the track is bought, or when the pass does not have it, the
  // button no longer takes taps.
  const bool locked = track != nullptr && track->IsLocked;
  if (m_button != nullptr) m_button->SetInteractable(locked);
  BonusPassSetEffective(m_effectiveComponent, locked);
}

void BonusPassTrackPurchaseButton::OnClick() {
  if (m_onClickAction) m_onClickAction(m_track);
}

void BonusPassTrackPurchaseButton::OnCloned(const engine::CloneMap& map) {
  m_button = map(m_button);
  m_priceView = map(m_priceView);
  m_effectiveComponent = map(m_effectiveComponent);
}

// ---- page ----

std::shared_ptr<CoroutineRunner> BonusPassPage::Open(int passId, int orderInLayer) {
  // The routine runs under the page manager when there is one, and with an empty owner otherwise.
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  return CoroutineRunner::Run(OpenAsync(passId, orderInLayer), pages != nullptr ? engine::Ref<engine::Behaviour>(pages.get())
                                                                                : engine::Ref<engine::Behaviour>());
}

// Each step needs the result of the one before it: progress, pass data, reward templates, sub
// window picture, page. Any failure up to the pass data ends the routine before the loading cover
// is shown, while a picture or template that fails to load merely leaves its place empty.
engine::Routine BonusPassPage::OpenAsync(int passId, int orderInLayer) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("bonus pass: no access manager to ask for the progress");
    co_return;
  }
  // The flag is shared because the callback may run after this routine has ended, when a local
  // variable would be gone. The loads below use the same pattern.
  auto answered = std::make_shared<bool>(false);
  ServerAccessManager::Handle handle = access->ListBonusPassProgressions(
      [answered](std::shared_ptr<ServerData::ListBonusPassProgressionsResponseData>) { *answered = true; },
      [](std::exception_ptr) {});
  while (!*answered && BonusPassRequestRunning(handle)) co_yield nullptr;
  // A failed request has been reported; no page opens on an unknown progress.
  if (!*answered) co_return;

  auto user = UserData::Instance();
  if (user == nullptr) co_return;
  std::shared_ptr<BonusPassData> data = user->BonusPassState.CreateData(passId);
  if (data == nullptr || data->BaseData == nullptr) {
    engine::Debug::LogError(engine::text::Format("bonus pass: pass {0} is not in the master data", passId));
    co_return;
  }
  // Many reward rows share a layout, so each id is collected once and keeps its first position:
  // rows with 1, 2, 1, 3 load 1, 2 and 3.
  std::vector<int> layouts;
  for (const cBonusPassTrackRewardData* row : data->BaseTrackRewardDatas) {
    if (row != nullptr && std::find(layouts.begin(), layouts.end(), row->layout_id) == layouts.end())
      layouts.push_back(row->layout_id);
  }

  engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, true);
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  for (int layout : layouts) {
    // Without a loader the page still opens, only with empty reward slots.
    if (loader == nullptr) break;
    auto done = std::make_shared<bool>(false);
    // The layouts load one after another. The wait also ends when the load stops without calling
    // back, so one lost callback cannot hold up the page for good.
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
        engine::text::Format(SegmentPathFormat, layout),
        GeneralResourceLoader::Callback<engine::Template>([data, layout, done](std::shared_ptr<engine::Template> segment) {
          // A template that did not load is not cached.
          if (segment != nullptr) data->AddSegmentCache(layout, std::move(segment));
          *done = true;
        }));
    while (!*done && load.IsRunning()) co_yield nullptr;
  }
  const std::string& subWindow = data->BaseData->sub_window_resource;
  if (!subWindow.empty() && loader != nullptr) {
    auto done = std::make_shared<bool>(false);
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::Sprite>(
        engine::text::Format(SubWindowPathFormat, subWindow),
        GeneralResourceLoader::Callback<engine::Sprite>([data, done](std::shared_ptr<engine::Sprite> sprite) {
          data->SetSubWindowSprite(std::move(sprite));
          *done = true;
        }));
    while (!*done && load.IsRunning()) co_yield nullptr;
  }
  // Nothing between switching the cover on and this line returns early, which keeps the two calls
  // paired. A new early exit up there would have to switch it off as well.
  if (covers != nullptr) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, false);
  auto created = std::make_shared<bool>(false);
  auto opening = WindowPageManager::CreateWindowAsync<BonusPassPage>(
      engine::text::Format(PagePathFormat, data->BaseData->layout_id),
      [data, orderInLayer, created](engine::Ref<BonusPassPage> page) {
        if (page == nullptr) return;
        *created = true;
        // The page gets a copy, so marking rewards as received or a track as bought later does not
        // touch the data held by this routine.
        page->Setup(std::make_shared<BonusPassData>(*data), orderInLayer);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page),
                          page->HeaderCustomID() != 0 ? WindowPageManager::Adjunct::DialogPatternAndHeaderTitle
                                                      : WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
  while (!*created && opening != nullptr && opening->IsRunning()) co_yield nullptr;
}

// The order controller's canvas order comes first, then the page's own order, then 0. Popups
// opened from here add 50 to it, so they appear above the page.
int BonusPassPage::SortingOrder() const {
  if (m_orderController != nullptr) return m_orderController->BaseCanvasSortingOrder();
  return GetSortingOrderOpt().value_or(0);
}

void BonusPassPage::Setup(std::shared_ptr<BonusPassData> data, int orderInLayer) {
  m_data = std::move(data);
  if (m_data == nullptr) return;
  if (m_orderController != nullptr) m_orderController->SetupUICanvas(orderInLayer);

  engine::Ref<HomeScene> home = HomeScene::Current();
  m_atHome = home != nullptr;
  // Remembered before the header is hidden below. Read afterwards, it would be the hidden state,
  // and closing the page would bring nothing back.
  m_nowHeaderType = home != nullptr && home->Header() != nullptr ? home->Header()->NowHeaderType() : 0;
  // Registered once, even if Setup runs again. The page may already be active by now, in which
  // case the enable event has passed and the header is hidden directly.
  if (!m_headerHooked) {
    m_headerHooked = true;
    auto hide = [] {
      engine::Ref<HomeScene> now = HomeScene::Current();
      if (now != nullptr && now->Header() != nullptr) now->Header()->MotionPlayerZone(cHeader::None);
    };
    AddOnEnableFunction(hide);
    if (m_atHome && gameObject()->activeInHierarchy()) hide();
  }

  // A pass without a character hides the picture's whole object. Otherwise the picture is drawn at
  // the page's order plus its own offset.
  if (m_standingPicture != nullptr) {
    const int chara = m_data->BaseData != nullptr ? m_data->BaseData->chara_id : 0;
    if (chara != 0) {
      m_standingPicture->SetupWithCardId(chara, CharacterType::DrawIllust::Normal,
                                         orderInLayer + m_standingPictureOrderOffset);
      m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
    } else {
      m_standingPicture->gameObject()->SetActive(false);
    }
  }

  // The origin is a pattern, not a row: it is switched off and each tier gets a copy under the
  // same parent. Copies follow the order of the tier data, which ScrollToProgress relies on when
  // it searches from the end.
  if (m_tierOrigin != nullptr) {
    m_tierOrigin->gameObject()->SetActive(false);
    engine::Transform* parent = m_tierOrigin->transform()->parent();
    for (const cBonusPassTierData* tier : m_data->BaseTierDatas) {
      if (tier == nullptr) continue;
      engine::Ref<engine::GameObject> copy =
          engine::Instantiate(engine::Ref<engine::GameObject>(m_tierOrigin->gameObject()), parent);
      auto view = copy != nullptr ? copy->GetComponent<BonusPassTierView>() : nullptr;
      if (view == nullptr) continue;
      copy->SetActive(true);
      view->Setup(*m_data, tier->tier);
      m_tierViews.push_back(view);
    }
  }
  engine::Ref<BonusPassPage> self(this);
  for (const auto& button : m_trackPurchaseButtons) {
    if (button == nullptr) continue;
    button->Setup(*m_data, [self](int track) {
      if (self != nullptr) self->OnPurchaseButton(track);
    });
  }
  if (m_subWindowImage != nullptr && m_data->SubWindowSprite != nullptr)
    cImageUtl::SetSpriteShown(*m_subWindowImage, *m_data->SubWindowSprite);
  const int64_t max = m_data->GetMaxPoint();
  // Points beyond the last tier are not shown: 1250 points with a maximum of 1000 read as 1000.
  if (m_currentPointText != nullptr) cTextUtl::SetText(*m_currentPointText, std::min<int64_t>(m_data->Point, max));
  if (m_maxPointText != nullptr) cTextUtl::SetText(*m_maxPointText, max);
  UpdateView();
}

// Call this after every change to the data. It redraws rows and purchase buttons, and lets the
// receive button take taps only while a reward is waiting.
void BonusPassPage::UpdateView() {
  if (m_data == nullptr) return;
  for (const auto& view : m_tierViews) {
    if (view != nullptr) view->UpdateView(*m_data);
  }
  for (const auto& button : m_trackPurchaseButtons) {
    if (button != nullptr) button->UpdateView(*m_data);
  }
  if (m_receiveButton != nullptr) m_receiveButton->SetInteractable(m_data->HasPendingReward());
}

void BonusPassPage::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  ScrollToProgress();
}

void BonusPassPage::ActStartCloseFunction() {
  WindowCreatePage::ActStartCloseFunction();
  // The header is restored only if the page was set up at home. Home is looked up again here,
  // since the scene may have changed while the page was open.
  if (!m_atHome) return;
  engine::Ref<HomeScene> home = HomeScene::Current();
  if (home != nullptr && home->Header() != nullptr) home->Header()->MotionPlayerZone(m_nowHeaderType);
}

// Scrolls so that the row after the last reached tier sits at the bottom of the visible area,
// showing the next goal with the reached rows above it. With no tier reached yet, the list stays
// where it is.
void BonusPassPage::ScrollToProgress() {
  if (m_data == nullptr || m_scrollRect == nullptr) return;
  auto last = std::find_if(m_tierViews.rbegin(), m_tierViews.rend(),
                           [this](const auto& view) { return view != nullptr && view->Tier <= m_data->AchievedTier; });
  if (last == m_tierViews.rend()) return;
  const int nextTier = (*last)->Tier + 1;
  auto next = std::find_if(m_tierViews.begin(), m_tierViews.end(),
                           [nextTier](const auto& view) { return view != nullptr && view->Tier == nextTier; });
  engine::Ref<engine::RectTransform> content = m_scrollRect->content();
  // The rows were only just created, so the layout is forced now. Otherwise the positions and
  // heights read below could still be those from before they were added.
  if (content != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
  // No row carries the next number, so the last tier is reached and the list goes to its end. The
  // normalized position runs from 1 at the top to 0 at the bottom.
  if (next == m_tierViews.end()) {
    m_scrollRect->SetVerticalNormalizedPosition(0.f);
    return;
  }
  engine::Ref<engine::RectTransform> viewport = m_scrollRect->viewport();
  auto* rect = dynamic_cast<engine::RectTransform*>((*next)->transform());
  if (content == nullptr || rect == nullptr) return;
  // The next row's bottom edge in the content's coordinates (the content's top is 0, down is negative).
  const float bottomY = rect->localPosition().y + rect->rect().yMin() - content->rect().yMax();
  const float contentHeight = content->rect().height;
  auto* own = dynamic_cast<engine::RectTransform*>(m_scrollRect->transform());
  const float viewportHeight = viewport != nullptr ? viewport->rect().height : own != nullptr ? own->rect().height : 0.f;
  // The next row already fits without scrolling: with its bottom edge at -500 and a viewport 800
  // high, nothing has to move.
  if (viewportHeight >= -bottomY) return;
  float padding = 0.f;
  if (auto group = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>())
    padding = static_cast<float>(group->padding().bottom);
  // Content no taller than the viewport has nothing to scroll, and the division below needs a
  // difference above zero.
  if (contentHeight - viewportHeight <= 0.f) return;
  // With content 2000 high, a viewport of 800, the row's bottom at -1100 and a padding of 20, the
  // list moves 320 of 1200 possible units, giving about 0.73. The clamp holds the last rows at 0,
  // where the padding could push the value below it.
  const float position = 1.f - ((-bottomY) - viewportHeight + padding) / (contentHeight - viewportHeight);
  m_scrollRect->SetVerticalNormalizedPosition(std::clamp(position, 0.f, 1.f));
}

void BonusPassPage::ReceiveAll() {
  if (m_data == nullptr || !m_data->HasPendingReward()) return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr || m_data->BaseData == nullptr) return;
  engine::Ref<BonusPassPage> self(this);
  access->ReceiveBonusPassTierReward(
      m_data->BaseData->id,
      [self](std::shared_ptr<ServerData::ReceiveBonusPassTierRewardResponseData> response) {
        if (self == nullptr || self->m_data == nullptr) return;
        // Marked before the popup opens, because OpenReceivePopup starts by redrawing the page
        // from this data. A null response is handled as an empty list: the page is redrawn and no
        // popup appears.
        self->m_data->SetAllReceived();
        self->OpenReceivePopup(response != nullptr ? response->receivedItemList : std::vector<ServerData::ItemData>{});
      },
      nullptr);
}

void BonusPassPage::OpenReceivePopup(const std::vector<ServerData::ItemData>& items) {
  UpdateView();
  if (items.empty()) return;
  auto wallets = cWalletManager::Instance();
  WindowPageRewardItemViewBase::Rewards rewards;
  for (const auto& item : items) {
    // Entries without a positive count are dropped silently, while an item without an icon is
    // logged and left out. The rest are still shown.
    if (item.count <= 0) continue;
    auto icon = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, item.rid) : nullptr;
    if (icon == nullptr) {
      engine::Debug::LogError("bonus pass: no icon for the received " + item.rid);
      continue;
    }
    rewards.emplace_back(std::move(icon), item.count);
  }
  // Every item counted 0: the page is refreshed, no popup.
  if (rewards.empty()) return;
  WindowPageRewardItemViewBase::Open(rewards, cMessageExpand::GetMessage(eMessage::BONUS_PASS_GET_REWARD_POPUP),
                                     WindowPageRewardItemViewBase::ParentType::Main, SortingOrder() + 50, nullptr,
                                     eRewardItemViewPopupWindowType::Multi);
}

void BonusPassPage::OnPurchaseButton(int track) {
  if (m_data == nullptr) return;
  const BonusPassTrackData* data = m_data->GetTrackData(track);
  const cShopData* shop = data != nullptr ? ShopDataBase::Instance()->GetData(data->ShopId) : nullptr;
  // Covers both a track the pass does not have and a track whose product is not in the shop data.
  if (shop == nullptr) {
    engine::Debug::LogError(engine::text::Format("bonus pass: track {0} has no shop product", track));
    return;
  }
  engine::Ref<BonusPassPage> self(this);
  cShopUtil::OpenPurchaseDetailWindow(
      *shop, SortingOrder() + 50,
      [self, track](int) {
        // This runs when the purchase window reports back, which may be after the page has closed,
        // so page and data are checked first.
        if (self == nullptr || self->m_data == nullptr) return;
        // Mirrored here; the next opening reads the unlock from the server.
        if (BonusPassTrackData* bought = self->m_data->GetTrackData(track)) bought->IsLocked = false;
        self->OnUnlock(track);
      },
      WindowPageController::ParentType::Main, true);
}

// Unlocking a track can turn rewards of tiers already reached into achieved ones, so the whole
// page is redrawn, not just the button that was pressed.
void BonusPassPage::OnUnlock(int) { UpdateView(); }

void BonusPassPage::OnCloned(const engine::CloneMap& map) {
  m_orderController = map(m_orderController);
  m_standingPicture = map(m_standingPicture);
  m_scrollRect = map(m_scrollRect);
  m_receiveButton = map(m_receiveButton);
  for (auto& button : m_trackPurchaseButtons) button = map(button);
  m_tierOrigin = map(m_tierOrigin);
  m_subWindowImage = map(m_subWindowImage);
  m_currentPointText = map(m_currentPointText);
  m_maxPointText = map(m_maxPointText);
}
