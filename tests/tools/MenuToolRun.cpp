#include "MenuToolRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include "TestFiles.h"

extern char** environ;

std::string ReadText(const std::string& Name) {
  std::ifstream File(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

TRun RunMenuTool(const std::vector<std::string>& Arguments) {
  return RunProgram(MENUTOOL_PATH, Arguments);
}

// Standard output and error are caught in files.
TRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments) {
  TTempFolder Capture;
  const std::string OutName = Capture.File("out"), ErrName = Capture.File("err");
  std::vector<std::string> Words = {Program};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  std::vector<char*> Argv;
  for (std::string& Word : Words) Argv.push_back(Word.data());
  Argv.push_back(nullptr);

  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 1, OutName.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&Actions, 2, ErrName.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t Child = 0;
  TRun Run;
  int Spawned = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Spawned != 0) {
    ADD_FAILURE() << "cannot start " << Program;
    return Run;
  }
  int Status = 0;
  waitpid(Child, &Status, 0);
  Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  Run.Out = ReadText(OutName);
  Run.Err = ReadText(ErrName);
  return Run;
}
