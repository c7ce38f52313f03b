#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "foundation/widgets/buttons/cToggleButton.h"

// One deck tab of the deck organisation screen: its toggle and its rename button. The screen
// copies its template once per deck.
class DeckName : public engine::Cloneable<DeckName> {
 public:
  engine::Ref<cToggleButton> Toggle;
  engine::Ref<engine::Button> InputName;

  // A copy keeps its own toggle and button.
  void OnCloned(const engine::CloneMap& map) override {
    Toggle = map(Toggle);
    InputName = map(InputName);
  }
};
