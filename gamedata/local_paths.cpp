// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The kept character is 0xDC80 + byte - 0x80, so byte 0xE9 becomes U+DCE9. Bytes below 0x80 never
// need keeping, since each is valid one-byte UTF-8.
constexpr char16_t FirstKeptByte = 0xDC80; // U+DC80..U+DCFF hold the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[i], or 0 when none starts there: no overlong
// forms, no surrogates, nothing above U+10FFFF.
qsizetype sequenceLength(const QByteArray& bytes, qsizetype i) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above never start a sequence, because they could only
    // encode overlong forms or values past U+10FFFF. The narrowed second-byte ranges exclude the
    // rest. 0xE0 needs at least 0xA0 and 0xF0 at least 0x90, which rules out overlong forms. 0xED
    // stops at 0x9F, which rules out surrogates, and 0xF4 stops at 0x8F, which rules out anything
    // above U+10FFFF. For example, ED A0 80 fails because A0 > 9F.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked before any continuation byte is read, so a sequence cut short at the
    // end returns 0 instead of reading past the data.
    if (i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

bool isKeptByte(const QString& name, qsizetype i) {
    const char16_t c = name[i].unicode();
    // A low surrogate right after a high surrogate is half of a real pair, not a kept byte.
    return c >= FirstKeptByte && c <= 0xDCFF && (i == 0 || !name[i - 1].isHighSurrogate());
}
} // namespace

QString decodeLocalName(const QByteArray& bytes) {
    QString name;
    qsizetype run = 0; // the start of the valid text not yet added
    for (qsizetype i = 0; i < bytes.size();) {
        // Valid sequences are not decoded one by one. Each invalid byte flushes the pending run
        // through fromUtf8 and then appends its kept character. For example, "a\xFFb" gives "a",
        // U+DCFF, "b".
        if (const qsizetype length = sequenceLength(bytes, i); length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.mid(run, i - run));
        name += QChar(
            static_cast<char16_t>(FirstKeptByte + static_cast<unsigned char>(bytes[i]) - 0x80));
        run = ++i;
    }
    return name + QString::fromUtf8(bytes.mid(run));
}

QByteArray encodeLocalName(const QString& name) {
    QByteArray bytes;
    qsizetype run = 0;
    // Text between kept bytes goes back through toUtf8, and each kept character becomes its single
    // original byte, so decodeLocalName followed by this returns the same bytes.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        bytes += name.mid(run, i - run).toUtf8();
        bytes += static_cast<char>(name[i].unicode() - FirstKeptByte + 0x80);
        run = i + 1;
    }
    return bytes + name.mid(run).toUtf8();
}

QString escapedText(const QString& text, QStringView keep) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool bidi = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        // A character is shown as is when it is 32 or above, not DEL, outside 128-159 and not a
        // direction mark, or when `keep` lists it. Characters outside the BMP pass through as
        // their two surrogate halves, which are both above 159.
        if ((code >= 32 && code != 127 && (code < 128 || code > 159) && !bidi) || keep.contains(c))
            shown += c;
        else if (code == u'\t')
            shown += QStringLiteral("\\t");
        else if (code == u'\n')
            shown += QStringLiteral("\\n");
        else if (code == u'\r')
            shown += QStringLiteral("\\r");
        else if (code < 128)
            shown += QStringLiteral("\\x") +
                     QString::number(int(code), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u") +
                     QString::number(int(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return shown;
}

QString shownLocalName(const QString& name) {
    QString shown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i)) {
            shown += name[i];
            continue;
        }
        // The "\xHH" text is made before escapedText runs; since escapedText keeps backslashes, it
        // stays as written. Bytes 0x80-0xFF always give two hex digits.
        const int byte = name[i].unicode() - FirstKeptByte + 0x80;
        shown += QStringLiteral("\\x") + QString::number(byte, 16).toUpper();
    }
    return QDir::toNativeSeparators(escapedText(shown));
}

QString openForReading(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    // Opened by its bytes, as QFile would turn kept bytes into U+FFFD.
    const int handle = ::open(encodeLocalName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    // On Unix a folder can be opened read-only, so the type is checked with fstat on the handle
    // just opened. This tests that very file, not the path again.
    if (::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(handle);
        return QCoreApplication::translate("GameFiles", "it is a folder");
    }
    // With AutoCloseHandle, QFile owns the handle once open succeeds; on failure it is still ours,
    // so it is closed here.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return file.errorString();
    }
    return {};
#else
    // Elsewhere the path goes to QFile as is, and a folder is detected through QFileInfo before
    // opening.
    file.setFileName(path);
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("GameFiles", "it is a folder");
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
#endif
}

void nameRuntimeFolderIfUnset() {
#ifdef Q_OS_UNIX
    // qEnvironmentVariableIsEmpty is true both when the variable is unset and when it is empty. In
    // either case it is set to the temporary folder plus "/runtime-" and the effective user id,
    // for example "/tmp/runtime-1000".
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR",
                QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") +
                                  QString::number(geteuid())));
#endif
}
