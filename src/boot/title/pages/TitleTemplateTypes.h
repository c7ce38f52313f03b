#pragma once

// Lets screen templates name the title's own pages (consent, update prompt, tutorial skip,
// pre-release notice, option page) and bind their buttons ("Page.Title.<Page>.<Handler>").
void RegisterTitleTemplateTypes();
