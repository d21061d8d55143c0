// The designer: a menu folder opened in the window that edits its menu.
#pragma once

#include <string>

// Opens Folder's menu (a new one when it has none) and runs the designer until the
// author quits. Returns the exit status: 0 done, 1 failed; the reason went to standard
// error.
int Design(const std::string& Folder);
