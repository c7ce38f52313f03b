#pragma once

namespace engine {

// Lets screen templates name LineRenderer.
void RegisterTweenTemplateTypes();

}  // namespace engine
