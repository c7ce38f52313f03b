/*
 * Runs the reinforcement of one weapon: the player puts items into rows, their rates add up to
 * m_rate, and the button sends the chosen items to the server while a timeline plays. Setup loads
 * the current and next level rows, and each accepted row change comes back through OnChangeUseNum
 * to refresh rate, display and button. coReinforce waits for both the effect and the answer, then
 * coReinforceResult moves the popup up one level or leaves it where it is. The bullet methods
 * animate the used rows' glows towards a common target.
 */
#include "unit/weapon/UniqueWeaponReinforcePopup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/utils/cTextUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/weapon/UniqueWeaponNameView.h"

namespace {

// The seven bonuses in display order.
std::array<int, 7> Bonuses(const cUniqueWeaponData& row) {
  // The order must match the views array in UpdateParam, because the two are paired by index.
  return {row.life, row.power, row.defense, row.magic_resist, row.range, row.attack_speed, row.attack_interval};
}

void ShowLine(const engine::Ref<LabeledView>& view, bool show, const std::function<void(engine::Text&)>& write) {
  if (view == nullptr) return;
  // The line is switched even when it has no label; write runs only for a line that is shown.
  view->gameObject()->SetActive(show);
  if (show && view->m_label != nullptr) write(*view->m_label);
}

}  // namespace

std::shared_ptr<CoroutineRunner> UniqueWeaponReinforcePopup::Open(int id, std::function<void()> reinforcedCallback) {
  return WindowPageManager::CreateWindowAsync<UniqueWeaponReinforcePopup>(
      kPrefabPath, [id, reinforcedCallback](engine::Ref<UniqueWeaponReinforcePopup> page) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (page == nullptr || pages == nullptr) return;
        page->Setup(id, reinforcedCallback);
        // The adjunct depends on the page's header id, so it can only be chosen once the page
        // exists.
        const auto adjunct = page->HeaderCustomID() != 0 ? WindowPageManager::Adjunct::DialogPatternAndHeaderTitle
                                                         : WindowPageManager::Adjunct::PanelBack;
        pages->OpenPage(page, adjunct, WindowPageManager::ParentType::Main);
      });
}

void UniqueWeaponReinforcePopup::Setup(int id, std::function<void()> reinforcedCallback) {
  m_reinforcedCallback = std::move(reinforcedCallback);
  const auto weapons = UniqueWeaponDataBase::Instance();
  m_currentLevelData = weapons->GetData(id);
  if (m_nameView != nullptr) m_nameView->Setup(id);
  // The next level belongs to the same card, one level up. A null result makes UpdateParam take
  // its no-next-level branch.
  m_nextLevelData = m_currentLevelData != nullptr
                        ? weapons->GetDataByCardId(m_currentLevelData->card_id, m_currentLevelData->level + 1)
                        : nullptr;
  if (m_currentLevelData == nullptr)
    engine::Debug::LogError("UniqueWeaponReinforcePopup: no weapon row " + std::to_string(id));
  UpdateParam();
  ResetUi(false);
  SetupItemIconData();
}

void UniqueWeaponReinforcePopup::SetupItemIconData() {
  // The template is active while copies are made from it and is hidden again after the loop, so
  // only the copies show.
  if (m_itemOriginal != nullptr) m_itemOriginal->gameObject()->SetActive(true);
  const auto wallet = cWalletManager::Instance();
  for (const cUniqueWeaponReinforceItemData* row : UniqueWeaponDataBase::Instance()->GetAllReinforceItemData()) {
    if (row == nullptr) continue;
    // Without a wallet the row is still added, but with null icon data and so with a held count of
    // 0.
    AddItemRow(wallet != nullptr ? WalletIcons::CreateIconData(*wallet, row->resource_id) : nullptr, *row);
  }
  if (m_itemOriginal != nullptr) m_itemOriginal->gameObject()->SetActive(false);
}

engine::Ref<UniqueWeaponReinforceItemView> UniqueWeaponReinforcePopup::AddItemRow(
    std::shared_ptr<cIconKeysData> iconData, const cUniqueWeaponReinforceItemData& row) {
  engine::Ref<UniqueWeaponReinforceItemView> view;
  if (m_itemOriginal != nullptr) {
    // Without an item area the rows go beside the template row.
    engine::Transform* parent = m_itemArea != nullptr ? m_itemArea.get() : m_itemOriginal->transform()->parent();
    view = engine::Instantiate(m_itemOriginal, parent);
    view->gameObject()->SetActive(true);
  }
  if (view == nullptr) return nullptr;
  // The row joins the list before its Setup, so it counts in later totals, resets and effects.
  m_itemViewList.push_back(view);
  // The callbacks tie the row to this popup: a step first asks ValidateChangeUseNum, and an
  // accepted one ends in OnChangeUseNum.
  view->Setup(
      std::move(iconData), row, [this] { OnChangeUseNum(); },
      [this](UniqueWeaponReinforceItemView& v, int value) { return ValidateChangeUseNum(v, value); });
  return view;
}

void UniqueWeaponReinforcePopup::UpdateParam() {
  if (m_currentLevelData == nullptr) return;
  const std::array<engine::Ref<LabeledView>, 7> views = {
      m_lifeView, m_powerView, m_defenseView, m_magicResistView, m_attackRangeView, m_attackSpeedView, m_attackIntervalView};
  const auto current = Bonuses(*m_currentLevelData);
  if (m_nextLevelData != nullptr) {
    const auto next = Bonuses(*m_nextLevelData);
    for (std::size_t i = 0; i < views.size(); ++i) {
      // Widened to 64 bits before subtracting. Power 100 now and 130 next writes 30; equal values
      // give 0 and hide the line.
      const int64_t rise = static_cast<int64_t>(next[i]) - current[i];
      ShowLine(views[i], rise != 0, [rise](engine::Text& t) { cTextUtl::SetSignedNumberText(t, rise, 0); });
    }
    // The reinforcement count is the level less one: going from level 2 to level 3, this shows 2
    // and the current count shows 1.
    if (m_afterReinforceCount != nullptr)
      cTextUtl::SetSignedNumberText(*m_afterReinforceCount, m_nextLevelData->level - 1, 0);
  } else {
    // With no next level there is no rise to show, so the lines that changed in the last step are
    // shown with the invalid label in place of a number.
    const cUniqueWeaponData* previous =
        UniqueWeaponDataBase::Instance()->GetDataByCardId(m_currentLevelData->card_id, m_currentLevelData->level - 1);
    // If there is no previous level either, the row is compared with itself, so no line counts as
    // changed and all are hidden.
    const auto before = Bonuses(previous != nullptr ? *previous : *m_currentLevelData);
    for (std::size_t i = 0; i < views.size(); ++i) {
      const bool rose = current[i] != before[i];
      ShowLine(views[i], rose, [this](engine::Text& t) { t.SetText(m_invalidParamLabel); });
    }
    if (m_afterReinforceCount != nullptr) m_afterReinforceCount->SetText("");
  }
  if (m_currentReinforceCount != nullptr) {
    cTextUtl::SetSignedNumberText(*m_currentReinforceCount, m_currentLevelData->level - 1, 0);
  }
  // After a success the row has a new id, which makes the name view redraw; for an unchanged id
  // that call returns at once.
  if (m_nameView != nullptr) m_nameView->Setup(m_currentLevelData->uw_id);
}

void UniqueWeaponReinforcePopup::ResetUi(bool keepUseNum) {
  for (const auto& view : m_itemViewList) {
    if (view != nullptr) view->ResetUi(keepUseNum);
  }
  // The rows are reset first because the total is formed from their use numbers, and both the rate
  // text and the button read that total.
  RecalcRate();
  UpdateRateView();
  UpdateReinforceButton();
}

void UniqueWeaponReinforcePopup::UpdateUi() {
  UpdateRateView();
  UpdateReinforceButton();
}

void UniqueWeaponReinforcePopup::OnChangeUseNum() {
  RecalcRate();
  UpdateRateView();
  UpdateReinforceButton();
}

void UniqueWeaponReinforcePopup::RecalcRate() {
  // Summed in 64 bits and cut to the int range at the end. Three pieces of rate 20 and one of rate
  // 50 give 110.
  int64_t rate = 0;
  for (const auto& view : m_itemViewList) {
    if (view != nullptr) rate += static_cast<int64_t>(view->Rate()) * view->UseNum();
  }
  m_rate = static_cast<int>(std::clamp<int64_t>(rate, 0, INT32_MAX));
}

void UniqueWeaponReinforcePopup::UpdateRateView() {
  // Needed before the size() - 1 below, which would wrap around for an empty list.
  if (m_rateFontSettings.empty()) return;
  std::size_t chosen = 0;
  if (!IsMaxLevel()) {
    // The last entry is the fallback for a rate that no range covers; at the maximum level the
    // first entry is used instead.
    chosen = m_rateFontSettings.size() - 1;
    for (std::size_t i = 0; i < m_rateFontSettings.size(); ++i) {
      // Both ends are inclusive and the first match wins, so where two ranges share a bound the
      // order of the settings decides.
      if (m_rateFontSettings[i].Min <= m_rate && m_rate <= m_rateFontSettings[i].Max) {
        chosen = i;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < m_rateFontSettings.size(); ++i) {
    const auto& text = m_rateFontSettings[i].Text;
    if (text == nullptr) continue;
    // Exactly one entry is chosen, so switching the others off leaves at most one rate text
    // visible.
    text->gameObject()->SetActive(i == chosen);
    if (i != chosen) continue;
    if (IsMaxLevel()) {
      text->SetText(m_invalidParamLabel);
    } else {
      cTextUtl::SetText(*text, m_rate);
    }
  }
}

void UniqueWeaponReinforcePopup::UpdateReinforceButton() {
  if (m_reinforceButton == nullptr) return;
  if (IsMaxLevel()) {
    // Greyed but tappable: the tap says why.
    m_reinforceButton->SetGrayout(true);
    m_reinforceButton->SetInteractable(true);
  } else {
    m_reinforceButton->SetGrayout(false);
    // With a total of 0 nothing has been put in that adds to the rate, so the button is dead.
    m_reinforceButton->SetInteractable(m_rate > 0);
  }
}

bool UniqueWeaponReinforcePopup::ValidateChangeUseNum(UniqueWeaponReinforceItemView& view, int value) {
  // Tested first, so at the maximum level even taking pieces out is refused with the toast.
  if (IsMaxLevel()) {
    PlayToast(cMessageExpand::GetMessage(eMessage::TOAST_UNIQUE_WEAPON_IS_MAX_LEVEL).message());
    return false;
  }
  // Taking pieces out needs no test against MaxRate; the row has already refused a step below 0.
  if (value < 0) return true;
  // m_rate is still the total before the step, since the row changes its count only after this
  // answer. A step of 2 at rate 10 needs room for 20, and landing exactly on MaxRate is allowed.
  return static_cast<int64_t>(m_rate) + static_cast<int64_t>(value) * view.Rate() <= MaxRate;
}

void UniqueWeaponReinforcePopup::PlayToast(const std::string& message) {
  // Recorded even when there is no toast widget to play it.
  m_lastToast = message;
  if (m_toast != nullptr) m_toast->PlayToast(message);
}

void UniqueWeaponReinforcePopup::OnReinforceButton() {
  if (IsMaxLevel()) {
    PlayToast(cMessageExpand::GetMessage(eMessage::TOAST_UNIQUE_WEAPON_IS_MAX_LEVEL).message());
    return;
  }
  if (m_rate <= MaxRate) {
    StartRoutine(coReinforce());
    return;
  }
  WindowMessagePopupManager::OpenUniqueWeaponReinforceOverRate(OverRatePopupOrder, nullptr, nullptr);
}

engine::Routine UniqueWeaponReinforcePopup::coReinforce() {
  std::unique_ptr<CanvasCoverManager::CoverScope> cover;
  if (auto covers = CanvasCoverManager::Instance()) cover = covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover);
  // The request names the unit by its inventory id, so the card id is translated first.
  const int unitInvId = UserData::Instance()->GetUnitIdToInvId(m_currentLevelData->card_id);
  std::vector<std::pair<int, int>> items;
  for (const auto& view : m_itemViewList) {
    // Only used rows are sent, as pairs of item id and count: counts of 0, 2 and 1 give two pairs.
    if (view != nullptr && view->UseNum() > 0) items.emplace_back(view->Id(), view->UseNum());
  }
  // A shared slot between the callback and this routine: the outer pointer always exists, and a
  // null inside means that no answer has come yet.
  auto answer = std::make_shared<std::shared_ptr<ServerData::ReinforceUniqueWeaponResponseData>>();
  // Both the error callback and this routine may lift the cover, so they share its owner. The
  // shared_ptr also makes the lambda copyable, which std::function requires and a captured
  // unique_ptr would prevent. A second reset on the empty owner does nothing.
  auto coverHolder = std::make_shared<std::unique_ptr<CanvasCoverManager::CoverScope>>(std::move(cover));
  if (auto server = ServerAccessManager::Instance()) {
    server->ReinforceUniqueWeapon(
        unitInvId, items, [answer](std::shared_ptr<ServerData::ReinforceUniqueWeaponResponseData> r) { *answer = r; },
        [coverHolder](std::exception_ptr) { coverHolder->reset(); });
  } else {
    coverHolder->reset();
  }
  // Started after the request call, so the effect and the wait for the server overlap; the two
  // loops below together last as long as the slower one.
  PlayReinforceEffect();
  // A timeline that holds its last frame counts as played out at its end.
  while (cTimelineUtl::IsPlaying(m_playable) && m_playable->time() < m_playable->duration()) co_yield nullptr;
  while (*answer == nullptr) co_yield nullptr;
  // The cover of the request is lifted before the result toast, which is played with a cover of
  // its own.
  coverHolder->reset();
  co_yield coReinforceResult((*answer)->reinforceStatus);
}

engine::Routine UniqueWeaponReinforcePopup::coReinforceResult(bool isSuccess) {
  if (isSuccess) {
    auto toast = cToastUtl::PlayToastWithCover(eToastType::UniqueWeaponReinforce_Success, "");
    while (toast != nullptr && toast->IsRunning()) co_yield nullptr;
    // The levels move up only once the success toast has ended, and before UpdateParam reads them.
    m_currentLevelData = m_nextLevelData;
    m_nextLevelData = UniqueWeaponDataBase::Instance()->GetNextLevelData(m_currentLevelData);
    UpdateParam();
    // Keeps the chosen counts for another attempt, trimmed to what is held now: 3 put in with 2
    // left becomes 2.
    ResetUi(true);
    // Called last, when the popup already shows the new level.
    if (m_reinforcedCallback) m_reinforcedCallback();
  } else {
    auto toast =
        cToastUtl::PlayToastWithCover(eToastType::UniqueWeaponReinforce_Failure,
                                      cMessageExpand::GetMessage(eMessage::TOAST_UNIQUE_WEAPON_REINFORCE_FAILURE).message());
    while (toast != nullptr && toast->IsRunning()) co_yield nullptr;
    // A failure keeps the level rows and does not call the callback, but the held counts are read
    // again and the chosen ones trimmed to them.
    ResetUi(true);
  }
}

void UniqueWeaponReinforcePopup::PlayReinforceEffect() {
  if (m_playable == nullptr) return;
  m_playable->Stop();
  int n = 0;
  for (const auto& view : m_itemViewList) {
    if (view == nullptr || view->UseNum() <= 0) continue;
    // Tracks are numbered from 1 over the used rows without gaps: use counts of 2, 0 and 1 bind
    // the first row to track 1 and the third to track 2.
    ++n;
    m_playable->SetGenericBinding(GlowTrackPrefix + std::to_string(n), view->GlowAnimator());
    const std::shared_ptr<cIconKeysData>& icon = view->IconKeysData();
    // A row without icon data keeps its track and only goes without a new glow colour.
    if (icon == nullptr) continue;
    const std::string rarity = cItemIconFacts::GearRarity(icon->RarityId()).idName;
    for (const auto& setting : m_glowColorSettings) {
      // The first setting with the same rarity wins; with no match the row keeps the colour it
      // had.
      if (setting.Rarity == rarity) {
        view->SetGlowColor(setting.Color);
        break;
      }
    }
  }
  // The tracks past the used rows play with nothing bound.
  while (m_playable->SetGenericBinding(GlowTrackPrefix + std::to_string(++n), nullptr)) {
  }
  // The loop above begins one past the last used track, at 3 for two used rows, and ends at the
  // first number for which SetGenericBinding returns false. All bindings are thus settled before
  // playback begins.
  m_playable->Play();
}

void UniqueWeaponReinforcePopup::OnBulletTweenStart() {
  // Clears entries from an earlier run too. If three rows were used before and two are now, the
  // third entry keeps a null Row and OnBulletTweenEnd passes over it.
  for (auto& bullet : m_bulletTweens) {
    bullet->Tween.Stop();
    bullet->Row = nullptr;
  }
  const engine::Vector3 target = m_glowBulletTarget != nullptr ? m_glowBulletTarget->position() : engine::Vector3{};
  std::size_t k = 0;
  for (const auto& view : m_itemViewList) {
    if (view == nullptr || view->UseNum() <= 0) continue;
    // The list grows on demand and never shrinks; k counts used rows only, so entries are reused
    // from the front.
    if (m_bulletTweens.size() <= k) m_bulletTweens.push_back(std::make_shared<BulletTween>());
    BulletTween& bullet = *m_bulletTweens[k++];
    engine::Ref<engine::GameObject> glow = view->GlowBullet();
    if (glow != nullptr) {
      // Works on a copy, so the duration set below does not alter the configured setting.
      OriginBasedBezierSetting setting = m_glowBulletBezierSetting;
      // With a length of 1, the time given to OnBulletTween is also the fraction of the path: 0.5
      // is half the duration.
      setting.Duration = 1.f;
      // The path starts at the row's own position and not at the glow's, which an earlier run may
      // have moved.
      setting.SetupTween(bullet.Tween, glow->transform(), view->transform()->position(), target, true);
    }
    bullet.Row = view;
    bullet.Tween.Replay(true);
    // A step of zero time is made before the glow object is switched on again, so the tween is
    // evaluated at its start first.
    bullet.Tween.Update(0.f);
    if (glow != nullptr) {
      // Switching off and on gives the glow object a fresh activation even if it was still active
      // from the last run.
      glow->SetActive(false);
      glow->SetActive(true);
    }
    view->SetGlowBulletEmission(true);
  }
}

void UniqueWeaponReinforcePopup::OnBulletTween(float t) {
  // The time is set from outside, which keeps all bullets at the same point of their paths.
  for (auto& bullet : m_bulletTweens) bullet->Tween.SetTime(t);
}

void UniqueWeaponReinforcePopup::OnBulletTweenEnd() {
  for (auto& bullet : m_bulletTweens) {
    bullet->Tween.Stop();
    // Only the emission is turned off; the glow object itself stays active.
    if (bullet->Row != nullptr) bullet->Row->SetGlowBulletEmission(false);
  }
}
