// SPDX-License-Identifier: GPL-3.0-or-later
#include "safe_file.h"

#include "game_folders.h"
#include "local_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {
// The largest old file the in-place path keeps a copy of to put back.
constexpr qint64 MaxKeptOldBytes = 64 * 1024;

// Six letters and digits after the name: "<name>.XXXXXX", as long as the mission writer allows
// for.
QString temporarySuffix() {
    // sizeof Letters - 1 leaves out the terminating zero, so each pick is one of the 62
    // characters, index 0 to 61.
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix = QStringLiteral(".");
    for (int i = 0; i < 6; ++i)
        suffix +=
            QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return suffix;
}

QString readOnlyProblem() {
    return QCoreApplication::translate("SafeFile", "the file is read-only");
}

QString shortWrite(qint64 written, qsizetype size) {
    // written may be -1 on failure; it is clamped so the message reads "only 0 of 20 bytes could
    // be written" rather than a negative count.
    return QCoreApplication::translate("SafeFile", "only %1 of %2 bytes could be written")
        .arg(std::max<qint64>(written, 0))
        .arg(size);
}

// Writes all of `bytes`; the reason when not.
QString writeAll(QFile& file, const QByteArray& bytes, const FileBytesWriter& write) {
    // The test seam replaces QFile::write when set; either way only a count equal to the size is
    // success.
    const qint64 written = write ? write(file, bytes) : file.write(bytes);
    if (written == bytes.size())
        return {};
    // A device error names the cause; a short count without one, such as 12 of 20, is reported as
    // that count.
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : shortWrite(written, bytes.size());
}

// Flushes what was written through `file` to the disk itself.
bool syncToDisk(QFile& file) {
    // The flush first hands any bytes QFile still holds to the system, before the system is asked
    // to put its caches on the disk.
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    // QFile holds a C runtime descriptor; _get_osfhandle gives the Win32 handle that
    // FlushFileBuffers needs.
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    // Elsewhere only the flush above is done.
    return true;
#endif
}

// Writes `bytes` over the open old file and truncates it to them; on a failure puts the old
// contents back and returns the reason. An empty text on success.
QString overwriteInPlace(QFile& file, const QByteArray& bytes, const FileBytesWriter& write) {
    // Checked before reading: the whole old file is held in memory to be written back, so only
    // files up to 64 KiB are written in place.
    if (file.size() > MaxKeptOldBytes)
        return QCoreApplication::translate(
                   "SafeFile", "the folder refuses a new file and the old file is too large (%1 "
                               "bytes) to keep a copy of")
            .arg(file.size());
    // Read from the start of the just-opened file. A short read means the copy would be
    // incomplete, so nothing is written.
    const QByteArray old = file.readAll();
    if (old.size() != file.size())
        return file.errorString();
    // Writes the kept bytes back at offset 0, cuts off any longer new tail with resize and syncs.
    // The message gives the first reason, then whether the old file was put back.
    const auto restore = [&](const QString& reason) {
        const bool restored = file.seek(0) && file.write(old) == old.size() &&
                              file.resize(old.size()) && syncToDisk(file);
        return restored ? QCoreApplication::translate("SafeFile",
                                                      "%1; the old file was put back as it was")
                              .arg(reason)
                        : QCoreApplication::translate("SafeFile",
                                                      "%1; the old file could not be put back (%2)")
                              .arg(reason, file.errorString());
    };
    // Back to the start, since readAll left the position at the end.
    if (!file.seek(0))
        return file.errorString();
    if (const QString reason = writeAll(file, bytes, write); !reason.isEmpty())
        return restore(reason);
    // Truncating after the write: old 100 bytes with new 60 leave 60, and longer new bytes have
    // already grown the file. The sync puts the new contents on the disk before success is
    // returned.
    if (!file.resize(bytes.size()) || !syncToDisk(file))
        return restore(file.errorString());
    return {};
}

#ifdef Q_OS_UNIX
QString systemError(int code) {
    // The system's strerror text, decoded from the local encoding.
    return QString::fromLocal8Bit(std::strerror(code));
}

QString linkProblem(const QString& target) {
    return QCoreApplication::translate("GameFiles",
                                       "it is a symbolic link to %1, not a regular file")
        .arg(target);
}

// What `status`, of a name that is there, forbids writing; empty for a writable regular file.
QString statusProblem(const struct stat& status) {
    // Refusal order: a folder, then anything else that is not a regular file, then a clear owner
    // write bit, which is checked whoever runs the program.
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("GameFiles", "it is a folder, not a regular file");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("GameFiles",
                                           "it is a device, pipe or socket, not a regular file");
    if (!(status.st_mode & S_IWUSR))
        return readOnlyProblem();
    return {};
}

// The in-place path: the old file itself, never what a link names, nor a file that has other
// names (a hard link) that the write would change too.
QString writeInPlace(const QByteArray& target, const QByteArray& bytes,
                     const FileBytesWriter& write) {
    // O_NOFOLLOW makes the open fail with ELOOP when the name is a link. O_NONBLOCK keeps the open
    // of a pipe from waiting for its other end. What was opened is then checked through the
    // handle, not the name.
    const int handle = ::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno == ELOOP ? linkProblem(QCoreApplication::translate("SafeFile", "another file"))
                              : systemError(errno);
    struct stat status {};
    // fstat on the open handle tests what was really opened, even if the name changed after
    // unwritableFileProblem looked.
    QString problem = ::fstat(handle, &status) != 0 ? systemError(errno) : statusProblem(status);
    // A file with more than one name would change under all of them.
    if (problem.isEmpty() && status.st_nlink > 1)
        problem = QCoreApplication::translate(
            "SafeFile", "it has other names (hard links), which writing it in place would change");
    // Clears O_NONBLOCK again for the regular file's reads and writes; a failure of either fcntl
    // call stops here with errno's reason.
    const int flags = ::fcntl(handle, F_GETFL);
    if (problem.isEmpty() && (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0))
        problem = systemError(errno);
    // QFile owns the descriptor only once open succeeds with AutoCloseHandle; until then the
    // handle is closed by hand below.
    QFile file;
    if (problem.isEmpty() && !file.open(handle, QIODevice::ReadWrite | QIODevice::Unbuffered,
                                        QFileDevice::AutoCloseHandle))
        problem = file.errorString();
    // Any problem leaves file unopened, so each failing path closes the raw handle exactly once.
    if (!file.isOpen()) {
        ::close(handle);
        return problem;
    }
    // file now owns the handle and closes it when it goes out of scope.
    return overwriteInPlace(file, bytes, write);
}
#endif
} // namespace

#ifdef Q_OS_UNIX
QString unwritableFileProblem(const QString& path) {
    const QByteArray name = encodeLocalName(path);
    struct stat status {};
    // lstat reads the name's own entry, so a link is seen as a link and not followed.
    if (::lstat(name.constData(), &status) != 0)
        return {}; // nothing there, or nothing reachable: the write says why
    if (S_ISLNK(status.st_mode)) {
        // readlink does not end the text with a zero. Resizing to the returned length keeps just
        // the target, and a failure (-1) leaves an empty one.
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        target.resize(std::max<qsizetype>(length, 0));
        return linkProblem(shownLocalName(decodeLocalName(target)));
    }
    // Any other entry is judged by the same rules as writeInPlace's open handle.
    return statusProblem(status);
}

QString writeFileSafely(const QString& path, const QByteArray& bytes,
                        const SafeWriteOptions& options) {
    if (QString problem = unwritableFileProblem(path); !problem.isEmpty())
        return problem;
    const QByteArray target = encodeLocalName(path);
    struct stat old {};
    // existed is true only for a regular file. It decides whether permissions are copied and
    // whether the in-place path may be taken.
    const bool existed = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const qsizetype slash = target.lastIndexOf('/');
    // The folder of the name, used for the access check and the final fsync: "/a/b.mis" gives
    // "/a", "/b.mis" keeps "/", and a bare name gives ".".
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : target.left(std::max<qsizetype>(slash, 1));

    int handle = -1;
    int openError = 0;
    QByteArray temporary;
    // Up to 100 random names. Only EEXIST, a clash with a name already there, tries again; any
    // other error ends the loop with its errno.
    for (int attempt = 0; attempt < 100 && handle < 0; ++attempt) {
        temporary = target + encodeLocalName(temporarySuffix());
        // O_EXCL: a name that is there already, a link included, is never opened.
        handle = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666);
        openError = errno;
        if (handle < 0 && openError != EEXIST)
            break;
    }
    if (handle < 0) {
        // Falls back to writing in place only when asked, when a regular file was there, and when
        // the folder itself refuses writing; otherwise the open's error is the reason.
        if (options.inPlaceWhereFolderRefuses && existed && ::access(folder.constData(), W_OK) != 0)
            return writeInPlace(target, bytes, options.write);
        return systemError(openError);
    }
    if (existed)
        (void)::fchmod(handle, old.st_mode & 07777);
    QString reason;
    {
        QFile file;
        // AutoCloseHandle takes effect only when open succeeds, so a failed open closes the handle
        // itself.
        if (!file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle)) {
            ::close(handle);
            reason = file.errorString();
        } else {
            reason = writeAll(file, bytes, options.write);
            // The sync comes before the rename, so the name never points at a file whose bytes are
            // not yet on the disk.
            if (reason.isEmpty() && !syncToDisk(file))
                reason = systemError(errno);
        }
    }
    // The rename replaces the name itself: a link swapped in meanwhile is replaced, not followed.
    if (reason.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0)
        reason = systemError(errno);
    // On any failure the temporary file is removed and the old file, untouched, keeps its name.
    if (!reason.isEmpty()) {
        ::unlink(temporary.constData());
        return reason;
    }
    // Opening or syncing the folder may fail without undoing success: the rename has already taken
    // place.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir); // the rename itself on the disk
        ::close(dir);
    }
    return {};
}
#else
QString unwritableFileProblem(const QString& path) {
    // Links, folders and other non-regular names are refused first, then a clear owner write flag.
    if (QString problem = GameFolders::notRegularFileProblem(path); !problem.isEmpty())
        return problem;
    const QFileInfo info(path);
    // A missing file has no permissions to check, so only an existing one can be read-only.
    if (info.exists() && !(info.permissions() & QFile::WriteOwner))
        return readOnlyProblem();
    return {};
}

QString writeFileSafely(const QString& path, const QByteArray& bytes,
                        const SafeWriteOptions& options) {
    if (QString problem = unwritableFileProblem(path); !problem.isEmpty())
        return problem;
    const QFileInfo info(path);
    const bool existed = info.exists();
    QFile file;
    // Up to 100 names. NewOnly fails on a name that exists, and the loop then tries another; a
    // failure on a name that is not there is some other error and ends the loop.
    for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
        file.setFileName(path + temporarySuffix());
        // NewOnly: a name that is there already, a link included, is never opened.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
            file.exists() == false)
            break;
    }
    // file.errorString below is the last attempt's reason.
    if (!file.isOpen()) {
#ifdef Q_OS_WIN
        // In place only when asked, when the file was there, and when its folder is not writable.
        if (options.inPlaceWhereFolderRefuses && existed &&
            !QFileInfo(info.absolutePath()).isWritable()) {
            // Opened as the file itself (a reparse point is not followed), then checked.
            const HANDLE handle = CreateFileW(
                reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (handle == INVALID_HANDLE_VALUE)
                return QFile(path).errorString();
            BY_HANDLE_FILE_INFORMATION about{};
            // Only a plain disk file with one name and no reparse point or folder flag is written.
            // FILE_SHARE_READ lets others read it but not write it while it is open.
            if (GetFileType(handle) != FILE_TYPE_DISK ||
                !GetFileInformationByHandle(handle, &about) ||
                (about.dwFileAttributes &
                 (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
                about.nNumberOfLinks > 1) {
                CloseHandle(handle);
                return QCoreApplication::translate("GameFiles",
                                                   "it is a device, pipe or socket, not a regular "
                                                   "file");
            }
            // _open_osfhandle makes a C runtime descriptor of the handle for QFile; closing that
            // descriptor also closes the handle.
            const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
            QFile old;
            if (descriptor < 0 ||
                !old.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered,
                          QFileDevice::AutoCloseHandle))
                return old.errorString();
            return overwriteInPlace(old, bytes, options.write);
        }
#endif
        return file.errorString();
    }
    // A replaced file keeps its permissions; a new one gets the defaults.
    if (existed)
        file.setPermissions(info.permissions());
    QString reason = writeAll(file, bytes, options.write);
    if (reason.isEmpty() && !syncToDisk(file))
        reason = file.errorString();
    // The name is taken while file still holds it, then the file is closed so it can be moved onto
    // path.
    const QString temporary = file.fileName();
    file.close();
#ifdef Q_OS_WIN
    // MOVEFILE_REPLACE_EXISTING replaces an existing file, and MOVEFILE_WRITE_THROUGH returns only
    // once the move is on the disk; the Win32 error number goes into the reason.
    if (reason.isEmpty() &&
        !MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(temporary).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        reason = QCoreApplication::translate("SafeFile", "the new file could not take the old "
                                                         "one's place (error %1)")
                     .arg(GetLastError());
#else
    // Elsewhere QFile::rename moves the temporary file onto path.
    if (reason.isEmpty() && !QFile::rename(temporary, path))
        reason = QCoreApplication::translate("SafeFile", "the new file could not take the old "
                                                         "one's place");
#endif
    // The temporary file is removed on any failure, so only the old file or the new one remains
    // under path.
    if (!reason.isEmpty())
        QFile::remove(temporary);
    return reason;
}
#endif
