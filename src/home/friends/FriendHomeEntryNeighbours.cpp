/*
 * Opens the friends page on its search tab or with no tab chosen; the interface's own default just
 * logs an error.
 */
#include "home/friends/FriendHomeEntryNeighbours.h"

#include <string>

#include "engine/core/Debug.h"
#include "home/friends/OtherFriendsPage.h"

void FriendHomeEntryNeighbours::OpenFriend(HomeStateController&, bool search) {
  OtherFriendsPage::Open(FriendsPageOrder, nullptr, search ? eFriendViewTab::Search : eFriendViewTab::None);
}

void IHomeEntryNeighbours::OpenFriend(HomeStateController&, bool) {
  engine::Debug::LogError(std::string(kServiceName) + ": nothing opens the friends page");
}
