#include "UDesign.h"

#include <malloc.h>

#include "Application.h"
#include "Picture.h"
#include "UDesignSession.h"
#include "UToolOutput.h"
#include "fltk_DesignLook.h"
#include "fltk_Designer.h"
#include "fltk_DisplayScale.h"

namespace {

// The designer builds window-sized pictures of the menu again on every edit. glibc
// would map each such buffer afresh and give it back when freed, so that every page of
// it faults in anew (on machines with slow page faults, the largest cost of opening);
// kept in the heap, freed buffers are reused. 32 MB is the largest mapping threshold
// glibc takes; the heap's top is kept up to twice that.
void KeepFreedMemoryForReuse() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

// Unlike a screenshot, the designer is worked by hand: without a display it stops,
// rather than start a virtual one that nobody could see.
int Design(const std::string& Folder) {
  KeepFreedMemoryForReuse();
  TDesignSession Session;
  std::string Problem;
  if (!Session.Open(Folder, Problem)) return Failed("design", Problem);
  if (!Application().Initialize()) return Failed("design", "no display to show the designer on");
  Application().Title = LauncherTitle;
  // The menu, its findings and the background under moved controls load one picture.
  // They load it deep inside code the launcher shares (the menu window, lint), which
  // would each have to carry a cache to be handed one; the designer is the whole
  // process and wants the picture kept everywhere for as long as it runs, so the one
  // process-wide switch is set here, once, before the first load.
  KeepLastPicture(true);
  const TChromeScale Scale(FltkDisplayScale());
  ApplyDesignLook(Scale);
  TFormDesigner Designer(Session, Scale);
  Designer.Run();
  return ExitOk;
}
