#pragma once

// Registers the entrance, main-story, daily and side-story pages and their parts for templates.
void RegisterQuestEntrancePagesTemplateTypes();
