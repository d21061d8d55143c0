// ISO 9660 images of a medium folder: written by xorriso on Linux (posix_IsoImage.cpp),
// by Windows' own image maker (IMAPI2) on Windows (win32_IsoImage.cpp).
#pragma once

#include <string>

// The longest volume ID that ISO 9660 allows.
constexpr std::size_t MaxVolumeIdLength = 32;

// Whether Id is a volume ID that ISO 9660 allows: 1 to 32 of A-Z, 0-9 and "_".
bool IsValidVolumeId(const std::string& Id);

// Caption made into a valid volume ID: letters in capitals, every run of other
// characters one "_", none at either end, cut to 32 characters; "INSTALL" when
// nothing is left.
std::string VolumeIdFromCaption(const std::string& Caption);

// Writes an image of Folder's files to ImageFile (which must not exist yet) with
// Joliet, so that Windows sees every name with its case and full length, and on Linux
// Rock Ridge as well, so that Linux does too and keeps the execute bits. False, with
// Problem set (the image maker's own report included), when there is no image maker
// on the system (the message says what to do instead) or it fails.
bool WriteIsoImage(const std::string& Folder, const std::string& ImageFile,
                   const std::string& VolumeId, std::string& Problem);
