/*
 * Turns a click on a label into opening the link under it: the click position is matched against
 * the text's links, and the id of the link that was hit goes to the platform browser, which may
 * refuse it.
 */
#include "foundation/widgets/buttons/Hyperlink.h"

#include "engine/core/Debug.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void Hyperlink::OnPointerClick(engine::PointerEventData& e) {
  auto text = GetComponent<engine::Text>();
  if (text == nullptr) return;
  const engine::Camera* camera = nullptr;
  if (engine::Canvas* canvas = text->canvas()) {
    // An overlay canvas is drawn straight to the screen, so the hit test gets a null camera for
    // it.
    if (canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera().get();
  }
  const int index = text->FindIntersectingLink(e.position, camera);
  if (index < 0 || index >= static_cast<int>(text->links().size())) return;
  if (!engine::platform::Browser::OpenUrl(text->links()[index].id)) {
    engine::Debug::LogWarning("a text link was not opened: its address is not allowed");
  }
}
