// What the designer tells the author after Save As, in every view.
#pragma once

#include <string>

#include "UDesignSession.h"

// What Save As wrote and copied into the session's new folder, and what it left in From,
// said plainly: the author has a medium to complete.
std::string SavedAsReport(const TDesignSession& Session, const std::string& From);
