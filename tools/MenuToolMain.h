// menutool's command line, taken by each system's entry point in UTF-8.
#pragma once

#include <string>
#include <vector>

// Runs the verb that Arguments (the program's name first) ask for; the exit status.
int MenuToolMain(const std::vector<std::string>& Arguments);
