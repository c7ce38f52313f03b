#pragma once

#include "engine/core/GameObject.h"
#include "home/friends/eFriendViewTab.h"

class HomeStateController;

// What the Home screen's buttons do. The screen template reaches these only through the handler
// names registered by RegisterHomeButtonHandlers.
class HomeButtons {
 public:
  static constexpr int FriendsPageOrder = 500;
  static constexpr int BingoPageOrder = 500;
  static constexpr int RanchViewOrder = 1100;

  static void OnProfileButton(HomeStateController& home);
  static void OnFriendButton(HomeStateController& home) { OpenFriend(home, eFriendViewTab::None); }
  static void OpenFriend(HomeStateController& home, eFriendViewTab selectTab);
  static void OnSugorokuButton(HomeStateController& home);
  static void OnBingoButton(HomeStateController& home);
  static void OnPopularVoteButton(HomeStateController& home);
  static void OnMenuButton(HomeStateController& home);
  // A value of eHomeStateData that the home scene changes to; any other number changes nothing.
  static void OnStateChangeButton(HomeStateController& home, int state);
  static void OnUnitSelectButton(HomeStateController& home);
  static void OnUnitShiftButton(HomeStateController& home, int shift);
  static void OnOpenShop(HomeStateController& home);
  static void OnOpenShopFirstPurchaseWindow(HomeStateController& home);
  static void OnBeginnerPanelMissionButton(HomeStateController& home);
  static void OnRanchViewButton(HomeStateController& home);
};

void RegisterHomeButtonHandlers();
