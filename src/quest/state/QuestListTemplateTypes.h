#pragma once

// Registers the quest list's row kinds, stars and badge that templates may name.
void RegisterQuestListTemplateTypes();
