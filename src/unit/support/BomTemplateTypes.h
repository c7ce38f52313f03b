#pragma once

// The support-unit detail window, its status panel and its two raise dialogs, for screen templates.
void RegisterBomTemplateTypes();
