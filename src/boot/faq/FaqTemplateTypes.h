#pragma once

// Lets screen templates name the FAQ pages and entry buttons.
void RegisterFaqTemplateTypes();
