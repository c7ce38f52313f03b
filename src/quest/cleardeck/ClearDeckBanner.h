#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "feeds/banners/BattleLogBannerUnitSlot.h"
#include "foundation/messages/eMessage.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"

class ClearDeckInfo;
class PlayerData;
class cIconKeysDataUnit;

// One row of the clear-deck list.
class ClearDeckBannerNode : public IRecycleScrollNode {
 public:
  ClearDeckBannerNode(std::shared_ptr<ClearDeckInfo> info, engine::Vector2 nodeSize)
      : Info(std::move(info)), NodeSize(nodeSize) {}
  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }

  std::shared_ptr<ClearDeckInfo> Info;
  engine::Vector2 NodeSize;
};

// The row view: the other player's name, the deck's units, support and rental unit, the follow
// and battle-log-share marks, and the follow and deck-copy buttons.
class ClearDeckBanner : public engine::Cloneable<ClearDeckBanner, ScrollContentBase<ClearDeckBannerNode>> {
 public:
  static constexpr int PopupOrder = 1100;
  using DeckCopyAction = std::function<void(std::shared_ptr<ClearDeckInfo>)>;

  std::vector<engine::Ref<BattleLogBannerUnitSlot>> unitSlots;
  engine::Ref<BattleLogBannerUnitSlot> bomSlot;
  engine::Ref<BattleLogBannerUnitSlot> rentalSlot;
  engine::Ref<engine::Text> m_userName;
  engine::Ref<engine::GameObject> m_followButton;
  engine::Ref<engine::GameObject> m_alreadyFollowButton;
  engine::Ref<engine::GameObject> m_enableBattlelogShare;
  engine::Ref<engine::GameObject> m_disableBattlelogShare;
  int m_statusViewHeaderCustomId = 0;
  std::string m_statusViewHelpId;
  std::shared_ptr<engine::Sprite> m_statusBgImage;
  std::vector<std::shared_ptr<cIconKeysDataUnit>> m_iconKeysDataUnitList;
  cIconBase::Action m_iconSelectAction;
  std::shared_ptr<ClearDeckBannerNode> m_node;
  DeckCopyAction m_onDeckCopyButton;

  ClearDeckBanner();
  ClearDeckBanner(const ClearDeckBanner& other);

  void Setup(std::shared_ptr<ClearDeckBannerNode> node, DeckCopyAction onDeckCopyButton);
  static std::shared_ptr<cIconKeysDataUnit> CreateIconKeysData(const std::shared_ptr<PlayerData>& unit);
  void OnIconLoaded();
  void ChangeStatusState(const std::shared_ptr<cIconKeysData>& icon);
  void OnFollowButton();
  void OnDeckCopyButton();
  void OpenNotCopyPopup();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The detail window for another player's unit or support unit.
  virtual void OpenOtherUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom);
  // Sends the follow request; done(true) on success.
  virtual void RequestFollow(const std::string& playerCode, std::function<void(bool)> done);
  virtual void OpenFollowLimitPopup();
  // The followed message; closed runs once it has closed.
  virtual void OpenFollowedPopup(std::function<void()> closed);
  // The copy question; yes runs on its Yes.
  virtual void OpenCopyQuestion(const std::string& userName, std::function<void()> yes);
  virtual void OpenMessage(eMessage key);

 private:
  void ShowFollow(bool isFollow);
  bool m_following = false;
};
