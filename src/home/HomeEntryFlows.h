#pragma once

#include <functional>
#include <list>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "home/HomeEntryNeighbours.h"
#include "server/records/client/ItemRecords.h"

class HomeStateController;
class cSugorokuData;

// The popups that follow an entry into Home: the tutorial's home steps and its end, what follows
// the day change (shared-defeat rewards, the board game's suspended session, expiring paid
// currency), the rank-up and unlock helps, and what follows every entry (announcement images,
// vote ranking, recommended shop items, news, premium and enhance rewards, the board game's
// forced end). Flows run on the controller and end with it; the tutorial's end and the paid
// currency check run on the boot object.
class HomeEntryFlows : public IHomeEntryFlows {
 public:
  using Home = engine::Ref<HomeStateController>;
  using ExpiredItems = std::list<ServerData::ExpiredItem>;

  static constexpr int ExpiredItemsSortingOrder = 1050;
  static constexpr int RankupSortingOrder = 630;
  static constexpr int RewardSortingOrder = 630;
  static constexpr int TutorialCompletionProgress = 9999;
  static constexpr const char* EnhanceRewardPrefabPath = "UI/Event/Event_CharacterEnhanceRewardItemsViewPopup.prefab";

  bool TutorialStepAction(HomeStateController& home) override;
  void AfterDateChangeProcessFlow(HomeStateController& home, bool callFromFinishTutorial) override;
  void AfterEnterHomeFlow(HomeStateController& home, EnterType enterType) override;

  static engine::Routine FinishTutorial(Home home);
  static engine::Routine AfterDateChangeProcess(Home home, bool callFromFinishTutorial);
  // Starts the paid-currency check on the boot object; callback runs when the popup starts to
  // close, or at once without lots about to expire.
  static void StartGetVcrRecordList(std::function<void()> callback);
  static engine::Routine ServerAccessGetVcrRecordList(std::function<void(ExpiredItems)> callback);
  // The lots of the list that expire in less than seven days (those already expired too).
  static ExpiredItems ExpiringSoon(const ExpiredItems& lots);
  static void AfterTutorialAction(Home home);
  static void AfterTutorialBrowsing(Home home, const std::string& key, const std::string& helpId);
  static engine::Routine AfterEnterHome(Home home, EnterType enterType);
  static engine::Routine OpenPopularVoteRankingView();
  static engine::Routine OpenPremiumRewards();
  static engine::Routine OpenCharacterEnhanceRewards();
  // An expired board-game play without a home-screen button is force-ended.
  static engine::Routine EndExpiredSugorokuPlay();
  // Whether the suspended play of that stage is force-ended: it exists, has no home-screen button
  // and is outside its period.
  static bool ShouldForceEndSugorokuPlay(const cSugorokuData* row);

  // Enhance rewards that could not be shown are passed over until the client starts again.
  static const std::set<int>& SkippedEnhanceRewards();
  static void ClearSkippedEnhanceRewards();
};
