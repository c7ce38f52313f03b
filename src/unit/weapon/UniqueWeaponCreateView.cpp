/*
 * Loads the weapon detail page, reduces card ownership, weapon level and next-level availability
 * to one state, and lets that state drive both the look of the button and the result of a tap.
 * Open fills the page before it is shown, and UpdatePlayer runs the same setup again with the
 * stored view type, id and callbacks. Setup stores its arguments first and calls SetupButton last,
 * because the button choice reads the stored unit and state. A tap goes through ShowCreatePopup,
 * which opens a popup, shows a toast with the reason, or does nothing in state None.
 */
#include "unit/weapon/UniqueWeaponCreateView.h"

#include <optional>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/weapon/UniqueWeaponCreatePopup.h"
#include "unit/weapon/UniqueWeaponReinforcePopup.h"

std::shared_ptr<CoroutineRunner> UniqueWeaponCreateView::Open(
    std::shared_ptr<PlayerData> playerData, ViewType viewType, int unitInvId, Callback createdCallback,
    Callback reinforcedCallback, std::function<void(engine::Ref<UniqueWeaponCreateView>)> createdWindow) {
  return WindowPageManager::CreateWindowAsync<UniqueWeaponCreateView>(
      kPrefabPath, [=](engine::Ref<UniqueWeaponCreateView> page) {
        // Without a page nothing is set up or opened, and createdWindow is not called either.
        if (page == nullptr) return;
        page->Setup(playerData, viewType, unitInvId, createdCallback, reinforcedCallback);
        // The caller gets the page after Setup but before OpenPage, and gets it even when there is
        // no page manager to open it.
        if (createdWindow) createdWindow(page);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::UnitDetail);
        }
      });
}

eUniqueWeaponStateType UniqueWeaponCreateView::DeriveState(bool ownsCard, int weaponLevel, bool nextAvailable) {
  // Ownership is tested first, so the other two inputs don't count for a missing card: (false, 3,
  // false) gives NotPossUnit.
  if (!ownsCard) return eUniqueWeaponStateType::NotPossUnit;
  // Below level 1 there is no weapon yet, so the next level is not consulted: (true, 0, false)
  // still gives CanCreate.
  if (weaponLevel < 1) return eUniqueWeaponStateType::CanCreate;
  return nextAvailable ? eUniqueWeaponStateType::CanReinforce : eUniqueWeaponStateType::Created;
}

void UniqueWeaponCreateView::Setup(std::shared_ptr<PlayerData> playerData, ViewType viewType, int unitInvId,
                                   Callback createdCallback, Callback reinforcedCallback) {
  eUniqueWeaponStateType state = eUniqueWeaponStateType::None;
  if (playerData != nullptr) {
    // The unit is read here, before the move into the second Setup empties the pointer. A null
    // unit leaves the state at None.
    state = DeriveState(UserData::Instance()->AnyPossessUnitCardId(playerData->Id()), playerData->UniqueWeaponLevel(),
                        playerData->NextUniqueWeaponAvailable());
  } else {
    engine::Debug::LogError("UniqueWeaponCreateView: no unit to show");
  }
  Setup(std::move(playerData), state, viewType, unitInvId, std::move(createdCallback), std::move(reinforcedCallback));
}

void UniqueWeaponCreateView::Setup(std::shared_ptr<PlayerData> playerData, eUniqueWeaponStateType stateType,
                                   ViewType viewType, int unitInvId, Callback createdCallback, Callback reinforcedCallback) {
  m_playerData = std::move(playerData);
  m_stateType = stateType;
  m_viewType = viewType;
  m_unitInvId = unitInvId;
  m_createdCallback = std::move(createdCallback);
  m_reinforcedCallback = std::move(reinforcedCallback);
  // A missing unit is passed on as weapon id 0.
  if (m_statusView != nullptr) m_statusView->Setup(m_playerData != nullptr ? m_playerData->UniqueWeaponId() : 0);
  SetupButton();
}

void UniqueWeaponCreateView::UpdatePlayer(std::shared_ptr<PlayerData> playerData) {
  // The callbacks are taken by value, so the members are copied before Setup assigns them again.
  Setup(std::move(playerData), m_viewType, m_unitInvId, m_createdCallback, m_reinforcedCallback);
}

bool UniqueWeaponCreateView::ReinforceIsActive() const {
  if (m_playerData == nullptr) return false;
  const int level = m_playerData->UniqueWeaponLevel();
  // Level 1 counts as reinforcing only while a next level exists; above 1 the reinforce button
  // stays the chosen one even at the top. Level 1 with no next level gives false, level 3 with no
  // next level gives true.
  return level > 1 || (level == 1 && m_playerData->NextUniqueWeaponAvailable());
}

void UniqueWeaponCreateView::SetupButton() {
  const bool reinforce = ReinforceIsActive();
  const engine::Ref<ExpandComponent::ExpandButton> active = reinforce ? m_reinforceButton : m_button;
  const engine::Ref<ExpandComponent::ExpandButton> other = reinforce ? m_button : m_reinforceButton;
  const bool usable =
      m_stateType == eUniqueWeaponStateType::CanCreate || m_stateType == eUniqueWeaponStateType::CanReinforce;
  switch (m_viewType) {
    case ViewType::StatusOnly:
      if (m_buttonArea != nullptr) m_buttonArea->SetActive(false);
      if (m_button != nullptr) m_button->gameObject()->SetActive(false);
      if (m_reinforceButton != nullptr) m_reinforceButton->gameObject()->SetActive(false);
      break;
    // Active leaves the buttons and their area just as they are, including what an earlier Setup
    // switched off.
    case ViewType::Active: break;
    case ViewType::Grayout:
      if (other != nullptr) other->gameObject()->SetActive(false);
      if (active != nullptr) {
        active->gameObject()->SetActive(true);
        active->SetGrayoutImmediate(!usable);
      }
      // A weapon that was already reinforced keeps its area even when nothing more can be done:
      // level 3 without a next level shows a greyed reinforce button. Level 1 without a next level
      // hides the area.
      if (m_buttonArea != nullptr) m_buttonArea->SetActive(usable || reinforce);
      break;
  }
}

void UniqueWeaponCreateView::OnCreateButtonClick() { ShowCreatePopup(); }

void UniqueWeaponCreateView::ShowCreatePopup() {
  switch (m_stateType) {
    case eUniqueWeaponStateType::CanCreate:
      if (m_playerData != nullptr) {
        UniqueWeaponCreatePopup::Open(m_playerData->UniqueWeaponId(), std::nullopt, m_unitInvId, m_createdCallback);
      }
      break;
    case eUniqueWeaponStateType::CanReinforce:
      UniqueWeaponReinforcePopup::Open(m_playerData->UniqueWeaponId(), m_reinforcedCallback);
      break;
    case eUniqueWeaponStateType::Created: {
      // A greyed button still takes taps; what counts is which button is the one shown.
      const bool createActive =
          !ReinforceIsActive() && m_button != nullptr && m_button->gameObject()->activeSelf() && m_button->interactable();
      // Level 1 with no next level normally answers "already created", because the create button
      // is the one chosen; level 3 with no next level answers "max level".
      ShowNotCreateMessage(createActive ? eMessage::TOAST_UNIQUE_WEAPON_ALREADY_CREATED
                                        : eMessage::TOAST_UNIQUE_WEAPON_IS_MAX_LEVEL);
      break;
    }
    case eUniqueWeaponStateType::NotPossUnit: ShowNotCreateMessage(eMessage::TOAST_NOT_POSSESS_UNIT); break;
    case eUniqueWeaponStateType::None: break;
  }
}

void UniqueWeaponCreateView::ShowNotCreateMessage(eMessage message) {
  // Recorded before the toast is made, since the toast object itself arrives only through the
  // callback below.
  m_lastToastMessage = message;
  // The previous toast is cancelled and forgotten first, so that messages from repeated taps don't
  // pile up.
  if (m_toast != nullptr) m_toast->Cancel();
  m_toast = nullptr;
  // The callback keeps a reference to the view and tests it before storing the toast, instead of
  // relying on a bare this.
  engine::Ref<UniqueWeaponCreateView> self(this);
  cToastTypeExpand::MakeToast(eToastType::Fast, cMessageExpand::GetMessage(message).message(),
                              [self](engine::Ref<ToastObject> toast) {
                                if (self != nullptr) self->m_toast = toast;
                              });
}
