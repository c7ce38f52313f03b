/*
 * Lets the player choose up to kMaxUnits owned units for the my page and saves the choice in the
 * home preferences. Setup restores the stored choice into the slots, a tap in the scroll list adds
 * a unit through DoSelectIcon, and a tap on a filled slot takes it out through UnitRemove. The
 * choice lives in two lists kept in the same order, card ids and icon data, and slot i shows entry
 * i. OnDecisionButton writes the ids to the local account data, sends the request and puts the old
 * preferences back if it fails.
 */
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"

#include <algorithm>
#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/pick/UnitPickIcons.h"
#include "unit/pick/UnitPickServer.h"

using MyPage = HomeWindowPageMyPageUnitSelect;

namespace {

// Gives 0 for a null icon or one that is not a unit; the callers treat 0 as no card.
int MyPageCardOf(const cIconKeysDataPtr& icon) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(icon.get());
  return unit != nullptr ? unit->GetUnitId() : 0;
}

std::vector<int> StoredMyPageCards() {
  return UserData::Instance()->HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{});
}

}  // namespace

std::shared_ptr<CoroutineRunner> MyPage::Open(std::function<void()> onUnitSelectEnd) {
  return WindowPageManager::CreateWindowAsync<MyPage>(
      PrefabPath,
      [onUnitSelectEnd = std::move(onUnitSelectEnd)](engine::Ref<MyPage> page) {
        if (page == nullptr) return;
        // Setup runs before the page opens, so the slots are filled and the enable function is
        // registered by then.
        page->Setup();
        page->OnUnitSelectEnd = onUnitSelectEnd;
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true, true);
}

void MyPage::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  // Each slot must point at the clone's own objects, or the clone would draw into the page it was
  // copied from.
  for (auto& slot : m_unitSlots) slot = map(slot);
  m_unitScrollView = map(m_unitScrollView);
  m_decisionButton = map(m_decisionButton);
  m_fastToast = map(m_fastToast);
}

std::vector<cIconKeysDataPtr> MyPage::PossessedUnitIcons() const {
  std::vector<cIconKeysDataPtr> icons;
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit != nullptr) icons.push_back(std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(unit), invId));
  }
  return icons;
}

void MyPage::Setup() {
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
  engine::Ref<MyPage> self(this);
  HomeSummonIconController::AddInfo info;
  info.IconData = PossessedUnitIcons();
  info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->DoSelectIcon(icon);
  };
  info.DrawIconFunction = [self](engine::Ref<cIconBase> icon) {
    if (self != nullptr) self->IconDraw(icon);
  };
  // Kept rather than passed on at once: ActivePage refreshes the icons in it and gives it to the
  // scroll view.
  m_addInfo = info;
  if (m_unitScrollView != nullptr) {
    m_unitScrollView->Setup(eHomeScrollViewType::Normal, Filter::SearchContextFactory::CreateMyPageUnitSearchContext());
  }
  m_unitSelectIdList.clear();
  m_selectKeysDataList.clear();
  const auto& user = *UserData::Instance();
  for (int cardId : StoredMyPageCards()) {
    // A card the player no longer owns is left out of the choice and the slots.
    const auto owned = user.GetPossUnitFromCardId(cardId);
    if (owned == nullptr) {
      engine::Debug::LogWarning("my page: stored unit card " + std::to_string(cardId) + " is not owned; left out");
      continue;
    }
    // Repeated cards and those past the limit are dropped. A stored 601, 602, 601 with 602 not
    // owned leaves just 601.
    if (m_unitSelectIdList.size() >= kMaxUnits ||
        std::find(m_unitSelectIdList.begin(), m_unitSelectIdList.end(), cardId) != m_unitSelectIdList.end()) {
      continue;
    }
    // The id goes in first because CreateIcon works out its slot from the length of this list.
    m_unitSelectIdList.push_back(cardId);
    CreateIcon(owned->InvId);
  }
  // Also shows the empty marker in the slots that the stored choice did not reach.
  RedrawSlots();
  SetupDicisionButton();
  AddOnEnableFunction([self] {
    if (self != nullptr) self->ActivePage();
  });
}

// Expects the card id to be in m_unitSelectIdList already, and adds the matching icon data at the
// same position.
void MyPage::CreateIcon(int invId) {
  auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
  if (unit == nullptr) return;
  auto data = std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(unit), invId);
  m_selectKeysDataList.push_back(data);
  // The newest entry owns the last filled slot: with two ids in the list this is slot 1.
  const std::size_t index = m_unitSelectIdList.size() - 1;
  if (index >= m_unitSlots.size() || m_unitSlots[index] == nullptr) return;
  const auto& slot = m_unitSlots[index];
  if (slot->Empty != nullptr) slot->Empty->SetActive(false);
  if (slot->Icon == nullptr) return;
  slot->Icon->gameObject()->SetActive(true);
  slot->Icon->Setup(data);
  engine::Ref<MyPage> self(this);
  // UnitRemove finds the unit from the icon data it is given, not from a slot number, so the
  // action still fits after the slots close up.
  slot->Icon->OnIconSelectAction = [self](const cIconKeysDataPtr& icon) {
    if (self != nullptr) self->UnitRemove(icon);
  };
}

void MyPage::RedrawSlots() {
  for (std::size_t i = 0; i < m_unitSlots.size(); ++i) {
    const auto& slot = m_unitSlots[i];
    if (slot == nullptr) continue;
    const bool filled = i < m_selectKeysDataList.size();
    if (slot->Empty != nullptr) slot->Empty->SetActive(!filled);
    if (slot->Icon == nullptr) continue;
    slot->Icon->gameObject()->SetActive(filled);
    if (filled) slot->Icon->Setup(m_selectKeysDataList[i]);
  }
}

void MyPage::ShowToast(eMessage message) {
  std::string text = cMessageExpand::GetMessage(message).message();
  // A message without text falls back to a general one, so the toast is not blank.
  if (text.empty()) text = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR).message();
  if (m_fastToast != nullptr) cToastUtl::Play(*m_fastToast, text);
}

void MyPage::DoSelectIcon(const cIconKeysDataPtr& iconData) {
  const auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(iconData);
  if (unit == nullptr) return;
  const int cardId = unit->GetUnitId();
  // The choice is by card, so a second owned copy of a chosen card is refused as well. This test
  // comes before the limit, so tapping a chosen unit when the slots are full reports it as already
  // selected.
  if (std::find(m_unitSelectIdList.begin(), m_unitSelectIdList.end(), cardId) != m_unitSelectIdList.end()) {
    ShowToast(eMessage::MY_PAGE_UNIT_ALREADY_SELECT);
    return;
  }
  if (m_unitSelectIdList.size() >= kMaxUnits) {
    ShowToast(eMessage::MY_PAGE_LIMIT_UNIT_SELECT);
    return;
  }
  m_unitSelectIdList.push_back(cardId);
  m_currentUnitId = cardId;
  if (m_unitScrollView != nullptr) m_unitScrollView->SelectIcon(iconData);
  CreateIcon(unit->Id);
  // The redraw has to follow the change to the id list, because IconDraw reads that list to mark
  // chosen units.
  if (m_unitScrollView != nullptr) m_unitScrollView->UpdateDrawIcon();
  SetupDicisionButton();
}

void MyPage::IconDraw(engine::Ref<cIconBase> icon) {
  if (icon == nullptr) return;
  const auto view = engine::RefCast<UnitIcon>(icon->GetIcon());
  const int cardId = MyPageCardOf(icon->Data());
  if (cardId == 0) return;
  const bool chosen = std::find(m_unitSelectIdList.begin(), m_unitSelectIdList.end(), cardId) != m_unitSelectIdList.end();
  if (view != nullptr) view->UpdateSettingText(chosen);
  // Chosen units lose their colour effect in the list, while the slots show them as normal.
  icon->SetColorEffectiveness(!chosen);
}

void MyPage::ActivePage() {
  if (m_unitScrollView == nullptr || !m_addInfo) return;
  // The icons are rebuilt whenever the page is enabled, so units gained or lost meanwhile are
  // reflected.
  m_addInfo->IconData = PossessedUnitIcons();
  m_unitScrollView->SetData(m_addInfo);
  const int current = m_currentUnitId;
  const auto chosen =
      FindPickUnitIcon(*m_unitScrollView, [current](const cIconKeysDataUnit& icon) { return icon.GetUnitId() == current; });
  // If the last picked unit is no longer in the list, the marker goes back to 0 and nothing is
  // selected.
  m_currentUnitId = chosen != nullptr ? chosen->GetUnitId() : 0;
  if (chosen != nullptr) m_unitScrollView->SelectIcon(chosen);
}

void MyPage::UnitRemove(const cIconKeysDataPtr& iconData) {
  const int cardId = MyPageCardOf(iconData);
  const auto found = std::find(m_unitSelectIdList.begin(), m_unitSelectIdList.end(), cardId);
  if (cardId == 0 || found == m_unitSelectIdList.end()) return;
  // The position is taken before the erase, which invalidates the iterator, and is then used for
  // the second list. Removing 602 from 601, 602, 603 erases index 1 in both, and 603 moves to slot
  // 1.
  const auto index = static_cast<std::size_t>(found - m_unitSelectIdList.begin());
  m_unitSelectIdList.erase(found);
  if (index < m_selectKeysDataList.size())
    m_selectKeysDataList.erase(m_selectKeysDataList.begin() + static_cast<long>(index));
  // The row closes up to the left.
  RedrawSlots();
  if (m_unitScrollView != nullptr) m_unitScrollView->UpdateDrawIcon();
  SetupDicisionButton();
}

void MyPage::SetupDicisionButton() {
  if (m_decisionButton == nullptr) return;
  const bool any = !m_unitSelectIdList.empty();
  // An empty choice cannot be decided; OnDecisionButton checks the same thing itself.
  m_decisionButton->SetInteractable(any);
  m_decisionButton->SetGrayout(!any);
}

void MyPage::OnDecisionButton() {
  if (m_isBusy || m_unitSelectIdList.empty()) return;
  // An unchanged choice closes the page without a request and without calling OnUnitSelectEnd. The
  // comparison includes order, so the same cards rearranged are sent.
  if (m_unitSelectIdList == StoredMyPageCards()) {
    Close();
    return;
  }
  auto& user = *UserData::Instance();
  // The copy must be made before Update, since it is what a failed request restores.
  auto backup = std::make_shared<HomePrefs>(user.HomePrefs);
  user.HomePrefs.Update(PrefsKey, Prefs::Table(m_unitSelectIdList));
  m_isBusy = true;
  // The back action is replaced while the request runs and cleared again on success and on
  // failure.
  SetBackAction([] { return true; });
  auto answer = std::make_shared<UnitPickAnswer>();
  // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
  // coroutine's own frame, while captures would belong to the temporary lambda, which is gone
  // after this statement although the routine is still waiting.
  CoroutineRunner::Run(
      [](engine::Ref<MyPage> page, std::shared_ptr<HomePrefs> stored, IUnitPickServer::Answer result) -> engine::Routine {
        {
          // The request gets only the answer holder, so the new list has to be in the account's
          // preferences before this point. The inner scope destroys the request before the answer
          // is read.
          engine::Routine request = UnitPickServices::Server().UpdateHomePrefs(result);
          co_yield std::move(request);
        }
        auto& mirror = *UserData::Instance();
        if (!result->ok) {
          // The home preferences go back to what the server holds; the page keeps the choice.
          mirror.HomePrefs = *stored;
          if (page != nullptr) {
            page->m_isBusy = false;
            page->SetBackAction(nullptr);
          }
          co_return;
        }
        // The account is brought up to date before the page is checked, so a page closed during
        // the wait does not lose the saved choice.
        mirror.HomePrefs.Commit();
        mirror.UpdateHomeUnit();
        if (page == nullptr) co_return;
        page->m_isBusy = false;
        page->SetBackAction(nullptr);
        // The listener is called while the page still exists, and after the home unit was updated,
        // so it can read the new choice.
        if (page->OnUnitSelectEnd) page->OnUnitSelectEnd();
        page->Close();
      }(engine::Ref<MyPage>(this), std::move(backup), answer));
}
