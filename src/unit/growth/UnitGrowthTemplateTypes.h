#pragma once

// The component types and button handlers of the growth screens' templates (and the unit
// panels they hold); safe to call more than once.
void RegisterUnitGrowthTemplateTypes();
