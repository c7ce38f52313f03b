#pragma once

// The Other sub-menu page and its buttons, for the screen templates.
void RegisterSubMenuTemplateTypes();
