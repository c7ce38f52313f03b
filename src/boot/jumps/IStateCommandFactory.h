/*
 * Separates the choice of a menu-state command from its construction: StateCommandBuilder decides
 * which command fits and asks this interface for it, so another implementation can be put in
 * without touching the decisions. The commands are shared pointers, and the builder sets Option on
 * some of them after creation, so those calls must return a fresh, non-null command.
 */
#pragma once

#include <memory>
#include <string>

#include "boot/jumps/StateCommandKinds.h"

// Makes the menu-state commands of jump targets.
class IStateCommandFactory {
 public:
  using Cmd = WindowStateManager::Cmd;
  virtual ~IStateCommandFactory() = default;
  virtual Cmd CreateHomeStateCommand(HomeStateCmd::AddState addState) = 0;
  virtual Cmd CreateUnitStateCommand() = 0;
  // Two ways into quests: this one aims at a single quest, the overload below at a category. The
  // builder passes eQuestCategory::None there for the quest entrance.
  virtual Cmd CreateQuestStateCommand(int id, bool redirectToDeck) = 0;
  virtual Cmd CreateQuestStateCommand(eQuestCategory questCategory) = 0;
  virtual Cmd CreateGachaStateCommand(const std::string& id) = 0;
  virtual Cmd CreateShopStateCommand() = 0;
  virtual Cmd CreateStoryStateCommand() = 0;
};

// Makes a new command object on each call, so an Option set on one does not carry over to another.
class StateCommandFactory : public IStateCommandFactory {
 public:
  Cmd CreateHomeStateCommand(HomeStateCmd::AddState addState) override { return std::make_shared<HomeStateCmd>(addState); }
  Cmd CreateUnitStateCommand() override { return std::make_shared<UnitStateCmd>(); }
  Cmd CreateQuestStateCommand(int id, bool redirectToDeck) override {
    return std::make_shared<QuestStateCmd>(id, redirectToDeck);
  }
  Cmd CreateQuestStateCommand(eQuestCategory questCategory) override {
    return std::make_shared<QuestStateCmd>(questCategory);
  }
  Cmd CreateGachaStateCommand(const std::string& id) override { return std::make_shared<GachaStateCmd>(id); }
  Cmd CreateShopStateCommand() override { return std::make_shared<ShopStateCmd>(); }
  Cmd CreateStoryStateCommand() override { return std::make_shared<StoryStateCmd>(); }
};
