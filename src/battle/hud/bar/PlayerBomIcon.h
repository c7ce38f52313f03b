#pragma once

#include <functional>
#include <memory>

#include "battle/hud/bar/BomIconRecoverView.h"
#include "battle/hud/bar/PlayerIcon.h"

// The deploy-bar icon of a bom, with the button that buys a used-up bom back.
class PlayerBomIcon : public engine::Cloneable<PlayerBomIcon, PlayerIcon> {
 public:
  engine::Ref<BomIconRecoverView> m_recoverView;

  void SetupRecoverView(std::shared_ptr<const CharacterStandbyData> standbyData, std::function<void()> onRecoverAction) {
    if (m_recoverView != nullptr) m_recoverView->Setup(std::move(standbyData), std::move(onRecoverAction));
  }
  void ActUpdate() override {
    PlayerIcon::ActUpdate();
    if (m_recoverView != nullptr) m_recoverView->ActUpdate();
  }
};
