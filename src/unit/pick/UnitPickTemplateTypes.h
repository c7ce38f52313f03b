#pragma once

// Registers the lend-unit and my-page pickers' template types and handlers.
void RegisterUnitPickTemplateTypes();
