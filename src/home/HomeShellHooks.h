#pragma once

#include <memory>

#include "boot/SceneServices.h"

// What a menu-state change asks of the home shell: the current home scene's footer and header.
// The battle's draw-object cache is not the shell's; its clear goes to the given hooks.
class HomeShellHooks : public IHomeShellHooks {
 public:
  explicit HomeShellHooks(std::shared_ptr<IHomeShellHooks> objectFactory) : m_objectFactory(std::move(objectFactory)) {}
  void ClearObjectFactory() override;
  void FooterLightUp(eHomeStateData state) override;
  void FooterSetShopAttention() override;
  void HeaderMotionPlayerZone(int headerType) override;

 private:
  std::shared_ptr<IHomeShellHooks> m_objectFactory;
};

// Lets the state templates name the home controllers. The Quest, Deck and Unit states' controllers
// are their screens' own, registered beside this by whoever starts the home menu.
void RegisterHomeTemplateTypes();
