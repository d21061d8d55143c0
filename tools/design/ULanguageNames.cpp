/*
 * Turns a language tag into the text views show, from the description file names for that tag.
 */
#include "ULanguageNames.h"

#include "DescriptionLanguage.h"

std::string LanguageItemLabel(const std::string& Tag) {
  if (Tag.empty()) return std::string(ReadableDescriptionName) + " (default)";
  return Tag + ": " + ReadableDescriptionNameOf(Tag);
}

// Names the files of whichever language the session is editing now.
std::string SavedNoteOf(const TDesignSession& Session) {
  const std::string& Tag = Session.Language();
  return "Saved " + ReadableDescriptionNameOf(Tag) + " and " + StoredDescriptionNameOf(Tag) +
         " in " + Session.Folder();
}
