// The real game in a real X window: an X server of its own (Xvfb), the game
// started windowed with its own home folder, the title looked at on the
// screen, then the close request a window manager sends (WM_DELETE_WINDOW),
// confirmed in the system box, ends it with exit code 0 and the options file
// written.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/records.h"
#include "support/temp_folder.h"
#include "world/world.h"

// Xlib last: its macros (None, Bool, Status...) clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// A child process of this test, stopped (by its own id) when still running.
struct Child {
  pid_t pid = -1;
  int status = 0;
  bool exited = false;
  ~Child() { Stop(); }
  bool Poll() {
    if (pid <= 0 || exited) return exited;
    if (waitpid(pid, &status, WNOHANG) == pid) exited = true;
    return exited;
  }
  void Stop() {
    if (pid <= 0 || Poll()) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50 && !Poll(); ++i) std::this_thread::sleep_for(100ms);
    if (!exited) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      exited = true;
    }
  }
};

// What a child writes to the pipe, until it closes its end (or, when asked,
// until a whole line came) or the time is up; closes the pipe.
std::string ReadPipe(int fd, std::chrono::seconds limit, bool oneLine) {
  std::string out;
  pollfd p{fd, POLLIN, 0};
  for (auto until = SteadyClock::now() + limit; SteadyClock::now() < until;) {
    if (oneLine && out.find('\n') != std::string::npos) break;
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return out;
}

// Xvfb picks a free display itself and writes its number to the pipe.
bool StartXvfb(const std::string& xvfb, Child* server, std::string* display) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  server->pid = fork();
  if (server->pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
          "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number = ReadPipe(fds[0], 20s, true);
  if (number.find('\n') == std::string::npos) return false;
  *display = ":" + number.substr(0, number.find('\n'));
  return true;
}

struct TopWindow {
  Window id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// The mapped windows straight under the root (there is no window manager).
std::vector<TopWindow> MappedTopWindows(Display* d) {
  std::vector<TopWindow> out;
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return out;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    out.push_back({children[i], a.x, a.y, a.width, a.height});
  }
  if (children) XFree(children);
  return out;
}

struct Rgb {
  int r, g, b;
};

struct Screenshot {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  // Pixels of the rectangle (window coordinates) that pass the test.
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
};

// The window's part of the root window, as the screen shows it.
bool GrabWindow(Display* d, const TopWindow& w, Screenshot* out) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), w.x, w.y, static_cast<unsigned>(w.width),
                            static_cast<unsigned>(w.height), AllPlanes, ZPixmap);
  if (!image) return false;
  out->width = w.width;
  out->height = w.height;
  out->pixels.resize(static_cast<size_t>(w.width * w.height));
  for (int y = 0; y < w.height; ++y) {
    for (int x = 0; x < w.width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      out->pixels[static_cast<size_t>(y * w.width + x)] = {static_cast<int>((p >> 16) & 255),
                                                           static_cast<int>((p >> 8) & 255),
                                                           static_cast<int>(p & 255)};
    }
  }
  XDestroyImage(image);
  return true;
}

// The title at 1024x768: the selected first row is pink, the line under the
// greeting green, and the menu background fills the rest.
struct TitleLook {
  int pinkRow = 0, greenLine = 0, pinkElsewhere = 0;
  double brightness = 0;
  bool IsTitle() const {
    return pinkRow >= 150 && greenLine >= 150 && pinkElsewhere < 50 && brightness > 60;
  }
};

TitleLook LookAt(const Screenshot& s) {
  auto pink = [](const Rgb& c) { return c.r > 190 && c.g < 90 && c.b > 110 && c.b < 240; };
  auto green = [](const Rgb& c) { return c.g > 180 && c.r < 100 && c.b < 100; };
  TitleLook look;
  look.pinkRow = s.Count(430, 398, 600, 436, pink);
  look.greenLine = s.Count(640, 108, 955, 134, green);
  look.pinkElsewhere = s.Count(0, 560, 1024, 768, pink);
  double sum = 0;
  for (const Rgb& c : s.pixels) sum += (c.r + c.g + c.b) / 3.0;
  look.brightness = sum / static_cast<double>(s.pixels.size());
  return look;
}

void SendClientMessage(Display* d, Window w, Atom type, long value) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = value;
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

void SendKey(Display* d, Window w, KeySym sym) {
  for (int type : {KeyPress, KeyRelease}) {
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = d;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.subwindow = 0;
    e.xkey.time = CurrentTime;
    e.xkey.same_screen = True;
    e.xkey.keycode = XKeysymToKeycode(d, sym);
    XSendEvent(d, w, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
  XFlush(d);
}

// The game under an X server of its own, with a home of its own: windowed at
// 1024x768, a profile in slot 1 (so no name is asked at start-up). The
// options file is 4 bytes longer than the game writes it, so its rewrite
// shows.
struct RealGame {
  static constexpr const char* kData = "share/Orvelle/Zalvora/";
  static constexpr int32_t kOptions[15] = {50, 1, 0, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1, 0};
  Child server;
  std::string display;
  Display* d = nullptr;
  TempFolder home;
  Child game;
  TopWindow window;

  ~RealGame() {
    game.Stop();
    if (d) XCloseDisplay(d);
  }

  // Starts both; a failure to start fails the test.
  void Start(const std::string& xvfb) {
    ASSERT_TRUE(StartXvfb(xvfb, &server, &display));
    for (int i = 0; i < 50 && !d; ++i) {
      d = XOpenDisplay(display.c_str());
      if (!d) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(d) << "cannot open " << display;
    home.Write(std::string(kData) + "options.dat",
               std::string(reinterpret_cast<const char*>(kOptions), sizeof kOptions));
    SaveCopy copy;
    copy.PlayerName = "Window";
    std::vector<uint8_t> save = EncodeSaveCopy(copy);
    for (int k = 0; k <= 3; ++k)
      home.Write(std::string(kData) + "save/save 1/save " + std::to_string(k),
                 std::string(save.begin(), save.end()));

    // Under the sanitizers: the system's D-Bus library, which SDL's real video
    // driver starts, keeps a buffer to the end; that is not ours to report.
    home.Write("lsan.supp", "leak:libdbus-1.so\n");
    const std::string lsan = "suppressions=" + (home / "lsan.supp");

    game.pid = fork();
    if (game.pid == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("HOME", home.Path().c_str(), 1);
      setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
      unsetenv("APPDATA");
      // The test process itself runs headless: its driver choice stays here.
      unsetenv("SDL_VIDEODRIVER");
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("LSAN_OPTIONS", lsan.c_str(), 1);
      execl(ZALVORA_GAME_EXE, "zalvora", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(game.pid, 0);
  }

  // Waits for the title on the screen.
  void WaitForTitle() {
    TitleLook look;
    bool shown = false;
    for (auto until = SteadyClock::now() + 60s; SteadyClock::now() < until && !shown;) {
      ASSERT_FALSE(game.Poll()) << "the game ended before showing the title";
      std::this_thread::sleep_for(250ms);
      for (const TopWindow& w : MappedTopWindows(d)) {
        if (w.width != 1024 || w.height != 768) continue;
        window = w;
        Screenshot shot;
        if (!GrabWindow(d, w, &shot)) continue;
        look = LookAt(shot);
        shown = look.IsTitle();
      }
    }
    ASSERT_TRUE(shown) << "no title: window " << window.id << ", pink row " << look.pinkRow
                       << ", green line " << look.greenLine << ", pink below " << look.pinkElsewhere
                       << ", brightness " << look.brightness;
  }

  // Waits up to the time given for the game to end by itself.
  void WaitForExit(std::chrono::seconds limit) {
    for (auto until = SteadyClock::now() + limit; SteadyClock::now() < until && !game.Poll();)
      std::this_thread::sleep_for(100ms);
    game.Stop();
  }

  std::string Options() const { return home.Read(std::string(kData) + "options.dat"); }
  std::string Options56() const { return std::string(reinterpret_cast<const char*>(kOptions), 56); }
};

// Each test starts with the title on the screen.
class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup-deps.sh --test)";
    ASSERT_NO_FATAL_FAILURE(real.Start(xvfb));
    ASSERT_NO_FATAL_FAILURE(real.WaitForTitle());
  }
  RealGame real;
};

TEST_F(RealWindow, ShowsTheTitleAndAWindowManagersCloseEndsItCleanly) {
  Display* d = real.d;
  Child& game = real.game;
  const TopWindow& window = real.window;

  // The close control, as a window manager reports it; windowed, the game
  // asks in a system box, which Enter confirms.
  Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  SendClientMessage(d, window.id, protocols, static_cast<long>(deleteWindow));
  bool asked = false;
  for (auto until = SteadyClock::now() + 30s; SteadyClock::now() < until && !game.Poll();) {
    std::this_thread::sleep_for(250ms);
    for (const TopWindow& w : MappedTopWindows(d)) {
      if (w.id == window.id) continue;
      asked = true;
      SendKey(d, w.id, XK_Return);
    }
  }
  game.Stop();
  EXPECT_TRUE(asked) << "no system box asked before quitting";
  ASSERT_TRUE(WIFEXITED(game.status)) << "the game did not end by itself";
  EXPECT_EQ(WEXITSTATUS(game.status), 0);
  std::string written = real.Options();
  ASSERT_EQ(written.size(), 56u);
  EXPECT_EQ(written, real.Options56());
}

// A logout or a shutdown sends SIGTERM: the game quits as a confirmed close
// does, without a question, and ends with exit code 0.
TEST_F(RealWindow, SigtermQuitsWithoutAskingAndWritesTheOptions) {
  kill(real.game.pid, SIGTERM);
  real.WaitForExit(30s);
  bool asked = false;
  for (const TopWindow& w : MappedTopWindows(real.d)) asked = asked || w.id != real.window.id;
  EXPECT_FALSE(asked) << "a box opened";
  ASSERT_TRUE(WIFEXITED(real.game.status)) << "the game did not end by itself";
  EXPECT_EQ(WEXITSTATUS(real.game.status), 0);
  EXPECT_EQ(real.Options(), real.Options56());
}

// With nowhere to show a window (no X or Wayland display; SDL would fall
// back to drawing off-screen) the game says what it needs and ends with
// code 1 instead of running unseen.
TEST(NoDisplay, TheGameSaysWhatItNeedsAndEndsWithCodeOne) {
  TempFolder home;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child game;
  game.pid = fork();
  if (game.pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("APPDATA");
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(ZALVORA_GAME_EXE, "zalvora", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  ASSERT_GT(game.pid, 0);
  // What it says until it closes standard error; a game that runs on unseen
  // is stopped after a generous wait.
  std::string said = ReadPipe(fds[0], 20s, false);
  for (auto until = SteadyClock::now() + 10s; SteadyClock::now() < until && !game.Poll();)
    std::this_thread::sleep_for(50ms);
  game.Stop();
  ASSERT_TRUE(WIFEXITED(game.status)) << "still running without a display; said: " << said;
  EXPECT_EQ(WEXITSTATUS(game.status), 1) << said;
  EXPECT_NE(said.find("needs a display"), std::string::npos) << said;
  EXPECT_NE(said.find("DISPLAY"), std::string::npos) << said;
}

}  // namespace
