#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/info/TextBox.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasOrderController.h"
#include "masterdata/messages/MessageData.h"
#include "server/records/client/ItemRecords.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"
#include "ui/widgets/rewards/ReceivedRewardListItem.h"
#include "ui/widgets/rewards/ReceivedRewardListNode.h"

class CoroutineRunner;

enum class eRewardItemViewPopupWindowType : int { None = 0, Single = 1, Multi = 2 };

class eRewardItemViewPopupPrefabDataExpand {
 public:
  // The empty path for a kind other than Single and Multi.
  static std::string GetPrefabPath(eRewardItemViewPopupWindowType param, bool hasMessage);
};

// The window that shows what was just granted: one thing, or a list of them, optionally under a
// titled message. Entries are shown in the order given; nothing is sorted or changed.
class WindowPageRewardItemViewBase : public WindowCreatePage {
 public:
  using Reward = std::pair<cIconKeysDataPtr, std::int64_t>;
  using Rewards = std::vector<Reward>;
  using Callback = std::function<void(engine::Ref<WindowPageRewardItemViewBase>)>;
  using ParentType = WindowPageController::ParentType;

  // Server records: the message says whether something went to the present box; always a
  // template with message.
  static std::shared_ptr<CoroutineRunner> Open(
      const std::vector<ServerData::ResultItemData>& rewards, ParentType parentType, int sortingOrder, Callback callback,
      eRewardItemViewPopupWindowType windowType = eRewardItemViewPopupWindowType::None);
  static std::shared_ptr<CoroutineRunner> Open(
      Rewards rewards, std::optional<MessageData> message, ParentType parentType, int sortingOrder, Callback callback,
      eRewardItemViewPopupWindowType windowType = eRewardItemViewPopupWindowType::None);
  static std::shared_ptr<CoroutineRunner> Open(Rewards rewards, std::optional<MessageData> message, ParentType parentType,
                                               int sortingOrder, const std::string& path, Callback callback);
  // The pairs with a count above 0, in order.
  static Rewards PositiveOnly(const Rewards& rewards);

  void Setup(const Rewards& rewards) { SetupItems(rewards); }
  virtual void SetupItems(const Rewards& rewards);
  virtual void SetupItem(const cIconKeysDataPtr& iconData, std::int64_t count) {
    (void)iconData;
    (void)count;
  }
  void ActiveBgParticle(bool isActive);
  ParentType GetParentType() const { return m_parentType; }

  // Set on the screen template.
  engine::Ref<CanvasOrderController> m_canvasController;
  engine::Ref<TextBox> m_textBox;
  engine::Ref<engine::Transform> m_bgParticleRoot;

 private:
  ParentType m_parentType = ParentType::None;
};

// One granted thing: its icon, name and count.
class WindowPageRewardItemViewPopup : public WindowPageRewardItemViewBase {
 public:
  void SetupItem(const cIconKeysDataPtr& iconData, std::int64_t count) override;

  engine::Ref<cIconBase> m_iconBase;
  engine::Ref<engine::Text> m_itemNameText;
  engine::Ref<engine::Text> m_itemValueText;
};

// A scrolling list of granted things, one row each.
class WindowPageRewardItemsViewPopup : public WindowPageRewardItemViewBase {
 public:
  void SetupItems(const Rewards& rewards) override;
  void SetupItem(const cIconKeysDataPtr& iconData, std::int64_t count) override;
  virtual void SetupRecycleScroll();
  void SetupScroll(const std::vector<std::shared_ptr<ReceivedRewardListNode>>& nodes);
  const std::vector<std::shared_ptr<ReceivedRewardListNode>>& RewardListNodes() const { return m_rewardListNodes; }

  engine::Ref<ReceivedRewardListItem> m_rewardContent;
  engine::Ref<cPoolingScroll> m_scroll;
  engine::Vector2 m_nodeSize{360.f, 28.f};

 private:
  std::vector<std::shared_ptr<ReceivedRewardListNode>> m_rewardListNodes;
};

// Lets screen templates name the reward popups.
void RegisterRewardPopupTemplateTypes();
