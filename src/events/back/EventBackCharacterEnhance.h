#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/back/IEventCharacterEnhanceInjectionPopup.h"
#include "quest/pages/event/EventBackBase.h"

// The sealed-character enhance event's back screen: the points the player holds and the button
// that opens the enhance popup; the event's background and music come with it.
class EventBackCharacterEnhance : public engine::Cloneable<EventBackCharacterEnhance, EventBackBase> {
 public:
  using EnhanceData = IEventCharacterEnhanceInjectionPopup::EnhanceData;

  bool ActBackButton() override;
  std::optional<engine::Routine> SetupAsync() override;
  void OnEnhanceInjectionButton();
  // The second set-up step: the points, the button, the event's rows, background and music.
  void SetupView();

  const std::shared_ptr<EnhanceData>& EnhanceDataOf() const { return m_enhanceData; }
  void SetEnhanceData(std::shared_ptr<EnhanceData> data) { m_enhanceData = std::move(data); }

  engine::Ref<engine::Button> m_charaEnhance;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_buttonText;
  std::string m_injectionPopupPath;
  engine::Ref<engine::GameObject> m_background;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Routine SetupRoutine(engine::Ref<EventBackCharacterEnhance> self);
  void ShowPossessPoint();

  const EventEnhanceCharaPropsData* m_eventProps = nullptr;
  std::vector<const EventEnhanceCharaModsData*> m_eventModsList;
  std::shared_ptr<EnhanceData> m_enhanceData;
};
