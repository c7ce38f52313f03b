#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "masterdata/quest/QuestData.h"

struct cDeckViewStateData;

// The deck screen a quest's sortie window hosts: set up for the window's quest, told when the
// window opens and when it comes back in front.
class IQuestSortieDeckView : public engine::Behaviour {
 public:
  virtual void Setup(std::shared_ptr<cDeckViewStateData> stateData, std::optional<QuestData> quest) = 0;
  virtual void OnStartOpenPage() = 0;
  virtual void OnInfrontPage() = 0;
};

// Adds the deck screen to a sortie window whose template brings none. The deck screens implement
// it; the composition root binds it.
class IQuestSortieDeckViewMaker {
 public:
  static constexpr const char* kServiceName = "quest sortie deck view";
  virtual ~IQuestSortieDeckViewMaker() = default;
  virtual engine::Ref<IQuestSortieDeckView> AddTo(engine::GameObject& window) = 0;
};
