#pragma once

// Lets screen templates name the page components (pages, popups, motion objects, object data,
// canvas order controllers, input triggers) and bind buttons to the page handlers:
//   "Page.OnButton" (argument: the handler name) and "Page.<Button>" for a page's own buttons,
//   such as "Page.OnDecideButton". The engine's UI and animation types are registered too.
void RegisterUiPageTemplateTypes();
