/*
 * Takes a chosen story from the confirmation dialog through the read report and the overlay scene
 * to the reward popup, then calls the caller's completion. The confirmations lead to
 * PreparationStoryPlay, which plays at once or first reports the read and plays from the report's
 * callback. PlayStoryAdv starts a routine that waits for a running scene change, opens the scene
 * with the names from BuildPlayList and hooks completion to the scene changer. Closures carry
 * copies of the family, but stories travel as raw pointers, so the rows must outlive the flow.
 */
#include "story/data/StoryPlayFlow.h"

#include <exception>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "boot/sdk/NativeApi.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/ServerAccessManager.h"
#include "story/data/IStoryRewardPopup.h"
#include "story/scenes/AdvScene.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/wallet/WalletIcons.h"

void StoryPlayFlow::PlayStory(const StoryData* beginningStory, const StoryFamily& playStoryes, StoryAction complete,
                              StoryAction cancel) {
  PlayNormalStory(beginningStory, playStoryes, std::move(complete), std::move(cancel));
}

// Drops the chain entries whose key is an adult story but keeps the links that point to one. For
// 10 -> 11 (adult) -> 12 the entry 10 -> 11 stays and 11 -> 12 goes, so a walk reaches 11, finds
// no follower and ends before 12. A beginning story that heads no chain gets an unchanged copy.
StoryPlayFlow::StoryFamily StoryPlayFlow::WithoutAdultKeys(const StoryData* beginningStory,
                                                           const StoryFamily& playStoryes) {
  StoryFamily copy = playStoryes;
  const auto it = playStoryes.find(beginningStory);
  if (it == playStoryes.end()) return copy;
  StoryDataBaseTables::StoryChain chain;
  for (const auto& [story, next] : it->second) {
    if (story != nullptr && !story->r18) chain.insert({story, next});
  }
  copy[beginningStory] = std::move(chain);
  return copy;
}

void StoryPlayFlow::PlayNormalStory(const StoryData* beginningStory, const StoryFamily& playStoryes,
                                    StoryAction complete, StoryAction cancel) {
  WindowMessagePopupManager::OpenStoryPlayAndR18Move(
      kOrderInLayer,
      [beginningStory, playStoryes, complete, cancel] {
        PreparationStoryPlay(beginningStory, WithoutAdultKeys(beginningStory, playStoryes), complete, cancel, nullptr);
      },
      [] {
        // The other edition's own scheme takes the player there; nothing else happens.
        if (!NativeApi::OpenUrl(kOtherEditionUrl)) engine::Debug::LogWarning("story: the other edition did not open");
      },
      [beginningStory, cancel] {
        if (cancel) cancel(beginningStory);
      },
      nullptr);
}

void StoryPlayFlow::PlayStory(const std::string& storyTitle, bool isNextPlayMode, const StoryData* beginningStory,
                              const StoryFamily& playStoryes, StoryAction complete, StoryAction cancel) {
  WindowMessagePopupManager::OpenStoryPlay(
      storyTitle, isNextPlayMode, kOrderInLayer,
      [beginningStory, playStoryes, complete, cancel] {
        // The family goes in unfiltered here, so an adult follower is left out of the play list
        // while the stories behind it still play; PlayNormalStory ends the chain there instead.
        PreparationStoryPlay(beginningStory, playStoryes, complete, cancel, nullptr);
      },
      [beginningStory, cancel] {
        if (cancel) cancel(beginningStory);
      },
      nullptr);
}

void StoryPlayFlow::PreparationStoryPlay(const StoryData* beginningStoryData, const StoryFamily& playStoryes,
                                         StoryAction complete, StoryAction cancel, const StoryData* playStoryData) {
  if (beginningStoryData == nullptr) {
    engine::Debug::LogError("story: nothing to play");
    return;
  }
  // Playback may start at another story than the beginning one, but the read state, the report and
  // the rewards below are taken from the beginning story.
  if (playStoryData == nullptr) playStoryData = beginningStoryData;
  const auto category = static_cast<StoryDataBase::StoryCategory>(beginningStoryData->story_category);
  // Only a rewarded story that is still unread takes the reporting path. A story without a reward,
  // or one already read, plays with no report and no popup.
  const bool firstRead = beginningStoryData->IsRewardItem() &&
                         !UserData::Instance()->StoryState.IsAlreadyRead(category, beginningStoryData->id);
  if (!firstRead) {
    PlayStoryAdv(playStoryData, playStoryes, [complete, playStoryData](const StoryData*) {
      if (complete) complete(playStoryData);
    });
    return;
  }
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("story: no access manager; the first read is not reported and the story does not play");
    return;
  }
  // The read is reported before the story plays; a failure ends the flow in the access manager.
  auto onRead = [beginningStoryData, playStoryData, playStoryes, complete, cancel](auto) {
    // The rewards are handed on by address, so the beginning story's row must still exist when the
    // scene ends. PlayStoryComplete gets the beginning story, not the one that was played.
    PlayStoryAdv(playStoryData, playStoryes, [beginningStoryData, playStoryes, complete, cancel](const StoryData*) {
      PlayStoryComplete(beginningStoryData, playStoryes, complete, cancel, &beginningStoryData->rewardtable.Rewards());
    });
  };
  try {
    access->ReadStory(beginningStoryData->story_category, beginningStoryData->story_id, beginningStoryData->id, onRead,
                      nullptr);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("story: the read of story ") + std::to_string(beginningStoryData->id) +
                            " cannot be reported: " + e.what());
  }
}

void StoryPlayFlow::PlayStoryAdv(const StoryData* story, const StoryFamily& playStoryes, StoryAction complete) {
  if (story == nullptr) return;
  // An adult story opens no scene and counts as finished at once, so whatever the caller chained
  // to completion still runs.
  if (story->r18) {
    if (complete) complete(story);
    return;
  }
  engine::Ref<CanvasManager> host = CanvasManager::Instance();
  if (host == nullptr) {
    engine::Debug::LogError("story: no boot object to host the story playback");
    return;
  }
  host->StartRoutine(cPlayStory(story, playStoryes, std::move(complete)));
}

// Walks every chain in the family, not just the one holding the story, and uses ids to leave out
// what comes earlier. With chains 10, 11 (adult), 12 and 20, 21, starting at 12 gives the names of
// 12, 20 and 21. The story must not be null; PlayStoryAdv checks that before it starts the
// routine.
std::vector<std::string> StoryPlayFlow::BuildPlayList(const StoryData* story, const StoryFamily& playStoryes) {
  std::vector<std::string> names;
  for (const auto& [head, chain] : playStoryes) {
    if (head == nullptr) continue;
    if (head->id >= story->id) names.push_back(head->scenario_name);
    // The head is entered first, so a chain that leads straight back to its head also ends.
    std::vector<const StoryData*> seen{head};
    for (const StoryData* next = StoryDataBaseTables::FindNextStory(head, playStoryes); next != nullptr;
         next = StoryDataBaseTables::FindNextStory(next, playStoryes)) {
      // A family whose chains lead back to a story already walked would never end.
      if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
      seen.push_back(next);
      if (next->id >= story->id && !next->r18) names.push_back(next->scenario_name);
    }
  }
  return names;
}

// The family is taken by value because the coroutine goes on after PlayStoryAdv has returned; a
// reference parameter could dangle at the first resume.
engine::Routine StoryPlayFlow::cPlayStory(const StoryData* story, StoryFamily playStoryes, StoryAction complete) {
  while (true) {
    // The changer is fetched again on each pass because it may go away while the routine is
    // suspended. A missing changer ends the wait just as an idle one does.
    engine::Ref<SceneChanger> changer = SceneChanger::Instance();
    if (changer == nullptr || !changer->IsChanging()) break;
    co_yield nullptr;
  }
  AdvScene::CallAdvScene(BuildPlayList(story, playStoryes), true, true, true);
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    changer->SetTakeFinishFunction([complete, story] {
      // Completion reports the story that playback was asked to start from, however many names the
      // play list held.
      if (complete) complete(story);
    });
  }
}

void StoryPlayFlow::PlayStoryComplete(const StoryData* storyData, const StoryFamily&, StoryAction complete, StoryAction,
                                      const std::vector<cReward>* rewardItems) {
  std::vector<IStoryRewardPopup::Entry> entries;
  if (rewardItems != nullptr) {
    engine::Ref<cWalletManager> wallet = cWalletManager::Instance();
    for (const cReward& reward : *rewardItems) {
      // Counts of zero or below have nothing to show. If that removes every reward, the list stays
      // empty and completion runs below without a popup.
      if (reward.Count() <= 0) continue;
      // Without a wallet manager the entry keeps its count and carries a null icon, so the reward
      // is still listed.
      entries.emplace_back(wallet != nullptr ? WalletIcons::CreateIconData(*wallet, reward) : nullptr, reward.Count());
    }
  }
  auto done = [complete, storyData] {
    if (complete) complete(storyData);
  };
  if (entries.empty()) {
    done();
    return;
  }
  std::shared_ptr<IStoryRewardPopup> popup = ServiceLocator::Find<IStoryRewardPopup>();
  // The null test comes first, so the entries are moved only when there is a popup to take them.
  // The popup gets the completion as its close action, which makes the caller wait until the
  // player has closed it.
  if (popup == nullptr || !popup->Open(std::move(entries), static_cast<eMessage>(GET_REWARD_PRESENT_ITEM_TEXT),
                                       kOrderInLayer, done)) {
    // Without a popup page there is no close to wait for.
    if (popup == nullptr) done();
  }
}
