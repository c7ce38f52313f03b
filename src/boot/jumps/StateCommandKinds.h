#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/states/shop/eShopWindowType.h"
#include "boot/menustate/WindowStateManager.h"
#include "masterdata/quest/eQuestCategory.h"

class PlayerData;

// The menu-state commands a jump target can become, one kind per state. The controllers of
// those states read them when they are entered.

// Home, with an optional extra step once home is shown.
class HomeStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class AddState : int {
    None = 0,
    OpenProfile = 1,
    OpenBattleLog = 2,
    OpenSugoroku = 3,
    OpenFriend = 4,
    OpenFriendSearch = 5
  };
  explicit HomeStateCmd(AddState addState) : SceneStateCmd(eHomeStateData::Home), m_addState(addState) {}
  AddState m_addState;
};

// The unit menu: with no unit chosen, or at one unit (its detail when OpenDetail), on a main
// state of the menu and optionally an equipment slot or a unique weapon to create.
class UnitStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class Key : int { None = 0, Reinforce = 1, Equipment = 2 };
  UnitStateCmd() : SceneStateCmd(eHomeStateData::Unit) {}
  UnitStateCmd(Key key, std::shared_ptr<PlayerData> data, int equipSlotId, bool openDetail)
      : SceneStateCmd(eHomeStateData::Unit),
        m_key(key),
        m_openDetail(openDetail),
        m_equipSlotId(equipSlotId),
        m_data(std::move(data)) {}
  // Opens the unique-weapon creation: at the unit's detail when a unit is given, else the list.
  static std::shared_ptr<UnitStateCmd> CreateOpenUniqueWeapon(int uniqueWeaponId, std::string materialItemId,
                                                              std::shared_ptr<PlayerData> playerData) {
    const bool openDetail = playerData != nullptr;
    auto cmd = std::make_shared<UnitStateCmd>(Key::None, std::move(playerData), -1, openDetail);
    cmd->m_uniqueWeaponId = uniqueWeaponId;
    cmd->m_uniqueWeaponMaterialId = std::move(materialItemId);
    return cmd;
  }
  Key m_key = Key::None;
  bool m_openDetail = false;
  int m_equipSlotId = -1;
  std::shared_ptr<PlayerData> m_data;
  int m_uniqueWeaponId = 0;
  std::string m_uniqueWeaponMaterialId;
};

// The optional per-page argument of an Other-menu command.
class cOtherStatePageCmd {
 public:
  virtual ~cOtherStatePageCmd() = default;
};

// The item page's command: the tab to show and the item to open.
class OtherItemPageCmd : public cOtherStatePageCmd {
 public:
  enum class DefaultState : int { None = -1, Item = 1, Material = 2, Equipment = 3, AttachSkill = 4 };
  OtherItemPageCmd(int defaultState, std::string openItemId)
      : DefaultState(defaultState), OpenItemId(std::move(openItemId)) {}
  int DefaultState = -1;
  std::string OpenItemId;
};

// The Other menu at one of its main states, with its page command or none.
class OtherStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class MainState : int { None = -1, Friend = 0, Picture = 1, Item = 2, Profile = 3, SubMenu = 4, Max = 5 };
  OtherStateCmd(MainState key, bool isBackToPrevious, std::shared_ptr<OtherItemPageCmd> pageCmd)
      : SceneStateCmd(eHomeStateData::Menu),
        m_key(key),
        m_isBackToPrevious(isBackToPrevious),
        m_pageCmd(std::move(pageCmd)) {}
  MainState Key() const { return m_key; }
  bool BackToPrevState() const { return m_isBackToPrevious; }
  const std::shared_ptr<OtherItemPageCmd>& PageCmd() const { return m_pageCmd; }
  MainState m_key = MainState::None;
  bool m_isBackToPrevious = false;
  std::shared_ptr<OtherItemPageCmd> m_pageCmd;
};

// The Other menu, walked through several of its main states in order, each with its page
// command or none.
class OtherMultiStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  using MainState = OtherStateCmd::MainState;
  using Step = std::pair<MainState, std::shared_ptr<OtherItemPageCmd>>;
  explicit OtherMultiStateCmd(std::vector<Step> cmds) : SceneStateCmd(eHomeStateData::Menu), m_cmds(std::move(cmds)) {}
  const std::vector<Step>& Cmds() const { return m_cmds; }
  std::vector<Step> m_cmds;
};

// A quest by id, or the quest list of a category.
class QuestStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  QuestStateCmd(int questId, bool redirectToDeck)
      : SceneStateCmd(eHomeStateData::Quest), m_questId(questId), m_redirectToDeck(redirectToDeck) {}
  explicit QuestStateCmd(eQuestCategory questCategory)
      : SceneStateCmd(eHomeStateData::Quest), m_questCategory(questCategory) {}
  int m_questId = 0;
  bool m_redirectToDeck = false;
  eQuestCategory m_questCategory = eQuestCategory::None;
  // Set by callers that come back to a quest with its detail window open.
  bool m_showDetail = false;
};

class GachaStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  explicit GachaStateCmd(std::string gachaId) : SceneStateCmd(eHomeStateData::Gacha), m_gachaId(std::move(gachaId)) {}
  std::string m_gachaId;
};

// The shop at a window, a tab or an item; 0 (None) leaves a value to the others.
class ShopStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  explicit ShopStateCmd(eShopWindowType windowType = eShopWindowType::None, int shopTabId = 0, int shopItemId = 0)
      : SceneStateCmd(eHomeStateData::Shop), m_windowType(windowType), m_shopTabId(shopTabId), m_shopItemId(shopItemId) {}
  eShopWindowType m_windowType = eShopWindowType::None;
  int m_shopTabId = 0;
  int m_shopItemId = 0;
};

// The missions, of one event when EventId is set; with BackToEventPage the page's back goes to
// that event's page.
class MissionStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  MissionStateCmd() : SceneStateCmd(eHomeStateData::Mission) {}
  MissionStateCmd(int eventId, bool backToEventPage)
      : SceneStateCmd(eHomeStateData::Mission), EventId(eventId), BackToEventPage(backToEventPage) {}
  std::optional<int> EventId;
  bool BackToEventPage = false;
  std::optional<int> SelectMissionId;
};

// The tabs of the Story state's page; the same numbers are the page's tab numbers.
struct StoryStateType {
  enum class MainState : int { None = -1, Unit = 0, Other = 1, Main = 2, Group = 3 };
};

// The Story state at a tab, with the unit inventory id or NPC id to select first (0: none).
class StoryStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  using MainState = StoryStateType::MainState;
  StoryStateCmd() : StoryStateCmd(MainState::Unit, 0) {}
  StoryStateCmd(MainState targetMainState, int targetId)
      : SceneStateCmd(eHomeStateData::Story), m_mainState(targetMainState), StoryTargetId(targetId) {}
  MainState m_mainState = MainState::None;
  int StoryTargetId = 0;
};
