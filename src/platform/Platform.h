// What the menu window asks of the operating system: where its files are, starting
// programs, the program associated with a document, the family of Windows, and
// whether a program belongs to none.
// The window reaches the system only through this interface, so tests can hand it a
// recording fake; MakeSystemPlatform gives the real one of the OS it was built for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// How a started program's window should be shown (the Windows show commands).
enum TShowCommand : int32_t { scShowMaximized = 3, scShow = 5 };

// The platform identifier of the NT family; every other value means Windows 95/98.
constexpr uint32_t PlatformIdWin32NT = 2;
constexpr uint32_t PlatformIdWin32Windows = 1;

// A menu description as the window is given it: the launcher's is a stored description's
// file, read through the scratch file; a tool's is held in memory and writes nothing.
struct TDescriptionSource {
  std::string File;             // the stored description on disk, or "" when held in memory
  std::vector<uint8_t> Stored;  // else its stored bytes
  std::string Language;         // its language ("de"; "" for install.ini)
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // The menu description the window is built from: on the system, the file of the
  // launcher's current folder in the first of the user's languages that has one, else
  // install.ini (DescriptionFileFor, UserLanguages).
  virtual TDescriptionSource Description() = 0;

  // The path the system opens for a path taken from the description, joined to the
  // drive (volume) that the menu stands for: on the system, the one the launcher runs
  // from (JoinToExecutableVolume).
  virtual std::string JoinToDrive(const std::string& DescriptionPath) = 0;

  // Opens FileName as the shell's "open" does: a program is started as a separate
  // process, not waited for, in the launcher's current directory; any other file is
  // opened with its associated program. A result greater than 32 is success.
  virtual int32_t ExecuteProgram(const std::string& FileName, TShowCommand Show) = 0;

  // Finds the program associated with Document's type (on the system, the desktop's
  // association: QueryDesktopAssociation) and stores in Program what ExecuteWith needs
  // to start it. A result of 32 or less means none was found.
  virtual int32_t FindAssociatedProgram(const std::string& Document, std::string& Program) = 0;

  // Starts Program (from FindAssociatedProgram) with Document as its one argument. A result
  // greater than 32 is success.
  virtual int32_t ExecuteWith(const std::string& Program, const std::string& Document,
                              TShowCommand Show) = 0;

  // Reads the system's platform identifier. False when it cannot be read.
  virtual bool GetPlatformId(uint32_t& PlatformId) = 0;

  // Whether FileName (a path from JoinToDrive) is a program of this system that belongs
  // to no family of Windows, such as a Linux program (IsNativeProgram). Never on
  // Windows, whose family GetPlatformId tells.
  virtual bool IsNativeProgram(const std::string& FileName) = 0;
};

// The platform of the system the launcher was built for.
std::unique_ptr<TPlatform> MakeSystemPlatform();
