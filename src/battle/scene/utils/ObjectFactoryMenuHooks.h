#pragma once

#include "boot/SceneServices.h"

// What a menu-state change asks of the battle's object factory: drop its cached templates. The
// footer and header belong to the home shell, which forwards only this clear here.
class ObjectFactoryMenuHooks : public IHomeShellHooks {
 public:
  void ClearObjectFactory() override;
  void FooterLightUp(eHomeStateData /*state*/) override {}
  void FooterSetShopAttention() override {}
  void HeaderMotionPlayerZone(int /*headerType*/) override {}
};
