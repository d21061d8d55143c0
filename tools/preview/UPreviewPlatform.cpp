/*
 * Lets the menu run against a medium folder. TMediumPlatform resolves description paths under that
 * folder and forwards the other calls to the platform from MakeSystemPlatform, entering the folder
 * only while it starts something. TSimulatingPlatform keeps the lookups but replaces each start
 * with a message through Tell.
 */
#include "UPreviewPlatform.h"

#include <utility>

#include "DrivePath.h"
#include "Process.h"
#include "ShellResult.h"
#include "UPreviewSystem.h"

TMediumPlatform::TMediumPlatform(std::string MediumFolder, TDescriptionSource Menu)
    : MediumFolder(std::move(MediumFolder)), Menu(std::move(Menu)), System(MakeSystemPlatform()) {}

std::string TMediumPlatform::JoinToDrive(const std::string& DescriptionPath) {
  return JoinToFolder(MediumFolder, DescriptionPath);
}

int32_t TMediumPlatform::ExecuteProgram(const std::string& FileName, TShowCommand Show) {
  // The change of folder lasts only until InMedium is destroyed on return.
  TStartingFolder InMedium(MediumFolder);
  return System->ExecuteProgram(FileName, Show);
}

int32_t TMediumPlatform::FindAssociatedProgram(const std::string& Document, std::string& Program) {
  return System->FindAssociatedProgram(Document, Program);
}

int32_t TMediumPlatform::ExecuteWith(const std::string& Program, const std::string& Document,
                                     TShowCommand Show) {
  TStartingFolder InMedium(MediumFolder);
  return System->ExecuteWith(Program, Document, Show);
}

bool TMediumPlatform::GetPlatformId(uint32_t& PlatformId) {
  return System->GetPlatformId(PlatformId);
}

bool TMediumPlatform::IsNativeProgram(const std::string& FileName) {
  return System->IsNativeProgram(FileName);
}

TSimulatingPlatform::TSimulatingPlatform(std::string MediumFolder, TDescriptionSource Menu,
                                         TTell Tell)
    : TMediumPlatform(std::move(MediumFolder), std::move(Menu)), Tell(std::move(Tell)) {}

// Show goes unused because nothing is started.
int32_t TSimulatingPlatform::ExecuteProgram(const std::string& FileName, TShowCommand) {
  int32_t Result = 0;
  const std::string Action = WouldStart(FileName, Result);
  if (!Action.empty()) Tell("Would " + Action);
  return Result;
}

int32_t TSimulatingPlatform::ExecuteWith(const std::string& Program, const std::string& Document,
                                         TShowCommand) {
  // Reports ShellStarted whatever Program is, because nothing is tried.
  Tell("Would open " + Document + " with " + Program);
  return ShellStarted;
}

// A run entry's target is run when it is a program of this system and otherwise
// opened with its associated program, as the launcher does.
std::string TSimulatingPlatform::WouldStart(const std::string& FileName, int32_t& Result) {
  if (OpensWithAssociatedProgram(FileName)) {
    std::string Program;
    Result = FindAssociatedProgram(FileName, Program);
    // Values up to ShellLastError are shell errors: a lookup that returns such a code gives an
    // empty string and leaves that code in Result.
    return Result > ShellLastError ? "open " + FileName + " with " + Program : "";
  }
  // WouldExecute makes only the system's checks before a run, so no program starts.
  Result = WouldExecute(FileName);
  return Result > ShellLastError ? "run " + FileName : "";
}
