#include "DrivePath.h"

#include "DescriptionLanguage.h"
#include "FileSystem.h"

std::string DescriptionFileIn(const std::string& Folder) {
  return JoinToFolder(Folder, StoredDescriptionName);
}

// Without any of the files chosen, install.ini as it has always been looked for: its
// absence is reported as it always was.
std::string DescriptionFileFor(const std::string& Folder,
                               const std::vector<std::string>& Languages) {
  std::vector<std::string> Names;
  std::string Unreadable;
  ListFolder(Folder.empty() ? "." : Folder, Names, Unreadable);
  const std::string Chosen = ChooseDescriptionFile(Languages, Names);
  return Chosen.empty() ? DescriptionFileIn(Folder) : JoinToFolder(Folder, Chosen);
}
