#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/PlatformCondition.h"
#include "masterdata/quest/cQuestGuideMessageDataTable.h"

class cQuestStatePageEntrance;

// A banner button of the entrance: its picture, the lock overlay and its text.
class QuestEntranceEventButton : public engine::Cloneable<QuestEntranceEventButton> {
 public:
  void Setup(bool unlocked, const std::string& lockedMessage);
  // Loads the picture first (transparent while loading) and sets up once it has arrived.
  void Setup(const std::string& imagePath, bool unlocked, const std::string& lockedMessage);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockedObject;
  engine::Ref<engine::Text> lockedText;
};

// Changes the entrance's guide line while the pointer is over its button.
class QuestEntranceHoverHandler : public engine::Cloneable<QuestEntranceHoverHandler>,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler {
 public:
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cQuestStatePageEntrance> entrance;
  eQuestGuideType message = eQuestGuideType::None;
  PlatformCondition platformCondition;

 protected:
  void Awake() override;
};
