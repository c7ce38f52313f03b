#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/event/training/EventEnhanceCharacter.h"
#include "server/records/game/GearRows.h"

// The sealed-character enhance event's data and popup as the enhance back screen needs them: the
// data built from the server's event record with its point counts, and the popup that spends them.
class IEventCharacterEnhanceInjectionPopup {
 public:
  static constexpr const char* kServiceName = "event character enhance injection popup";

  // The enhance data of one event; the popup's modify answer updates the same object.
  class EnhanceData {
   public:
    virtual ~EnhanceData() = default;
    virtual int PossessPoint() const = 0;
    virtual int TotalPoint() const = 0;
  };

  virtual ~IEventCharacterEnhanceInjectionPopup() = default;
  virtual std::shared_ptr<EnhanceData> CreateEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord) = 0;
  // Creates the popup from the template path, sets it up and opens it with the panel back;
  // onStartClose runs when it starts to close.
  virtual void Open(const std::string& prefabPath, const EventEnhanceCharaPropsData* props,
                    const std::vector<const EventEnhanceCharaModsData*>& mods, std::shared_ptr<EnhanceData> enhanceData,
                    std::function<void()> onStartClose) = 0;
};
