#pragma once

// Registers the screen-template types of the clear-deck list.
void RegisterClearDeckTemplateTypes();
