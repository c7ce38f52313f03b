#pragma once

// Lets screen templates name the foundation widgets, and registers the client's timeline kinds.
void RegisterWidgetTemplateTypes();
