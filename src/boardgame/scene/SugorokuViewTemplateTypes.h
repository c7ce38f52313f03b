#pragma once

// The board game's page components and their button handlers: the stage select, main view, menu,
// rewards, result, map clear, map preview, unit list, item select and cell popups.
void RegisterSugorokuViewTemplateTypes();
