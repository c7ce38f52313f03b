/*
 * Declares a popup that is started through the static Open, which creates it from its prefab and
 * calls Setup before the page opens. The references are filled from the template and remapped when
 * the popup is cloned.
 */
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "battle/hud/info/TextBox.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "home/stone/ExpiredItemListScrollView.h"
#include "server/records/client/ItemRecords.h"
#include "ui/pages/WindowCreatePage.h"

// The popup of paid-currency lots about to expire, soonest first, filled once it has opened.
class WindowPageExpiredItemViewPopup : public engine::Cloneable<WindowPageExpiredItemViewPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Common/ExpiredItemsViewPopup.prefab";
  using Callback = std::function<void(engine::Ref<WindowPageExpiredItemViewPopup>)>;

  // The lots are taken by value because creation ends after this call returns; the pending
  // callback owns them until then.
  static std::shared_ptr<CoroutineRunner> Open(std::list<ServerData::ExpiredItem> expiredItems, int sortingOrder,
                                               Callback callback);
  void Setup(const std::list<ServerData::ExpiredItem>& expiredItems);

  // May be null, in which case the requested sorting order is not applied.
  engine::Ref<CanvasOrderController> m_canvasController;
  engine::Ref<TextBox> m_textBox;
  engine::Ref<engine::Text> m_text;
  // Setup does nothing when this is null.
  engine::Ref<ExpiredItemListScrollView> m_expiredItemListScrollView;

  void OnCloned(const engine::CloneMap& map) override;
};
