#pragma once

#include <memory>
#include <string>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"

class StoryPageStateCharacter;

class StoryStateTypeExpand {
 public:
  // The page template of a tab: the character page for Unit, Other and Main, "" for the rest.
  static std::string GetPagePath(int mainState) {
    return static_cast<unsigned>(mainState) < 3u ? "UI/Story/Story_Character.prefab" : "";
  }
};

// The home scene's Story state: opens the story page at the command's tab.
class StoryPageStateController : public engine::Cloneable<StoryPageStateController, WindowStateController> {
 public:
  using StateCmd = StoryStateCmd;
  static constexpr int PageHierarchy = 10;

  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& sceneStateCmd) override;
  virtual void ChangeMainState(const std::shared_ptr<StateCmd>& state);
  void SelectCharacterStory(const std::shared_ptr<StateCmd>& state);

  const std::shared_ptr<StateCmd>& Command() const { return m_stateCmd; }
  const engine::Ref<StoryPageStateCharacter>& Page() const { return m_page; }

 protected:
  void ActLoadingInitialize() override {}

 private:
  std::shared_ptr<StateCmd> m_stateCmd;
  engine::Ref<StoryPageStateCharacter> m_page;
};
