#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Raises onClick for a left click while active and interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  UIEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  UIEvent<> onClick_;
};

}  // namespace engine
