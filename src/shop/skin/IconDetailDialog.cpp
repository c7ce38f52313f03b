/*
 * Picks a detail view from the icon's runtime type: the unit cast is tried first, then the skin
 * cast, and an icon that is neither is asked to open its own simple page. A null icon opens
 * nothing.
 */
#include "shop/skin/IconDetailDialog.h"

#include "account/battle/PlayerData.h"
#include "shop/skin/ShopExchangeSkinShopWindow.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/support/HomeWindowPageBomDetail.h"

void IconDetailDialog::Open(const std::shared_ptr<cIconKeysData>& icon) {
  if (icon == nullptr) return;
  if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) {
    auto data = std::dynamic_pointer_cast<PlayerData>(unit->UnitData);
    if (unit->IsBomUnitIcon()) {
      HomeWindowPageBomDetail::Open(data, nullptr, false, false);
    } else {
      HomeWindowPageUnitDetailRework::Open(data, nullptr, false, nullptr, false, true, false, false, false,
                                           HomeWindowPageUnitDetailRework::DetailPattern::View);
    }
    return;
  }
  if (auto skin = std::dynamic_pointer_cast<cIconKeysDataUnitSkin>(icon)) {
    // Unit data may be absent, in which case unit id 0 goes into the skin lookup. The order -1
    // makes the window fall back to its default order.
    const int unitId = skin->UnitData != nullptr ? skin->UnitData->Id() : 0;
    ShopExchangeSkinShopWindow::OpenViewOnlyWindow(unitId, skin->SkinId, -1);
    return;
  }
  icon->OpenSimpleDetailPage(0, nullptr);
}
