#pragma once

// Registers the components and button handlers of the unit detail screens' templates, and the
// unit slot the profile's template names.
void RegisterUnitDetailTemplateTypes();
