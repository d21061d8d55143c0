// Window tests run against a private Xvfb that this program starts, so that nothing
// depends on a display being there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "Application.h"
#include "Xvfb.h"

int main(int Count, char** Arguments) {
  ::testing::InitGoogleTest(&Count, Arguments);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  int Result = 1;
  {
    TXvfb Server(TestScreenWidth, TestScreenHeight);
    setenv("DISPLAY", Server.Display().c_str(), 1);
    if (!Application().Initialize()) return 1;
    Application().Title = "Install";
    Result = RUN_ALL_TESTS();
  }
#ifdef __SANITIZE_ADDRESS__
  // _exit below skips the usual leak check at exit.
  if (__lsan_do_recoverable_leak_check() != 0 && Result == 0) Result = 1;
#endif
  // FLTK's clean-up at exit would talk to the display that is gone now.
  std::fflush(nullptr);
  _exit(Result);
}
