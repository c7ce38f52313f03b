#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quest/pages/event/EventBackBase.h"

// The move-to-shop button of an event with an exchange shop: the count of the shop's main
// currency beside a button that opens the event's exchange tab.
class EventBackMoveShop : public engine::Cloneable<EventBackMoveShop, EventBackBase> {
 public:
  void Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) override;
  void OnMoveShop();
  // "Icon/Wallet/{category}_{name}.png"; empty for a category or name that is not a plain name.
  static std::string WalletIconPath(const std::string& category, const std::string& name);

  int ShopId() const { return shopId; }

  engine::Ref<engine::Button> m_moveShop;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_buttonText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void RefreshPossessCount();

  int shopId = 0;
  std::string m_walletCategory;
  std::string m_walletName;
};
