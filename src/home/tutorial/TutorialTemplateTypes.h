#pragma once

// The tutorial's screen parts its templates name: the attract cover.
void RegisterTutorialTemplateTypes();
