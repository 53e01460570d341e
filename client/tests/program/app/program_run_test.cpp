// The built program started as a player would start it: without a display it says why no
// window opened and ends with a failure status instead of running unseen; in the editor, a
// stroke half a second before Ctrl+C or SIGTERM is in editor.json when the program has ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/tests/support/temp_dir.hpp"

// Last: Xlib's macros (None, Success, Bool) would rename what the headers above declare.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace dunavrel_client::app {
namespace {

struct Finished {
    int status = 0;      // as waitpid gives it
    std::string output;  // standard output and error together
};

// Pointers to `words` as exec takes them, ended by a null pointer; valid while `words` is.
std::vector<char*> exec_words(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (std::string& w : words) out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

// Appends what `fd` gives to `text` until its writers close it or `done` says the text so far is
// enough; false when `timeout_ms` passed without a byte.
bool read_from(int fd, int timeout_ms, std::string& text,
               const std::function<bool(const std::string&)>& done) {
    std::array<char, 4096> buffer{};
    pollfd readable{fd, POLLIN, 0};
    for (;;) {
        if (poll(&readable, 1, timeout_ms) == 0) return false;
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0) return true;
        text.append(buffer.data(), static_cast<size_t>(n));
        if (done(text)) return true;
    }
}

// Runs the program with this process's environment minus `drop`, plus `add`; `watch` sees the
// output so far after each read, with the program's pid. Ctrl+C and SIGTERM reach the program
// as they reach one started from a terminal.
Finished run_program(const std::vector<std::string>& drop, const std::vector<std::string>& add,
                     const std::function<void(const std::string&, pid_t)>& watch = {}) {
    std::vector<std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view var = *e;
        const std::string_view name = var.substr(0, var.find('='));
        bool dropped = false;
        for (const std::string& d : drop) dropped = dropped || name == d;
        for (const std::string& a : add) dropped = dropped || name == a.substr(0, a.find('='));
        if (!dropped) vars.emplace_back(var);
    }
    for (const std::string& a : add) vars.push_back(a);
    std::vector<char*> envp = exec_words(vars);

    std::array<int, 2> pipe_fds{};
    EXPECT_EQ(pipe(pipe_fds.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    const std::string program = DUNAVREL_PROGRAM;
    std::vector<std::string> words{program};
    std::vector<char*> argv = exec_words(words);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pipe_fds[1]);
    Finished out;
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << program << ": " << std::strerror(spawned);
        close(pipe_fds[0]);
        return out;
    }
    // A program that found a window somewhere would run until closed; a minute without output
    // ends it, so that the test fails instead of hanging.
    const bool ended = read_from(pipe_fds[0], 60'000, out.output, [&](const std::string& so_far) {
        if (watch) watch(so_far, pid);
        return false;
    });
    if (!ended) {
        ADD_FAILURE() << "the program was still running a minute later";
        kill(pid, SIGKILL);
    }
    close(pipe_fds[0]);
    waitpid(pid, &out.status, 0);
    return out;
}

TEST(ProgramRun, WithoutADisplayLogsOneErrorAndFails) {
    const testing::TempDir home;
    const std::string dir = home.path().string();
    const Finished run =
        run_program({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                    {"HOME=" + dir, "XDG_CONFIG_HOME=" + dir, "XDG_RUNTIME_DIR=" + dir});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_NE(WEXITSTATUS(run.status), 0) << run.output;

    // The program's own log lines start with the time; the error is the only one.
    const std::regex line(R"(^\d\d:\d\d:\d\d\.\d+ (\w+) ([\w:]+): (.*)$)");
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < run.output.size()) {
        const size_t end = run.output.find('\n', start);
        const std::string text = run.output.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(text, m, line))
            lines.push_back(m[1].str() + " " + m[2].str() + ": " + m[3].str());
        start = end == std::string::npos ? run.output.size() : end + 1;
    }
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_EQ(lines[0],
              "error dunavrel_engine::window: no window: no display to show it on (SDL offered "
              "only its \"offscreen\" video driver, which shows nothing; is DISPLAY or "
              "WAYLAND_DISPLAY set?)");
}

// A virtual display of the test's own, so that the windows other tests open at the same time on
// the shared one never lie over the program's and take its pointer. Empty when Xvfb could not
// start; the display goes with the value.
class OwnDisplay {
  public:
    OwnDisplay() {
        std::array<int, 2> fds{};
        if (pipe(fds.data()) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                       "-screen",   "0",          "1280x720x24",
                                       "-nolisten", "tcp"};
        std::vector<char*> argv = exec_words(words);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        // Xvfb writes its display's number once it takes connections; ten seconds at most.
        std::string number;
        read_from(fds[0], 10'000, number,
                  [](const std::string& so_far) { return so_far.find('\n') != std::string::npos; });
        close(fds[0]);
        if (number.find('\n') == std::string::npos) return;
        name_ = ":" + number.substr(0, number.find('\n'));
    }
    ~OwnDisplay() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // As DISPLAY takes it, such as ":12"; empty without a display.
    [[nodiscard]] const std::string& name() const { return name_; }

  private:
    pid_t pid_ = 0;
    std::string name_;
};

// Asks the program's window on `display_name` to close, as a window manager does when its close
// button is pressed; false when the program has no window on the display.
bool close_window_of(const std::string& display_name, pid_t pid) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) return false;
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool asked = false;
    if (pid_atom != None && XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &left, &value) != Success)
                continue;
            const bool ours =
                value != nullptr && items == 1 &&
                *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(pid);
            if (value != nullptr) XFree(value);
            if (!ours) continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(close);
            event.xclient.data.l[1] = CurrentTime;
            asked = XSendEvent(display, children[i], False, NoEventMask, &event) != 0 || asked;
        }
        if (children != nullptr) XFree(children);
    }
    XFlush(display);
    XCloseDisplay(display);
    return asked;
}

// In the editor, on a new map (on a display of the test's own), a wall painted in the middle of the
// grid; half a second later, before the drafts' save delay, Ctrl+C, SIGTERM or the window's close.
// The program ends as closed and the stroke is in editor.json.
TEST(ProgramRun, AStrokeJustBeforeTheProgramEndsIsKept) {
    const OwnDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb could not start a display of the test's own";
    // The home screen's Maps button, the hub's Create map, the middle of the new map, each
    // click some frames after the pointer's move so that the window has seen it (the wall is
    // clicked twice, in case a loaded machine lost the first); then a frame more, after which
    // the stroke is made.
    const std::string script =
        "KOVARN_DRIVE=w:90,m:1000:644,w:45,c,w:120,m:1090:517,w:45,c,w:240,m:640:350,w:45,c,w:45,"
        "c,w:1,w:100000";
    struct Way {
        const char* name;
        int signal;  // 0: the window is closed
    };
    for (const Way way : {Way{"Ctrl+C", SIGINT}, Way{"SIGTERM", SIGTERM}, Way{"closed", 0}}) {
        SCOPED_TRACE(way.name);
        const testing::TempDir home;
        const std::string dir = home.path().string();
        bool sent = false;
        const Finished run =
            run_program({"WAYLAND_DISPLAY"},
                        {"HOME=" + dir, "XDG_CONFIG_HOME=" + dir, "DISPLAY=" + display.name(),
                         "KOVARN_WINDOW=1280x720", script},
                        [&](const std::string& output, pid_t pid) {
                            if (sent || output.find("roteiro: w:1\n") == std::string::npos) return;
                            std::this_thread::sleep_for(std::chrono::milliseconds(500));
                            sent = way.signal != 0 ? kill(pid, way.signal) == 0
                                                   : close_window_of(display.name(), pid);
                        });
        ASSERT_TRUE(sent) << run.output;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        std::ifstream in(std::filesystem::path(dir) / "dunavrel" / "editor.json");
        const std::string drafts{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
        // The sixth row of the pillar grid, with the wall in its middle.
        EXPECT_NE(drafts.find("\\n#......#......#\\n"), std::string::npos) << drafts << run.output;
    }
}

}  // namespace
}  // namespace dunavrel_client::app
