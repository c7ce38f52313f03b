#pragma once

// The dress-up menu's and the battle-log share popup's components and handlers, for their
// screen templates.
void RegisterUnitPopupTemplateTypes();
