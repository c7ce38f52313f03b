#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "home/open/IEventCharacterGrowthListPopup.h"
#include "masterdata/event/training/EventCharacterGrowth.h"
#include "masterdata/quest/QuestData.h"
#include "quest/result/IResultNeighbours.h"
#include "ui/pages/WindowCreatePage.h"

class PlayerData;
class StandingPicture;

// One growth row: the stars it needs and its text, covered once reached.
class EventCharacterGrowthListContent : public engine::Cloneable<EventCharacterGrowthListContent> {
 public:
  engine::Ref<engine::Text> m_startValueText;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::GameObject> m_cover;

  void Setup(bool isClear, const EventCharacterGrowthData& growthData);
  void SetupClearGrowth(bool isClear);
  void OnCloned(const engine::CloneMap& map) override {
    m_startValueText = map(m_startValueText);
    m_text = map(m_text);
    m_cover = map(m_cover);
  }
};

// The growth rewards of an event character against the player's stars in the event chapter.
class EventCharacterGrowthListPopup : public engine::Cloneable<EventCharacterGrowthListPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Event/Event_CharacterGrowthListPopup.prefab";
  static constexpr const char* RewardPrefabPath = "UI/Event/Event_CharacterGrowthRewardPopup.prefab";

  engine::Ref<EventCharacterGrowthListContent> m_originalContent;
  engine::Ref<engine::Transform> m_contentParent;

  void Setup(int eventId, int chapterId, const std::vector<const EventCharacterGrowthData*>& growthDataList,
             bool enableSort);
  void Setup(const std::vector<QuestData>& questDataArray,
             const std::vector<const EventCharacterGrowthData*>& growthDataList, bool enableSort);
  // The rows in display order: with sorting, the rows not yet reached first, table order kept.
  static std::vector<const EventCharacterGrowthData*> Ordered(const std::vector<const EventCharacterGrowthData*>& rows,
                                                              int starTotal, bool enableSort);
  static void TestOpenEventCharacterGrowthRewardPopup(const std::vector<const EventCharacterGrowthData*>& rows);

  const std::vector<engine::Ref<EventCharacterGrowthListContent>>& Rows() const { return m_rows; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<EventCharacterGrowthListContent>> m_rows;
};

// Opens the growth list over the State parent behind the loading cover, set up with the given
// quests' stars (the dungeon-attack page's reward button).
class EventCharacterGrowthListOpener : public IEventCharacterGrowthListPopup {
 public:
  void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
            bool sort) override;
};

class EventCharacterGrowthRewardContent : public engine::Cloneable<EventCharacterGrowthRewardContent> {
 public:
  engine::Ref<engine::Text> m_text;
  void Setup(const std::string& text) {
    if (m_text != nullptr) m_text->SetText(text);
  }
  void OnCloned(const engine::CloneMap& map) override { m_text = map(m_text); }
};

// The growth rewards just reached, with the character.
class EventCharacterGrowthRewardPopup : public engine::Cloneable<EventCharacterGrowthRewardPopup, WindowCreatePage> {
 public:
  enum class ViewListOrder : int { First = 0, Last = 1 };

  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<EventCharacterGrowthRewardContent> m_originalContent;
  engine::Ref<engine::Transform> m_contentParent;
  engine::Ref<engine::Canvas> m_canvasOrder;

  void Setup(const std::vector<const EventCharacterGrowthData*>& growthDataList, ViewListOrder order);
  void SetupSingle(const EventCharacterGrowthData& growthData);
  // The character a row grants: the reward's unit or bom, else the row's card.
  static std::shared_ptr<PlayerData> GetRewardUnitData(const EventCharacterGrowthData& growthData);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartOpenFunction() override;

 private:
  std::shared_ptr<PlayerData> m_unit;
};

// One character granted, with its text.
class EventCharacterRewardPopup : public engine::Cloneable<EventCharacterRewardPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Event/Event_CharacterRewardPopup.prefab";

  engine::Ref<engine::Canvas> m_canvas;
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<engine::Text> m_text;

  void Setup(const std::string& resourceId, const std::string& text);
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void ActStartOpenFunction() override;

 private:
  int m_resourceId = 0;
};

// The result summary's event popups: the growth rewards and a character reward.
class EventRewardResultNeighbours : public IResultNeighbours {
 public:
  void OpenUnitDetail(std::shared_ptr<PlayerData> unit) override;
  void OpenCharacterGrowthRewards(std::vector<const EventCharacterGrowthData*> records, bool single,
                                  std::function<void()> closed) override;
  void OpenCharacterReward(const std::string& rid, const std::string& text, std::function<void()> closed) override;
};

void RegisterCharacterGrowthTemplateTypes();
