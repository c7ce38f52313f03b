/*
 * Wraps an event record's enhance data behind the back screen's interface and opens the injection
 * popup on that same data. CreateEnhanceData makes the wrapper, the caller keeps it and hands it
 * back to Open, which takes the shared object out and gives it to the popup. When the points in
 * that object change, the wrapper's getters return the new values without a new wrapper being
 * made.
 */
#include "events/enhance/EventCharacterEnhanceInjectionOpener.h"

#include "engine/core/Debug.h"
#include "events/enhance/EventCharacterEnhance.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// The back screen reads the points; the popup works on the same enhance data.
class EnhanceDataOfEvent : public IEventCharacterEnhanceInjectionPopup::EnhanceData {
 public:
  explicit EnhanceDataOfEvent(std::shared_ptr<EventCharacterEnhanceData> data) : m_data(std::move(data)) {}
  int PossessPoint() const override { return m_data->PossessPoint; }
  int TotalPoint() const override { return m_data->TotalPoint; }
  const std::shared_ptr<EventCharacterEnhanceData>& Data() const { return m_data; }

 private:
  std::shared_ptr<EventCharacterEnhanceData> m_data;
};

}  // namespace

std::shared_ptr<IEventCharacterEnhanceInjectionPopup::EnhanceData> EventCharacterEnhanceInjectionOpener::CreateEnhanceData(
    const pav::api::SealedCharaEventRecord& eventRecord) {
  return std::make_shared<EnhanceDataOfEvent>(std::make_shared<EventCharacterEnhanceData>(eventRecord));
}

void EventCharacterEnhanceInjectionOpener::Open(const std::string& prefabPath, const EventEnhanceCharaPropsData* props,
                                                const std::vector<const EventEnhanceCharaModsData*>& mods,
                                                std::shared_ptr<EnhanceData> enhanceData,
                                                std::function<void()> onStartClose) {
  // A null pointer gives null here just like data of another class, so both cases end in the error
  // below.
  auto ofEvent = std::dynamic_pointer_cast<EnhanceDataOfEvent>(enhanceData);
  if (ofEvent == nullptr) {
    engine::Debug::LogError("enhance event: the popup was given enhance data it did not make; it does not open");
    return;
  }
  std::shared_ptr<EventCharacterEnhanceData> data = ofEvent->Data();
  // The callback can run after Open has returned, so it holds copies. The props and mods are raw
  // pointers, and their rows must stay alive until the popup is done with them.
  WindowPageManager::CreateWindowAsync<EventCharacterEnhanceInjectionPopup>(
      prefabPath,
      [props, mods, data, onStartClose](engine::Ref<EventCharacterEnhanceInjectionPopup> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (popup == nullptr || pages == nullptr) return;
        popup->Setup(props, mods, data);
        if (onStartClose) popup->AddStartCloseFunction(onStartClose);
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::State);
      },
      CanvasCoverManager::Type::LoadingText, true);
}
