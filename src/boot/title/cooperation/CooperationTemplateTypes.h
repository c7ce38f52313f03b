#pragma once

// Lets screen templates name the data-link popups and their input fields.
void RegisterCooperationTemplateTypes();
