#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// Clickable links in a rich-text label: a click on a link opens its id as an address. Link ids
// come with downloaded texts, so they go only through the platform's opener, which accepts https
// on the configured hosts and the app's own schemes.
class Hyperlink : public engine::Cloneable<Hyperlink>, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& e) override;
};
