/*
 * Runs the window of a panel mission board: it builds the panels, shows a toggle for each and the
 * missions of the selected one, collects rewards and plays the unlock and completion effects.
 * Panels and toggles sit in maps keyed by the panel's content id, and m_currentSelectPanelId names
 * the one on display. Open calls Init, SetupPanelFrameData and Setup before it opens the page.
 * After a receipt, ReceiveRoutine rebuilds the current panel's data, selects it again and then
 * looks for a completion. Stored prefs record which panels have had their effects.
 */
#include "missions/missions/PanelMissionView.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/profile/IProfileWindows.h"
#include "masterdata/ExtraDefine.h"
#include "missions/missions/MissionDataBase.h"
#include "missions/missions/MissionReceipt.h"
#include "server/access/ServerAccessManager.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Raises or lowers the cover over the canvas. Callers pair each raise with one lowering on every
// path, including those where an effect is missing or the view is gone.
void PanelCover(bool set) {
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance())
    covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, set);
}

// Loads an effect template through the general loader; none when it did not come.
engine::Routine LoadPanelEffect(std::string path, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  // out stays empty without a loader, which PlayPanelEffect handles as a missing effect.
  if (loader == nullptr) co_return;
  // The flag is shared with the loader's callback. The wait below also ends when the load routine
  // stops without calling back, so a failed load cannot hang the caller.
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([done, out](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

// Instantiates the effect and plays it; done runs when it has finished, also when it is missing.
void PlayPanelEffect(const std::shared_ptr<engine::Template>& effect, bool isFullComplete, std::function<void()> done) {
  // A null template, a failed instantiation and an instance without the effect component all end
  // in the same branch below.
  engine::Ref<engine::GameObject> obj = effect != nullptr ? effect->Instantiate() : nullptr;
  auto page = obj != nullptr ? obj->GetComponent<HomeWindowPageBeginnerCompleteEffect>() : nullptr;
  if (page == nullptr) {
    engine::Debug::LogError("panel missions: the effect template is missing or has no effect");
    if (obj != nullptr) engine::Destroy(obj.get());
    // done has to run here too: UnlockEffect waits for it, and it is what lowers the cover.
    if (done) done();
    return;
  }
  page->Setup(isFullComplete, std::move(done));
}

}  // namespace

// A resource_name of Sample gives Panel/Frame/Sample.prefab.
std::string PanelMissionViewBase::FramePath(const PanelMissionFrameData& frame) {
  return engine::text::Format("Panel/Frame/{0}", frame.resource_name) + ".prefab";
}

// The periods are used right here to pick the panels and are not kept for the later window
// callback, so the pointer need not outlive this call.
std::shared_ptr<CoroutineRunner> PanelMissionViewBase::Open(const PanelMissionFrameData& panelMissionFrameData,
                                                            const std::vector<pav::api::PeriodInfo>* periodInfo,
                                                            Callback callback) {
  return Open(panelMissionFrameData, MissionDataBase::Instance()->GetPanelDataList(panelMissionFrameData.id, periodInfo),
              std::move(callback));
}

std::shared_ptr<CoroutineRunner> PanelMissionViewBase::Open(const PanelMissionFrameData& panelMissionFrameData,
                                                            std::vector<std::shared_ptr<PanelData>> panelData,
                                                            Callback callback) {
  // The frame and the panels are captured by value because the window is created asynchronously,
  // after Open has returned.
  return WindowPageManager::CreateWindowAsync<PanelMissionViewBase>(
      FramePath(panelMissionFrameData),
      [panelMissionFrameData, panelData, callback](engine::Ref<PanelMissionViewBase> view) {
        if (view == nullptr) return;
        // Init installs the row factory and the toggle handler that Setup relies on when it fills
        // the list. Setup in turn comes before OpenPage, because it may leave m_pendingUnlock for
        // ActStartOpenFunction to pick up.
        view->Init();
        view->SetupPanelFrameData(panelMissionFrameData);
        view->Setup(panelData);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(view), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        if (callback) callback(view);
      },
      CanvasCoverManager::Type::None, true);
}

// Sends the shown-panel records to the server. complete runs on a successful response and may be
// empty; no handler is passed for a failure.
void PanelMissionViewBase::UpdateAfterDisplayedPanel(const PanelMissionPrefs& prefs, std::function<void()> complete) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("panel missions: no access manager to store the shown panels");
    return;
  }
  access->UpdatePrefs(
      prefs,
      [complete](std::shared_ptr<ServerData::ResponseDataBase>) {
        if (complete) complete();
      },
      nullptr, false, true);
}

// Redirects each reference from the template's object to the matching one in the clone; without
// this a cloned view would drive the template's widgets.
void PanelMissionViewBase::OnCloned(const engine::CloneMap& map) {
  m_parentPanelGroupScroll = map(m_parentPanelGroupScroll);
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  m_panelMissionContent = map(m_panelMissionContent);
  m_missionListScroll = map(m_missionListScroll);
  m_missionListContent = map(m_missionListContent);
  m_titleText = map(m_titleText);
  m_contentText = map(m_contentText);
  m_timerText = map(m_timerText);
  m_allReceiveButton = map(m_allReceiveButton);
}

void PanelMissionViewBase::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  StartTrackingService();
  // The unlock effect is held back until the page opens. The id is copied and the field cleared
  // first, so a later call does not play the effect again.
  if (m_pendingUnlock) {
    const int panel = *m_pendingUnlock;
    m_pendingUnlock.reset();
    StartRoutine(UnlockEffect(engine::Ref<PanelMissionViewBase>(this), panel));
  }
}

void PanelMissionViewBase::Init() {
  InitMissionListContent();
  InitToggleButtonGroup();
}

void PanelMissionViewBase::InitToggleButtonGroup() {
  if (m_toggleButtonGroup == nullptr) return;
  engine::Ref<PanelMissionViewBase> self(this);
  // The id handed to the handler is the content id under which SetupPanelToggleButtons added the
  // toggle, so it can go straight to SelectPanel.
  m_toggleButtonGroup->SetPressEvent([self](int id) {
    if (self != nullptr) self->SelectPanel(id);
  });
}

void PanelMissionViewBase::InitMissionListContent() {
  // The row in the template serves as a model for copies and must not show up as a row itself.
  if (m_missionListContent != nullptr) m_missionListContent->gameObject()->SetActive(false);
  if (m_missionListScroll == nullptr) return;
  engine::Ref<PanelMissionViewBase> self(this);
  // The scroll calls this whenever it needs another row. The view and both references are checked
  // again on each call, since they may be gone by then.
  m_missionListScroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_missionListContent == nullptr || self->m_missionListScroll == nullptr) return {};
    engine::Ref<cMissionListContent> row =
        engine::Instantiate(self->m_missionListContent, self->m_missionListScroll->GetContent().get());
    if (row == nullptr) return {};
    row->gameObject()->SetActive(true);
    // The actions are attached once when the row is created; they receive the mission or its id as
    // an argument, so a row can be reused for another mission.
    row->SetButtonAction(
        [self](std::shared_ptr<const cMissionData> mission) {
          if (self != nullptr) self->TransitionMissionTarget(mission);
        },
        [self](int missionId) {
          if (self != nullptr) self->ReceivedMissionReward(missionId);
        });
    return row;
  };
  // Fills a row with a node; a content or node of another type is left untouched. It captures
  // nothing, as the row already carries its button actions.
  m_missionListScroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<cMissionListContent>(content);
    auto mission = std::dynamic_pointer_cast<cMissionListNode>(node);
    if (row != nullptr && mission != nullptr) row->Setup(mission);
  };
}

// The order matters: the toggles are made from the panel data, and the first selection needs both.
void PanelMissionViewBase::Setup(const std::vector<std::shared_ptr<PanelData>>& panelData) {
  SetupPanelUIData(panelData);
  SetupPanelToggleButtons(PanelMissionsUIData());
  FirstSelect();
}

void PanelMissionViewBase::SetupPanelUIData(const std::vector<std::shared_ptr<PanelData>>& panelData) {
  auto missions = MissionDataBase::Instance();
  std::map<int, std::shared_ptr<PanelMissionUIData>> panels;
  // The map sorts by content id, so the board's own order is kept separately. Panels 7, 3, 7 give
  // the order 7, 3, and the second 7 is logged and skipped.
  std::vector<int> order;
  for (const auto& data : panelData) {
    if (data == nullptr) continue;
    auto content = missions->GetPanelMissionContent(data->PanelMissionContentId());
    auto own = missions->GetData(data->PanelMissionId());
    // A panel without its content row or its own mission is logged and left out; the rest of the
    // board still opens.
    if (content == nullptr || own == nullptr) {
      engine::Debug::LogError("panel missions: panel " + std::to_string(data->PanelMissionContentId()) +
                              " has no content or mission row");
      continue;
    }
    if (panels.count(content->id) != 0) {
      engine::Debug::LogError("panel missions: the board holds panel " + std::to_string(content->id) + " twice");
      continue;
    }
    auto panel = std::make_shared<PanelMissionUIData>(*content, own, missions->GetData(data->ListMissionIds()),
                                                      m_missionListIconSize, data->StartDate(), data->EndDate());
    // Fills the nodes now, because the toggles and the first selection read the panel's status
    // right after this.
    panel->SetupMissionUIData();
    panels[content->id] = panel;
    order.push_back(content->id);
  }
  // Both are replaced together at the end, so each id in m_panelOrder has an entry in the map.
  m_panelUIData = std::move(panels);
  m_panelOrder = std::move(order);
}

std::vector<std::shared_ptr<PanelMissionUIData>> PanelMissionViewBase::PanelMissionsUIData() const {
  std::vector<std::shared_ptr<PanelMissionUIData>> panels;
  // at would throw for an unknown id; SetupPanelUIData keeps the order list and the map in step.
  for (int id : m_panelOrder) panels.push_back(m_panelUIData.at(id));
  return panels;
}

// Null when the selected id is not on the board, for example when FirstSelect found no released
// panel.
std::shared_ptr<PanelMissionUIData> PanelMissionViewBase::CurrentPanel() const {
  const auto it = m_panelUIData.find(m_currentSelectPanelId);
  return it != m_panelUIData.end() ? it->second : nullptr;
}

engine::Ref<PanelMissionToggleIcon> PanelMissionViewBase::CurrentPanelToggleIcon() const {
  const auto it = m_panelToggleIcons.find(m_currentSelectPanelId);
  return it != m_panelToggleIcons.end() ? it->second : nullptr;
}

void PanelMissionViewBase::SetupPanelToggleButtons(
    const std::vector<std::shared_ptr<PanelMissionUIData>>& panelMissionUIDataList) {
  // The group lets go of its buttons before the toggles that own them are destroyed.
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->RemoveAll();
  for (auto& [id, toggle] : m_panelToggleIcons) {
    // An entry can be null, since lookups with operator[] elsewhere add an empty one for an id
    // without a toggle.
    if (toggle != nullptr) engine::Destroy(toggle->gameObject());
  }
  m_panelToggleIcons.clear();
  if (m_panelMissionContent == nullptr) return;
  m_panelMissionContent->gameObject()->SetActive(false);
  // Toggles go next to the template unless the scroll provides a content object to hold them.
  engine::Transform* parent = m_panelMissionContent->transform()->parent();
  if (m_parentPanelGroupScroll != nullptr && m_parentPanelGroupScroll->content() != nullptr)
    parent = m_parentPanelGroupScroll->content().get();
  for (const auto& panel : panelMissionUIDataList) {
    if (panel == nullptr) continue;
    engine::Ref<PanelMissionToggleIcon> toggle = engine::Instantiate(m_panelMissionContent, parent);
    if (toggle == nullptr) continue;
    // The copy is made from a template that was just deactivated, so it has to be switched on.
    toggle->gameObject()->SetActive(true);
    toggle->Setup(panel->PanelMission, panel->IsPanelCompleted(), panel->IsReleased());
    toggle->SetupTitleText(panel->PanelMissionContentData.title);
    // Registered under the content id, which is also the key in m_panelToggleIcons and
    // m_panelUIData.
    if (m_toggleButtonGroup != nullptr && toggle->ToggleButton() != nullptr)
      m_toggleButtonGroup->Add(toggle->ToggleButton(), panel->PanelMissionContentDataId(), false);
    m_panelToggleIcons[panel->PanelMissionContentDataId()] = toggle;
  }
}

// Chooses the panel to show at opening. With released panels 3, 5 and 4 the newest is 5. If its
// unlock was already shown, 5 is selected; if not, 4 is selected, 5 is drawn locked, and the
// effect later unlocks and selects it.
void PanelMissionViewBase::FirstSelect() {
  std::vector<std::shared_ptr<PanelMissionUIData>> released;
  for (const auto& panel : PanelMissionsUIData()) {
    if (panel->IsReleased()) released.push_back(panel);
  }
  if (released.empty()) return;
  // Highest content id first, so the front entry counts as the newest panel and the second as the
  // one before it.
  std::stable_sort(released.begin(), released.end(), [](const auto& a, const auto& b) {
    return a->PanelMissionContentDataId() > b->PanelMissionContentDataId();
  });
  // With a single released panel there is no earlier one to show behind the unlock effect, so it
  // is selected directly.
  if (released.size() == 1) {
    SelectPanel(released.front()->PanelMissionContentDataId());
    return;
  }
  const int newest = released.front()->PanelMissionContentDataId();
  auto user = UserData::Instance();
  // Without user data nothing can be recorded as shown, so the effect is skipped.
  if (user == nullptr || user->PanelMissionPrefs.IsDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, newest)) {
    SelectPanel(newest);
    return;
  }
  SelectPanel(released[1]->PanelMissionContentDataId());
  // The panel is really released; just its toggle is put back to the locked look so that the
  // animation has something to unlock.
  if (auto toggle = m_panelToggleIcons[newest]) toggle->ActiveReleased(false);
  // Recorded before the effect plays, so closing the window early does not bring the effect back
  // next time.
  user->PanelMissionPrefs.UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelUnlock, newest, true);
  UpdateAfterDisplayedPanel(user->PanelMissionPrefs, nullptr);
  m_pendingUnlock = newest;
}

// Plays the full-screen effect, then the toggle's unlock animation, then selects the panel. Static
// with a Ref to the view, which may be destroyed during any of the waits.
engine::Routine PanelMissionViewBase::UnlockEffect(engine::Ref<PanelMissionViewBase> self, int panelContentId) {
  // The cover is raised twice to match two lowerings: one when the effect has finished and one
  // when this routine ends.
  PanelCover(true);
  PanelCover(true);
  auto effect = std::make_shared<std::shared_ptr<engine::Template>>();
  co_yield LoadPanelEffect(UnlockEffectPath, effect);
  auto effectDone = std::make_shared<bool>(false);
  // When the template did not load, done runs inside this call and the wait below is skipped.
  PlayPanelEffect(*effect, false, [effectDone] {
    PanelCover(false);
    *effectDone = true;
  });
  while (!*effectDone) co_yield nullptr;
  // The effect's own lowering has already happened, so the second one is all that is left to undo.
  if (self == nullptr) {
    PanelCover(false);
    co_return;
  }
  auto unlocked = std::make_shared<bool>(false);
  engine::Ref<PanelMissionToggleIcon> toggle = self->m_panelToggleIcons[panelContentId];
  // Without a toggle the animation is skipped. The wait also ends when the toggle is destroyed,
  // because its callback would then not come.
  if (toggle != nullptr) {
    toggle->StartUnlockAnimation([unlocked] { *unlocked = true; });
    while (!*unlocked && toggle != nullptr) co_yield nullptr;
  }
  if (self != nullptr) self->SelectPanel(panelContentId);
  PanelCover(false);
}

// Puts a panel on display: toggle, mission list, receive button, timer and the subclass's extra
// part. Taps, the opening selection, the end of the unlock effect and the refresh after a receipt
// all come through here. An unknown id is logged and leaves the current selection as it is.
void PanelMissionViewBase::SelectPanel(int panelContentID) {
  const auto it = m_panelUIData.find(panelContentID);
  if (it == m_panelUIData.end()) {
    engine::Debug::LogError("panel missions: panel " + std::to_string(panelContentID) + " is not on the board");
    return;
  }
  m_currentSelectPanelId = panelContentID;
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(panelContentID);
  SetupMissionList(*it->second);
  SetupAllReceiveButton(*it->second);
  SetupTimerText(it->second->RemainingTime());
  CompleteSelect(*it->second);
}

// Hands over the panel's current nodes. After UpdatePanel has rebuilt them the scroll still holds
// the old ones, so this has to run again for new statuses to appear.
void PanelMissionViewBase::SetupMissionList(const PanelMissionUIData& missionUIData) {
  if (m_missionListScroll == nullptr) return;
  m_missionListScroll->Setup(
      std::vector<IRecycleScrollNodePtr>(missionUIData.ListMissionNodes.begin(), missionUIData.ListMissionNodes.end()));
  m_missionListScroll->ForceUpdateNode();
}

void PanelMissionViewBase::SetupTimerText(engine::TimeSpan timeSpan) {
  // No end (zero) or an open end (the maximum) keeps the text as it was.
  if (m_timerText == nullptr || timeSpan == engine::TimeSpan::Zero || timeSpan == engine::TimeSpan::MaxValue) return;
  m_timerText->SetText(ExtraDefine::GetExtraTimerText(timeSpan));
}

// Needs a released panel and at least one receivable list mission.
void PanelMissionViewBase::SetupAllReceiveButton(const PanelMissionUIData& panelUIdata) {
  if (m_allReceiveButton != nullptr)
    m_allReceiveButton->SetInteractable(panelUIdata.IsReleased() && panelUIdata.CanAllReceivable());
}

void PanelMissionViewBase::ReceivedMissionReward(int missionId) {
  auto panel = CurrentPanel();
  // The last list mission goes with the panel's own one (and the board's, when due).
  if (panel != nullptr && panel->IsRequestCompleteReceive()) {
    // The pressed id is not passed on: GetAllReceiveIds finds the one achieved list mission itself
    // and adds the panel's mission when that is achieved.
    OnAllReceive();
    return;
  }
  ReceivedMissionReward(std::vector<int>{missionId});
}

// Collects what the current panel can give, and the board's completion mission when this receipt
// would finish the board.
void PanelMissionViewBase::OnAllReceive() {
  auto panel = CurrentPanel();
  if (panel == nullptr) return;
  std::vector<int> ids = panel->GetAllReceiveIds();
  if (ids.empty()) return;
  // The completion mission can follow only if the panel's own mission is among the ids, as that is
  // what turns this panel into a completed one.
  const bool withPanelMission = std::find(ids.begin(), ids.end(), panel->PanelMissionId()) != ids.end();
  if (withPanelMission && AnyAllPanelCompleteMission()) {
    // The current panel is left out of the check because its own mission is not received yet. On a
    // board of A, B and C with A and B completed, collecting C adds the completion mission; if B
    // is still open, nothing is added. On a board with one panel the list is empty, which counts
    // as complete.
    std::vector<std::shared_ptr<PanelMissionUIData>> others;
    for (const auto& other : PanelMissionsUIData()) {
      if (other->PanelMissionId() != panel->PanelMissionId()) others.push_back(other);
    }
    if (IsPanelAllComplete(others)) ids.push_back(m_panelMissionFrameData.comp_mission_id);
  }
  ReceivedMissionReward(ids);
}

bool PanelMissionViewBase::IsPanelAllComplete(const std::vector<std::shared_ptr<PanelMissionUIData>>& panels) {
  return std::all_of(panels.begin(), panels.end(), [](const auto& panel) { return panel->IsPanelCompleted(); });
}

void PanelMissionViewBase::ReceivedMissionReward(const std::vector<int>& missionIds) {
  // A press is ignored while an earlier receipt is still being requested or shown.
  if (m_receiving || missionIds.empty()) return;
  engine::Ref<PanelMissionViewBase> self(this);
  // Takes the result of Request, so the flag stays clear when nothing was sent. Otherwise it is
  // cleared by the failure callback or in ReceiveRoutine after the rewards have been shown.
  m_receiving = MissionReceipt::Request(
      missionIds,
      [self](std::vector<int> received, bool allAccepted) {
        if (self != nullptr) self->StartRoutine(ReceiveRoutine(self, std::move(received), allAccepted));
      },
      [self] {
        if (self != nullptr) self->m_receiving = false;
      });
}

engine::Routine PanelMissionViewBase::ReceiveRoutine(engine::Ref<PanelMissionViewBase> self, std::vector<int> receivedIds,
                                                     bool allAccepted) {
  // Waits until the reward view and a possible rank-up page have closed, so the refreshed board
  // and the completion effect come after them.
  co_yield MissionReceipt::ShowRewards(std::move(receivedIds), allAccepted, RewardSortingOrder);
  if (self == nullptr) co_return;
  self->m_receiving = false;
  // UpdatePanel reads the new status from the account, SelectPanel draws it, and StartComplete
  // depends on it to see the panel as completed.
  self->UpdatePanel(self->m_currentSelectPanelId);
  self->SelectPanel(self->m_currentSelectPanelId);
  self->StartComplete();
}

// Rebuilds the data and the received mark of one panel; the visible mission list is refreshed by
// the SelectPanel that follows.
void PanelMissionViewBase::UpdatePanel(int panelContentID) {
  const auto it = m_panelUIData.find(panelContentID);
  if (it == m_panelUIData.end()) return;
  it->second->SetupMissionUIData();
  if (auto toggle = m_panelToggleIcons[panelContentID]) toggle->ActiveReceived(it->second->IsPanelCompleted());
}

// Plays the completion effect the first time a panel is seen completed after a receipt; later
// calls stop at the stored record.
void PanelMissionViewBase::StartComplete() {
  auto panel = CurrentPanel();
  auto user = UserData::Instance();
  if (panel == nullptr || user == nullptr || !panel->IsPanelCompleted()) return;
  const int id = panel->PanelMissionContentDataId();
  if (user->PanelMissionPrefs.IsDisplayed(PanelMissionPrefs::Key_DisplayedPanelComplete, id)) return;
  // Decides which picture the effect shows: the plain one, or the full one when the whole board is
  // completed.
  const bool fullComplete = IsPanelAllComplete();
  user->PanelMissionPrefs.UpdateDisplayed(PanelMissionPrefs::Key_DisplayedPanelComplete, id, true);
  UpdateAfterDisplayedPanel(user->PanelMissionPrefs, nullptr);
  // The lambda captures nothing and takes full as a parameter, which is copied into the routine's
  // frame. A captured value would be lost with the lambda object when StartComplete returns and
  // the routine is still running.
  auto play = [](bool full) -> engine::Routine {
    auto effect = std::make_shared<std::shared_ptr<engine::Template>>();
    co_yield LoadPanelEffect(CompleteEffectPath, effect);
    // Raised after the load, and lowered by the done callback, which PlayPanelEffect also runs
    // when the effect is missing.
    PanelCover(true);
    PlayPanelEffect(*effect, full, [] { PanelCover(false); });
  };
  // Hosted by CanvasManager instead of this view, and the routine uses nothing of the view.
  CanvasManager::RunHosted(play(fullComplete));
  // The toggles are numbered by content id: the completed panel's index is looked up by it.
  MissionClearTrackingService(m_toggleButtonGroup != nullptr ? m_toggleButtonGroup->GetToggleButtonIndex(id) : -1);
}

// Leads from a mission to the place where it can be done. Without a command for the target nothing
// happens and the board stays open.
void PanelMissionViewBase::TransitionMissionTarget(const std::shared_ptr<const cMissionData>& mission) {
  if (mission == nullptr) return;
  StateCommandFactory factory;
  const auto transition = static_cast<TransitionCategory>(mission->transition);
  auto cmd = StateCommandBuilder::TargetBuildStateCommand(mission->target, transition, mission->transition_value, factory);
  if (cmd == nullptr) return;
  // The friend pages are windows of their own and are opened directly; for them the command just
  // shows that the target is valid. Other targets become a state change of the current scene.
  if (transition == TransitionCategory::FriendList || transition == TransitionCategory::FriendSearch) {
    if (auto windows = ServiceLocator::Find<IProfileWindows>()) {
      if (transition == TransitionCategory::FriendSearch) {
        windows->OpenFriendSearchPage(FriendsPageSortingOrder);
      } else {
        windows->OpenFriendsPage(FriendsPageSortingOrder, nullptr);
      }
    }
  } else {
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
    if (scene != nullptr) scene->ChangeState(cmd);
  }
  // The board closes after the target has been requested.
  Close();
}

void PanelMissionViewStartDash::StartTrackingService() { TrackingService::SendStartDashMissionStartupEvent(); }

void PanelMissionViewStartDash::MissionClearTrackingService(int panelIndex) {
  TrackingService::SendStartDashPanelMissionClearEvent(panelIndex);
}

// Loads the information picture that belongs to the selected panel; its path is built from the
// content id, so it changes with each selection.
void PanelMissionViewStartDash::CompleteSelect(const PanelMissionUIData& panel) {
  if (m_infoImage == nullptr) return;
  const std::string path = GeneralResourceLoader::GetResourceChangePath(
      engine::text::Format(InfoImagePathFormat, panel.PanelMissionContentDataId()));
  cImageUtl::LoadStockOfImageSprite(m_infoImage, path, nullptr, false);
}

// Prepares the effect, moves it under a canvas of its own and starts it. callback runs when the
// animation has ended.
void HomeWindowPageBeginnerCompleteEffect::Setup(bool isFullComplete, std::function<void()> callback) {
  m_isFullComplete = isFullComplete;
  // The template's own picture stays unless the whole board is completed.
  if (isFullComplete && m_completeImage != nullptr) m_completeImage->SetSprite(m_fullCompleteSprite);
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  engine::Ref<engine::Transform> main = scene != nullptr ? scene->GetUICanvas(UICanvasType::Main) : nullptr;
  engine::Ref<engine::Canvas> canvas = CanvasManager::SetupCanvas(main, DelegateCanvasName, DelegateCanvasOrder);
  // Without that canvas the effect stays where it was instantiated and still plays, so callback is
  // not lost.
  if (canvas != nullptr) transform()->SetParent(canvas->transform(), false);
  StartRoutine(Play(engine::Ref<HomeWindowPageBeginnerCompleteEffect>(this), std::move(callback)));
}

// Ends by destroying the effect's own object, so the caller has nothing to clean up.
engine::Routine HomeWindowPageBeginnerCompleteEffect::Play(engine::Ref<HomeWindowPageBeginnerCompleteEffect> self,
                                                           std::function<void()> callback) {
  if (self->m_animationAsset != nullptr) {
    self->m_animationAsset->Play();
    // One frame passes before isPlaying is asked for the first time.
    co_yield nullptr;
    while (self != nullptr && self->m_animationAsset != nullptr && self->m_animationAsset->isPlaying()) co_yield nullptr;
  }
  // Runs also when there is no animation or the object was destroyed while playing, since callers
  // wait for it to lower the cover.
  if (callback) callback();
  if (self != nullptr) engine::Destroy(self->gameObject());
}

namespace {

using template_registration::Allow;
using template_registration::Member;

// A template over the view type, so that the derived start-dash view can register the base view's
// members as fields of its own.
template <class T>
std::vector<engine::FieldSpec> PanelViewFields() {
  return {Member<T>("parentPanelGroupScroll", &T::m_parentPanelGroupScroll),
          Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
          Member<T>("panelMissionContent", &T::m_panelMissionContent),
          Member<T>("missionListScroll", &T::m_missionListScroll),
          Member<T>("missionListContent", &T::m_missionListContent),
          Member<T>("missionListIconSize", &T::m_missionListIconSize),
          Member<T>("titleText", &T::m_titleText),
          Member<T>("contentText", &T::m_contentText),
          Member<T>("timerText", &T::m_timerText),
          Member<T>("allReceiveButton", &T::m_allReceiveButton)};
}

}  // namespace

void RegisterPanelMissionTemplateTypes() {
  engine::ComponentRegistry::Register<PanelMissionViewBase>("PanelMissionViewBase", PanelViewFields<PanelMissionViewBase>());
  {
    // The start-dash view has the common fields and one more for its picture.
    auto fields = PanelViewFields<PanelMissionViewStartDash>();
    fields.push_back(Member<PanelMissionViewStartDash>("infoImage", &PanelMissionViewStartDash::m_infoImage));
    engine::ComponentRegistry::Register<PanelMissionViewStartDash>("PanelMissionViewStartDash", std::move(fields));
  }
  // Names the two handlers a screen template can refer to for this view's buttons.
  Allow<PanelMissionViewBase>("PanelMission.OnAllReceive", [](PanelMissionViewBase& c) { c.OnAllReceive(); });
  Allow<PanelMissionViewBase>("PanelMission.OnClose", [](PanelMissionViewBase& c) { c.Close(); });
  {
    using T = HomeWindowPageBeginnerCompleteEffect;
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPageBeginnerCompleteEffect",
        {Member<T>("completeImage", &T::m_completeImage), Member<T>("fullCompleteSprite", &T::m_fullCompleteSprite),
         Member<T>("animationAsset", &T::m_animationAsset)});
  }
}
