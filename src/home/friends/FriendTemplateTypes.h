#pragma once

// Lets screen templates name the friends page, its list view and rows.
void RegisterFriendTemplateTypes();
