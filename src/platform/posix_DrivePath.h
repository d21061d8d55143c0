// The Linux drive is the volume that holds the launcher's executable. These are the
// parts of that lookup which work on given inputs, so that tests can feed them.
#pragma once

#include <string>

// The nearest ancestor of Folder (Folder itself included) that is a mount point in
// MountInfo, a text in the form of /proc/self/mountinfo. "/" when none is listed.
std::string VolumeRootFromMountInfo(const std::string& MountInfo, const std::string& Folder);

// Joins the components of Path (separated by backslashes or slashes; leading ones are
// ignored) to Folder. A component that does not exist as written is replaced by the one
// entry of its folder that matches it without regard to case (ASCII letters and the
// accented Latin ones); failing that, the same is tried with the component read as
// UTF-8 (AnsiToUtf8), and with several matches or none that UTF-8 form is kept. An
// empty Folder stands for the current directory and gives a relative result.
std::string ResolveWithoutCase(const std::string& Folder, const std::string& Path);
