// What the hostile-input tests share: loading a description with a private temporary
// folder, and running work that might block.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LoadFixture.h"

// The hostile cases load through the same private folders as the loader's own tests.
using THostileLoadTest = TLoadFixture;

#ifndef _WIN32
// FIFOs and devices are the file system's hazards here; Windows has neither in a folder.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

// Runs Work and returns its result. Should Work block on Path (a FIFO opened for
// reading waits for a writer), a writer opens and closes Path after a while, so that
// the test ends and can report it through Blocked.
template <typename TWork>
auto RunUnlessBlockedOn(const std::string& Path, TWork Work, bool& Blocked) {
  auto Running = std::async(std::launch::async, Work);
  Blocked = Running.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
  if (Blocked) close(open(Path.c_str(), O_WRONLY | O_NONBLOCK));
  return Running.get();
}
#endif
