// The launcher's own message texts, in one table.
#pragma once

#include <string>

extern const char* const rsLoadSystemInfoFail;
extern const char* const rsInvalidButtonType;
extern const char* const rsCanNotExecuteProgram;  // %s: the quoted path
extern const char* const rsNoProgramAssociate;    // %s: the quoted path
extern const char* const rsCanNotOpenFile;        // %s: the quoted path

// One of the messages above with its %s replaced by Path in quotation marks.
std::string MessageWithPath(const std::string& Format, const std::string& Path);
