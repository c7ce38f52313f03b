/*
 * Answers the home screen's calls to its neighbouring parts, mostly by handing a fixed label to
 * Note and leaving the controller untouched. Labels are what Note compares, so two methods that
 * pass the same one share a single log line. Queries give neutral answers, which lets the calling
 * flow carry on.
 */
#pragma once

#include <string>
#include <vector>

#include "home/HomeEntryNeighbours.h"

// Stands in for the home buttons, badges and banners until they are built: each is logged once
// per kind and kept for the start-up log and for tests to read.
class HomeEntryNeighboursStandIn : public IHomeEntryNeighbours {
 public:
  void ShowBanners(HomeStateController&) override { Note("banners"); }
  void SetupEventBannerAreas(HomeStateController&) override { Note("event banner areas"); }
  void ShowSpecialFavorButton(HomeStateController&) override { Note("special-favour button"); }
  void SetupBingoButton(HomeStateController&) override { Note("bingo button"); }
  void SetupUnitShiftButton(HomeStateController&) override { Note("unit-shift button"); }
  void SetupSugorokuButton(HomeStateController&) override { Note("board-game button"); }
  void SetupPopularVoteButton(HomeStateController&) override { Note("popular-vote button"); }
  void StartRanchBadgeTimer(HomeStateController&) override { Note("ranch badge"); }
  void OnNewsLoadEnd(HomeStateController& home, bool loaded) override;
  // Shares its label with OnNewsLoadEnd: whichever runs first writes the log line, and the other
  // only adds an entry.
  void ShowNoticeNum(HomeStateController&, const std::vector<MenuNewsEntry>&) override { Note("news badge"); }
  void ShowPresentBox(HomeStateController& home, int presentCount) override;
  void ShowStoryNum(HomeStateController&) override { Note("story badge"); }
  void ShowSubMenuNum(HomeStateController&) override { Note("sub-menu badge"); }
  void UpdateBattleLogUnreadBadge(HomeStateController&) override { Note("battle-log badge"); }
  void UpdateSugorokuAppearance(HomeStateController&) override {}
  // A constant false, so callers see no unit detail page in the way.
  bool IsUnitDetailPageOpen() const override { return false; }
  void CloseOverlayPageForHome() override {}
  void OnProfileButton(HomeStateController&) override { Note("profile"); }
  void OpenSugorokuStageSelect(HomeStateController&) override { Note("board-game stage select"); }

  // Holds one entry per call in call order, repeats included; only the logging is limited to once
  // per label.
  const std::vector<std::string>& Noted() const { return m_noted; }

 private:
  void Note(const std::string& what);
  std::vector<std::string> m_noted;
};
