#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "shop/list/cShopListItemBase.h"

// The large panel row: a unit skin as a placed picture, or the main reward with a strip of the
// extra rewards that come with it.
class cShopListItemOmake : public engine::Cloneable<cShopListItemOmake, cShopListItemBase> {
 public:
  static constexpr int OMAKE_SCROLL_VIEW_NUM = 8;

  void SetupIcon(const std::string& category, const std::string& walletName) override;
  // The main icon as the base row sets it; the count is not shown.
  void SetupMainIcon(const std::string& category, const std::string& walletName, int64_t count);
  const std::vector<engine::Ref<ShopItemIcon>>& ExtraIcons() const { return m_shopRewardItemIcons; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::ScrollRect> m_omakeScroll;
  engine::Ref<ShopItemIcon> m_omakeIcon;
  engine::Vector2 m_skinIconPos{1.f, 1.f};
  engine::Vector2 m_skinIconScale{1.f, 1.f};
  engine::Ref<engine::CanvasGroup> m_rewardCanvasGroup;

 private:
  void SetupExtras(const std::vector<const cReward*>& extras);

  std::vector<engine::Ref<ShopItemIcon>> m_shopRewardItemIcons;
};
