#include "USavedAsReport.h"

std::string SavedAsReport(const TDesignSession& Session, const std::string& From) {
  std::string Text = "The menu is saved in " + Session.Folder() + ": install.txt and install.ini";
  if (Session.Languages().size() > 1) Text += ", and those of each language";
  for (const std::string& Picture : Session.CopiedPictures())
    Text += ",\nits picture " + Picture + ", copied";
  for (const std::string& NotCopied : Session.PicturesNotCopied())
    Text += ",\nbut not its picture " + NotCopied;
  return Text + ".\n\nThe programs and documents it names were not copied from " + From +
         ": copy them, with what they need beside them. The findings list those missing.";
}
