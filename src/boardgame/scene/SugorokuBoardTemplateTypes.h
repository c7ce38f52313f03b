#pragma once

// The board game's component types and handlers that templates may name: the map, cells and
// branch selector, and the home screen's board-game button.
void RegisterSugorokuBoardTemplateTypes();
