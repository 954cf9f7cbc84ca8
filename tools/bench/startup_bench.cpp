// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of the program beside a minimal Qt Widgets program, measured
// alternately in the same run: from process start until the X server maps the main window.
// Usage: startup_bench BUILD_DIR [OTHER_PROGRAM...] (needs Xvfb; starts its own X server). Other
// builds of the program named after the build folder are measured in the same alternation, each
// against the same floor, so that variants are compared under the same load.
#include "demo_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double ms = -1;
    long peakKb = 0;
};

std::string windowName(xcb_connection_t* c, xcb_window_t w) {
    const auto cookie =
        xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        free(reply);
    }
    return name;
}

// Starts `program` in `cwd` and waits until a window whose name contains `title` is mapped.
Sample measure(const std::string& display, const std::string& program, const std::string& cwd,
               const std::string& title, const char* argument = nullptr) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0)
            _exit(127);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), argument, nullptr);
        _exit(127);
    }
    Sample sample;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        const xcb_window_t w =
            mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        free(event);
        if (mapped && windowName(c, w).find(title) != std::string::npos) {
            sample.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    xcb_disconnect(c);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.peakKb = usage.ru_maxrss;
    return sample;
}

double mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    // The demo game's pictures are drawn offscreen; the programs measured get the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string build = argc > 1 ? argv[1] : "build";
    const std::string program =
        QDir(QString::fromStdString(build)).absoluteFilePath("sortie-maker").toStdString();
    const std::string minimal =
        QDir(QString::fromStdString(build)).absoluteFilePath("minimal_window").toStdString();

    // A private X server; it picks a free display and writes its number into the pipe.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(127);
    }
    close(pipeFds[1]);
    // The number ends with a line feed; the pipe stays open until the end, since Xvfb fails
    // when it cannot write all of it.
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    if (number.empty()) {
        std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
        return 1;
    }
    const std::string display = ":" + number;

    QTemporaryDir game;
    demo::writeDemoGame(game.path());
    const std::string cwd = game.path().toStdString();
    const QString cache = QDir(game.path()).filePath("MyWorld.bmp");
    measure(display, program, cwd, "Qex Sortie Maker"); // writes MyWorld.bmp once

    const int runs = 10;
    std::vector<double> ours, base, text;
    long oursKb = 0, baseKb = 0;
    std::vector<std::string> others;
    for (int i = 2; i < argc; ++i)
        others.push_back(
            QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath().toStdString());
    std::vector<std::vector<double>> otherMs(others.size());
    std::vector<long> otherKb(others.size(), 0);
    for (int i = 0; i < runs; ++i) {
        const Sample a = measure(display, program, cwd, "Qex Sortie Maker");
        const Sample b = measure(display, minimal, cwd, "Minimal window");
        const Sample t = measure(display, minimal, cwd, "Minimal window", "text");
        ours.push_back(a.ms);
        base.push_back(b.ms);
        text.push_back(t.ms);
        oursKb = std::max(oursKb, a.peakKb);
        baseKb = std::max(baseKb, b.peakKb);
        for (std::size_t k = 0; k < others.size(); ++k) {
            const Sample s = measure(display, others[k], cwd, "Qex Sortie Maker");
            otherMs[k].push_back(s.ms);
            otherKb[k] = std::max(otherKb[k], s.peakKb);
        }
    }
    std::vector<double> first;
    long firstKb = 0;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(cache);
        const Sample s = measure(display, program, cwd, "Qex Sortie Maker");
        first.push_back(s.ms);
        firstKb = std::max(firstKb, s.peakKb);
    }

    const double o = median(ours), m = median(base), t = median(text);
    std::printf("start-up to main window shown, median of %d alternate runs\n", runs);
    std::printf("  sortie-maker (MyWorld.bmp present): %8.1f ms   peak memory %6.1f MB\n", o,
                mb(oursKb));
    std::printf("  minimal window with one line of text: %6.1f ms\n", t);
    std::printf("  minimal Qt Widgets window:          %8.1f ms   peak memory %6.1f MB\n", m,
                mb(baseKb));
    // The floor is the window with text: any window that shows text pays for Qt's font set-up.
    std::printf("  ratio: %.2f over the window with text (target at most 1.25); %.2f over the "
                "empty window; extra memory: %.1f MB (target at most 30)\n",
                o / t, o / m, mb(oursKb - baseKb));
    for (std::size_t k = 0; k < others.size(); ++k)
        std::printf("  %s: %8.1f ms   peak memory %6.1f MB   ratio %.2f over the window with "
                    "text\n",
                    others[k].c_str(), median(otherMs[k]), mb(otherKb[k]), median(otherMs[k]) / t);
    std::printf("  first start (map built, MyWorld.bmp written): %8.1f ms   peak memory %6.1f MB\n",
                median(first), mb(firstKb));

    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    close(pipeFds[0]);
    return 0;
}
