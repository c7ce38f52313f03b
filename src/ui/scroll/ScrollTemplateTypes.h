#pragma once

namespace ExpandComponent {

// Registers the extended scroll view, buttons and event-system observer for screen templates.
// Safe to call again.
void RegisterScrollTemplateTypes();

}  // namespace ExpandComponent
