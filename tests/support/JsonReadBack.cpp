/*
 * Writes the JSON and the script into a private temporary folder, runs python3 on them through
 * popen and collects what it prints; the folder goes when the function returns.
 */
#include "JsonReadBack.h"

#include <cstdio>

#include "TestFiles.h"

std::optional<std::string> ReadBackByPython(const std::string& Json, const std::string& Script) {
  TTempFolder Folder;
  WriteText(Folder / "written.json", Json);
  WriteText(Folder / "read.py", Script);
  const std::string Command =
      "python3 '" + Folder.File("read.py") + "' '" + Folder.File("written.json") + "'";
  std::FILE* Output = popen(Command.c_str(), "r");
  if (!Output) return std::nullopt;
  std::string Text;
  char Buffer[4096];
  while (std::size_t Length = std::fread(Buffer, 1, sizeof Buffer, Output))
    Text.append(Buffer, Length);
  // pclose gives the command's exit status, so a script that raised or exited nonzero yields
  // nothing.
  if (pclose(Output) != 0) return std::nullopt;
  return Text;
}
