#pragma once

// Registers the screen-template types and button handlers of the unit and target info views,
// the unit action view, the deploy-point counter, the zoom buttons and the tutorial message window.
void RegisterHudInfoTemplateTypes();
