#pragma once

// Registers the deck screens' components and button handlers for screen templates.
void RegisterDeckTemplateTypes();
