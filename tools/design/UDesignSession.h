// One menu folder open in the designer: its description as the author wrote it, the
// editing model over it, the findings and saving. No toolkit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UDescriptionText.h"
#include "UDesignModel.h"
#include "ULint.h"

struct TDesignFinding {
  TLintFinding Finding;
  int Entry = -1;
};

class TDesignSession {
 public:
  TDesignSession();
  ~TDesignSession();
  TDesignSession(const TDesignSession&) = delete;
  TDesignSession& operator=(const TDesignSession&) = delete;

  // Opens Folder: install.txt (any case), else install.ini unpacked, else a new, empty
  // menu. False with Problem set when the folder cannot be read or its description is
  // not one (the designer then says so and does not open).
  bool Open(const std::string& Folder, std::string& Problem);
  TDesignModel& Model() { return Edited; }
  const std::string& Folder() const { return FolderPath; }
  // "FOLDER - menu designer", with a leading "*" while there are unsaved changes.
  std::string Title() const;
  // install.txt's bytes as they would be saved now (changed lines only).
  std::string TextBytes() const;
  // The stored form of the menu as it stands, in a file the launcher's loader can open
  // (for drawing the menu with the launcher's own code and for Try); "" on failure.
  std::string StoredFile();
  // Lint's findings for the menu as it stands (in memory, against the folder's files),
  // each with the index of its entry where it has one (-1 for the menu).
  std::vector<TDesignFinding> Findings();
  // True when install.txt or install.ini changed on disk since opened or last saved.
  bool ChangedOnDisk() const;
  // Writes install.txt and install.ini, each whole or not at all; marks the model saved.
  bool Save(std::string& Problem);
  // A file chosen in the folder as the description writes it ("\dir\file"); false
  // with Problem set for a file outside Folder.
  bool DescriptionPath(const std::string& ChosenFile, std::string& Path,
                       std::string& Problem) const;

 private:
  std::string FolderPath;
  std::string TextPath;
  std::string StoredPath;
  TDescriptionText Text;
  TDesignModel Edited;
  std::string DiskText, DiskStored;
  std::string ScratchFolder;
};
