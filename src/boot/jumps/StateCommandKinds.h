#pragma once

#include <string>

#include "boot/WindowStateManager.h"
#include "masterdata/quest/eQuestCategory.h"

// The menu-state commands a jump target can become, one kind per state. The controllers of
// those states read them when they are entered.

// Home, with an optional extra step once home is shown.
class HomeStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class AddState : int { None = 0, OpenProfile = 1, OpenBattleLog = 2, OpenSugoroku = 3, OpenFriend = 4, OpenFriendSearch = 5 };
  explicit HomeStateCmd(AddState addState) : SceneStateCmd(eHomeStateData::Home), m_addState(addState) {}
  AddState m_addState;
};

// The unit menu with no unit chosen.
class UnitStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class Key : int { None = 0, Reinforce = 1, Equipment = 2 };
  UnitStateCmd() : SceneStateCmd(eHomeStateData::Unit) {}
  Key m_key = Key::None;
  bool m_openDetail = false;
  int m_equipSlotId = -1;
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
};

class GachaStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  explicit GachaStateCmd(std::string gachaId) : SceneStateCmd(eHomeStateData::Gacha), m_gachaId(std::move(gachaId)) {}
  std::string m_gachaId;
};

class ShopStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  ShopStateCmd() : SceneStateCmd(eHomeStateData::Shop) {}
  int m_windowType = 0;  // None
  int m_tab = 0;
  int m_item = 0;
};

class StoryStateCmd : public WindowStateManager::SceneStateCmd {
 public:
  enum class MainState : int { Unit = 0 };
  StoryStateCmd() : SceneStateCmd(eHomeStateData::Story) {}
  MainState m_mainState = MainState::Unit;
  int m_targetId = 0;
};
