/*
 * Turns the two follow flags into one choice out of four marks and switches the other marks off,
 * skipping any that are unset.
 */
#include "feeds/battlelog/cFollowStateView.h"

#include "account/states/social/Friend.h"

void cFollowStateView::ChangeView(const Friend& friendData) {
  const bool follower = friendData.IsFollower;
  const bool followed = friendData.IsFollwedByMe;
  const engine::Ref<engine::GameObject>* shown = &noneView;
  if (follower && followed) {
    shown = &mutualView;
  } else if (followed) {
    shown = &followView;
  } else if (follower) {
    shown = &followerView;
  }
  for (const auto* view : {&noneView, &followView, &followerView, &mutualView}) {
    // Field addresses are compared here, not the objects they refer to.
    if (*view != nullptr) (*view)->SetActive(view == shown);
  }
}
