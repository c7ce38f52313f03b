#pragma once

// The gallery page, its sections and thumbnails and the image popup, for the screen templates.
void RegisterGalleryTemplateTypes();
