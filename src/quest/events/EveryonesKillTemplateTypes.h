#pragma once

// Registers the everyone's-kill panels', popup's and episode button's template types and handlers.
void RegisterEveryonesKillTemplateTypes();
