// The battle scene's own input, talk and cover objects, and its touch hooks handed to the input.

#include "battle/scene/game/GameScene.h"
#include "battle/scene/input/BattleInput.h"
#include "battle/scene/talk/BattleCoverPage.h"
#include "battle/scene/talk/BattleTalkEvent.h"

// Creates the battle's input, talk and cover objects on first use and keeps each in a member, so
// later calls return the same object. The input and the talk object are given a reference back to
// this scene; the cover page is made without one. The touch hooks and the back action go straight
// to Input(), so whichever runs first also creates the input if needed.
BattleInput& GameScene::Input() {
  if (m_input == nullptr) m_input = std::make_shared<BattleInput>(engine::Ref<GameScene>(this));
  return *m_input;
}

BattleTalkEvent& GameScene::TalkEvent() {
  if (m_talkEvent == nullptr) m_talkEvent = std::make_shared<BattleTalkEvent>(engine::Ref<GameScene>(this));
  return *m_talkEvent;
}

BattleCoverPage& GameScene::CoverPage() {
  if (m_coverPage == nullptr) m_coverPage = std::make_shared<BattleCoverPage>();
  return *m_coverPage;
}

bool GameScene::ActOnClick(const std::string& senderName) { return Input().ActOnClick(senderName); }

void GameScene::ActOnDown(const std::string& senderName) { Input().ActOnDown(senderName); }

void GameScene::ActOnUp(const std::string& senderName) { Input().ActOnUp(senderName); }

bool GameScene::ActOnLongClickMove(const std::string& senderName) { return Input().ActOnLongClickMove(senderName); }

bool GameScene::ActOnBackFunction() { return Input().ActOnBackFunction(); }
