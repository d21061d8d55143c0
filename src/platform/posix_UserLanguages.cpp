/*
 * Hands the locale environment variables to LanguagesOfLocale; getenv gives a null pointer for any
 * that is unset.
 */
#include <cstdlib>

#include "DescriptionLanguage.h"
#include "UserLanguages.h"

std::vector<std::string> UserLanguages() {
  return LanguagesOfLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                           std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
