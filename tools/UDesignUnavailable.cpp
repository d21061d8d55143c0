// The designer where the launcher's window code is not built (LAUNCHER_SHELL off).
#include "UDesign.h"
#include "UToolOutput.h"

int Design(const std::string&) {
  return Failed("design", "this menutool was built without the launcher's window code");
}
