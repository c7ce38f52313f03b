#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "ui/pages/WindowCreatePage.h"

class DeckData;

// The two standing buffs the player's support units give a deck (by how many are owned and by
// their summed levels) and the deck's switch for them.
class BomStaticBuffView : public engine::Cloneable<BomStaticBuffView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/DeckView/BomStaticBuffView.prefab";

  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<engine::Text> m_possAbilityText;
  engine::Ref<engine::Text> m_levelText;
  engine::Ref<engine::Text> m_levelAbilityText;

  // The view changes deckData's switch itself; onButtonCallback runs once the change holds.
  static void Open(std::shared_ptr<DeckData> deckData, std::function<void()> onButtonCallback);

  void Setup(std::shared_ptr<DeckData> deckData, std::function<void()> onButtonCallback);
  void OnLevelButton();
  void OnOffButton(bool enableBuff);

  int BomCount() const { return m_bomCount; }
  int TotalSkillLevel() const { return m_totalSkillLevel; }
  int BomBuffLevel() const { return m_bomBuffLevel; }

  // The name of the count buff and of the level buff active at a value; empty when none.
  static std::string NumBuffName(int possNum);
  static std::string LevelBuffName(int sumLv);
  // The level buff's step at a level sum: the position of the last active row + 1, 0 without one.
  static int LevelBuffStep(int sumLv);

 protected:
  // Sends a numbered deck; onSuccess runs when the server accepted it.
  virtual void SendTeam(std::shared_ptr<DeckData> deck, std::function<void()> onSuccess);
  void OnSendFailed(const std::shared_ptr<DeckData>& deck);

 private:
  void Finish();

  std::shared_ptr<DeckData> m_deckData;
  std::function<void()> m_onButtonCallback;
  int m_bomCount = 0;
  int m_totalSkillLevel = 0;
  int m_bomBuffLevel = 0;
  bool m_busy = false;
};

// What each buff needs for its next step, or the marks that it is at its maximum.
class BomStaticBuffLevelView : public engine::Cloneable<BomStaticBuffLevelView, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/DeckView/BomStaticBuffLevelView.prefab";

  engine::Ref<engine::GameObject> m_possNumTextObj;
  engine::Ref<engine::GameObject> m_levelTextObj;
  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<engine::Text> m_possAbilityText;
  engine::Ref<engine::GameObject> m_possMaxLevelTextObj;
  engine::Ref<engine::Text> m_levelText;
  engine::Ref<engine::Text> m_totalLevelText;
  engine::Ref<engine::Text> m_levelAbilityText;
  engine::Ref<engine::GameObject> m_levelMaxLevelTextObj;

  void Setup(int bomCount, int totalSkillLevel, int bomBuffLevel);
};
