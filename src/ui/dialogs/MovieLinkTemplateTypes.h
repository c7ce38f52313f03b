#pragma once

// The movie list's view, rows and their handlers, for the screen templates.
void RegisterMovieLinkTemplateTypes();
// Makes the movie list popup fill its list through MovieLinkScrollView.
void BindMovieLinkScrollView();
