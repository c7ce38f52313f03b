#pragma once

// The template types of the event, boss challenge, dungeon and dungeon-attack pages.
void RegisterQuestPageTemplateTypes();
