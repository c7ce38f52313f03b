#pragma once

// Registers the bom's cut-in component with the screen templates (the bom's object template
// carries it with its cut-in skeleton, bom effect, pre-effect and cut-in art).
void RegisterBomCharacterTemplateTypes();
