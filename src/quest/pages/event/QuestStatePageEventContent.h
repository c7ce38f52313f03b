#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quest/state/QuestViewController.h"

// The part of an event page's content template the page talks to: its quest list and its set-up.
class IQuestStatePageEventContent {
 public:
  virtual ~IQuestStatePageEventContent() = default;
  virtual engine::Ref<QuestViewController> GetQuestViewController() const = 0;
  virtual void Setup(int eventId) = 0;
};

// The content of an ordinary event: the quest list only.
class QuestStatePageDefaultEventContent : public engine::Cloneable<QuestStatePageDefaultEventContent>,
                                          public IQuestStatePageEventContent {
 public:
  engine::Ref<QuestViewController> GetQuestViewController() const override { return questViewController; }
  void Setup(int) override {}

  engine::Ref<QuestViewController> questViewController;

 protected:
  void OnCloned(const engine::CloneMap& map) override { questViewController = map(questViewController); }
};

// The content of a training event: the quest list with the event's points, the total of best
// ranks, and the mission and exchange buttons.
class QuestStatePageTrainingEventContent : public engine::Cloneable<QuestStatePageTrainingEventContent>,
                                           public IQuestStatePageEventContent {
 public:
  engine::Ref<QuestViewController> GetQuestViewController() const override { return questViewController; }
  void Setup(int eventId) override;
  void RefreshView();
  void OnMissionButton();
  void OnExchangeButton();
  int EventId() const { return eventId; }

  engine::Ref<QuestViewController> questViewController;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> pointText;
  engine::Ref<engine::Text> totalMaxRankText;
  engine::Ref<engine::GameObject> exchangeAttention;
  engine::Ref<engine::GameObject> missionAttention;
  engine::Ref<engine::Button> missionButton;
  engine::Ref<engine::Image> missionImae;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int eventId = 0;
};

// The content component of a loaded content template, whichever kind it is; none without one.
IQuestStatePageEventContent* FindQuestStatePageEventContent(engine::GameObject* root);
