#include "USavedAsReport.h"

#include <algorithm>

#include "DescriptionLanguage.h"
#include "UToolOutput.h"

namespace {

// The folder's descriptions of languages the menu lacks are the author's, so they stay;
// but the launcher would show them, another menu, to users of those languages.
std::string OtherLanguagesNote(const std::vector<std::string>& Names) {
  if (Names.empty()) return "";
  return "\n\nThe folder also holds " + CommaList(Names) +
         ", for a language this menu does not have. " +
         (Names.size() == 1 ? "It was" : "They were") +
         " left as found, and the launcher shows such a description instead of this menu to "
         "users of its language: remove it, or choose its language in the designer and make it "
         "this menu's.";
}

// Whether the menu had the language Tag before it was saved, rather than found it in
// the folder among Names, left there.
bool IsTheMenus(const std::string& Tag, const std::vector<std::string>& Names) {
  return std::none_of(Names.begin(), Names.end(), [&Tag](const std::string& Name) {
    std::string Found;
    return (DescriptionLanguageOf(Name, ".txt", Found) ||
            DescriptionLanguageOf(Name, ".ini", Found)) &&
           Found == Tag;
  });
}

}  // namespace

std::string SavedAsReport(const TDesignSession& Session, const std::string& From) {
  std::string Text = "The menu is saved in " + Session.Folder() + ": install.txt and install.ini";
  const std::vector<std::string>& Left = Session.OtherLanguagesLeft();
  const std::vector<std::string> Languages = Session.Languages();
  if (std::count_if(Languages.begin(), Languages.end(),
                    [&Left](const std::string& Tag) { return IsTheMenus(Tag, Left); }) > 1)
    Text += ", and those of each language";
  for (const std::string& Picture : Session.CopiedPictures())
    Text += ",\nits picture " + Picture + ", copied";
  for (const std::string& NotCopied : Session.PicturesNotCopied())
    Text += ",\nbut not its picture " + NotCopied;
  Text += ".\n\nThe programs and documents it names were not copied from " + From +
          ": copy them, with what they need beside them. The findings list those missing.";
  return Text + OtherLanguagesNote(Left);
}
