#pragma once

// Lets screen templates name the small widgets (standing pictures and their placer and fade,
// the image zoom view, text links, the unit acquisition page, reward rows and labels) and binds
// the acquisition page's skip controls: "Page.UnitAcquisition.OnSkipButton" and
// "Page.UnitAcquisition.OnSkipAllButton".
void RegisterUiWidgetsTemplateTypes();
