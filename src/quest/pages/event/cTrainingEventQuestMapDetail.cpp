/*
 * Runs the detail window of a training quest, where the player switches menus on and off and sees
 * their descriptions and total rank. Setup reads the quest's menu data, matches one toggle to each
 * menu by index and restores the stored choice. From then on the toggles themselves hold the
 * choice: a change first clears the rest of its group, then the rows, the rank and the stored
 * record are rebuilt from the toggles that are on. Toggles and rows are pooled and reused when
 * another quest is shown.
 */
#include "quest/pages/event/cTrainingEventQuestMapDetail.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "engine/anim/Animator.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/pages/event/QuestStatePageEventContent.h"

void TrainingEventQuestMapDetailMenuToggle::Initialize(std::function<void(bool)> onValueChanged,
                                                       std::function<void()> onLocked) {
  // SetIsOn fires these trigger ids, so Initialize has to run before the first SetIsOn. It adds a
  // listener as well, so call it once per toggle, as ResizeMenuToggles does right after creating
  // one.
  normalTriggerId = engine::Animator::StringToHash("Normal");
  selectTriggerId = engine::Animator::StringToHash("Select");
  if (lockedButton != nullptr) {
    lockedButton->onClick().AddListener([onLocked = std::move(onLocked)] {
      if (onLocked) onLocked();
    });
  }
  if (toggleButton != nullptr) {
    toggleButton->SetPressEvent([onValueChanged = std::move(onValueChanged)](bool state, int) {
      if (onValueChanged) onValueChanged(state);
    });
  }
}

void TrainingEventQuestMapDetailMenuToggle::Setup(const std::string& name, int rank, bool locked) {
  if (rankText != nullptr) rankText->SetText(std::to_string(rank));
  if (lockedButton != nullptr) lockedButton->gameObject()->SetActive(locked);
  if (toggleButton != nullptr) toggleButton->SetText(name);
}

// Changes the look and state of this toggle only. LoadSelectedMenus and OnToggleMenu refresh the
// rows and the record once they have finished switching.
void TrainingEventQuestMapDetailMenuToggle::SetIsOn(bool isOn) {
  if (toggleButton == nullptr) return;
  toggleButton->SetButtonState(isOn);
  if (engine::Ref<engine::Animator> animator = toggleButton->ButtonAnimator())
    animator->SetTrigger(isOn ? selectTriggerId : normalTriggerId);
}

void cTrainingEventQuestMapDetail::OnCloned(const engine::CloneMap& map) {
  cQuestMapDetail::OnCloned(map);
  rankText = map(rankText);
  maxRankText = map(maxRankText);
  rewardEventPointText = map(rewardEventPointText);
  fastToast = map(fastToast);
  menuScrollView = map(menuScrollView);
  menuToggleScrollView = map(menuToggleScrollView);
  menuPrefab = map(menuPrefab);
  menuTogglePrefab = map(menuTogglePrefab);
  infoRoot = map(infoRoot);
  mapRoot = map(mapRoot);
}

void cTrainingEventQuestMapDetail::Setup(const QuestData& data) {
  // 1.
  cQuestMapDetail::Setup(data);
  // 2.
  viewData = EventDataBase::Instance()->GetTrainingEventDetailViewData(data.Id());
  if (maxRankText != nullptr) maxRankText->SetText(std::to_string(viewData->MaxRank()));
  if (rewardEventPointText != nullptr) rewardEventPointText->SetText(std::to_string(viewData->RewardEventPoint()));
  // 3.
  const std::vector<TrainingEventDetailViewData::Menu>& list = viewData->Menus();
  // Toggles must exist before their names are filled in, and both come before the stored choice is
  // applied to them.
  ResizeMenuToggles(static_cast<int>(list.size()));
  // A template without a toggle makes none: only the toggles there are are set up.
  for (std::size_t i = 0; i < list.size() && i < menuToggles.size(); ++i)
    if (menuToggles[i] != nullptr) menuToggles[i]->Setup(list[i].Name(), list[i].Rank(), list[i].Locked());
  // 4.
  LoadSelectedMenus();
  // 5.
  if (m_data) m_data->SetIsTrainingEvent(true);
}

void cTrainingEventQuestMapDetail::Close() {
  cQuestMapDetail::Close();
  // The training content shows data that this window may have changed, so its view is refreshed
  // once the window has closed.
  for (const auto& content : engine::FindObjectsOfType<QuestStatePageTrainingEventContent>())
    if (content != nullptr) content->RefreshView();
}

void cTrainingEventQuestMapDetail::OnSwitchMapButton() {
  if (mapRoot == nullptr) return;
  // Read before the switch, so the info panel takes over the map's former state. Exactly one of
  // the two is active afterwards, even if both were shown before.
  const bool mapShown = mapRoot->activeSelf();
  mapRoot->SetActive(!mapShown);
  if (infoRoot != nullptr) infoRoot->SetActive(mapShown);
}

void cTrainingEventQuestMapDetail::ResizeMenuToggles(int size) {
  engine::Ref<cTrainingEventQuestMapDetail> self(this);
  while (static_cast<int>(menuToggles.size()) < size && menuTogglePrefab != nullptr) {
    // Captured by value: toggle 2 stands for menu 2 of whatever quest is shown at the time, so a
    // pooled toggle needs no new callbacks for the next quest.
    const int index = static_cast<int>(menuToggles.size());
    engine::Ref<TrainingEventQuestMapDetailMenuToggle> toggle =
        engine::Instantiate(menuTogglePrefab, menuToggleScrollView != nullptr ? menuToggleScrollView.get()
                                                                              : menuTogglePrefab->transform()->parent());
    // Without this exit the loop would never end, since the pool would not grow.
    if (toggle == nullptr) break;
    toggle->Initialize(
        [self, index](bool isOn) {
          if (self != nullptr) self->OnToggleMenu(index, isOn);
        },
        [self, index] {
          if (self != nullptr) self->PlayToast(self->GetLockedMessage(index).message());
        });
    menuToggles.push_back(toggle);
  }
  // The pool never shrinks. With five toggles and a size of three, toggles 3 and 4 are hidden and
  // wait for a quest with more menus.
  for (std::size_t i = 0; i < menuToggles.size(); ++i)
    if (menuToggles[i] != nullptr) menuToggles[i]->gameObject()->SetActive(static_cast<int>(i) < size);
}

void cTrainingEventQuestMapDetail::ResizeMenus(int size) {
  // Grows on demand like the toggles, but by the number of selected menus, so a row's index is its
  // place in the selection and not its menu index.
  while (static_cast<int>(menus.size()) < size && menuPrefab != nullptr) {
    engine::Ref<TrainingEventQuestMapDetailMenu> row = engine::Instantiate(
        menuPrefab, menuScrollView != nullptr ? menuScrollView.get() : menuPrefab->transform()->parent());
    if (row == nullptr) break;
    menus.push_back(row);
  }
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (menus[i] != nullptr) menus[i]->gameObject()->SetActive(static_cast<int>(i) < size);
}

void cTrainingEventQuestMapDetail::LoadSelectedMenus() {
  if (!viewData) return;
  const std::shared_ptr<UserData>& user = UserData::Instance();
  // Without user data the stored list counts as empty and every menu starts switched off.
  const std::vector<int> stored = user != nullptr ? user->TrainingMenuRecord.Load(viewData->QuestId()) : std::vector<int>{};
  const std::vector<TrainingEventDetailViewData::Menu>& list = viewData->Menus();
  for (std::size_t i = 0; i < list.size() && i < menuToggles.size(); ++i) {
    if (menuToggles[i] == nullptr) continue;
    // Sets off as well as on, because a reused toggle may still be on from the previous quest.
    menuToggles[i]->SetIsOn(std::find(stored.begin(), stored.end(), list[i].Id()) != stored.end());
  }
  // Must stay after the loop. The refresh also saves, so calling it halfway would overwrite the
  // stored choice with a partly restored one.
  RefreshSelectedMenus();
}

void cTrainingEventQuestMapDetail::OnToggleMenu(int index, bool isOn) {
  if (!viewData || index < 0 || index >= static_cast<int>(viewData->Menus().size())) return;
  // At most one menu of a group stays on. Switching a menu off leaves its group with none, which
  // is allowed.
  if (isOn) ToggleGroupOff(viewData->Menus()[static_cast<std::size_t>(index)].Group(), index);
  RefreshSelectedMenus();
}

void cTrainingEventQuestMapDetail::ToggleGroupOff(int group, int exclusiveIndex) {
  if (!viewData) return;
  const std::vector<TrainingEventDetailViewData::Menu>& list = viewData->Menus();
  for (std::size_t i = 0; i < list.size() && i < menuToggles.size(); ++i) {
    // With menus 0 and 1 in group 1 and menu 2 in group 2, switching on menu 1 turns off menu 0
    // and leaves menu 2 alone.
    if (static_cast<int>(i) == exclusiveIndex || list[i].Group() != group || menuToggles[i] == nullptr) continue;
    menuToggles[i]->SetIsOn(false);
  }
}

std::vector<TrainingEventDetailViewData::Menu> cTrainingEventQuestMapDetail::GetSelectedMenuDataList() const {
  std::vector<TrainingEventDetailViewData::Menu> selected;
  if (!viewData) return selected;
  const std::vector<TrainingEventDetailViewData::Menu>& list = viewData->Menus();
  // Bounded by the menu list as well as the pool, so hidden toggles left over from a longer list
  // are not counted. The result keeps menu order, not the order of tapping.
  for (std::size_t i = 0; i < list.size() && i < menuToggles.size(); ++i)
    if (menuToggles[i] != nullptr && menuToggles[i]->IsOn()) selected.push_back(list[i]);
  return selected;
}

void cTrainingEventQuestMapDetail::RefreshSelectedMenus() {
  const std::vector<TrainingEventDetailViewData::Menu> selected = GetSelectedMenuDataList();
  ResizeMenus(static_cast<int>(selected.size()));
  int rank = 0;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    if (i < menus.size() && menus[i] != nullptr) menus[i]->Setup(selected[i].Description());
    // Added outside the check for a row, so the total is right even when no row could be made.
    // Menus of rank 2 and 3 show 5.
    rank += selected[i].Rank();
  }
  if (rankText != nullptr) rankText->SetText(std::to_string(rank));
  SaveSelectedMenus();
}

void cTrainingEventQuestMapDetail::SaveSelectedMenus() {
  if (!viewData) return;
  // Without a toggle for every menu the window cannot show the choice: the stored one stays.
  if (menuToggles.size() < viewData->Menus().size()) return;
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (user == nullptr) return;
  std::vector<int> ids;
  for (const TrainingEventDetailViewData::Menu& menu : GetSelectedMenuDataList()) ids.push_back(menu.Id());
  // An empty choice is saved too; otherwise menus the player had switched off would come back the
  // next time.
  user->TrainingMenuRecord.Save(viewData->QuestId(), std::move(ids));
}

MessageData cTrainingEventQuestMapDetail::GetLockedMessage(int menuIndex) const {
  std::string unlock;
  // An index outside the list leaves the condition text empty, and the message is still built.
  if (viewData && menuIndex >= 0 && menuIndex < static_cast<int>(viewData->Menus().size()))
    unlock = viewData->Menus()[static_cast<std::size_t>(menuIndex)].UnlockDescription();
  return cMessageExpand::GetMessage(eMessage::EVENT_TRAINING_MENU_OPEN_TERMS, {unlock});
}

void cTrainingEventQuestMapDetail::PlayToast(const std::string& toastText) {
  if (fastToast == nullptr) return;
  // The stop event is hooked up once, not on every toast. While the animation is missing the flag
  // stays false, so a later toast tries again.
  if (!m_fastToastHookSet && fastToast->m_animation != nullptr) {
    m_fastToastHookSet = true;
    fastToast->AddStopEvent(*fastToast->m_animation);
  }
  fastToast->PlayToast(toastText);
}

bool cTrainingEventQuestContent::Setup(const std::shared_ptr<cQuestContentData>& data) {
  const bool created = cQuestContent::Setup(data);
  // Runs whatever the base returned, so content reused for another quest also gets that quest's
  // maximum rank.
  if (maxRankText != nullptr && data != nullptr)
    maxRankText->SetText(std::to_string(EventDataBase::Instance()->GetTrainingEventQuestMaxRank(data->Data.Id())));
  return created;
}
