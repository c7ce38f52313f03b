/*
 * Declares the detail page that turns a unit's weapon state into a create button, a reinforce
 * button or an explanation. Callers normally go through Open, which ends in the Setup that derives
 * the state; the other Setup accepts a state directly. Both leave the page holding the unit,
 * state, mode and callbacks that later taps and UpdatePlayer rely on.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/weapon/UniqueWeaponStatusView.h"

class CoroutineRunner;
class PlayerData;

enum class eUniqueWeaponStateType : int { None = 0, CanCreate = 1, Created = 2, NotPossUnit = 3, CanReinforce = 4 };

// The unique-weapon detail view: the weapon's status and the button that creates or reinforces
// it, or says why neither can be done.
class UniqueWeaponCreateView : public engine::Cloneable<UniqueWeaponCreateView, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/UniqueWeapon_CreateDetailView.prefab";
  // Grayout shows one of the two buttons and greys it when its action is not possible, Active
  // leaves the button objects untouched, and StatusOnly hides both buttons and their area.
  enum class ViewType : int { Grayout = 0, Active = 1, StatusOnly = 2 };
  using Callback = std::function<void()>;

  // The entry of the unit detail window.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, ViewType viewType, int unitInvId,
                                               Callback createdCallback, Callback reinforcedCallback,
                                               std::function<void(engine::Ref<UniqueWeaponCreateView>)> createdWindow);
  // The state of a unit's weapon: not owned, to be made, to be reinforced, or done.
  static eUniqueWeaponStateType DeriveState(bool ownsCard, int weaponLevel, bool nextAvailable);

  // Derives the state from the unit; a null unit is logged and gives the state None.
  void Setup(std::shared_ptr<PlayerData> playerData, ViewType viewType, int unitInvId, Callback createdCallback,
             Callback reinforcedCallback);
  // Takes the state as given and does not check it against the unit.
  void Setup(std::shared_ptr<PlayerData> playerData, eUniqueWeaponStateType stateType, ViewType viewType, int unitInvId,
             Callback createdCallback, Callback reinforcedCallback);
  // Reuses the view type, inventory id and callbacks of the last Setup, so a Setup has to come
  // first.
  void UpdatePlayer(std::shared_ptr<PlayerData> playerData);
  void OnCreateButtonClick();

  eUniqueWeaponStateType StateType() const { return m_stateType; }
  eMessage LastToastMessage() const { return m_lastToastMessage; }

  // These four references are tested for null before each use, so a page may lack some of them.
  engine::Ref<UniqueWeaponStatusView> m_statusView;
  engine::Ref<ExpandComponent::ExpandButton> m_button;
  engine::Ref<ExpandComponent::ExpandButton> m_reinforceButton;
  engine::Ref<engine::GameObject> m_buttonArea;

 private:
  void SetupButton();
  bool ReinforceIsActive() const;
  void ShowCreatePopup();
  void ShowNotCreateMessage(eMessage message);

  std::shared_ptr<PlayerData> m_playerData;
  // Until a Setup runs the state is None, in which a tap does nothing.
  eUniqueWeaponStateType m_stateType = eUniqueWeaponStateType::None;
  ViewType m_viewType = ViewType::Grayout;
  int m_unitInvId = 0;
  Callback m_createdCallback;
  Callback m_reinforcedCallback;
  // The toast last delivered, kept so that the next message can cancel it; null until the toast
  // callback has run.
  engine::Ref<ToastObject> m_toast;
  eMessage m_lastToastMessage = eMessage::FOLLOW_TEXT_SEARCH_ERROR;
};
