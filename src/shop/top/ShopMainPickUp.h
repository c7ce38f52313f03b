#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "ui/icons/cells/cIconBase.h"

class cShopData;

// A row of pick-up product icons: the products on sale now with the highest pick-up priority,
// one per icon of the template.
class ShopMainPickUp : public engine::Cloneable<ShopMainPickUp> {
 public:
  // The products that may be picked up now, best first (all of them, not cut to the icons).
  static std::vector<const cShopData*> PickUpCandidates();

  void Reflesh();
  // Raises OnIconClick with the product of icon index; nothing for an icon that shows none.
  void SelectIcon(int index);
  const std::vector<const cShopData*>& ShopData() const { return shopData; }

  void OnCloned(const engine::CloneMap& map) override {
    for (auto& icon : icons) icon = map(icon);
  }

  std::vector<engine::Ref<cIconBase>> icons;
  std::function<void(const cShopData&)> OnIconClick;

 private:
  std::vector<const cShopData*> shopData;
};
