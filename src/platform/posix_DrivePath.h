// The Linux drive is the volume that holds the launcher's executable. This is the part
// of that lookup which works on given inputs, so that tests can feed it.
#pragma once

#include <string>

// The nearest ancestor of Folder (Folder itself included) that is a mount point in
// MountInfo, a text in the form of /proc/self/mountinfo. "/" when none is listed.
std::string VolumeRootFromMountInfo(const std::string& MountInfo, const std::string& Folder);
