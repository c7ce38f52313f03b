/*
 * Provides the common running of a pick page: setup, list filling, standing picture, detail
 * windows and sending the deck. Setup lets the derived page build its list info through DoSetup,
 * and OnPageEnable later hands that info to the list. The chosen unit travels in the shared state
 * data as selectUnitIndex, while m_shownUnit tells the picture code which unit is still wanted.
 * Confirming a numbered deck goes through SendAndClose, which holds m_isBusy until the server
 * answers.
 */
#include "deck/organise/cDeckViewPageBase.h"

#include "account/analytics/TrackingService.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/IDeckPickPages.h"
#include "deck/organise/cDeckStateUtl.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/SortingOrderController.h"
#include "home/tutorial/TutorialManager.h"
#include "ui/filters/SearchContext.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

void cDeckViewPageBase::Setup(std::shared_ptr<cDeckViewStateData> data) {
  // A page opened without data gets a fresh state, so m_stateData can be used without a null test
  // from here on.
  m_stateData = data != nullptr ? std::move(data) : std::make_shared<cDeckViewStateData>();
  SetHideBehind(true);
  // DoSetup has to come before CreateSearchContext, because the derived pages set their deck in
  // the first and read it in the second.
  m_info = DoSetup(*m_stateData);
  if (m_scrollView != nullptr) {
    m_scrollView->Setup(eHomeScrollViewType::Normal, CreateSearchContext());
  } else {
    engine::Debug::LogError("deck: a pick page has no icon list");
  }
  engine::Ref<cDeckViewPageBase> self(this);
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OnPageEnable();
  });
}

void cDeckViewPageBase::OnPageEnable() {
  // Hands over the info built in Setup; the icons are not collected again here.
  if (m_scrollView != nullptr) m_scrollView->SetData(m_info, false);
}

cIconKeysDataPtr cDeckViewPageBase::CreateKeyData(int invId, std::shared_ptr<PlayerData> data) {
  return std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, std::move(data), invId);
}

void cDeckViewPageBase::OpenDetail(const std::string& path, int invId, std::function<void()> closed) {
  auto pages = ServiceLocator::Find<IDeckPickPages>();
  if (pages == nullptr) return;
  // Written before the page opens, since the detail windows show the unit named by
  // selectUnitIndex. It stays at invId afterwards, and a caller that needs the old value has to
  // restore it.
  m_stateData->selectUnitIndex = invId;
  pages->OpenPickPage(path, m_stateData, std::move(closed));
}

void cDeckViewPageBase::ShowUnitDetail(const cIconKeysDataPtr& icon, const std::shared_ptr<DeckData>&) {
  const auto* unit = dynamic_cast<const cIconKeysDataUnit*>(icon.get());
  if (unit == nullptr) return;
  // The detail window steps through the list with the list's neighbour lookup; it reads the
  // deck from the state data the pages share.
  const int keep = m_stateData->selectUnitIndex;
  OpenDetail(HomeDeckViewController::UnitDetailPath, unit->Id, nullptr);
  // Looking at a unit must not choose it. With 12 chosen and a long press on 30, the window is
  // opened for 30 and the state then holds 12 again, so a later confirmation still acts on 12.
  m_stateData->selectUnitIndex = keep;
}

void cDeckViewPageBase::ChangeSubState(engine::Ref<WindowCreatePage> page) {
  if (page == nullptr) return;
  if (auto manager = WindowPageManager::Instance()) {
    manager->OpenPage(page, WindowPageManager::Adjunct::BackAndHeaderTitle, WindowPageManager::ParentType::State);
  } else {
    engine::Debug::LogError("deck: no page manager to open a pick page");
  }
}

void cDeckViewPageBase::SetupCanvasOrder(int orderInLayer) {
  // A negative order leaves both the stored value and the controller as they are.
  if (orderInLayer < 0 || m_orderController == nullptr) return;
  m_CanvasOrderInLayer = orderInLayer;
  m_orderController->SetValue(orderInLayer);
}

void cDeckViewPageBase::SetCharacterOrder(int orderInLayer) {
  // Stored even without a picture, because CreateStandPicture passes the layer to the pictures it
  // sets up later.
  m_characterLayer = orderInLayer;
  if (m_unitStandingPicture != nullptr) m_unitStandingPicture->SetOrderinLayer(orderInLayer);
}

void cDeckViewPageBase::CreateStandPicture(const std::shared_ptr<CharacterDataBase>& data) {
  if (m_unitStandingPicture == nullptr || data == nullptr) return;
  m_unitStandingPicture->Setup(data->ResourceId(), CharacterType::DrawIllust::Normal, m_characterLayer);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

// Null is a valid value and empties the panel: the detail button is disabled, the dialog hidden
// and the picture destroyed.
void cDeckViewPageBase::SetParamData(std::shared_ptr<CharacterDataBase> data) {
  SetButtonInteractable(m_detailButton, data != nullptr);
  m_shownUnit = data;
  if (m_dialog != nullptr) m_dialog->SetActive(data != nullptr);
  ReplaceStandPicture(data);
}

void cDeckViewPageBase::ReplaceStandPicture(const std::shared_ptr<CharacterDataBase>& data) {
  // Set before the old picture goes, since the callback below compares against it. If B and then C
  // are chosen while A is still leaving, the callback for B finds C here and creates nothing. The
  // comparison is by object, not by unit id. Clearing the panel stores null, which turns away a
  // waiting callback in the same way.
  m_shownUnit = data;
  if (m_unitStandingPicture == nullptr) return;
  if (data == nullptr) {
    m_unitStandingPicture->DestroyObject();
    return;
  }
  engine::Ref<cDeckViewPageBase> self(this);
  m_unitStandingPicture->DestroyObject([self, data] {
    // Only the unit still chosen once the old picture is gone gets its picture.
    if (self != nullptr && self->m_shownUnit == data) self->CreateStandPicture(data);
  });
}

std::vector<cIconKeysDataPtr> cDeckViewPageBase::OwnedUnitIcons(DeckData* deck) {
  std::vector<cIconKeysDataPtr> icons;
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    auto unit = GameDataBuilders::CreatePossUnitFromInvId(invId, deck);
    // An id for which no unit can be built is left out of the list.
    if (unit == nullptr) continue;
    icons.push_back(CreateKeyData(invId, std::move(unit)));
  }
  return icons;
}

void cDeckViewPageBase::SendAndClose(std::shared_ptr<DeckData> deck) {
  if (m_isBusy) return;
  // Has to be set before SendTeam: without server access the error callback runs inside that call,
  // and setting the guard afterwards would lock the page for good.
  m_isBusy = true;
  engine::Ref<cDeckViewPageBase> self(this);
  SendTeam(
      deck,
      [self, deck] {
        // Comes before the page test, so the mirror takes the accepted deck even if the page has
        // gone during the wait.
        UserData::Instance()->GetFormationData().OverwriteDeckData(*deck);
        TrackingService::SendTeamChangeEvent();
        if (self == nullptr) return;
        self->m_isBusy = false;
        self->ClosePage();
      },
      [self] {
        // Releasing the guard lets the player confirm again after a failure.
        if (self != nullptr) self->m_isBusy = false;
      });
}

void cDeckViewPageBase::SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess,
                                 std::function<void()> onError) {
  cDeckStateUtl::SendTeam(deck, std::move(onSuccess), std::move(onError));
}

void cDeckViewPageBase::ClosePage() { Close(); }

eSortType cDeckViewPageBase::MainSortType() const {
  if (m_scrollView == nullptr) return eSortType::None;
  const auto context = m_scrollView->SearchContext();
  if (context == nullptr || context->SortOption() == nullptr) return eSortType::None;
  return context->SortOption()->MainSortType();
}

bool cDeckViewPageBase::IsDeckStateSortEnabled() const {
  if (m_scrollView == nullptr) return false;
  const auto context = m_scrollView->SearchContext();
  if (context == nullptr) return false;
  return Filter::SortOptionExtension::First(context->SortOption().get(), true, eSortType::DeckState) != nullptr;
}

engine::Ref<UnitIcon> cDeckViewPageBase::UnitIconOf(const engine::Ref<cIconBase>& icon) {
  if (icon == nullptr) return nullptr;
  return engine::RefCast<UnitIcon>(icon->GetIcon());
}

// A missing manager counts as no tutorial. When this returns true the instance exists, and callers
// rely on that to use it without a test of their own.
bool cDeckViewPageBase::IsTutorialRunning() {
  const auto& tutorial = TutorialManager::Instance();
  return tutorial != nullptr && !tutorial->IsEndTutorial();
}

void cDeckViewPageBase::SelectInList(const cIconKeysDataPtr& icon) {
  m_selectedIcon = icon;
  // A null icon clears the remembered choice but sends nothing to the list, so its marking is left
  // alone.
  if (m_scrollView != nullptr && icon != nullptr) m_scrollView->SelectIcon(icon);
}

void cDeckViewPageBase::SetButtonInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (button != nullptr) button->SetInteractable(on);
}
