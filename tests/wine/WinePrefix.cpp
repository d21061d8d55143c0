#include "WinePrefix.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace {

// In a child about to exec Wine: no input, and output to /dev/null.
void SilenceChild() {
  const int Nothing = open("/dev/null", O_RDWR);
  dup2(Nothing, STDIN_FILENO);
  dup2(Nothing, STDOUT_FILENO);
  dup2(Nothing, STDERR_FILENO);
  if (Nothing > STDERR_FILENO) close(Nothing);
}

// The pointers that execvp takes, to Arguments' strings.
std::vector<char*> PointersTo(const std::vector<std::string>& Arguments) {
  std::vector<char*> Pointers;
  for (const std::string& Argument : Arguments)
    Pointers.push_back(const_cast<char*>(Argument.c_str()));
  Pointers.push_back(nullptr);
  return Pointers;
}

// Runs Arguments and waits for them; true on exit status 0.
bool RunQuietly(const std::vector<std::string>& Arguments) {
  std::vector<char*> Pointers = PointersTo(Arguments);
  const pid_t Child = fork();
  if (Child == 0) {
    SilenceChild();
    execvp(Pointers[0], Pointers.data());
    _exit(127);
  }
  int Status = -1;
  return Child > 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) &&
         WEXITSTATUS(Status) == 0;
}

}  // namespace

TWinePrefix::TWinePrefix() {
  if (!getenv("DISPLAY")) throw std::runtime_error("a Wine prefix for tests needs DISPLAY set");
  std::filesystem::create_directory(Folder.File("prefix"));
  // One server for the prefix's whole life: otherwise every program waits seconds for
  // a new one. No destructor runs for a prefix that could not be made, so its server
  // is ended here.
  try {
    if (!RunQuietly(InPrefix({"wineserver", "-p"})) || !RunQuietly(InPrefix({"wineboot", "-i"})))
      throw std::runtime_error("wine could not make a prefix in " + Folder.File("prefix"));
    // Unmanaged X windows hold Wine's own frame, and modal boxes close at once instead
    // of after the two seconds Wine otherwise waits for a window manager.
    SetRegistryValue("HKCU\\Software\\Wine\\X11 Driver", "Managed", "N");
  } catch (...) {
    EndServer();
    throw;
  }
}

TWinePrefix::~TWinePrefix() {
  EndServer();
}

void TWinePrefix::EndServer() const {
  RunQuietly(InPrefix({"wineserver", "-k"}));
  RunQuietly(InPrefix({"wineserver", "-w"}));
}

void TWinePrefix::SetRegistryValue(const std::string& Key, const std::string& Name,
                                   const std::string& Data) {
  std::vector<std::string> Command{"wine", "reg", "add", Key};
  if (Name.empty())
    Command.push_back("/ve");
  else
    Command.insert(Command.end(), {"/v", Name});
  Command.insert(Command.end(), {"/d", Data, "/f"});
  if (!RunQuietly(InPrefix(Command))) throw std::runtime_error("wine reg add " + Key + " failed");
}

void TWinePrefix::MapDrive(char Letter, const std::string& Target) {
  const std::filesystem::path Link =
      Folder.Path() / "prefix" / "dosdevices" / (std::string(1, Letter) + ":");
  std::filesystem::remove(Link);
  std::filesystem::create_directory_symlink(Target, Link);
}

// The shell sources Wine's settings and execs into Command, so that Command is the child.
std::vector<std::string> TWinePrefix::InPrefix(const std::vector<std::string>& Command) const {
  std::vector<std::string> Arguments = {"sh", "-c", ". \"$0\" && wine_in_prefix \"$@\"", WINE_ENV,
                                        Folder.File("prefix")};
  Arguments.insert(Arguments.end(), Command.begin(), Command.end());
  return Arguments;
}

bool TWinePrefix::Run(const std::vector<std::string>& Command) const {
  return RunQuietly(InPrefix(Command));
}

TWineRun::TWineRun(const TWinePrefix& Prefix, const std::string& Folder,
                   const std::string& WindowsPath, const std::string& ErrorLog,
                   const std::vector<std::string>& Arguments) {
  std::vector<std::string> Command = {"wine", WindowsPath};
  Command.insert(Command.end(), Arguments.begin(), Arguments.end());
  const std::vector<std::string> Started = Prefix.InPrefix(Command);
  std::vector<char*> Pointers = PointersTo(Started);
  Pid = fork();
  if (Pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SilenceChild();
    if (!ErrorLog.empty()) {
      const int Log = open(ErrorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (Log >= 0) dup2(Log, STDERR_FILENO);
    }
    if (chdir(Folder.c_str()) == 0) execvp(Pointers[0], Pointers.data());
    _exit(127);
  }
}
