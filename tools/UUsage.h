// What menutool --help prints: every verb's command line, what each does, and the exit
// statuses. A wrong command line prints it after its problem.
#pragma once

extern const char* const Usage;
