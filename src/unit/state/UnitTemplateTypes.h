#pragma once

// Registers the screen-template types of the Unit and Deck states' pages, the unit box and the
// deck screens' copy and static-buff windows.
void RegisterUnitTemplateTypes();
