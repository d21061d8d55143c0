#include "LauncherRun.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestFiles.h"

using namespace std::chrono_literals;

std::string Output(const std::string& Command) {
  std::string Text;
  if (FILE* Pipe = popen((Command + " 2>/dev/null").c_str(), "r")) {
    char Buffer[256];
    while (std::fgets(Buffer, sizeof Buffer, Pipe)) Text += Buffer;
    pclose(Pipe);
  }
  while (!Text.empty() && Text.back() == '\n') Text.pop_back();
  return Text;
}

std::string WaitFor(const std::string& Command, std::chrono::milliseconds Deadline) {
  const auto End = std::chrono::steady_clock::now() + Deadline;
  for (;;) {
    std::string Text = Output(Command);
    if (!Text.empty() || std::chrono::steady_clock::now() > End) return Text;
    std::this_thread::sleep_for(100ms);
  }
}

std::string WindowNamed(const std::string& Title, std::chrono::milliseconds Deadline) {
  return WaitFor("xdotool search --onlyvisible --name '^" + Title + "$' | head -n 1", Deadline);
}

// xdotool prints the windows it finds: while there is one, the command prints nothing,
// and WaitFor goes on waiting.
bool WaitUntilGone(const std::string& Title, std::chrono::milliseconds Deadline) {
  return WaitFor("xdotool search --onlyvisible --name '^" + Title + "$' >/dev/null || echo gone",
                 Deadline) == "gone";
}

// The bytes of the window's _NET_WM_NAME, the title that desktops show.
std::string WindowManagerTitle(const std::string& Window) {
  const std::string Text =
      Output("xprop -id " + Window + " -f _NET_WM_NAME 8x ' = $0+' _NET_WM_NAME");
  const auto Equals = Text.find(" = ");
  if (Equals == std::string::npos) return "";
  std::istringstream Bytes(Text.substr(Equals + 3));
  std::string Title;
  for (std::string Byte; std::getline(Bytes, Byte, ',');)
    Title += static_cast<char>(std::strtoul(Byte.c_str(), nullptr, 16));
  return Title;
}

TBitmap GrabWindow(const std::string& Window, const std::string& File) {
  TBitmap Grab;
  Grab.Depth = 3;
  if (!Output("import -window " + Window + " -depth 8 " + File + " && echo ok").empty()) {
    const std::vector<uint8_t> Bytes = ReadBytes(File);
    int Maximum = 0, HeaderLength = 0;
    const std::string Header(Bytes.begin(),
                             Bytes.begin() + std::min<std::size_t>(Bytes.size(), 32));
    if (std::sscanf(Header.c_str(), "P6 %d %d %d%n", &Grab.Width, &Grab.Height, &Maximum,
                    &HeaderLength) == 3 &&
        Maximum == 255) {
      const std::size_t Size = static_cast<std::size_t>(Grab.Width) * Grab.Height * 3;
      if (Bytes.size() >= HeaderLength + 1 + Size)
        Grab.Pixels.assign(Bytes.begin() + HeaderLength + 1,
                           Bytes.begin() + HeaderLength + 1 + Size);
    }
  }
  if (Grab.Pixels.empty()) Grab.Width = Grab.Height = 0;
  return Grab;
}

std::string MarkerScript(const std::string& Marker) {
  return "#!/bin/sh\n[ $# -gt 0 ] || set -- ran\nprintf '%s\\n' \"$@\" >> '" + Marker + "'\n";
}

// The pointer is moved first and left to rest, so that the window sees it arrive
// before the button goes down, as under a real hand. (No --sync: it waits for a move
// that never comes when the pointer is there already.)
void ClickWindowAt(const std::string& Window, int X, int Y) {
  Output("xdotool mousemove --window " + Window + " " + std::to_string(X) + " " +
         std::to_string(Y) + " sleep 0.1 click 1");
}

TLauncherRun::TLauncherRun(const std::string& Staging, const std::string& MountPoint,
                           const std::string& Prepare, const std::string& Command) {
  const std::string Script =
      "mount -t tmpfs launcher-medium \"$1\" && cp -a \"$2\"/. \"$1\"/ && cd \"$1\" && "
      "sh -c \"$3\" && exec " +
      Command;
  Pid = fork();
  if (Pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl(PRIVATE_VOLUME, PRIVATE_VOLUME, "sh", "-c", Script.c_str(), "sh", MountPoint.c_str(),
          Staging.c_str(), Prepare.empty() ? ":" : Prepare.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

TChildRun::~TChildRun() {
  if (Pid <= 0 || Ended) return;
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
}

// Looks at least once, so that a deadline of zero asks whether it has ended already.
bool TChildRun::WaitForEnd(std::chrono::milliseconds Deadline, int& Status) {
  const auto End = std::chrono::steady_clock::now() + Deadline;
  while (!Ended) {
    if (waitpid(Pid, &Status, WNOHANG) == Pid)
      Ended = true;
    else if (std::chrono::steady_clock::now() >= End)
      break;
    else
      std::this_thread::sleep_for(50ms);
  }
  return Ended;
}

bool TChildRun::Running() {
  int Status = 0;
  return Pid > 0 && !Ended && !WaitForEnd(0ms, Status);
}

bool CanMakePrivateVolume() {
  return Output("'" PRIVATE_VOLUME "' true && echo yes") == "yes";
}
