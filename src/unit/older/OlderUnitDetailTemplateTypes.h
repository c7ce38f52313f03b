#pragma once

// Registers the older unit detail window's template types and handlers.
void RegisterOlderUnitDetailTemplateTypes();
