#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiNeighbourServices.h"

// The message popup that asks before one item is used: the item's icon, the count held before and
// after, and the check text with the item's name. The caller opens the page it is handed.
class WindowItemUsePopup : public WindowMessagePopup {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_ItemSingleUsePopup.prefab";
  using IconKey = UiNeighbourServices::IconKey;
  using ItemCallback = std::function<void(engine::Ref<WindowItemUsePopup>)>;

  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<const IconKey> iconData, int possNum, int useNum,
                                               int orderInLayer, const MessageData& messageData, ItemCallback callback);

  void Setup(const IconKey& iconData, int possNum, int useNum);
  using WindowMessagePopup::Setup;

  // Set on the screen template.
  engine::Ref<engine::GameObject> m_icon;
  engine::Ref<engine::Text> m_beforePossNumText;
  engine::Ref<engine::Text> m_afterPossNumText;
  engine::Ref<engine::Text> m_useCheckText;
};
