#pragma once

namespace engine {

// Lets screen templates name the UI components: canvases and groups, images, texts, the
// controls with their events, scroll views, input fields, layout groups, fitters, masks and event
// triggers.
void RegisterUiTemplateTypes();

}  // namespace engine
