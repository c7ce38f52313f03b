#pragma once

#include <vector>

#include "boot/chores/MenuChoreServices.h"

class HomeStateController;

// The popups the loading pipeline leads into: the tutorial's home steps, what follows the day
// change and what follows every entry. The composition root binds the real flows, a test its
// own double.
class IHomeEntryFlows {
 public:
  static constexpr const char* kServiceName = "home entry flows";
  enum class EnterType : int { Usually = 0, AfterTutorialAction = 1 };
  virtual ~IHomeEntryFlows() = default;

  // The tutorial's home step, when there is one; true when it was performed.
  virtual bool TutorialStepAction(HomeStateController& home) = 0;
  virtual void AfterDateChangeProcessFlow(HomeStateController& home, bool callFromFinishTutorial) = 0;
  virtual void AfterEnterHomeFlow(HomeStateController& home, EnterType enterType) = 0;
};

// What the Home state's loading pipeline and hooks call of the home buttons, badges and banners,
// which come with their own work; the composition root binds what stands in for them, a test its
// own double.
class IHomeEntryNeighbours {
 public:
  static constexpr const char* kServiceName = "home buttons, badges and banners";
  virtual ~IHomeEntryNeighbours() = default;

  // Buttons and banners.
  virtual void ShowBanners(HomeStateController& home) = 0;
  virtual void SetupEventBannerAreas(HomeStateController& home) = 0;
  virtual void ShowSpecialFavorButton(HomeStateController& home) = 0;
  virtual void SetupBingoButton(HomeStateController& home) = 0;
  virtual void SetupUnitShiftButton(HomeStateController& home) = 0;
  virtual void SetupSugorokuButton(HomeStateController& home) = 0;
  virtual void SetupPopularVoteButton(HomeStateController& home) = 0;
  virtual void StartRanchBadgeTimer(HomeStateController& home) = 0;

  // Badges.
  virtual void OnNewsLoadEnd(HomeStateController& home, bool loaded) = 0;
  virtual void ShowNoticeNum(HomeStateController& home, const std::vector<MenuNewsEntry>& news) = 0;
  virtual void ShowPresentBox(HomeStateController& home, int presentCount) = 0;
  virtual void ShowStoryNum(HomeStateController& home) = 0;
  virtual void ShowSubMenuNum(HomeStateController& home) = 0;
  virtual void UpdateBattleLogUnreadBadge(HomeStateController& home) = 0;
  virtual void UpdateSugorokuAppearance(HomeStateController& home) = 0;

  // Footer Home: closes the first open one of the friends page, the bingo page and the board-game
  // stage select that is not already closing.
  virtual void CloseOverlayPageForHome() = 0;

  // Whether the unit-detail page is open over the home screen.
  virtual bool IsUnitDetailPageOpen() const = 0;

  // Added actions of a Home command.
  virtual void OnProfileButton(HomeStateController& home) = 0;
  virtual void OpenSugorokuStageSelect(HomeStateController& home) = 0;
  // search: the friends page opens on its search tab. The friends page's own neighbours
  // implement it; anything else logs that nothing opens it.
  virtual void OpenFriend(HomeStateController& home, bool search);
};
