// menutool pack, unpack and check: the stored description made, turned back into its
// readable text, and loaded as the launcher loads it. Each returns the exit status
// (UToolOutput.h); the reason for a failure went to standard error.
#pragma once

#include <string>

// Scrambles the readable description Readable into Stored. Refuses a source that looks
// stored already, and never writes over its source; Stored is replaced only once the
// new one is complete.
int Pack(const std::string& Readable, const std::string& Stored);

// Turns the stored description Stored back into its readable text in Readable, on the
// same terms as Pack.
int Unpack(const std::string& Stored, const std::string& Readable);

// Loads FileName exactly as the launcher does and writes to standard output what it
// loaded, as text or as one JSON object; fails when the launcher would not load it.
int Check(const std::string& FileName, bool Json);
