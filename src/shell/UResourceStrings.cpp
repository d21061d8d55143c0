#include "UResourceStrings.h"

const char* const rsLoadSystemInfoFail = "Load system info. fail!";
const char* const rsInvalidButtonType = "Invalid Button Type";
const char* const rsCanNotExecuteProgram = "Can not execute program: %s!";
const char* const rsNoProgramAssociate = "No program associate to file %s!";
// The quotation mark after %s (which is quoted already) is part of the text users
// know: keep it.
const char* const rsCanNotOpenFile = "Can not open file %s\"!";

std::string MessageWithPath(const std::string& Format, const std::string& Path) {
  std::string Text = Format;
  const auto Argument = Text.find("%s");
  if (Argument != std::string::npos) Text.replace(Argument, 2, "\"" + Path + "\"");
  return Text;
}
