#pragma once

// Lets screen templates name the shop's components and button handlers.
void RegisterShopTemplateTypes();
