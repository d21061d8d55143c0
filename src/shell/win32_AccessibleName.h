// The name screen readers give a control where it is not the control's window text,
// such as a text button that the author gave a hint: the system's annotation service
// (IAccPropServices) gives it to them instead.
#pragma once

#include <string>

#include "win32_Windows.h"

// Name becomes what screen readers call Control. False, and nothing changed, where the
// system has no annotation service (COM or the class missing).
bool AnnotateAccessibleName(HWND Control, const std::string& Name);
