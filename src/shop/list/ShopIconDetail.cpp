#include "shop/list/ShopIconDetail.h"

#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"
#include "missions/loginbonus/WindowLoginBonusPage.h"
#include "ui/icons/data/cIconKeysDataLoginBonus.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"

void ShopIconDetail::Open(const std::shared_ptr<cIconKeysData>& icon, const Options& options) {
  if (icon == nullptr) return;
  if (auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon)) {
    if (unit->IsBomUnitIcon()) {
      // The support-unit detail window is not part of this client.
      engine::Debug::LogWarning("shop: no support-unit detail window for unit " + std::to_string(unit->GetUnitId()));
      return;
    }
    auto player = std::dynamic_pointer_cast<PlayerData>(unit->UnitData);
    HomeWindowPageUnitDetailRework::Open(player, nullptr, false, nullptr, false, true, options.ignoreIfDetailOpen,
                                         options.ignoreIfDetailOpen, false,
                                         HomeWindowPageUnitDetailRework::DetailPattern::View);
    return;
  }
  if (options.previewLoginBonus) {
    if (auto bonus = std::dynamic_pointer_cast<cIconKeysDataLoginBonus>(icon)) {
      ServerData::LoginBonusStatus sheet;
      sheet.sheet_id = bonus->SheetId();
      WindowLoginBonusPage::ShowPreviewLoginBonus({sheet}, nullptr, options.loginBonusOrder);
      return;
    }
  }
  icon->OpenSimpleDetailPage(options.order, nullptr);
}
