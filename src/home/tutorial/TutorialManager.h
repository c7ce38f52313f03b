#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/core/Singleton.h"
#include "foundation/messages/eMessage.h"
#include "ui/pages/eHomeStateData.h"

class TutorialAttractCover;
struct cGachaEnclosureDataGroup;

// Where a new player is in the out-of-battle tutorial, derived from the progress the server keeps.
enum class eTutorialStep : int {
  None = 0,
  Battle_Quest1 = 100,
  Battle_Quest2 = 200,
  Battle_Quest2_Deck = 250,
  Battle_Quest3 = 300,
  Battle_Quest3_Deck = 350,
  Trans_Quest4 = 400,
  Battle_Quest4 = 500,
  Trans_Gacha = 600,
  Trans_Deck = 700,
  Trans_Quest5 = 800,
  Battle_Quest5 = 900,
  Trans_Last_Home = 1000,
  End = 9999,
};
std::string TutorialStepName(eTutorialStep step);

// The out-of-battle tutorial: the step the player is at, its automatic continuation after title
// and battle, the footer block, the attract cover over one button, the lottery filter, the
// tutorial constants, and the one-time help windows that follow the tutorial's end.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  // Takes the browsing key and the help id.
  using BrowsingCallback = std::function<void(const std::string& key, const std::string& helpId)>;
  static constexpr int EndProgress = 9999;
  static constexpr const char* AttractCoverPath = "UI/Common/TutorialAttractCover.prefab";
  static constexpr const char* HelpWindowPath = "UI/Common/Common_HelpWindow.prefab";

  // Progress and steps.
  bool IsEndTutorial() const;
  bool IsFirstTutorial() const;
  eTutorialStep CurrentTutorialStep() const { return Convert(Progress()); }
  static eTutorialStep Convert(int progress);
  bool MoveNextScene();
  void StartQuest(int id, int mode);
  void SlotAdd(int cardID);
  bool TutorialFooterBlock(eHomeStateData key) const;
  // The one footer button usable at a step; None when every button is.
  static eHomeStateData UsableFooterButton(eTutorialStep step);

  // Attract cover.
  void SetupTutorial(engine::Ref<engine::Button> button, eMessage message);
  void SetupTutorial(engine::Ref<engine::Transform> transform, engine::Ref<engine::Button> button, eMessage message);
  void SetupTutorial(engine::Ref<engine::RectTransform> rectTransform, engine::Ref<engine::Button> button, eMessage message);
  bool DeleteTutorialButtonCover();
  void FooterAttractCover(eHomeStateData homeCategory, eMessage message);
  engine::Ref<TutorialAttractCover> CurrentCover() const { return m_currentTutorialButtonCover; }

  // Lottery: unchanged after the tutorial, else only the tutorial's group.
  std::vector<cGachaEnclosureDataGroup> FindTutorialGachaDataGroup(
      const std::vector<cGachaEnclosureDataGroup>& groups) const;

  // After-tutorial helps.
  bool IsTutorialBrowsing(const std::string& key) const;
  void UpdateAfterTutorialBrowsing(const std::string& key, std::function<void()> complete);
  bool QuestUnlockBrowsingTutorial(const std::string& key, int questId) const;
  bool QuestUnlockTutorial(const std::string& key, int questId) const;
  bool AfterTutorialUnlockRental(const BrowsingCallback& callback) const;
  bool AfterTutorialUnlockQuest(const BrowsingCallback& callback) const;
  bool AfterTutorialEnterEventPage(int eventId, const BrowsingCallback& callback) const;
  bool HelpCommon(const std::string& key, const std::string& helpId, const BrowsingCallback& callback) const;
  bool BrowseAfterTutorialHelp(const std::string& key, const std::string& helpId, std::function<void()> onClose);
  bool ShouldBrowseHelp(const std::string& key, const std::string& helpId) const;
  bool IsSubStoryUnlocked() const;
  bool IsBossChallengeUnlocked() const;
  std::optional<std::string> GetQuestUnitRewardHelpId(int questId) const;

  // Constants of the property sheet.
  int TUTORIAL_QUEST4_ID() const;
  int TUTORIAL_QUEST5_ID() const;
  std::string TUTORIAL_GACHA_ID() const;
  std::string TUTORIAL_GACHA_GROUP() const;
  int TUTORIAL_DECK_TARGET_UNIT_ID() const;
  int TUTORIAL_DECK_SLOT() const;
  std::string TUTORIAL_LAST_HELP_ID() const;
  std::string TUTORIAL_RESULT_STAR_HELP_ID() const;
  int AFTER_TUTORIAL_BOSS_CHANGE_UNLOCK__QUEST() const;
  std::string AFTER_TUTORIAL_BOSS_CHANGE_HELP_ID() const;
  int AFTER_TUTORIAL_SP_CHANGE_UNLOCK__QUEST() const;
  std::string AFTER_TUTORIAL_SP_CHANGE_HELP_ID() const;
  int AFTER_TUTORIAL_SUB_STORY_UNLOCK__QUEST() const;
  std::string AFTER_TUTORIAL_SUB_STORY_HELP_ID() const;
  int AFTER_TUTORIAL_CLASS_CHANGE_UNLOCK__QUEST() const;
  std::string AFTER_TUTORIAL_CLASS_CHANGE_HELP_ID() const;
  int AFTER_TUTORIAL_RENTAL_UNLOCK__QUEST() const;
  std::string AFTER_TUTORIAL_RENTAL_HELP_ID() const;
  std::string AFTER_TUTORIAL_EVENT_ENTER_EVERYONES_KILL_HELP_ID() const;
  int AFTER_TUTORIAL_DUNGEON_ATTACK_UNLOCK_QUEST() const;
  std::string AFTER_TUTORIAL_DUNGEON_ATTACK_HELP_ID() const;
  std::string AFTER_TUTORIAL_UNIT_LV_BUFF_HELP_ID() const;

 protected:
  void ActClear() override { DeleteTutorialButtonCover(); }

 private:
  // The account's progress; 0 without the account or its meta data.
  int Progress() const;
  engine::Ref<TutorialAttractCover> m_currentTutorialButtonCover;
};
