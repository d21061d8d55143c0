#include "UPackVerbs.h"

#include <cstdio>
#include <vector>

#include "FileSystem.h"
#include "UDescriptionReport.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UMainFormInfo.h"
#include "UPacking.h"
#include "UToolOutput.h"
#include "UUtilities.h"

namespace {

std::string CannotWrite(const std::string& Destination, const std::string& Reason) {
  return "cannot write " + Quoted(Destination) + ": " + CodeText(ecWriteFail) + ", " + Reason;
}

// Writes Source transformed in Direction to Destination. A failure leaves whatever
// Destination held before, because the new contents go to a file beside it first.
int WriteTransformed(const std::string& Verb, const std::string& Source,
                     const std::string& Destination, int32_t Direction) {
  std::string Problem;
  std::string Temporary = CreateFileBeside(Destination, Problem);
  if (Temporary.empty()) return Failed(Verb, CannotWrite(Destination, Problem));
  int32_t Result = ScrambleFile(Source, Temporary, Direction);
  if (Result == ecOk) {
    if (MoveOver(Temporary, Destination, Problem)) return ExitOk;
    return Failed(Verb, CannotWrite(Destination, Problem));
  }
  RemoveFile(Temporary);
  if (Result == ecWriteFail) return Failed(Verb, CannotWrite(Destination, "the write failed"));
  return Failed(Verb, "cannot read " + Quoted(Source) + ": " + CodeText(Result));
}

// pack and unpack: the same transform in opposite directions, each refusing a source
// that is plainly in the other form.
int Transform(const std::string& Verb, const std::string& Source, const std::string& Destination,
              int32_t Direction) {
  if (SameFile(Source, Destination))
    return Failed(Verb, Quoted(Source) + " is both source and destination; it is not overwritten");
  std::vector<uint8_t> Contents;
  int32_t Result = ReadWholeFile(Source, Contents);
  if (Result != ecOk)
    return Failed(Verb, "cannot read " + Quoted(Source) + ": " + CodeText(Result));
  std::string Problem =
      Direction == sdScramble ? ReadableProblem(Contents) : StoredProblem(Contents);
  if (!Problem.empty()) return Failed(Verb, Quoted(Source) + " " + Problem);
  return WriteTransformed(Verb, Source, Destination, Direction);
}

// What an author may want to know beyond the code: which entry failed, or why a file
// was not taken as stored.
std::string LoadHint(int32_t Result, const std::string& FileName, const TMainFormInfo& Info) {
  if (NamesEntryField(Result))
    return "; the bad entry is the one after the " + std::to_string(Info.Menu.Entries.size()) +
           " loaded";
  if (Result != ecLoadFail) return "";
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(FileName, Contents) != ecOk) return "";
  std::string Problem = StoredProblem(Contents);
  return Problem.empty() ? "" : "; it " + Problem + " (pack it first)";
}

}  // namespace

int Pack(const std::string& Readable, const std::string& Stored) {
  return Transform("pack", Readable, Stored, sdScramble);
}

int Unpack(const std::string& Stored, const std::string& Readable) {
  return Transform("unpack", Stored, Readable, sdUnscramble);
}

int Check(const std::string& FileName, bool Json) {
  TMainFormInfo Info;
  int32_t Result = LoadStoredFile(FileName, Info);
  std::string Report =
      Json ? DescriptionJson(Result, Info)
           : "Description: " + Quoted(FileName) + "\n" + DescriptionText(Result, Info);
  std::fputs(Report.c_str(), stdout);
  std::fflush(stdout);
  if (Result == ecOk) return ExitOk;
  return Failed("check", Quoted(FileName) + " does not load: " + CodeText(Result) +
                             LoadHint(Result, FileName, Info));
}
