#pragma once

// Registers the components and button handlers of the unit detail screens' templates.
void RegisterUnitDetailTemplateTypes();
