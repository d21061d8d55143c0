// The launcher's own message texts, in one table.
#pragma once

extern const char* const rsLoadSystemInfoFail;
extern const char* const rsInvalidButtonType;
extern const char* const rsCanNotExecuteProgram;  // %s: the quoted path
extern const char* const rsNoProgramAssociate;    // %s: the quoted path
extern const char* const rsCanNotOpenFile;        // %s: the quoted path
