/*
 * Draws a window into an off-screen picture and writes it as PNG to a new file beside FileName,
 * then moves that file over FileName, so the target is changed only by the final move.
 */
#include "UScreenshot.h"

#include "FileSystem.h"
#include "UFileBeside.h"
#include "UPngFile.h"
#include "WindowPicture.h"

bool WriteScreenshot(TWindow& Window, const std::string& FileName, std::string& Problem) {
  TBitmap Picture;
  if (!DrawWindowPicture(Window, Picture)) {
    Problem = "cannot draw the window off screen";
    return false;
  }
  const std::string Temporary = CreateFileBeside(FileName, Problem);
  if (Temporary.empty()) {
    // CreateFileBeside's own reason is kept after the name, as in "cannot write 'a.png':
    // <reason>".
    Problem = "cannot write '" + FileName + "': " + Problem;
    return false;
  }
  const std::string WriteProblem = WritePngFile(Temporary, Picture);
  if (!WriteProblem.empty()) {
    Problem = "cannot write '" + FileName + "': " + WriteProblem;
    RemoveFile(Temporary);
    return false;
  }
  if (MoveOver(Temporary, FileName, Problem)) return true;
  Problem = "cannot write '" + FileName + "': " + Problem;
  return false;
}
