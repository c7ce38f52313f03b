#pragma once

// Registers the icon images, parts, views, cells and face icons for screen templates, with the
// handlers their taps are bound to. Safe to call again.
void RegisterIconTemplateTypes();
