#pragma once

// Lets screen templates name the result pages' components and button handlers.
void RegisterResultTemplateTypes();
