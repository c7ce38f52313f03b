#pragma once

// Registers the profile pages, their body and labels, the lent-unit slot and the text inputs.
void RegisterProfileTemplateTypes();
