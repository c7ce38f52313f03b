#pragma once

// The event back screens as template types.
void RegisterEventBackTemplateTypes();
