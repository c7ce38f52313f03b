#pragma once

#include <memory>

#include "home/friends/FriendHomeEntryNeighbours.h"

// The home entry neighbours with the board game's stage select behind the home's open-board-game
// state (the way back from a game's result); everything else goes to the neighbours it extends.
class SugorokuHomeEntryNeighbours : public FriendHomeEntryNeighbours {
 public:
  using FriendHomeEntryNeighbours::FriendHomeEntryNeighbours;
  void OpenSugorokuStageSelect(HomeStateController& home) override;
};
