#pragma once

#include <functional>
#include <string>

#include "account/states/shop/eShopWindowType.h"
#include "engine/core/Component.h"

class cQuestStatePageEventPortal;

// One button of an event's portal template; its kind and settings say where a tap leads, the
// portal page decides what to open.
class EventPortalButtonBase : public engine::Cloneable<EventPortalButtonBase, engine::Behaviour> {
 public:
  using ClickAction = std::function<void(EventPortalButtonBase&)>;

  virtual void Setup(engine::Ref<cQuestStatePageEventPortal> ownerPage, ClickAction onClick);
  // Decides whether the button is shown; the base keeps the template's visibility.
  virtual void ActSetup() {}
  void OnClick();

  const engine::Ref<cQuestStatePageEventPortal>& OwnerPage() const { return m_ownerPage; }

 protected:
  engine::Ref<cQuestStatePageEventPortal> m_ownerPage;
  ClickAction m_onClickAction;
};

class EventPortalQuestChapterButton : public engine::Cloneable<EventPortalQuestChapterButton, EventPortalButtonBase> {
 public:
  // Shown exactly when the chapter holds an event quest.
  void ActSetup() override;
  int Chapter() const { return m_chapter; }
  const std::string& QuestTemplatePath() const { return m_questTemplatePath; }
  const std::string& OpenNoticeTitle() const { return m_openNoticeTitle; }
  const std::string& OpenNoticeMessage() const { return m_openNoticeMessage; }

  int m_chapter = 0;
  std::string m_questTemplatePath;
  std::string m_openNoticeTitle;
  std::string m_openNoticeMessage;
};

class EventPortalShopButton : public engine::Cloneable<EventPortalShopButton, EventPortalButtonBase> {
 public:
  eShopWindowType WindowType() const { return static_cast<eShopWindowType>(m_windowType); }
  int ShopTabId() const { return m_shopTabId; }

  int m_windowType = static_cast<int>(eShopWindowType::StonePage);
  int m_shopTabId = 0;
};

class EventPortalExchangeButton : public engine::Cloneable<EventPortalExchangeButton, EventPortalButtonBase> {
 public:
  // 0: the event's own shop.
  int ShopTabId() const { return m_shopTabId; }

  int m_shopTabId = 0;
};

class EventPortalMissionButton : public engine::Cloneable<EventPortalMissionButton, EventPortalButtonBase> {
 public:
  // 0: the event's own mission group.
  int CollectiveId() const { return m_collectiveId; }

  int m_collectiveId = 0;
};

class EventPortalBingoButton : public engine::Cloneable<EventPortalBingoButton, EventPortalButtonBase> {
 public:
  int BingoId() const { return m_bingoId; }

  int m_bingoId = 0;
};

class EventPortalSugorokuButton : public engine::Cloneable<EventPortalSugorokuButton, EventPortalButtonBase> {};

class EventPortalBonusPassButton : public engine::Cloneable<EventPortalBonusPassButton, EventPortalButtonBase> {
 public:
  // Hidden for a pass missing from the table; else shown exactly while the pass runs on the game clock.
  void ActSetup() override;
  int PassId() const { return m_passId; }

  int m_passId = 0;
};
