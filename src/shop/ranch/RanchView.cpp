/*
 * Shows the ranch page, where gold and experience items pile up with the time since the farming
 * start, and lets the player collect them. Opening loads the flight's sprites first, then creates
 * the view, fills it from the account's farming module and starts a ticker. Each tick renews the
 * time text, and the reward icons when a whole minute has passed. Collecting stops the ticker,
 * sends the elapsed seconds, plays the icon flight, shows the rewards popup and sets the page up
 * again. The amounts stored with the icons drive the limit check and the flight, so they must be
 * current before either runs.
 */
#include "shop/ranch/RanchView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/rx/Interval.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/draw/SkeletonUIDrawObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/tables/cLookupTableLoad.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace pav::ui::ranch {

namespace {

// Whole minutes, truncated toward zero, in the 32 bits the amounts use.
int RanchWholeMinutes(engine::TimeSpan span) {
  const double minutes = std::trunc(span.TotalMinutes());
  // The clamp comes before the cast because converting a double outside the range of int is
  // undefined. A span of 119 seconds is 1.98 minutes and gives 1.
  return static_cast<int>(std::clamp(minutes, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// Multiplies in 64 bits and saturates instead of wrapping. A rate of 3,000,000 over 1,440 minutes
// is 4,320,000,000, which comes back as 2,147,483,647.
int RanchProduct(int rate, int minutes) {
  const std::int64_t product = static_cast<std::int64_t>(rate) * minutes;
  return static_cast<int>(
      std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The icons whose sprites are loaded before the view opens, so that the flight can take them from
// the cache. A key that cannot be created is left out; with no wallet manager the list is empty.
std::vector<cIconKeysDataPtr> RanchSpriteKeys() {
  std::vector<cIconKeysDataPtr> keys;
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return keys;
  for (auto [category, name] : std::vector<std::pair<const char*, const char*>>{
           {"point", "gold"}, {"unit_exp", "r_all"}, {"unit_exp", "sr_all"}, {"unit_exp", "ssr_all"}}) {
    if (auto key = WalletIcons::CreateIconData(*wallets, category, name)) keys.push_back(std::move(key));
  }
  return keys;
}

// Tells the gold icon from the item icons, which use other end points and divisors in the flight.
// A null key or one that is not a wallet key counts as not gold.
bool IsGoldKey(const cIconKeysData* key) {
  const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(key);
  return wallet != nullptr && wallet->WalletData != nullptr && wallet->WalletData->Name() == "gold";
}

}  // namespace

// The term in minutes becomes the cap on the elapsed time, and the reward row is looked up once
// here, so the ticks need no table access.
RanchView::RanchViewData::RanchViewData(int tier_, int interval_min_, int term_min_, std::optional<engine::DateTime> start)
    : tier(tier_),
      interval_min(interval_min_),
      term_min(term_min_),
      start_time(start),
      RanchMaxTimeSpan(engine::TimeSpan::FromMinutes(term_min_)),
      RanchData(GetRanchData(tier_)) {}

// Returns a copy of the row, so the view does not depend on the table staying in the cache. An
// uncached table gives no value silently; a tier without a row is logged as well.
std::optional<::RanchData> RanchView::RanchViewData::GetRanchData(int tier) {
  const auto table =
      cLookupTableLoad::FromCache<RanchDataTable>("ranch", pav::database::DataBaseManager::FILE_NAME_RANCH_REWARD_TABLE);
  if (table == nullptr) return std::nullopt;
  if (const ::RanchData* row = table->GetData(tier)) return *row;
  engine::Debug::LogError("ranch: no reward row for tier " + std::to_string(tier));
  return std::nullopt;
}

// Pairs an icon with what the view changes on it later, the item count and the opacity. A canvas
// group is added when the icon has none, because the fade works through its alpha. A null icon
// leaves the other references null, and the methods here check for that.
RanchView::RanchViewIcon::RanchViewIcon(engine::Ref<cIconBase> icon) : Icon(std::move(icon)) {
  if (Icon == nullptr) return;
  ItemIcon = engine::RefCast<::ItemIcon>(Icon->GetIcon());
  m_canvasGroup = Icon->GetComponent<engine::CanvasGroup>();
  if (m_canvasGroup == nullptr) m_canvasGroup = Icon->gameObject()->AddComponent<engine::CanvasGroup>();
}

RanchView::RanchViewIcon::~RanchViewIcon() {
  if (m_fadeTweener) m_fadeTweener->Dispose();
}

// Replaces a fade still under way and runs alpha from 1 to 0 over the given duration.
void RanchView::RanchViewIcon::PlayFadeOut(float duration) {
  if (m_fadeTweener) m_fadeTweener->Dispose();
  m_fadeTweener = std::make_unique<cTweener>();
  m_fadeTweener->StartValue = 1.f;
  m_fadeTweener->EndValue = 0.f;
  m_fadeTweener->Duration = duration;
  // The update action captures the canvas group and not this object, so it does not depend on the
  // wrapper's lifetime.
  engine::Ref<engine::CanvasGroup> group = m_canvasGroup;
  m_fadeTweener->OnUpdateAction = [group](cTweener& t) {
    if (group != nullptr) group->SetAlpha(t.Value);
  };
  m_fadeTweener->Replay(true);
  m_fadeTweener->ScheduleUpdate();
}

// Runs on each refresh of the item, so an icon faded out by a collection is visible again after
// the next Setup.
void RanchView::RanchViewIcon::ResetFade() {
  if (m_fadeTweener) m_fadeTweener->Stop();
  if (m_canvasGroup != nullptr) m_canvasGroup->SetAlpha(1.f);
}

// Advances the fade by one step of 1000, so a fade shorter than that need not wait for further
// frames.
void RanchView::RanchViewIcon::SkipFade() {
  if (m_fadeTweener) m_fadeTweener->Update(1000.f);
}

// Loads the sprites one after another, waiting on each callback. The flag is set whatever the
// callback delivers, so a null sprite does not hold up the rest.
engine::Routine RanchView::DependencyAssets::Load() {
  for (const cIconKeysDataPtr& key : RanchSpriteKeys()) {
    auto loaded = std::make_shared<bool>(false);
    IconLoader->LoadAssetAsync<engine::Sprite>(key->IconPath(), [loaded](ResourcePtr<engine::Sprite>) { *loaded = true; });
    while (!*loaded) co_yield nullptr;
  }
}

namespace {

// The path from request to open page: load the sprites, create the window, then prepare it in the
// creation callback. The loader lives in the shared assets object until the view takes it over.
engine::Routine OpenRanchView(std::function<void(engine::Ref<RanchView>)> callback, int sortingOrder,
                              RanchView::ParentType parentType) {
  auto assets = std::make_shared<RanchView::DependencyAssets>();
  {
    // The block limits the loading cover's handle to the time the sprites are being loaded.
    auto covers = CanvasCoverManager::Instance();
    auto cover = covers != nullptr ? covers->CreateCoverScope(CanvasCoverManager::Type::LoadingText) : nullptr;
    co_yield assets->Load();
  }
  auto created = std::make_shared<bool>(false);
  WindowPageManager::CreateWindowAsync<RanchView>(
      RanchView::PrefabPath,
      [assets, callback, sortingOrder, parentType, created](engine::Ref<RanchView> view) {
        *created = true;
        // With no view created, the caller's callback is not called.
        if (view == nullptr) return;
        // The order matters: Init reads the base sorting order that SetupCanvas has passed on, and
        // Setup fills the labels and icons before OpenPage shows the view.
        view->TakeIconLoader(assets->IconLoader, parentType);
        view->SetupCanvas(RanchView::SortingOrderOver(sortingOrder));
        view->Init();
        view->Setup();
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(view), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        if (callback) callback(view);
      },
      CanvasCoverManager::Type::None, true, true, true);
}

}  // namespace

std::shared_ptr<CoroutineRunner> RanchView::Open(std::function<void(engine::Ref<RanchView>)> callback, int sortingOrder,
                                                 ParentType parentType) {
  return CoroutineRunner::Run(OpenRanchView(std::move(callback), sortingOrder, parentType));
}

// The view disposes the loader in OnDestroy, so it must stay usable until then. The parent type is
// kept for the rewards popup opened after a collection.
void RanchView::TakeIconLoader(std::shared_ptr<MemoryCachedResourceLoader> loader, ParentType parentType) {
  m_iconLoader = std::move(loader);
  m_parentType = parentType;
}

// The ticker stops first so that no tick can add icons to the cleared list. Dropping the icons
// ends their fades, and the loader is disposed after that.
void RanchView::OnDestroy() {
  StopCount();
  m_rewardIcons.clear();
  if (m_iconLoader) m_iconLoader->Dispose();
  WindowCreatePage::OnDestroy();
}

void RanchView::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(sortingOrder);
  if (m_iconTweenController != nullptr) m_iconTweenController->SetOrderInLayer(sortingOrder);
}

void RanchView::Init() {
  engine::Debug::Log("牧場 : 初期化");
  if (m_fastToast != nullptr) m_fastToast->Init();
  // Characters are drawn one step above the page's base canvas, or at order 1 when there is no
  // controller.
  const int order = (m_canvasOrderController != nullptr ? m_canvasOrderController->BaseCanvasSortingOrder() : 0) + 1;
  for (const auto& graphic : m_characterAnimations) {
    if (graphic == nullptr) continue;
    auto draw = SkeletonUIDrawObject::Create(graphic->gameObject());
    if (draw == nullptr) continue;
    draw->SetOrderInLayer(order);
    if (!graphic->startingAnimation.empty()) draw->ChangeAnimation(graphic->startingAnimation, true);
  }
  if (m_iconTweenController != nullptr) m_iconTweenController->Setup();
}

// Reads the farming module afresh, so calling this again after a collection picks up a changed
// start time. Without the module the page is set up with a zero term, which caps the elapsed time
// at zero.
void RanchView::Setup() {
  const auto& farming = UserData::Instance()->FarmingModule();
  if (!farming) {
    engine::Debug::LogError("ranch: the account has no farming module");
    Setup(0, 0, 0, std::nullopt);
    return;
  }
  Setup(farming->tier, farming->interval_min, farming->term_min, farming->start_time);
}

void RanchView::Setup(int tier, int interval_min, int term_min, std::optional<engine::DateTime> start_time) {
  engine::Debug::Log("牧場 : セットアップ");
  // Replaced before the ticker starts, because the ticks read the cap, the start time and the
  // rates from it.
  m_ranchViewData = RanchViewData(tier, interval_min, term_min, start_time);
  engine::Debug::Log("牧場 : 時間開始");
  StartCount();
  engine::Debug::Log("牧場 : 報酬表示");
  // Without a reward row a default-built one stands in, so the labels still get a text.
  const ::RanchData row = m_ranchViewData.RanchData.value_or(::RanchData{});
  if (m_rewardGoldText != nullptr) m_rewardGoldText->SetText(std::to_string(row.reward_gold));
  if (m_rewardExpText != nullptr) m_rewardExpText->SetText(std::to_string(row.reward_unit_exp));
  engine::Debug::Log("牧場 : 情報表示");
  if (m_limitTimerInfoText != nullptr) {
    // The term is shown in hours with fractions kept: 90 minutes gives 1.5.
    const std::string hours =
        cMessageExpand::GetMessage(eMessage::COMMON_LIMIT_HOUR_TIMER, {static_cast<double>(term_min) / 60.0}).message();
    m_limitTimerInfoText->SetText(cMessageExpand::GetMessage(eMessage::COMMON_PAREN, {hours}).message());
  }
  if (m_rewardTimerInfoText != nullptr) {
    m_rewardTimerInfoText->SetText(cMessageExpand::GetMessage(eMessage::COMMON_MIN_TIME_REWARD, {interval_min}).message() +
                                   cMessageExpand::GetMessage(eMessage::FARMING_REWARD_INFO).message());
  }
  // Forced, because the new data may hold other rates while the whole minute equals that of the
  // last refresh, and the icons would then keep their old amounts.
  UpdateUI(ElapsedTime(), true);
}

// Caps the time at the full term, so the rewards stop growing there. With a term of 480 minutes,
// 500 minutes after the start still count as 480.
engine::TimeSpan RanchView::ElapsedTime() const {
  const engine::TimeSpan span = ClientTime::CalcTimeSpanToNow(m_ranchViewData.start_time);
  return span >= m_ranchViewData.RanchMaxTimeSpan ? m_ranchViewData.RanchMaxTimeSpan : span;
}

// Inclusive, since ElapsedTime returns exactly the cap once the term is over.
bool RanchView::IsLimitTime(engine::TimeSpan span) const { return m_ranchViewData.RanchMaxTimeSpan <= span; }

// Stops the previous ticker first, so repeated calls to Setup leave one running and not several.
// The callback checks its reference to the view before using it.
void RanchView::StartCount() {
  StopCount();
  engine::Ref<RanchView> self(this);
  m_disposable =
      std::make_shared<engine::rx::Disposable>(engine::rx::Interval(1.0, false).Subscribe([self](const std::int64_t&) {
        if (self != nullptr) self->UpdateUI(self->ElapsedTime(), false);
      }));
}

// Does nothing when no ticker runs, so StartCount, OnDestroy and the collection can call it in
// whatever state the view is.
void RanchView::StopCount() {
  if (!m_disposable) return;
  // Reset first: the count may be stopped from its own tick.
  std::shared_ptr<engine::rx::Disposable> ticker = std::move(m_disposable);
  m_disposable.reset();
  ticker->Dispose();
}

// The time text is renewed on each call, the reward icons only when forced or when the whole
// minute differs from the last refresh. Going from 119 to 120 seconds changes 1 into 2 and
// refreshes them; going from 120 to 121 does not.
void RanchView::UpdateUI(engine::TimeSpan timeSpan, bool force) {
  engine::Debug::Log("牧場 : UI更新");
  engine::Debug::Log("経過時刻表示");
  if (m_elapsedTimeText != nullptr)
    m_elapsedTimeText->SetText(ExtraDefine::GetElapsedTimerText(timeSpan, !IsLimitTime(timeSpan)));
  engine::Debug::Log("牧場 : UI更新 必要確認");
  if (!force && m_lastUpdateTimeSpan != engine::TimeSpan::MinValue &&
      RanchWholeMinutes(timeSpan) == RanchWholeMinutes(m_lastUpdateTimeSpan)) {
    return;
  }
  const ::RanchData row = m_ranchViewData.RanchData.value_or(::RanchData{});
  SetupRewardItems(timeSpan, row.reward_gold, row.reward_unit_exp);
  // Written only after a refresh of the icons, so the comparison above is with the time their
  // amounts were computed for and not with the previous tick.
  m_lastUpdateTimeSpan = timeSpan;
}

// Computes the amounts as rate times whole minutes: a gold rate of 12 after 95 minutes gives
// 1,140. Experience is computed the same way and then split into experience items, each with its
// own icon. The template icon is active only while this runs, so it is active when copies are made
// and hidden afterwards.
void RanchView::SetupRewardItems(engine::TimeSpan timeSpan, int gold, int exp) {
  engine::Debug::Log("報酬設定開始");
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return;
  if (m_rewardIcon != nullptr) m_rewardIcon->gameObject()->SetActive(true);
  const int minutes = RanchWholeMinutes(timeSpan);
  SetupRewardItem(WalletIcons::CreateIconData(*wallets, "point", "gold"), RanchProduct(gold, minutes));
  for (const auto& [key, count] : WalletIcons::GetExpToExpItem(*wallets, RanchProduct(exp, minutes)))
    SetupRewardItem(key, count);
  if (m_rewardIcon != nullptr) m_rewardIcon->gameObject()->SetActive(false);
}

// Finds the entry for the key or creates it from the template, so later refreshes reuse the same
// icon. Keys are compared by Equals and not by pointer, because each refresh builds new key
// objects.
void RanchView::SetupRewardItem(const cIconKeysDataPtr& iconKeyData, int counter) {
  if (iconKeyData == nullptr) return;
  auto found = std::find_if(m_rewardIcons.begin(), m_rewardIcons.end(),
                            [&](const auto& entry) { return entry.first->Equals(iconKeyData.get()); });
  RanchViewIcon* entry = nullptr;
  if (found != m_rewardIcons.end()) {
    entry = found->second.get();
  } else {
    if (m_rewardIcon == nullptr) return;
    // Without a root of its own, the copy goes beside the template.
    engine::Transform* parent = m_rewardIconRoot != nullptr ? m_rewardIconRoot.get() : m_rewardIcon->transform()->parent();
    engine::Ref<cIconBase> icon = engine::Instantiate(m_rewardIcon, parent);
    if (icon == nullptr) return;
    icon->Setup(iconKeyData);
    m_rewardIcons.emplace_back(iconKeyData, std::make_shared<RanchViewIcon>(icon));
    entry = m_rewardIcons.back().second.get();
  }
  // Kept apart from the displayed count, as the limit check and the flight read it later. A count
  // of zero hides the icon but leaves the entry in the list.
  entry->Num = counter;
  if (entry->Icon != nullptr) entry->Icon->gameObject()->SetActive(counter > 0);
  if (entry->ItemIcon != nullptr)
    entry->ItemIcon->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, counter, 0);
  entry->ResetFade();
}

// Entry point of the collect button: refuses too short a time, brings the amounts up to date, then
// either asks about items beyond their limit or collects at once.
void RanchView::OnReceiveButton() {
  const engine::TimeSpan span = ElapsedTime();
  // Rewards count in whole minutes, so 59 seconds would yield nothing and gets a toast instead of
  // a request.
  if (RanchWholeMinutes(span) < 1) {
    MessageData message = cMessageExpand::GetMessage(eMessage::COMMON_REWARD_NOT_RECEIVE);
    if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    PlayToast(message.message());
    return;
  }
  // Forced so that the stored amounts belong to this very span before the limit check and the
  // flight use them.
  UpdateUI(span, true);
  if (IsReceivedPossMaxOver()) {
    engine::Ref<RanchView> self(this);
    const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->NextCanvasSortingOrder() : 1150;
    WindowMessagePopupManager::OpenReceiveOverItem(
        order,
        [self] {
          // The time is measured again, since the ticker goes on while the popup is open. The
          // other callback is empty and leaves the page as it is.
          if (self != nullptr) self->StartReceive(self->ElapsedTime());
        },
        [] {});
    return;
  }
  StartReceive(span);
}

// True as soon as one item would exceed its limit; reaching it exactly is allowed. With a limit of
// 999 and 990 owned, 9 more pass and 10 do not.
bool RanchView::IsReceivedPossMaxOver() const {
  return std::any_of(m_rewardIcons.begin(), m_rewardIcons.end(), [](const auto& entry) {
    return entry.first->GetMaxPossNum() < entry.first->GetPossNum() + entry.second->Num;
  });
}

void RanchView::PlayToast(const std::string& text) {
  // Recorded even when there is no toast component to show it.
  m_lastToast = text;
  if (m_fastToast != nullptr) m_fastToast->PlayToast(text);
}

void RanchView::StartReceive(engine::TimeSpan timeSpan) {
  CoroutineRunner::Run(coReceiveRewards(timeSpan), engine::Ref<engine::Behaviour>(this));
}

// Reads a named number set up on the flight controller. The fallback covers both an absent
// controller and an absent name.
int RanchView::Mapped(const std::string& name, int fallback) const {
  if (m_iconTweenController == nullptr) return fallback;
  return cSerializedMappingUtl::GetOrDefault(&m_iconTweenController->IntMapping(), name, fallback);
}

// Starts one flight per icon with a nonzero amount, together with its fade, and returns how many
// pieces each flight uses. Without a controller nothing starts and the list is empty.
std::vector<int> RanchView::PlayRewardEffects() {
  std::vector<int> flown;
  if (m_iconTweenController == nullptr) return flown;
  m_iconTweenController->Clear();
  for (const auto& [key, entry] : m_rewardIcons) {
    if (entry->Num == 0) continue;
    const bool gold = IsGoldKey(key.get());
    engine::Ref<engine::Transform> end;
    m_iconTweenController->TransformMapping().TryGet(gold ? "GoldEnd" : "ItemEnd", end);
    const int divisor = Mapped(gold ? "GoldDiv" : "ItemDiv", 1);
    // Scales the amount down to a number of flying pieces, at least one. With a divisor of 100,
    // 1,140 gives 11 and 50 gives 1; a divisor of 0 also gives 1 and avoids the division.
    const int count = std::max(1, divisor != 0 ? entry->Num / divisor : 0);
    // Looks in the cache only and loads nothing here, so it relies on the sprites loaded before
    // the view opened.
    ResourcePtr<engine::Sprite> sprite =
        m_iconLoader != nullptr ? m_iconLoader->LoadAssetFromCache<engine::Sprite>(key->IconPath()) : nullptr;
    // Starts at the item icon if there is one, else at the outer icon, else at the default vector.
    const engine::Vector3 start = entry->ItemIcon != nullptr ? entry->ItemIcon->transform()->position()
                                  : entry->Icon != nullptr   ? entry->Icon->transform()->position()
                                                             : engine::Vector3{};
    // Without an end point the flight ends where it starts.
    const engine::Vector3 target = end != nullptr ? end->position() : start;
    // A draw of 1 mirrors the angle, so flights can curve to either side.
    const float angle = static_cast<float>(Mapped("DefaultAngle", 0)) * (engine::Random::Range(0, 2) == 1 ? -1.f : 1.f);
    m_iconTweenController->Play(count, sprite.get(), start, target, angle);
    // The fade takes as long as the flight, so the icon disappears while its pieces travel.
    entry->PlayFadeOut(m_iconTweenController->Duration());
    flown.push_back(count);
  }
  return flown;
}

// The collection from request to refreshed page. The request goes out before the flight starts, so
// the two overlap, and the popup needs both the flight over and the answer in hand.
engine::Routine RanchView::coReceiveRewards(engine::TimeSpan timeSpan) {
  // A tick during the flight could refresh the icons, which would undo their fade and change the
  // amounts being flown.
  StopCount();
  auto wallets = cWalletManager::Instance();
  // Holds back the wallet's notifications. The scope is shared, like the cover below, because this
  // routine and the error callback can both end it.
  auto delay = std::make_shared<engine::rx::Disposable>(wallets != nullptr ? wallets->CreateDelayNotificationScope()
                                                                           : engine::rx::Disposable());
  auto covers = CanvasCoverManager::Instance();
  std::shared_ptr<CanvasCoverManager::CoverScope> cover =
      covers != nullptr
          ? std::shared_ptr<CanvasCoverManager::CoverScope>(covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover))
          : nullptr;
  auto answer = std::make_shared<std::shared_ptr<ServerData::YieldFarmingResponseData>>();
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("ranch: no server access to collect through");
    co_return;
  }
  // Whole seconds, cut down and kept between 0 and the int maximum: 119.7 becomes 119 and a
  // negative span becomes 0.
  const int seconds = static_cast<int>(
      std::clamp(std::trunc(timeSpan.TotalSeconds()), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
  server->YieldFarmingResourcesRequest(
      seconds, [answer](std::shared_ptr<ServerData::YieldFarmingResponseData> data) { *answer = std::move(data); },
      [delay, cover](std::exception_ptr) {
        delay->Dispose();
        if (cover) cover->Dispose();
      });

  PlayRewardEffects();
  // Skipping by tap is off unless the mapped value is exactly 1.
  const bool enableSkip = Mapped("EnableSkip", 0) == 1;
  while (m_iconTweenController != nullptr && m_iconTweenController->IsPlaying()) {
    // A touch is read only when there is at least one; the mouse button is checked as well.
    const bool tapped = engine::Input::GetMouseButtonDown(0) ||
                        (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (enableSkip && tapped) {
      m_iconTweenController->Clear();
      // The fades run on tweeners of their own, so they are ended separately from the flight.
      for (const auto& [key, entry] : m_rewardIcons) entry->SkipFade();
      break;
    }
    co_yield nullptr;
  }
  // Possession watchers hear of the grant only after the flight.
  delay->Dispose();

  while (*answer == nullptr) co_yield nullptr;

  // Two values are needed because the page may come back null: created ends the first wait, and
  // the null page then ends the second one at once.
  auto popup = std::make_shared<engine::Ref<WindowPageRewardItemViewBase>>();
  auto created = std::make_shared<bool>(false);
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->NextCanvasSortingOrder() : 1150;
  WindowPageRewardItemViewBase::Open((*answer)->rewards, m_parentType, order,
                                     [popup, created](engine::Ref<WindowPageRewardItemViewBase> page) {
                                       *popup = page;
                                       *created = true;
                                     },
                                     eRewardItemViewPopupWindowType::None);
  while (!*created) co_yield nullptr;
  // Lifted only after the popup callback has run, so the page underneath stays covered until then.
  if (cover) cover->Dispose();
  while (*popup != nullptr && !(*popup)->IsClosing()) co_yield nullptr;
  // Reads the farming data again once the popup is closing, restarts the ticker stopped at the
  // top, and its forced refresh brings the faded icons back.
  Setup();
}

// Ties the names used in the window templates to the members of the view. The strings have to
// match the templates, so renaming a member is free but changing a string is not.
void RegisterRanchTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using T = RanchView;
  engine::ComponentRegistry::Register<T>(
      "RanchView",
      {Member<T>("canvasOrderController", &T::m_canvasOrderController), Member<T>("rewardGoldText", &T::m_rewardGoldText),
       Member<T>("rewardExpText", &T::m_rewardExpText), Member<T>("elapsedTimeText", &T::m_elapsedTimeText),
       Member<T>("rewardIcon", &T::m_rewardIcon), Member<T>("rewardIconRoot", &T::m_rewardIconRoot),
       Member<T>("fastToast", &T::m_fastToast),
       engine::FieldsOf<T>::List<engine::Ref<engine::SkeletonUIGraphic>>(
           "characterAnimations",
           [](T& c, std::vector<engine::Ref<engine::SkeletonUIGraphic>> v) { c.m_characterAnimations = std::move(v); }),
       Member<T>("limitTimerInfoText", &T::m_limitTimerInfoText),
       Member<T>("rewardTimerInfoText", &T::m_rewardTimerInfoText),
       Member<T>("iconTweenController", &T::m_iconTweenController)});
  // Lets a template's button reach the collect handler by this name.
  Allow<T>("Ranch.OnReceiveButton", [](T& c) { c.OnReceiveButton(); });
  // The flight's named values come as parallel lists of names and values.
  if (engine::ComponentRegistry::Find("ManyIconTweenController") == nullptr) {
    using M = ManyIconTweenController;
    using F = engine::FieldsOf<M>;
    engine::ComponentRegistry::Register<M>(
        "ManyIconTweenController",
        {Member<M>("rendererOrigin", &M::m_rendererOrigin), Member<M>("duration", &M::m_duration),
         F::List<std::string>("transformNames",
                              [](M& c, std::vector<std::string> names) {
                                // Names and values pair up by index. The list of names sets the
                                // length exactly, while the list of values can only lengthen it.
                                c.m_transformMapping.m_data.resize(names.size());
                                for (std::size_t i = 0; i < names.size(); ++i)
                                  c.m_transformMapping.m_data[i].m_key = names[i];
                              }),
         F::List<engine::Ref<engine::Transform>>("transforms",
                                                 [](M& c, std::vector<engine::Ref<engine::Transform>> values) {
                                                   // Taking the larger size keeps names that were set
                                                   // before: with three names and two transforms, the
                                                   // third name remains and its value is left as it
                                                   // was.
                                                   c.m_transformMapping.m_data.resize(
                                                       std::max(c.m_transformMapping.m_data.size(), values.size()));
                                                   for (std::size_t i = 0; i < values.size(); ++i)
                                                     c.m_transformMapping.m_data[i].m_value = values[i];
                                                 }),
         F::List<std::string>("intNames",
                              [](M& c, std::vector<std::string> names) {
                                c.m_intMapping.m_data.resize(names.size());
                                for (std::size_t i = 0; i < names.size(); ++i) c.m_intMapping.m_data[i].m_key = names[i];
                              }),
         F::List<int>("ints", [](M& c, std::vector<int> values) {
           // The same pairing for the numbers that Mapped reads: the name "GoldDiv" with the value
           // 100 at the same index makes Mapped("GoldDiv", 1) return 100.
           c.m_intMapping.m_data.resize(std::max(c.m_intMapping.m_data.size(), values.size()));
           for (std::size_t i = 0; i < values.size(); ++i) c.m_intMapping.m_data[i].m_value = values[i];
         })});
  }
}

}  // namespace pav::ui::ranch
