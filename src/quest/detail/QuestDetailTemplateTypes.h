#pragma once

// Registers the compact quest detail block and the enemy figure icon that templates may name.
void RegisterQuestDetailTemplateTypes();
