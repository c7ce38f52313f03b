#pragma once

namespace engine {

// Lets screen templates name VideoPlayer (address, looping, time mode; clips and targets in code).
void RegisterVideoTemplateTypes();

}  // namespace engine
