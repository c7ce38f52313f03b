/*
 * Chooses the detail window for a tapped icon by trying its data type in a fixed order, units
 * first, then login bonuses, then the icon's own simple page. A match ends the search.
 */
#include "shop/list/ShopIconDetail.h"

#include "account/battle/PlayerData.h"
#include "foundation/core/ServiceLocator.h"
#include "home/open/IMissionPages.h"
#include "ui/icons/data/cIconKeysDataLoginBonus.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/support/HomeWindowPageBomDetail.h"

void ShopIconDetail::Open(const std::shared_ptr<cIconKeysData>& icon, const Options& options) {
  if (icon == nullptr) return;
  if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) {
    // The cast gives null when the icon carries no player data, and that null is passed on to the
    // window.
    auto player = std::dynamic_pointer_cast<PlayerData>(unit->UnitData);
    if (unit->IsBomUnitIcon()) {
      HomeWindowPageBomDetail::Open(player, nullptr, options.ignoreIfDetailOpen, options.ignoreIfDetailOpen);
      return;
    }
    HomeWindowPageUnitDetailRework::Open(player, nullptr, false, nullptr, false, true, options.ignoreIfDetailOpen,
                                         options.ignoreIfDetailOpen, false,
                                         HomeWindowPageUnitDetailRework::DetailPattern::View);
    return;
  }
  // Without the preview option a login bonus is treated like other items and reaches the simple
  // detail below.
  if (options.previewLoginBonus) {
    if (auto bonus = std::dynamic_pointer_cast<cIconKeysDataLoginBonus>(icon)) {
      if (auto missions = ServiceLocator::Find<IMissionPages>()) {
        missions->ShowLoginBonusSheetPreview(bonus->SheetId(), options.loginBonusOrder);
      }
      // The return sits outside the service check, so with no mission service registered the tap
      // does nothing and does not fall back to the simple detail.
      return;
    }
  }
  icon->OpenSimpleDetailPage(options.order, nullptr);
}
