#pragma once

// Registers the unit-select pages for screen templates. Safe to call again.
void RegisterUnitSelectTemplateTypes();
