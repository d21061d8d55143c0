/*
 * Formats the pieces of menutool's messages: the failure line on standard error, quoted text,
 * comma lists and result codes.
 */
#include "UToolOutput.h"

#include <cstdio>

#include "UErrorCode.h"

int Failed(const std::string& Verb, const std::string& Message) {
  std::fprintf(stderr, "menutool: %s: %s\n", Verb.c_str(), Message.c_str());
  return ExitFailed;
}

std::string Quoted(const std::string& Text) {
  return "'" + Text + "'";
}

std::string CommaList(const std::vector<std::string>& Names) {
  std::string Text;
  // No separator goes before the first name, and an empty list gives an empty string.
  for (const std::string& Name : Names) Text += (Text.empty() ? "" : ", ") + Name;
  return Text;
}

std::string CodeText(int32_t Code) {
  return std::string(ErrorCodeName(Code)) + " (" + std::to_string(Code) + ")";
}
