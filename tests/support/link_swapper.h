// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

// A hostile neighbour: swaps the name `name` with a symbolic link to `outside` as fast as it
// can (renameat2 with RENAME_EXCHANGE), from its own thread, until it is destroyed. Whenever a
// writer has replaced the link by a file, a new link is made beside it, so that the name keeps
// turning into a link. Only system calls run in the thread: a process may fork while it runs.
namespace testsupport {

class LinkSwapper {
public:
    LinkSwapper(const QString& name, const QString& outside)
        : target(QFile::encodeName(name)), link(target + ".swap"),
          linked(QFile::encodeName(outside)), thread([this] { run(); }) {}
    ~LinkSwapper() {
        stop = true;
        thread.join();
        ::unlink(link.constData());
    }
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    // Returns once the name has been swapped at least `count` times (no time limit).
    void waitForSwaps(long count) const {
        while (swaps.load() < count)
            std::this_thread::yield();
    }
    [[nodiscard]] long swapCount() const { return swaps.load(); }

private:
    static bool isLink(const QByteArray& path) {
        struct stat status {};
        return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
    }
    void run() {
        while (!stop.load()) {
            if (!isLink(link) && !isLink(target)) { // a writer replaced the link by a file
                ::unlink(link.constData());
                if (::symlink(linked.constData(), link.constData()) != 0)
                    continue;
            }
            if (::renameat2(AT_FDCWD, target.constData(), AT_FDCWD, link.constData(),
                            RENAME_EXCHANGE) == 0)
                ++swaps;
        }
    }

    const QByteArray target;
    const QByteArray link;
    const QByteArray linked;
    std::atomic<bool> stop{false};
    std::atomic<long> swaps{0};
    std::thread thread;
};

} // namespace testsupport
