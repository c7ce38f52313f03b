#pragma once

namespace engine {

// Lets screen templates name CircleCollider2D and BoxCollider2D.
void RegisterPhysics2DTemplateTypes();

}  // namespace engine
