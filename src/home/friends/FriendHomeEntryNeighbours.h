/*
 * Decorates one set of home entry neighbours so that a friend jump opens the real friends page. A
 * call from the home screen passes straight through to the wrapped object with the same arguments,
 * and its result, where there is one, comes back unchanged. OpenFriend is the exception: it is
 * answered here and never reaches the wrapped object.
 */
#pragma once

#include <memory>
#include <vector>

#include "home/HomeEntryNeighbours.h"

// The home entry neighbours with the real friends page behind the friend jumps; everything else
// goes to the neighbours given.
class FriendHomeEntryNeighbours : public IHomeEntryNeighbours {
 public:
  // Passed as the order when OpenFriend opens the page.
  static constexpr int FriendsPageOrder = 500;

  // The pointer must not be null, because the forwarding methods use it without a check.
  explicit FriendHomeEntryNeighbours(std::shared_ptr<IHomeEntryNeighbours> others) : m_others(std::move(others)) {}

  void ShowBanners(HomeStateController& home) override { m_others->ShowBanners(home); }
  void SetupEventBannerAreas(HomeStateController& home) override { m_others->SetupEventBannerAreas(home); }
  void ShowSpecialFavorButton(HomeStateController& home) override { m_others->ShowSpecialFavorButton(home); }
  void SetupBingoButton(HomeStateController& home) override { m_others->SetupBingoButton(home); }
  void SetupUnitShiftButton(HomeStateController& home) override { m_others->SetupUnitShiftButton(home); }
  void SetupSugorokuButton(HomeStateController& home) override { m_others->SetupSugorokuButton(home); }
  void SetupPopularVoteButton(HomeStateController& home) override { m_others->SetupPopularVoteButton(home); }
  void StartRanchBadgeTimer(HomeStateController& home) override { m_others->StartRanchBadgeTimer(home); }
  void OnNewsLoadEnd(HomeStateController& home, bool loaded) override { m_others->OnNewsLoadEnd(home, loaded); }
  void ShowNoticeNum(HomeStateController& home, const std::vector<MenuNewsEntry>& news) override {
    m_others->ShowNoticeNum(home, news);
  }
  void ShowPresentBox(HomeStateController& home, int presentCount) override { m_others->ShowPresentBox(home, presentCount); }
  void ShowStoryNum(HomeStateController& home) override { m_others->ShowStoryNum(home); }
  void ShowSubMenuNum(HomeStateController& home) override { m_others->ShowSubMenuNum(home); }
  void UpdateBattleLogUnreadBadge(HomeStateController& home) override { m_others->UpdateBattleLogUnreadBadge(home); }
  void UpdateSugorokuAppearance(HomeStateController& home) override { m_others->UpdateSugorokuAppearance(home); }
  void CloseOverlayPageForHome() override { m_others->CloseOverlayPageForHome(); }
  bool IsUnitDetailPageOpen() const override { return m_others->IsUnitDetailPageOpen(); }
  void OnProfileButton(HomeStateController& home) override { m_others->OnProfileButton(home); }
  void OpenSugorokuStageSelect(HomeStateController& home) override { m_others->OpenSugorokuStageSelect(home); }
  // Ignores the home controller; search alone decides which tab the page opens on.
  void OpenFriend(HomeStateController& home, bool search) override;

 private:
  // Shared ownership keeps the wrapped neighbours alive at least as long as this object.
  std::shared_ptr<IHomeEntryNeighbours> m_others;
};
