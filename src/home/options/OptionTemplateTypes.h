#pragma once

// The bom cut-in option page and its toggle row, for the screen templates.
void RegisterOptionTemplateTypes();
