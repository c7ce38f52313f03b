#pragma once

// The growth, everyone's-kill and move-to-shop back screens as template types.
void RegisterEventBackTemplateTypes();
