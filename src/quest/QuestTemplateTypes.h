#pragma once

// Registers the component types of the quest screens that templates may name.
void RegisterQuestTemplateTypes();
