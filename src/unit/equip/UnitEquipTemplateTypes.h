#pragma once

// Registers the component types and button handlers of the equipment, class-change, sub-skill
// combine and unique-weapon reinforcement screen templates.
void RegisterUnitEquipTemplateTypes();
