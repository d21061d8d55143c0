// How every view names the menu's languages: in its language chooser and when saved.
#pragma once

#include <string>

#include "UDesignSession.h"

// A language chooser's item: "install.txt (default)" for "", "de: install.de.txt".
std::string LanguageItemLabel(const std::string& Tag);

// "Saved install.de.txt and install.de.ini in FOLDER": the files of the language edited.
std::string SavedNoteOf(const TDesignSession& Session);
