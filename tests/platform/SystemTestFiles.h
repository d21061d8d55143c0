// Files and folders that the system tests make for themselves.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "TestDesktop.h"
#include "TestFiles.h"

void WriteFile(const std::string& Path, const std::string& Contents, mode_t Mode = 0644);

// A #! script that starts the report helper with its own arguments.
std::string HelperScript(const std::string& Before = "");

// True when the test process has no child, not even a zombie.
bool HasNoChildren();

// A program that stands in for an application of the desktop: it starts the report
// helper with Name and then its own arguments.
std::string StandIn(const std::string& Name);

// The system tests' desktop, made on first use and kept to the end. Plain text and PDF
// documents open with StandIn("viewer"), Windows programs (*.exe) with StandIn("wine"),
// and *.vanish files with StandIn("vanishing"), which a test may remove.
const TTestDesktop& SystemTestDesktop();
