#include "UResourceStrings.h"

const char* const rsLoadSystemInfoFail = "Load system info. fail!";
const char* const rsInvalidButtonType = "Invalid Button Type";
const char* const rsCanNotExecuteProgram = "Can not execute program: %s!";
const char* const rsNoProgramAssociate = "No program associate to file %s!";
// The closing quotation mark stands before the %s's own closing one, as it always has.
const char* const rsCanNotOpenFile = "Can not open file %s\"!";
