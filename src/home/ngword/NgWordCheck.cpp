/*
 * Forwards the input popups' check to the shared word list.
 */
#include "home/ngword/NgWordCheck.h"

#include "home/ngword/cNgWordData.h"

bool NgWordCheck::IsEnableWord(const std::string& word) const { return cNgWordData::IsEnableWord(word); }
