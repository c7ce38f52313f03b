/*
 * Opens the friends page for the profile windows, on the view's current tab or on the search tab;
 * the interface's own defaults lead search to the plain opener, which just logs an error.
 */
#include "home/friends/FriendsPageProfileWindows.h"

#include <string>

#include "engine/core/Debug.h"
#include "home/friends/OtherFriendsPage.h"

void FriendsPageProfileWindows::OpenFriendsPage(int orderInLayer, std::function<void()> loaded) {
  OtherFriendsPage::Open(
      orderInLayer,
      [loaded](engine::Ref<OtherFriendsPage>) {
        // The page itself is dropped here, and an empty callback is accepted.
        if (loaded) loaded();
      },
      eFriendViewTab::None);
}

void FriendsPageProfileWindows::OpenFriendSearchPage(int orderInLayer) {
  OtherFriendsPage::Open(orderInLayer, nullptr, eFriendViewTab::Search);
}

void IProfileWindows::OpenFriendSearchPage(int orderInLayer) { OpenFriendsPage(orderInLayer, nullptr); }

void IProfileWindows::OpenFriendsPage(int, std::function<void()>) {
  engine::Debug::LogError(std::string(kServiceName) + ": nothing opens the friends page");
}
