/*
 * Signs Windows programs in place. PrepareSigning runs once, checking that signing can run, the
 * time-stamp address, the certificate file and its password. SignProgram then signs each program
 * into a work folder beside it, checks that the copy holds a signature, and renames the copy over
 * the program. SignPrograms checks that every path is a program before any password is read, so a
 * wrong path stops the run with nothing signed; after that, a program that fails is reported and
 * the rest are still tried.
 */
#include "USign.h"

#include <cstdio>
#include <cstdlib>

#include "FileSystem.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UPeFile.h"
#include "UToolOutput.h"
#include "UUtilities.h"

// Read only when no password file is given.
const char* const SignPasswordVariable = "MENUTOOL_SIGN_PASSWORD";

namespace {

// Longer than any password a person keeps in a file; a larger file is the wrong file.
constexpr std::size_t MaxPasswordFileSize = 4096;

// The folder beside a program where its signed copy is made; removed with the object.
class TWorkFolder {
 public:
  // Path is empty when no folder could be made, with Problem telling why; the destructor then
  // removes nothing.
  explicit TWorkFolder(const std::string& Beside, std::string& Problem)
      : Path(CreateFolderBeside(Beside, Problem)) {}
  ~TWorkFolder() {
    if (!Path.empty()) RemoveTree(Path);
  }
  // Copies are refused because two objects would each remove the same tree.
  TWorkFolder(const TWorkFolder&) = delete;
  TWorkFolder& operator=(const TWorkFolder&) = delete;
  const std::string Path;
};

// The password file's text without the line end an editor adds.
bool ReadPasswordFile(const std::string& Name, std::string& Password, std::string& Problem) {
  std::vector<uint8_t> Bytes;
  if (ReadWholeFile(Name, Bytes) != ecOk) {
    Problem = "cannot read the password file " + Quoted(Name);
    return false;
  }
  if (Bytes.size() > MaxPasswordFileSize) {
    Problem = "the password file " + Quoted(Name) + " is larger than a password";
    return false;
  }
  Password.assign(Bytes.begin(), Bytes.end());
  // One line end is removed, "\n" first and then "\r": "secret\r\n" becomes "secret", while
  // "secret\n\n" keeps one "\n".
  if (!Password.empty() && Password.back() == '\n') Password.pop_back();
  if (!Password.empty() && Password.back() == '\r') Password.pop_back();
  return true;
}

bool ReadPassword(const TSignOptions& Options, std::string& Password, std::string& Problem) {
  if (!Options.PasswordFile.empty())
    return ReadPasswordFile(Options.PasswordFile, Password, Problem);
  const char* FromEnvironment = std::getenv(SignPasswordVariable);
  if (!FromEnvironment) {
    Problem = "the certificate's password is needed: give --password-file FILE or set " +
              std::string(SignPasswordVariable);
    return false;
  }
  Password = FromEnvironment;
  return true;
}

// Only a web address: a time-stamp server that began with "-" would be taken for one
// of the signing tool's options.
bool IsTimestampUrl(const std::string& Url) {
  // rfind from position 0 matches only at the start, so it works as a prefix test.
  return Url.rfind("http://", 0) == 0 || Url.rfind("https://", 0) == 0;
}

bool IsProgram(const std::string& Path, std::string& Problem) {
  const TPeImage Image = ReadPeFile(Path);
  // Problem is set only when the file is not a program.
  if (!Image.IsProgram()) Problem = Quoted(Path) + " is not a Windows program: " + Image.Problem;
  return Image.IsProgram();
}

}  // namespace

bool PrepareSigning(const TSignOptions& Options, std::string& Password, std::string& Problem) {
  if (!CanSign(Problem)) return false;
  if (!Options.TimestampUrl.empty() && !IsTimestampUrl(Options.TimestampUrl)) {
    Problem = "the time-stamp server " + Quoted(Options.TimestampUrl) +
              " is not an http:// or https:// address";
    return false;
  }
  if (KindOf(Options.Certificate) != TPathKind::File) {
    Problem = "the certificate " + Quoted(Options.Certificate) + " is not a file";
    return false;
  }
  if (!ReadPassword(Options, Password, Problem)) return false;
  // The certificate checker's Problem gets the certificate's name put in front of it.
  if (CheckSigningCertificate(Options.Certificate, Password, Problem)) return true;
  Problem = "the certificate " + Quoted(Options.Certificate) + ": " + Problem;
  return false;
}

bool SignProgram(const std::string& Path, const TSignOptions& Options, const std::string& Password,
                 std::string& Problem) {
  if (!IsProgram(Path, Problem)) return false;
  const TWorkFolder Work(Path, Problem);
  if (Work.Path.empty()) {
    Problem = "cannot make a folder beside " + Quoted(Path) + ": " + Problem;
    return false;
  }
  const std::string Signed = JoinPath(Work.Path, FileNameOf(Path));
  if (!SignInto(Path, Signed, Options, Password, Problem)) {
    Problem = "cannot sign " + Quoted(Path) + ": " + Problem;
    return false;
  }
  // The copy is read back, so a signing tool that reports success but writes no signature is still
  // caught.
  if (ReadPeFile(Signed).Signing != TPeSigning::Signed) {
    Problem = "cannot sign " + Quoted(Path) + ": the signed copy holds no signature";
    return false;
  }
  // The program is replaced only now; on any earlier failure it is untouched, and the work folder
  // with the partial copy goes when Work is destroyed.
  if (RenameOver(Signed, Path, Problem)) return true;
  Problem = "cannot replace " + Quoted(Path) + " with its signed copy: " + Problem;
  return false;
}

int SignPrograms(const TSignOptions& Options, const std::vector<std::string>& Programs) {
  std::string Password, Problem;
  for (const std::string& Program : Programs)
    if (!IsProgram(Program, Problem)) return Failed("sign", Problem + "; nothing was signed");
  if (!PrepareSigning(Options, Password, Problem)) return Failed("sign", Problem);
  // Once a program fails, Status keeps Failed's status, even if later programs are signed.
  int Status = ExitOk;
  for (const std::string& Program : Programs) {
    if (SignProgram(Program, Options, Password, Problem))
      std::printf("Signed: %s\n", Program.c_str());
    else
      Status = Failed("sign", Problem);
  }
  return Status;
}
