/*
 * Prepares and runs the enhance event's back screen. SetupAsync asks the server for the player's
 * event record, waits for the answer step by step and has the popup service turn the record into
 * enhance data; SetupView then fills the screen whether or not data arrived. The enhance data are
 * shared with the popup, whose callback redraws the points. Leaving by the back button puts the
 * menu state's music back.
 */
#include "events/back/EventBackCharacterEnhance.h"

#include "boot/menustate/WindowStateController.h"
#include "boot/menustate/WindowStateManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/event/EventDataBase.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Starts the music unless it already plays.
void EnhanceBackPlayBgm(int bgmId) {
  // An id of 0 or less leaves the current music playing.
  if (bgmId <= 0) return;
  engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound != nullptr && sound->GetCurrentBgm() != bgmId) sound->UpdateBgm(bgmId);
}

}  // namespace

// Points each reference at the clone's own object; one left out here would still refer to the
// source screen. The base maps its members first.
void EventBackCharacterEnhance::OnCloned(const engine::CloneMap& map) {
  EventBackBase::OnCloned(map);
  m_charaEnhance = map(m_charaEnhance);
  m_icon = map(m_icon);
  m_text = map(m_text);
  m_buttonText = map(m_buttonText);
  m_background = map(m_background);
}

std::optional<engine::Routine> EventBackCharacterEnhance::SetupAsync() {
  return SetupRoutine(engine::Ref<EventBackCharacterEnhance>(this));
}

// Takes a Ref and not this, because the screen can be destroyed while the routine waits; self then
// compares equal to null.
engine::Routine EventBackCharacterEnhance::SetupRoutine(engine::Ref<EventBackCharacterEnhance> self) {
  if (self == nullptr) co_return;
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  auto popup = ServiceLocator::Find<IEventCharacterEnhanceInjectionPopup>();
  if (access != nullptr && popup != nullptr) {
    // Shared by the routine and both answers, so a late answer still has a valid flag to write to.
    auto answered = std::make_shared<bool>(false);
    ServerAccessManager::Handle request = access->ConfirmSealedChara(
        self->m_eventId,
        [self, popup, answered](std::shared_ptr<ServerData::ConfirmSealedCharaResponseData> answer) {
          *answered = true;
          // The flag is already set at this point, so an answer without a record also ends the
          // wait. The data then stay null and the screen shows 0 points.
          if (self == nullptr || answer == nullptr || !answer->event_record) return;
          self->m_enhanceData = popup->CreateEnhanceData(*answer->event_record);
        },
        // The access manager reports the failure; the enhance data stay missing.
        [answered](auto&&...) { *answered = true; });
    // Without a request no answer would set the flag, and the loop would go on yielding.
    if (request) {
      while (!*answered) co_yield nullptr;
    }
  } else {
    engine::Debug::LogError("event enhance: no server access or enhance popup; the points are not confirmed");
  }
  // Checked again, since the screen may have gone during the wait.
  if (self != nullptr) self->SetupView();
}

void EventBackCharacterEnhance::ShowPossessPoint() {
  if (m_text != nullptr) m_text->SetText(std::to_string(m_enhanceData != nullptr ? m_enhanceData->PossessPoint() : 0));
}

void EventBackCharacterEnhance::SetupView() {
  ShowPossessPoint();
  // The test uses the total and not the held points in the label, and missing data count as none.
  if (m_charaEnhance != nullptr && (m_enhanceData == nullptr || m_enhanceData->TotalPoint() < 1))
    m_charaEnhance->SetInteractable(false);
  const EventDataBase& events = *EventDataBase::Instance();
  m_eventProps = events.GetEnhanceEventProps(m_eventId);
  m_eventModsList = events.GetEnhanceEventMods(m_eventId);
  if (m_background != nullptr && m_ownerPage != nullptr) m_ownerPage->SetBgObj(m_background);
  if (m_eventProps != nullptr) EnhanceBackPlayBgm(m_eventProps->bgm_id);
}

void EventBackCharacterEnhance::OnEnhanceInjectionButton() {
  auto popup = ServiceLocator::Find<IEventCharacterEnhanceInjectionPopup>();
  if (popup == nullptr) {
    engine::Debug::LogError("event enhance: no enhance popup is installed");
    return;
  }
  engine::Ref<EventBackCharacterEnhance> self(this);
  // The data may be null here. The callback redraws the points alone; the button keeps the state
  // SetupView gave it.
  popup->Open(m_injectionPopupPath, m_eventProps, m_eventModsList, m_enhanceData, [self] {
    if (self != nullptr) self->ShowPossessPoint();
  });
}

bool EventBackCharacterEnhance::ActBackButton() {
  if (m_ownerPage != nullptr && m_ownerPage->StateManager != nullptr) {
    // Goes back to the music of the current menu state, undoing the change SetupView made.
    engine::Ref<WindowStateController> now = m_ownerPage->StateManager->NowStateController();
    if (now != nullptr) EnhanceBackPlayBgm(now->BgmId());
  }
  return false;
}
