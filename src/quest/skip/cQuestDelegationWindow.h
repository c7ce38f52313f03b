#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "masterdata/quest/QuestData.h"
#include "ui/pages/WindowCreatePage.h"

class UserData;
class cIconBase;
class cIconKeysData;

// The window a quest page opens from the skip button: the player picks how many skip runs to
// send; each costs a skip ticket and the quest's cost (stamina or its consumption item).
class cQuestDelegationWindow : public engine::Cloneable<cQuestDelegationWindow, WindowCreatePage> {
 public:
  using DecideAction = std::function<void(const QuestData&, int64_t)>;
  static constexpr int SKIP_MAX_DUNGEON = 10;
  static constexpr int SKIP_MAX = 100;
  static constexpr const char* USE_COST_NAME = "スタミナ";

  virtual void Setup(const QuestData& data, DecideAction onDecideAction);
  int64_t Value() const;
  void SetValue(int64_t value);
  void OnValueCount(int num);
  void OnValueChange(int value);
  void OnDecideButton();
  void NotificateUserData(UserData& user);
  void SetCostPossNum(int64_t held);
  void SetItemName(int64_t count);
  // Starts the selected quest as a normal battle.
  void ActGameStart();

  int64_t MinValue() const { return m_minValue; }
  int64_t MaxValue() const { return m_maxValue; }

  engine::Ref<engine::Text> m_mainText;
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Text> m_usableTicket;
  engine::Ref<engine::Text> m_useTicket;
  engine::Ref<engine::Text> m_itemName;
  engine::Ref<engine::Text> m_ticketBefore;
  engine::Ref<engine::Text> m_ticketAfter;
  engine::Ref<engine::Text> m_useCost;
  engine::Ref<engine::Text> m_costBefore;
  engine::Ref<engine::Text> m_costAfter;
  engine::Ref<engine::Text> m_consumptionItemName;
  engine::Ref<engine::Image> m_consumptionItemIcon;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  // The first part of the set-up, shared with the training window: quest, ticket and bounds.
  void SetupCommon(const QuestData& data, DecideAction onDecideAction);
  // The largest count the held amount allows, before the slider takes it.
  virtual int64_t LargestCount(int64_t held) const;
  void SetBounds(int64_t minValue, int64_t maxValue);

  std::optional<QuestData> m_questData;
  DecideAction m_onDecideAction;
  std::shared_ptr<cIconKeysData> m_consumptionItem;
  int64_t m_costPossNum = 0;
  int64_t m_ticketNum = 0;
  int64_t m_minValue = 1;
  int64_t m_maxValue = 1;
  // Without a slider in the template the count is kept here.
  int64_t m_value = 1;
};

// The skip window of a training-event quest: the quest runs at its event's top rank.
class cQuestDelegationTrainingWindow : public engine::Cloneable<cQuestDelegationTrainingWindow, cQuestDelegationWindow> {
 public:
  void Setup(const QuestData& data, DecideAction onDecideAction) override;

  engine::Ref<engine::Text> m_subText;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  int64_t LargestCount(int64_t held) const override;
};
