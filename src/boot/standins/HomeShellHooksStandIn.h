#pragma once

#include "boot/SceneServices.h"

// Stands in for the battle scene's draw-object cache until it is built (the home shell's real
// hooks hand it the clears), and for the footer and header where a test runs without a home
// scene: keeps the lit footer state, the shop-mark refreshes, the last header motion and the
// cache clears for tests to read.
class HomeShellHooksStandIn : public IHomeShellHooks {
 public:
  void ClearObjectFactory() override { ++m_factoryClears; }
  void FooterLightUp(eHomeStateData state) override { m_footerState = state; }
  void FooterSetShopAttention() override { ++m_shopAttentionCount; }
  void HeaderMotionPlayerZone(int headerType) override { m_headerType = headerType; }

  int FactoryClears() const { return m_factoryClears; }
  eHomeStateData FooterState() const { return m_footerState; }
  int ShopAttentionCount() const { return m_shopAttentionCount; }
  int HeaderType() const { return m_headerType; }

 private:
  int m_factoryClears = 0;
  eHomeStateData m_footerState = eHomeStateData::None;
  int m_shopAttentionCount = 0;
  int m_headerType = -1;
};
