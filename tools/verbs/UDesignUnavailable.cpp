// The designer where the launcher's window code is not built (LAUNCHER_SHELL off).
#include "UDesign.h"
#include "UToolOutput.h"

int Design(const std::string&) {
  return Failed(
      "design",
      "this build of menutool has no designer; it needs the launcher's window code on Linux");
}
