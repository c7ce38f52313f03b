/*
 * Turns the progress number kept in the account into a tutorial step and acts on it: some steps
 * start a quest or edit the deck by themselves, the others leave one footer button usable. A
 * single attract cover at a time can point at a button; setting up a new one removes the old. Once
 * progress reaches its end value, the same class offers one-time help windows, each identified by
 * a browsing key. A help is offered while its key is unmarked, and marking the key both stops the
 * offer and, for some features, completes the unlock. Account, server access and master data may
 * each be absent, and the queries then answer with a default.
 */
#include "home/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/tutorial/TutorialAttractCover.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"
#include "home/HomeScene.h"
#include "home/cFooter.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using I = ExtraDefine::Int;
using S = ExtraDefine::String;

// The event_type for which AfterTutorialEnterEventPage offers its help.
constexpr int kEveryonesKillEventType = 4;

}  // namespace

// The switch has no default, so a value cast from a number without an enumerator reaches the end
// and is named by that number: 150 gives "150".
std::string TutorialStepName(eTutorialStep step) {
  switch (step) {
    case eTutorialStep::None: return "None";
    case eTutorialStep::Battle_Quest1: return "Battle_Quest1";
    case eTutorialStep::Battle_Quest2: return "Battle_Quest2";
    case eTutorialStep::Battle_Quest2_Deck: return "Battle_Quest2_Deck";
    case eTutorialStep::Battle_Quest3: return "Battle_Quest3";
    case eTutorialStep::Battle_Quest3_Deck: return "Battle_Quest3_Deck";
    case eTutorialStep::Trans_Quest4: return "Trans_Quest4";
    case eTutorialStep::Battle_Quest4: return "Battle_Quest4";
    case eTutorialStep::Trans_Gacha: return "Trans_Gacha";
    case eTutorialStep::Trans_Deck: return "Trans_Deck";
    case eTutorialStep::Trans_Quest5: return "Trans_Quest5";
    case eTutorialStep::Battle_Quest5: return "Battle_Quest5";
    case eTutorialStep::Trans_Last_Home: return "Trans_Last_Home";
    case eTutorialStep::End: return "End";
  }
  return std::to_string(static_cast<int>(step));
}

// A missing account looks the same as a new one here, so CurrentTutorialStep then gives
// Battle_Quest1. IsFirstTutorial tells the two apart.
int TutorialManager::Progress() const {
  const auto& user = UserData::Instance();
  return user != nullptr && user->MetaData != nullptr ? user->MetaData->TutorialProgress : 0;
}

// Compares the raw progress and not the step: progress 1000 converts to End as well, but only 9999
// counts as finished. Without an account the answer is false.
bool TutorialManager::IsEndTutorial() const {
  const auto& user = UserData::Instance();
  return user != nullptr && user->MetaData != nullptr && user->MetaData->TutorialProgress == EndProgress;
}

// False without an account, so "not first" does not mean that the tutorial has begun.
bool TutorialManager::IsFirstTutorial() const {
  const auto& user = UserData::Instance();
  return user != nullptr && user->MetaData != nullptr && user->MetaData->TutorialProgress == 0;
}

// Progress holds the number of the last step reached and the result is the step to do next: 100,
// the value of Battle_Quest1, gives Battle_Quest2. Only exact numbers match, so 150 or 400 falls
// to End. Battle_Quest4 and Battle_Quest5 are never returned; their numbers 500 and 900 lead on to
// Trans_Gacha and Trans_Last_Home.
eTutorialStep TutorialManager::Convert(int progress) {
  switch (progress) {
    case 0: return eTutorialStep::Battle_Quest1;
    case 100: return eTutorialStep::Battle_Quest2;
    case 200: return eTutorialStep::Battle_Quest2_Deck;
    case 250: return eTutorialStep::Battle_Quest3;
    case 300: return eTutorialStep::Battle_Quest3_Deck;
    case 350: return eTutorialStep::Trans_Quest4;
    case 500: return eTutorialStep::Trans_Gacha;
    case 600: return eTutorialStep::Trans_Deck;
    case 700: return eTutorialStep::Trans_Quest5;
    case 900: return eTutorialStep::Trans_Last_Home;
    default: return eTutorialStep::End;
  }
}

// True means the step has an action of its own, which has been requested; false leaves the next
// move to the caller.
bool TutorialManager::MoveNextScene() {
  if (IsEndTutorial()) return false;
  const eTutorialStep step = CurrentTutorialStep();
  engine::Debug::Log("TutorialStep:" + TutorialStepName(step));
  switch (step) {
    case eTutorialStep::Battle_Quest1: StartQuest(10000, 0); return true;
    case eTutorialStep::Battle_Quest2: StartQuest(10001, 0); return true;
    case eTutorialStep::Battle_Quest3: StartQuest(10002, 0); return true;
    // The deck steps play no quest: SlotAdd puts the card's unit into the deck and then moves to
    // the home scene.
    case eTutorialStep::Battle_Quest2_Deck: SlotAdd(6); return true;
    case eTutorialStep::Battle_Quest3_Deck: SlotAdd(57); return true;
    // The Trans steps land here because the player has to walk to the right screen;
    // TutorialFooterBlock narrows the way.
    default: return false;
  }
}

// Asks the server to start the quest with the selected deck, or deck 0 if none was saved, and with
// the selected friend if there is one. The scene changes only in the answer's callback, because
// the battle needs the transaction id from it.
void TutorialManager::StartQuest(int id, int mode) {
  const int deckNo = cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0);
  std::optional<std::string> friendCode;
  if (const auto& user = UserData::Instance(); user != nullptr && user->FriendState.SelectedFriend != nullptr) {
    friendCode = user->FriendState.SelectedFriend->UserCode;
  }
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("tutorial: no server access manager; quest " + std::to_string(id) + " does not start");
    return;
  }
  access->StartQuest(
      id, deckNo, friendCode, mode,
      [id](std::shared_ptr<ServerData::StartQuestResponseData> answer) {
        if (answer == nullptr) return;
        // Points into the answer instead of copying the list, so it is valid only while the answer
        // lives. Null stands for an answer without a list.
        const std::vector<ServerData::PlayerSubSkill>* subSkills =
            answer->sub_skill_list.has_value() ? &*answer->sub_skill_list : nullptr;
        GameScene::CallGameScene(id, true, answer->txid, subSkills, false, false, true, 0, nullptr);
      },
      nullptr);
}

// Adds the player's unit of a card to the selected deck, saves the deck on the server and goes
// home. The card id is first turned into the id of the owned unit, since deck slots hold owned
// units; 0 means the player has none.
void TutorialManager::SlotAdd(int cardID) {
  const auto& user = UserData::Instance();
  if (user == nullptr) return;
  const int deckNo = cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectDeck, 0);
  std::shared_ptr<DeckData> deck = user->GetFormationData().GetDeckData(deckNo);
  const int invId = user->GetUnitIdToInvId(cardID);
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  auto moveHome = [] {
    if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) changer->MoveScene(SceneType::Home, std::nullopt);
  };
  if (deck == nullptr || invId == 0 || access == nullptr) {
    // Without the deck or the unit the step cannot be done here; home lets the player go on.
    engine::Debug::LogError("tutorial: deck " + std::to_string(deckNo) + " or a unit of card " + std::to_string(cardID) +
                            " is missing; the unit is not added");
    moveHome();
    return;
  }
  // The account's deck changes only once the server took the new one.
  auto edited = std::make_shared<DeckData>(*deck);
  // A unit already in the deck is not added twice. The deck is still sent, unchanged, so the step
  // ends the same way.
  if (!edited->Contains(invId)) {
    std::vector<int> slots = edited->GetSlots();
    // Zeros are empty slots. Dropping them puts the new unit right behind the others: {12, 0, 15,
    // 0} with unit 40 becomes {12, 15, 40}. Appending without this would leave the gaps in front
    // of it.
    slots.erase(std::remove(slots.begin(), slots.end(), 0), slots.end());
    slots.push_back(invId);
    edited->SetSlots(slots);
  }
  // The callback shares ownership of the edited copy, which keeps it alive until the server
  // answers.
  access->UpdateTeam(
      *edited,
      [edited, moveHome](std::shared_ptr<ServerData::ResponseDataBase>) {
        // The account is fetched again because the answer may come later than this call. It is
        // updated before the move, so home starts with the new deck.
        if (const auto& u = UserData::Instance()) u->GetFormationData().OverwriteDeckData(*edited);
        moveHome();
      },
      nullptr);
}

// Battle steps map to Quest as well, since that is where a player who is at home continues. None,
// Battle_Quest5 and End fall to the default and restrict nothing.
eHomeStateData TutorialManager::UsableFooterButton(eTutorialStep step) {
  switch (step) {
    case eTutorialStep::Battle_Quest1:
    case eTutorialStep::Battle_Quest2:
    case eTutorialStep::Battle_Quest2_Deck:
    case eTutorialStep::Battle_Quest3:
    case eTutorialStep::Battle_Quest3_Deck:
    case eTutorialStep::Trans_Quest4:
    case eTutorialStep::Battle_Quest4:
    case eTutorialStep::Trans_Quest5: return eHomeStateData::Quest;
    case eTutorialStep::Trans_Gacha: return eHomeStateData::Gacha;
    case eTutorialStep::Trans_Deck: return eHomeStateData::Deck;
    case eTutorialStep::Trans_Last_Home: return eHomeStateData::Home;
    default: return eHomeStateData::None;
  }
}

// At Trans_Gacha this is false for Gacha and true for Deck, Quest and Home. A step without a
// usable button blocks none of them.
bool TutorialManager::TutorialFooterBlock(eHomeStateData key) const {
  const eHomeStateData usable = UsableFooterButton(CurrentTutorialStep());
  return usable != eHomeStateData::None && key != usable;
}

// Covers the button's own area. A null button returns before the last overload runs, so a cover
// already shown stays.
void TutorialManager::SetupTutorial(engine::Ref<engine::Button> button, eMessage message) {
  if (button == nullptr) return;
  SetupTutorial(engine::Ref<engine::Transform>(button->transform()), button, message);
}

// A transform that is not a RectTransform becomes a null area; the cover is still created and
// still listens to the button.
void TutorialManager::SetupTutorial(engine::Ref<engine::Transform> transform, engine::Ref<engine::Button> button,
                                    eMessage message) {
  engine::Ref<engine::RectTransform> rect;
  if (transform != nullptr) rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform.get()));
  SetupTutorial(rect, button, message);
}

// The overload that does the work. The area and the button are separate, so the highlighted area
// can be larger than what is pressed, or there can be no button at all, in which case the cover
// stays until DeleteTutorialButtonCover is called.
void TutorialManager::SetupTutorial(engine::Ref<engine::RectTransform> rectTransform, engine::Ref<engine::Button> button,
                                    eMessage message) {
  // Comes first so that two covers never exist together and the old one is not lost when the field
  // is overwritten below.
  DeleteTutorialButtonCover();
  engine::Ref<engine::GameObject> coverObj;
  // Looks in the cache only and loads nothing, so the prefab has to be loaded beforehand for the
  // real cover to appear.
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
    if (auto stocked = loader->LoadAssetFromCache<engine::Template>(AttractCoverPath)) coverObj = stocked->Instantiate();
  }
  if (coverObj == nullptr) {
    engine::Debug::LogWarning(std::string("tutorial: the attract cover ") + AttractCoverPath +
                              " is not loaded; an empty cover blocks nothing");
    coverObj = engine::GameObject::Create("TutorialAttractCover");
  }
  // Placed under the top popup canvas of the current scene. If the changer, the scene or the
  // canvas is missing, the cover is still set up but has no parent.
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
      if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopPopup)) {
        coverObj->transform()->SetParent(top.get(), false);
      }
    }
  }
  engine::Ref<TutorialAttractCover> cover = coverObj->GetComponent<TutorialAttractCover>();
  // The empty fallback object has no such component, so it is added; the code below can then treat
  // both cases alike.
  if (cover == nullptr) cover = coverObj->AddComponent<TutorialAttractCover>();
  if (button != nullptr) {
    // The listener stays on the button after its cover is gone. Comparing with the current cover
    // keeps a press on an earlier button from removing the cover that now belongs to another.
    button->onClick().AddListener([cover] {
      auto& self = *TutorialManager::Instance();
      if (cover != nullptr && self.m_currentTutorialButtonCover == cover) self.DeleteTutorialButtonCover();
    });
  }
  cover->SetupButtonCover(rectTransform.get(), false);
  cover->SetupCharacter(message);
  m_currentTutorialButtonCover = cover;
}

// The field is emptied before the object is destroyed, so code that runs during the destruction
// already sees no current cover. The result tells whether there was one. Clearing the singleton
// ends up here too.
bool TutorialManager::DeleteTutorialButtonCover() {
  engine::Ref<TutorialAttractCover> cover = std::exchange(m_currentTutorialButtonCover, nullptr);
  if (cover == nullptr) return false;
  engine::DestroyImmediate(cover->gameObject());
  return true;
}

// Without a home scene, a footer or a button for the category nothing happens, and an existing
// cover is kept.
void TutorialManager::FooterAttractCover(eHomeStateData homeCategory, eMessage message) {
  engine::Ref<HomeScene> scene = HomeScene::Current();
  if (scene == nullptr || scene->Footer() == nullptr) return;
  engine::Ref<engine::Button> button = scene->Footer()->FindCategoryButton(homeCategory);
  if (button != nullptr) SetupTutorial(button, message);
}

// Keeps the groups in their given order. If none carries the tutorial's id, the result is empty
// rather than the full list.
std::vector<cGachaEnclosureDataGroup> TutorialManager::FindTutorialGachaDataGroup(
    const std::vector<cGachaEnclosureDataGroup>& groups) const {
  if (IsEndTutorial()) return groups;
  const std::string group = TUTORIAL_GACHA_GROUP();
  std::vector<cGachaEnclosureDataGroup> found;
  for (const auto& g : groups)
    if (g.enclosure_id == group) found.push_back(g);
  return found;
}

// Without an account the help counts as not yet browsed.
bool TutorialManager::IsTutorialBrowsing(const std::string& key) const {
  const auto& user = UserData::Instance();
  return user != nullptr && user->TutorialPrefs.IsBrowsing(key);
}

// Marks the key and saves the marks on the server. The completion runs only from the server's
// answer, not when the account or the access is missing.
void TutorialManager::UpdateAfterTutorialBrowsing(const std::string& key, std::function<void()> complete) {
  const auto& user = UserData::Instance();
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (user == nullptr || access == nullptr) {
    engine::Debug::LogError("tutorial: the browsed help \"" + key + "\" cannot be saved");
    return;
  }
  // Must precede the request, which sends these very preferences. It also means IsTutorialBrowsing
  // is true from here on, before the answer arrives.
  user->TutorialPrefs.UpdateBrowsing(key, true);
  access->UpdatePrefs(
      user->TutorialPrefs,
      [complete = std::move(complete)](std::shared_ptr<ServerData::ResponseDataBase>) {
        if (complete) complete();
      },
      nullptr, false, true);
}

// True in the span between clearing the quest and browsing its help. The quest must also exist in
// the master data, so an unknown id never triggers a help.
bool TutorialManager::QuestUnlockBrowsingTutorial(const std::string& key, int questId) const {
  if (IsTutorialBrowsing(key)) return false;
  const auto& quests = QuestDataBase::Instance();
  return quests != nullptr && quests->GetDataFromId(questId).IsValid() && quests->GetQuestClear(questId);
}

// The counterpart with the key already browsed. For one key and quest both methods are false
// before the clear; after it the first is true until the help is browsed, then this one is.
bool TutorialManager::QuestUnlockTutorial(const std::string& key, int questId) const {
  if (!IsTutorialBrowsing(key)) return false;
  const auto& quests = QuestDataBase::Instance();
  return quests != nullptr && quests->GetDataFromId(questId).IsValid() && quests->GetQuestClear(questId);
}

// Only reports the help through the callback and does not mark it. Until the key is marked, every
// further call reports it again.
bool TutorialManager::AfterTutorialUnlockRental(const BrowsingCallback& callback) const {
  if (!IsEndTutorial() || !QuestUnlockBrowsingTutorial("rental_unlock", AFTER_TUTORIAL_RENTAL_UNLOCK__QUEST())) return false;
  if (callback) callback("rental_unlock", AFTER_TUTORIAL_RENTAL_HELP_ID());
  return true;
}

// Reports at most one help per call, the first in table order that is due. With class change and
// boss challenge both unlocked, the first call gives class change; boss challenge follows once
// "class_change_unlock" is marked.
bool TutorialManager::AfterTutorialUnlockQuest(const BrowsingCallback& callback) const {
  if (!IsEndTutorial()) return false;
  struct Unlock {
    const char* key;
    int quest;
    std::string help;
  };
  // The order is the priority. The keys are what the account stores, and IsSubStoryUnlocked and
  // IsBossChallengeUnlocked repeat two of them, so they must stay equal.
  const Unlock unlocks[] = {
      {"class_change_unlock", AFTER_TUTORIAL_CLASS_CHANGE_UNLOCK__QUEST(), AFTER_TUTORIAL_CLASS_CHANGE_HELP_ID()},
      {"boss_challenge_unlock", AFTER_TUTORIAL_BOSS_CHANGE_UNLOCK__QUEST(), AFTER_TUTORIAL_BOSS_CHANGE_HELP_ID()},
      {"sp_challenge_unlock", AFTER_TUTORIAL_SP_CHANGE_UNLOCK__QUEST(), AFTER_TUTORIAL_SP_CHANGE_HELP_ID()},
      {"sub_story_unlock", AFTER_TUTORIAL_SUB_STORY_UNLOCK__QUEST(), AFTER_TUTORIAL_SUB_STORY_HELP_ID()},
      {"dungeon_attack_unlock", AFTER_TUTORIAL_DUNGEON_ATTACK_UNLOCK_QUEST(), AFTER_TUTORIAL_DUNGEON_ATTACK_HELP_ID()},
  };
  for (const Unlock& u : unlocks) {
    if (!QuestUnlockBrowsingTutorial(u.key, u.quest)) continue;
    if (callback) callback(u.key, u.help);
    if (std::string(u.key) == "boss_challenge_unlock") Global::IsItOpportunityToRequestReview();
    return true;
  }
  return false;
}

// Tied to the kind of event and not to a quest. The key is the same for all events of that kind,
// so the help is offered once and not again for each event.
bool TutorialManager::AfterTutorialEnterEventPage(int eventId, const BrowsingCallback& callback) const {
  if (!IsEndTutorial()) return false;
  const auto& events = EventDataBase::Instance();
  const cEventData* event = events != nullptr ? events->GetEventData(eventId) : nullptr;
  if (event == nullptr || event->event_type != kEveryonesKillEventType) return false;
  return HelpCommon("event_enter_everyoneskill", AFTER_TUTORIAL_EVENT_ENTER_EVERYONES_KILL_HELP_ID(), callback);
}

// True means the help is due, even if no callback was given. As with the unlock helps, marking the
// key is left to others.
bool TutorialManager::HelpCommon(const std::string& key, const std::string& helpId, const BrowsingCallback& callback) const {
  if (!ShouldBrowseHelp(key, helpId)) return false;
  if (callback) callback(key, helpId);
  return true;
}

// The help id must be in the help table, so a window is not offered for a text that does not
// exist. The end of the tutorial is not checked here; callers do that.
bool TutorialManager::ShouldBrowseHelp(const std::string& key, const std::string& helpId) const {
  if (key.empty() || helpId.empty() || IsTutorialBrowsing(key)) return false;
  const auto& helps = HelpWindowDataBase::Instance();
  return helps != nullptr && helps->ContainsKey(helpId);
}

// Goes all the way by itself: it marks the key, waits for the server's answer, then loads and
// opens the help window. True says that the help was due and the save was requested; the window
// appears later, and onClose runs after it has closed.
bool TutorialManager::BrowseAfterTutorialHelp(const std::string& key, const std::string& helpId,
                                              std::function<void()> onClose) {
  if (!IsEndTutorial() || !ShouldBrowseHelp(key, helpId)) return false;
  UpdateAfterTutorialBrowsing(key, [helpId, onClose = std::move(onClose)] {
    WindowPageManager::CreateWindowAsync<WindowPageHelp>(
        HelpWindowPath, [helpId, onClose](engine::Ref<WindowPageHelp> page) {
          if (page == nullptr) return;
          // Content and close callback are set before the page opens, so it never shows without
          // its text and no close can be missed.
          page->Setup(helpId);
          if (onClose) page->AddFinishCloseFunction(onClose);
          if (auto manager = WindowPageManager::Instance()) {
            manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
          }
        });
  });
  return true;
}

// Clearing the quest is not enough: the sub story help must have been browsed too.
bool TutorialManager::IsSubStoryUnlocked() const {
  return QuestUnlockTutorial("sub_story_unlock", AFTER_TUTORIAL_SUB_STORY_UNLOCK__QUEST());
}

// Uses the same key and quest as the boss entry in AfterTutorialUnlockQuest, so it turns true only
// after that help is marked.
bool TutorialManager::IsBossChallengeUnlocked() const {
  return QuestUnlockTutorial("boss_challenge_unlock", AFTER_TUTORIAL_BOSS_CHANGE_UNLOCK__QUEST());
}

// The two ids are the quests MoveNextScene starts for Battle_Quest2 and Battle_Quest3. The first
// quest, 10000, has no such help and gives nullopt, like every other id.
std::optional<std::string> TutorialManager::GetQuestUnitRewardHelpId(int questId) const {
  if (questId == 10001) return ExtraDefine::GetDefineData(S::Game_Tutorial_UnitRewardHelpId_10001);
  if (questId == 10002) return ExtraDefine::GetDefineData(S::Game_Tutorial_UnitRewardHelpId_10002);
  return std::nullopt;
}

// These getters look the value up on each call and keep no copy, so they need the definitions to
// be available when they are called.
int TutorialManager::TUTORIAL_QUEST4_ID() const { return ExtraDefine::GetDefineData(I::Game_Tutorial_Quest_4); }
int TutorialManager::TUTORIAL_QUEST5_ID() const { return ExtraDefine::GetDefineData(I::Game_Tutorial_Quest_5); }
std::string TutorialManager::TUTORIAL_GACHA_ID() const { return ExtraDefine::GetDefineData(S::Game_Tutorial_GachaId); }
std::string TutorialManager::TUTORIAL_GACHA_GROUP() const { return ExtraDefine::GetDefineData(S::Game_Tutorial_GachaGroup); }
int TutorialManager::TUTORIAL_DECK_TARGET_UNIT_ID() const {
  return ExtraDefine::GetDefineData(I::Game_Tutorial_DeckUnitCardId);
}
int TutorialManager::TUTORIAL_DECK_SLOT() const { return ExtraDefine::GetDefineData(I::Game_Tutorial_DeckSlot); }
std::string TutorialManager::TUTORIAL_LAST_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_Tutorial_LastHelpId);
}
std::string TutorialManager::TUTORIAL_RESULT_STAR_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_Tutorial_ResultStarHelpId);
}
// Here and in the SP getters "CHANGE" stands for the Challenge entries of the sheet. The class
// change getters further down really do read ClassChange, so the names are easy to mix up.
int TutorialManager::AFTER_TUTORIAL_BOSS_CHANGE_UNLOCK__QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_BossChallenge_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_BOSS_CHANGE_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_BossChallenge_HelpId);
}
int TutorialManager::AFTER_TUTORIAL_SP_CHANGE_UNLOCK__QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_SpChallenge_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_SP_CHANGE_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_SpChallenge_HelpId);
}
int TutorialManager::AFTER_TUTORIAL_SUB_STORY_UNLOCK__QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_SubStory_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_SUB_STORY_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_SubStory_HelpId);
}
int TutorialManager::AFTER_TUTORIAL_CLASS_CHANGE_UNLOCK__QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_ClassChange_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_CLASS_CHANGE_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_ClassChange_HelpId);
}
// Checked on its own by AfterTutorialUnlockRental and not part of the table in
// AfterTutorialUnlockQuest, so a rental help can be due alongside one of those.
int TutorialManager::AFTER_TUTORIAL_RENTAL_UNLOCK__QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_Rental_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_RENTAL_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_Rental_HelpId);
}
// Has no unlock quest beside it, because entering an event of the right type is the trigger.
std::string TutorialManager::AFTER_TUTORIAL_EVENT_ENTER_EVERYONES_KILL_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_EventEnterEveryonesKill_HelpId);
}
int TutorialManager::AFTER_TUTORIAL_DUNGEON_ATTACK_UNLOCK_QUEST() const {
  return ExtraDefine::GetDefineData(I::Game_AfterTutorial_DungeonAttack_UnlockQuest);
}
std::string TutorialManager::AFTER_TUTORIAL_DUNGEON_ATTACK_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_DungeonAttack_HelpId);
}
std::string TutorialManager::AFTER_TUTORIAL_UNIT_LV_BUFF_HELP_ID() const {
  return ExtraDefine::GetDefineData(S::Game_AfterTutorial_UnitLvBuff_HelpId);
}
