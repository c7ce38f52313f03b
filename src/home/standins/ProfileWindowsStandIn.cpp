#include "home/standins/ProfileWindowsStandIn.h"

#include <string>

#include "engine/core/Debug.h"

void ProfileWindowsStandIn::OpenHomeStandSelect(int, int, std::function<void(int)>) {
  engine::Debug::Log("profile: the home-stand unit selector is a stand-in; the profile unit stays as it is");
}

void ProfileWindowsStandIn::OpenFriendsPage(int, std::function<void()>) {
  engine::Debug::Log("profile: the friends page is a stand-in; the profile stays open");
}
