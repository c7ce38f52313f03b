#pragma once

// The story pages' components and button handlers, for their screen templates.
void RegisterStoryPageTemplateTypes();
