#pragma once

namespace engine {

// Lets screen templates name AudioSource and AudioListener (settings only; clips are given in code).
void RegisterAudioTemplateTypes();

}  // namespace engine
