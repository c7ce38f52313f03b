/*
 * Drives the tabs of the story page. DoSetup prepares the tab buttons and attention marks, clears
 * any earlier selection, gives the character list its search context and then fills the tab named
 * by the category in the state data. A later switch goes through ChangeTab, which stores the new
 * category and takes the same filling path. That path hides the objects of the tabs first and
 * leaves it to one setup method to show what its tab needs.
 */
#include "story/pages/StoryPageStateCharacter.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/story/StoryDataBase.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/pages/StoryChapterScrollView.h"
#include "story/pages/StoryGroupScrollView.h"
#include "story/pages/StoryScrollView.h"
#include "ui/filters/SearchContext.h"

const std::vector<eIconType> StoryPageStateCharacter::UnitIconTypes{eIconType::UnitList};
const std::vector<eIconType> StoryPageStateCharacter::NpcIconTypes{eIconType::Npc};

void StoryPageStateCharacter::DoSetup(const StoryPageStateData& data) {
  if (m_fastToast != nullptr) cToastUtl::Setup(*m_fastToast);
  SetupToggleButtons();
  SetupOtherToggleButton();
  SetupAttentionIcon(ToggleButtonID::Unit);
  SetupAttentionIcon(ToggleButtonID::Npc);
  ResetSelectIcon();
  if (m_characterScrollView != nullptr) {
    // The context is set before the list is filled, because the unit callbacks read the sort
    // option from it.
    m_characterScrollView->Setup(eHomeScrollViewType::Normal,
                                 Filter::SearchContextFactory::CreatePictureUnitSearchContext());
  }
  SetupCharacterScrollView(data);
}

void StoryPageStateCharacter::SetupToggleButtons() {
  if (m_toggleButtonGroup == nullptr) return;
  for (std::size_t i = 0; i < m_tabToggleButtons.size(); ++i) {
    if (m_tabToggleButtons[i] == nullptr) continue;
    // The position in the vector becomes the button id, and SetupCharacterScrollView selects a
    // button by category, so the buttons must be stored in the order of the MainState values.
    m_toggleButtonGroup->Add(engine::Ref<cToggleButtonBase>(m_tabToggleButtons[i].get()), static_cast<int>(i), true);
  }
}

void StoryPageStateCharacter::SetupOtherToggleButton() {
  const std::size_t other = static_cast<std::size_t>(MainState::Other);
  if (other >= m_tabToggleButtons.size() || m_tabToggleButtons[other] == nullptr) return;
  // One unlocked story of the Other category is enough to enable the tab; with none the button is
  // disabled.
  const bool anyUnlocked = !UserData::Instance()->StoryState.GetUnlockedStories(StoryDataBase::StoryCategory::Other).empty();
  m_tabToggleButtons[other]->SetEnable(anyUnlocked);
}

// The marks are indexed by ToggleButtonID, while the tab buttons are indexed by MainState. Main
// has no check here and leaves its mark as it is.
void StoryPageStateCharacter::SetupAttentionIcon(ToggleButtonID toggleButtonID) {
  const auto index = static_cast<std::size_t>(toggleButtonID);
  bool show = false;
  switch (toggleButtonID) {
    case ToggleButtonID::Unit: show = StoryDataBaseTables::Instance()->AnyCanAcceptanceUnitStory(); break;
    case ToggleButtonID::Npc: show = StoryDataBaseTables::Instance()->AnyCanAcceptanceNpcStory(); break;
    default: return;
  }
  if (index < m_attentionIcons.size() && m_attentionIcons[index] != nullptr) m_attentionIcons[index]->SetActive(show);
}

// Clears what is shown and selected but keeps m_selectCharacterId, so that returning to a tab can
// find its last character again. DeleteStandUnit also forgets the resource id; otherwise asking
// for the same picture on the next tab would do nothing.
void StoryPageStateCharacter::ResetSelectIcon() {
  DeleteStandUnit();
  if (m_storyScrollView != nullptr) m_storyScrollView->gameObject()->SetActive(false);
  if (m_characterScrollView != nullptr) m_characterScrollView->SelectIcon(nullptr);
  m_selectUnit = nullptr;
  m_selectNpc = nullptr;
}

void StoryPageStateCharacter::SetupChangeTabResetObjects() {
  for (const engine::Ref<engine::GameObject>& obj : {m_profileButton, m_statusButton}) {
    if (obj != nullptr) obj->SetActive(false);
  }
  if (m_characterScrollView != nullptr) m_characterScrollView->gameObject()->SetActive(false);
  if (m_storyScrollView != nullptr) m_storyScrollView->gameObject()->SetActive(false);
  if (m_storyPageMain != nullptr) m_storyPageMain->gameObject()->SetActive(false);
  if (m_groupStoryScrollRoot != nullptr) m_groupStoryScrollRoot->SetActive(false);
}

void StoryPageStateCharacter::SetupCharacterScrollView(const StoryPageStateData& data) {
  // Hiding has to come before the switch, since the setup methods called there turn their own
  // objects back on.
  SetupChangeTabResetObjects();
  switch (static_cast<MainState>(data.category)) {
    case MainState::Unit: SetupUnitScrollView(); break;
    case MainState::Other: SetupNpcScrollView(data.storyTargetId); break;
    case MainState::Main: SetupMainScrollView(); break;
    case MainState::Group: SetupGroupScrollView(); break;
    default: break;
  }
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(data.category);
}

void StoryPageStateCharacter::SetupMainScrollView() {
  if (m_storyPageMain != nullptr) m_storyPageMain->gameObject()->SetActive(true);
  SetupStandUnit(MainStandResourceId, CharacterType::DrawIllust::Normal, 0);
  if (m_storyPageMain != nullptr) m_storyPageMain->Setup(StateData());
}

void StoryPageStateCharacter::SetupGroupScrollView() {
  if (m_groupStoryScrollRoot != nullptr) m_groupStoryScrollRoot->SetActive(true);
  SetupStandUnit(MainStandResourceId, CharacterType::DrawIllust::Normal, 0);
  if (m_storyGroupScrollView != nullptr) m_storyGroupScrollView->SetupChapterContent(m_fastToast);
}

void StoryPageStateCharacter::ChangeTab(MainState state) {
  ResetSelectIcon();
  // The category is stored in the page state as well, because the detail page and the main
  // chapters are set up from that state. A storyTargetId already there stays and still takes
  // precedence over the remembered character.
  m_stateData.category = static_cast<int>(state);
  SetupCharacterScrollView(m_stateData);
}

void StoryPageStateCharacter::CheckToastActiveAndHideToastObject() {
  if (m_fastToast != nullptr && m_fastToast->gameObject()->activeSelf()) m_fastToast->gameObject()->SetActive(false);
}

int StoryPageStateCharacter::AddSelectId(MainState stateType, int selectId) {
  m_selectCharacterId[stateType] = selectId;
  return selectId;
}

// Swaps an icon's data object for a new one in the list and in the current selection. The return
// value is the new object in all cases, so it does not tell whether the list had the old one.
cIconKeysDataPtr StoryPageStateCharacter::UpdateIconKeyData(const cIconKeysDataPtr& before, const cIconKeysDataPtr& after) {
  if (m_characterScrollView == nullptr || before == nullptr || after == nullptr) return after;
  try {
    m_characterScrollView->UpdateIconKyeData(before, after);
  } catch (const std::out_of_range&) {
    // The list was rebuilt meanwhile: the old entry is gone and nothing is replaced.
    return after;
  }
  // These compare pointers, not ids: the selection moves to the new object when it was the very
  // object replaced.
  if (m_selectUnit == before) m_selectUnit = after;
  if (m_selectNpc == before) m_selectNpc = after;
  return after;
}

// Redirects the references to the objects of the copy, the base class handling its own two first.
// A new reference member to an object inside the prefab needs a line here too.
void StoryPageStateCharacter::OnCloned(const engine::CloneMap& map) {
  StoryPageStateBase::OnCloned(map);
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  for (auto& button : m_tabToggleButtons) button = map(button);
  for (auto& mark : m_attentionIcons) mark = map(mark);
  m_characterScrollView = map(m_characterScrollView);
  m_storyScrollView = map(m_storyScrollView);
  m_profileButton = map(m_profileButton);
  m_statusButton = map(m_statusButton);
  m_storyPageMain = map(m_storyPageMain);
  m_fastToast = map(m_fastToast);
  m_groupStoryScrollRoot = map(m_groupStoryScrollRoot);
  m_storyGroupScrollView = map(m_storyGroupScrollView);
}
