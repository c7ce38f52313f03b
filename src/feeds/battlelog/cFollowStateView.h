#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Friend;

// Shows exactly one of four marks for the follow state between the player and another player.
class cFollowStateView : public engine::Cloneable<cFollowStateView> {
 public:
  engine::Ref<engine::GameObject> noneView;
  engine::Ref<engine::GameObject> followView;
  engine::Ref<engine::GameObject> followerView;
  engine::Ref<engine::GameObject> mutualView;

  void ChangeView(const Friend& friendData);

  void OnCloned(const engine::CloneMap& map) override {
    noneView = map(noneView);
    followView = map(followView);
    followerView = map(followerView);
    mutualView = map(mutualView);
  }
};
