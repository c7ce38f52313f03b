#pragma once

// The board's component types and handlers that map and selector templates may name.
void RegisterSugorokuBoardTemplateTypes();
