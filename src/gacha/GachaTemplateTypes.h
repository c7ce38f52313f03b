#pragma once

// Lets screen templates name the gacha screens' components and button handlers.
void RegisterGachaTemplateTypes();
