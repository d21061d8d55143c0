#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ScratchFile.h"

std::string CreateScratchFile() {
  const char* Folder = getenv("TMPDIR");
  std::string Template = (Folder && *Folder) ? Folder : "/tmp";
  Template += "/install-menu-XXXXXX";
  std::vector<char> Name(Template.begin(), Template.end());
  Name.push_back('\0');
  // mkstemp creates the file exclusively with mode 0600, so no other user can plant,
  // swap or read it.
  int Descriptor = mkstemp(Name.data());
  if (Descriptor < 0) return "";
  close(Descriptor);
  return Name.data();
}

bool RemoveScratchFile(const std::string& Path) {
  return unlink(Path.c_str()) == 0;
}
