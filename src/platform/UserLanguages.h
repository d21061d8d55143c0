// The languages the user reads, for the description a medium shows in each.
#pragma once

#include <string>
#include <vector>

// The user's languages as tags ("de-de", "pt"), the preferred first. On Linux as
// gettext takes them from the environment (LanguagesOfLocale); on Windows the user's
// preferred UI languages. Empty when none is known.
std::vector<std::string> UserLanguages();
