#include "UResourceStrings.h"

const char* const rsLoadSystemInfoFail = "Load system info. fail!";
const char* const rsInvalidButtonType = "Invalid Button Type";
const char* const rsCanNotExecuteProgram = "Can not execute program: %s!";
const char* const rsNoProgramAssociate = "No program associate to file %s!";
// The quotation mark after %s (which is quoted already) is part of the text users
// know: keep it.
const char* const rsCanNotOpenFile = "Can not open file %s\"!";
