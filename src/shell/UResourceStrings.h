// The launcher's own texts: its messages and the operating-system dialog, one table per
// language, the English one as the launcher has always shown it.
#pragma once

#include <string>

extern const char* const rsLoadSystemInfoFail;
extern const char* const rsInvalidButtonType;
extern const char* const rsCanNotExecuteProgram;  // %s: the quoted path
extern const char* const rsNoProgramAssociate;    // %s: the quoted path
extern const char* const rsCanNotOpenFile;        // %s: the quoted path

// Every text the launcher shows of its own, in one language, UTF-8.
struct TLauncherTexts {
  const char* LoadSystemInfoFail;
  const char* InvalidButtonType;
  const char* CanNotExecuteProgram;  // %s: the quoted path
  const char* NoProgramAssociate;    // %s: the quoted path
  const char* CanNotOpenFile;        // %s: the quoted path
  // The dialog that asks for the family of Windows.
  const char* SelectPlatformCaption;
  const char* SelectPlatformPrompt;
  const char* SelectPlatformWin95;
  const char* SelectPlatformWindowsNT;
  const char* SelectPlatformInstall;
  const char* SelectPlatformCancel;
};

// Each text of the table, for those that go through all of them.
inline constexpr const char* TLauncherTexts::*const LauncherTextFields[] = {
    &TLauncherTexts::LoadSystemInfoFail,      &TLauncherTexts::InvalidButtonType,
    &TLauncherTexts::CanNotExecuteProgram,    &TLauncherTexts::NoProgramAssociate,
    &TLauncherTexts::CanNotOpenFile,          &TLauncherTexts::SelectPlatformCaption,
    &TLauncherTexts::SelectPlatformPrompt,    &TLauncherTexts::SelectPlatformWin95,
    &TLauncherTexts::SelectPlatformWindowsNT, &TLauncherTexts::SelectPlatformInstall,
    &TLauncherTexts::SelectPlatformCancel,
};
static_assert(sizeof(TLauncherTexts) ==
                  sizeof LauncherTextFields / sizeof LauncherTextFields[0] * sizeof(const char*),
              "LauncherTextFields lists every text");

extern const TLauncherTexts EnglishTexts;

// The table for the language of a description (its tag in lower case, "de" or
// "pt-br", as DescriptionLanguageOf gives it): German, French, Spanish, Italian,
// Portuguese, Dutch, Polish, Czech, Russian, Japanese, or Chinese in its simplified
// script. Any other language, Chinese in its traditional script among them, and ""
// get English.
const TLauncherTexts& LauncherTexts(const std::string& LanguageTag);

// One of the messages above with its %s replaced by Path in quotation marks.
std::string MessageWithPath(const std::string& Format, const std::string& Path);
