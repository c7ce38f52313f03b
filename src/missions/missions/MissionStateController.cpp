/*
 * Drives the Mission state of the home scene: it loads the mission page, fills it from the state
 * command and makes it the main page. On a new game day ActSubFunction stops at a popup whose OK
 * button moves to the Home scene instead. When the command names an event and asks to return
 * there, the page's back action goes through GoToEventPage, whose result decides between the event
 * page and the normal back handling.
 */
#include "missions/missions/MissionStateController.h"

#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/core/Debug.h"
#include "foundation/core/SceneType.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "missions/missions/MissionPages.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPageManager.h"

void MissionStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }

// Nothing to prepare here: the page is loaded later, in ActSubFunction.
engine::Routine MissionStateController::ActLoadingStart() { co_return; }

void MissionStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  // Checked before the page is loaded, so on a new game day just the popup appears.
  if (ShouldExecuteDateChangeProcess()) {
    OpenDateChangedPopup();
    return;
  }
  // A null command or one of another type becomes a default StateCmd, so the callback below can
  // read cmd without a null check.
  auto cmd = std::dynamic_pointer_cast<StateCmd>(subString);
  if (cmd == nullptr) cmd = std::make_shared<StateCmd>();
  // The load may finish after this controller is destroyed; the callback therefore holds a Ref and
  // tests it before use.
  engine::Ref<MissionStateController> self(this);
  LoadAssetAsync(
      HomeWindowPageMission::PrefabPath,
      [self, cmd](std::shared_ptr<engine::Template> loaded) {
        if (self == nullptr) return;
        if (loaded == nullptr) {
          engine::Debug::LogError(std::string("MissionStateController: the mission page ") +
                                  HomeWindowPageMission::PrefabPath + " is missing");
          return;
        }
        engine::Ref<engine::GameObject> obj = loaded->Instantiate();
        engine::Ref<HomeWindowPageMission> page = obj != nullptr ? obj->GetComponent<HomeWindowPageMission>() : nullptr;
        if (page == nullptr) {
          engine::Debug::LogError("MissionStateController: the mission page has no HomeWindowPageMission");
          // The instance already exists in the scene at this point and would stay there without a
          // page to close it.
          if (obj != nullptr) engine::Destroy(obj.get());
          return;
        }
        self->m_page = page;
        // The page is filled first and made the main page afterwards, so it does not take over
        // while empty.
        page->Setup(self->GetStateManager(), cmd->EventId, cmd->SelectMissionId);
        self->ActChangeMainState(engine::Ref<WindowPage>(page), PageHierarchy, self->DEFALT_BACK_PAGE,
                                 WindowPageManager::Adjunct::BackAndHeaderTitle);
        if (cmd->EventId && cmd->BackToEventPage) {
          // The id is copied out because the back action runs long after this callback has
          // returned.
          const int eventId = *cmd->EventId;
          page->SetBackAction([self, eventId] {
            // Without a command for the event the page's normal back handling applies.
            return self != nullptr && self->GoToEventPage(eventId);
          });
        }
      },
      true);
}

void MissionStateController::OpenDateChangedPopup() {
  WindowMessagePopup::Open(DateChangedSortingOrder, cMessageExpand::GetMessage(eMessage::GAME_DATE_CHANGED),
                           [](engine::Ref<WindowMessagePopup> popup) {
                             if (popup == nullptr) return;
                             // The button is wired before OpenPage shows the popup. A press starts
                             // the scene move first and then lets the popup close through its
                             // continuation, which may be empty.
                             popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                                                  [](WindowMessagePopup::Continuation close) {
                                                    // Home reloads the day's data.
                                                    if (auto changer = SceneChanger::Instance())
                                                      changer->MoveScene(SceneType::Home, std::nullopt);
                                                    if (close) close();
                                                  });
                             if (auto pages = WindowPageManager::Instance())
                               pages->OpenPage(popup, WindowPageManager::Adjunct::PanelBack,
                                               WindowPageManager::ParentType::Main);
                           });
}

bool MissionStateController::GoToEventPage(int eventId) {
  const cEventData* event = EventDataBase::Instance()->GetEventData(eventId);
  // Every false return here leaves the player on the page's normal back handling; true means the
  // state change was requested.
  if (event == nullptr) return false;
  StateCommandFactory factory;
  WindowStateManager::Cmd cmd = StateCommandBuilder::BuildStateCommand(TransitionCategory::QuestEvent, factory, event->tag);
  if (cmd == nullptr) return false;
  // The event's tag is used twice: to choose the command and as the option the command carries to
  // the event page.
  cmd->Option = event->tag;
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  if (scene == nullptr) {
    engine::Debug::LogError("MissionStateController: no scene to change to the event page in");
    return false;
  }
  scene->ChangeState(cmd);
  return true;
}
