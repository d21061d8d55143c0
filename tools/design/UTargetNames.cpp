/*
 * Picks the properties panel's labels and tooltips for an entry's main target and NT target by its
 * button type. Only Run by OS family gives the NT target a tooltip of its own; every other kind
 * shares NoNT.
 */
#include "UTargetNames.h"

#include "UMainFormInfo.h"

TTargetNames TargetNamesOf(int32_t ButtonType) {
  const char* const NoNT = "Only a Run by OS family entry has a second program";
  switch (ButtonType) {
    case btRunByPlatform:
      return {"95/98 program",
              "The program for Windows 95, 98 and ME. On Linux, where one of the two programs "
              "is a Linux program, that one runs without asking; otherwise the user chooses "
              "the family",
              "NT program",
              "The program for Windows NT, 2000 and every later Windows; put a Linux program "
              "in either field for Linux users"};
    case btRunProgram:
      return {"Program",
              "The program the entry runs. A file that is no program of the system it runs on "
              "(a Windows setup.exe on Linux, a PDF) opens with the application for its type",
              "NT program", NoNT};
    case btOpenDocument:
      return {"Document", "The document the entry opens with the application for its type",
              "NT program", NoNT};
    // Exit, -1 for a selection of mixed kinds, and any unknown type all end up here.
    default:
      return {"Target", "An Exit entry closes the menu and has no target", "NT program", NoNT};
  }
}
