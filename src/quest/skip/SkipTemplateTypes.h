#pragma once

// The screen-template types of the skip runs: the count pickers and the skip summary.
void RegisterSkipTemplateTypes();
