/*
 * Runs the menu tool, or any other program, as a child process for tests and returns its exit code
 * with its captured standard output and error. Every run goes through RunWords, which starts the
 * child with posix_spawnp, gives it /dev/null as input and points its output and error at files in
 * a temporary folder, waits for it, then reads both files back. When MENUTOOL_WINE_EXE is set,
 * RunMenuToolIn starts a shell that sources WINE_ENV and hands the prefix, wine and the exe to
 * wine_in_prefix, with LC_ALL forced to C.UTF-8, and ToolPath builds backslash paths. A missing
 * exe or a failed start is reported with ADD_FAILURE and gives back an unfilled TRun.
 */
#include "MenuToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "TestFiles.h"

extern char** environ;

namespace {

std::string Environment(const char* Name) {
  const char* Value = std::getenv(Name);
  // An unset variable and an empty one both give "", so RunsUnderWine treats an empty
  // MENUTOOL_WINE_EXE as not set.
  return Value ? Value : "";
}

// Wine takes the arguments in the locale's encoding; the tests' names are UTF-8.
std::vector<std::string> WineEnvironment() {
  std::vector<std::string> Variables;
  for (char** Variable = environ; *Variable; ++Variable)
    if (std::string(*Variable).rfind("LC_ALL=", 0) != 0) Variables.push_back(*Variable);
  Variables.push_back("LC_ALL=C.UTF-8");
  return Variables;
}

std::vector<char*> PointersTo(std::vector<std::string>& Words) {
  std::vector<char*> Pointers;
  // The pointers aim into Words' own buffers, so Words must outlive them unchanged; the closing
  // null ends the list as argv and envp require.
  for (std::string& Word : Words) Pointers.push_back(Word.data());
  Pointers.push_back(nullptr);
  return Pointers;
}

// Standard output and error are caught in files: Wine's servers could keep a pipe open.
TRun RunWords(std::vector<std::string> Words, const std::string& Folder,
              std::vector<std::string> Variables) {
  TTempFolder Capture;
  const std::string OutName = Capture.File("out"), ErrName = Capture.File("err");
  std::vector<char*> Argv = PointersTo(Words);
  std::vector<char*> Envp = PointersTo(Variables);

  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, OutName.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&Actions, 2, ErrName.c_str(), O_WRONLY | O_CREAT, 0600);
  // With an empty Folder the child keeps the parent's working directory.
  if (!Folder.empty()) posix_spawn_file_actions_addchdir_np(&Actions, Folder.c_str());
  pid_t Child = 0;
  TRun Run;
  // posix_spawnp searches PATH when Argv[0] has no slash, which is how a bare "sh" is found.
  int Spawned = posix_spawnp(&Child, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) {
    ADD_FAILURE() << "cannot start " << Words[0];
    return Run;
  }
  int Status = 0;
  waitpid(Child, &Status, 0);
  // A child killed by a signal gets the shell's numbering, e.g. SIGKILL (9) gives 137.
  Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  Run.Out = ReadText(OutName);
  Run.Err = ReadText(ErrName);
  return Run;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> Variables;
  for (char** Variable = environ; *Variable; ++Variable) Variables.push_back(*Variable);
  return Variables;
}

}  // namespace

std::string ReadText(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

bool RunsUnderWine() {
  return !Environment("MENUTOOL_WINE_EXE").empty();
}

std::string WinePrefix() {
  return Environment("MENUTOOL_WINE_PREFIX");
}

std::string ToolPath(const std::string& Folder, const std::string& Relative) {
  std::string Path = Folder + "/" + Relative;
  if (RunsUnderWine()) {
    std::string Tail = Relative;
    // For example, Folder "Z:\tmp" and Relative "sub/x.menu" give "Z:\tmp\sub\x.menu".
    std::replace(Tail.begin(), Tail.end(), '/', '\\');
    Path = Folder + "\\" + Tail;
  }
  return Path;
}

std::string MenuToolProgram() {
  return RunsUnderWine() ? Environment("MENUTOOL_WINE_EXE") : MENUTOOL_PATH;
}

TRun RunMenuToolCopy(const std::string& Program, const std::vector<std::string>& Arguments) {
  return RunMenuToolIn("", Arguments, Program);
}

TRun RunMenuTool(const std::vector<std::string>& Arguments) {
  return RunMenuToolIn("", Arguments);
}

// Under Wine the shell takes the prefix's settings from cmake/wine-env.sh and execs
// into wine, which runs the exe.
TRun RunMenuToolIn(const std::string& Folder, const std::vector<std::string>& Arguments,
                   const std::string& Program) {
  // An empty Program picks the native binary, or the Wine exe when running under Wine.
  const std::string Tool = Program.empty() ? MenuToolProgram() : Program;
  if (!RunsUnderWine()) {
    std::vector<std::string> Words = {Tool};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    return RunWords(Words, Folder, CurrentEnvironment());
  }
  // The exe has to open for reading, otherwise the test fails here rather than inside wine.
  if (!std::ifstream(Tool)) {
    ADD_FAILURE() << "no " << Tool << "; scripts/build-windows.sh builds it";
    return {};
  }
  std::vector<std::string> Words = {
      "sh", "-c", ". \"$0\" && wine_in_prefix \"$@\"", WINE_ENV, WinePrefix(), "wine", Tool};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  return RunWords(Words, Folder, WineEnvironment());
}

TRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments) {
  std::vector<std::string> Words = {Program};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  // Unlike RunMenuToolIn this never goes through Wine and always passes the unchanged environment.
  return RunWords(Words, "", CurrentEnvironment());
}
