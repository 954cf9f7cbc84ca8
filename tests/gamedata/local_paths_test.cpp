// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* bytes;
    const char16_t* text; // what decodeLocalName gives
    const char* shown;    // what shownLocalName gives (as UTF-8)
};

// Valid UTF-8 stays as it is; every byte that starts no valid sequence is kept on its own.
const NameCase nameCases[] = {
    {"plain.msn", u"plain.msn", "plain.msn"},
    {"\xC3\xA9t\xC3\xA9.msn", u"\u00E9t\u00E9.msn", "\xC3\xA9t\xC3\xA9.msn"},
    {"caf\xE9.msn", u"caf\xDCE9.msn", "caf\\xE9.msn"},          // Latin-1 e acute
    {"\xFF\xFE", u"\xDCFF\xDCFE", "\\xFF\\xFE"},                // never valid
    {"\xC0\xAF", u"\xDCC0\xDCAF", "\\xC0\\xAF"},                // overlong "/"
    {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80", "\\xED\\xA0\\x80"}, // an encoded surrogate
    {"\xF0\x9F\x98\x80!", u"\U0001F600!", "\xF0\x9F\x98\x80!"}, // four bytes
    {"\xF0\x9F\x98", u"\xDCF0\xDC9F\xDC98", "\\xF0\\x9F\\x98"}, // cut short
    {"a\xE2\x82"
     "b",
     u"a\xDCE2\xDC82"
     "b",
     "a\\xE2\\x82b"}, // cut short inside
};

TEST(LocalPaths, NamesKeepTheirBytes) {
    for (const NameCase& c : nameCases) {
        SCOPED_TRACE(c.shown);
        const QByteArray bytes(c.bytes);
        const QString text = decodeLocalName(bytes);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
        EXPECT_EQ(encodeLocalName(text), bytes);
        EXPECT_EQ(shownLocalName(text), QString::fromUtf8(c.shown));
    }
}

// Text printed on a terminal: what could move the cursor, clear the screen, retitle the window
// or turn the text around is shown as an escape; everything else, backslashes too, as it is.
TEST(LocalPaths, ControlCharactersAreEscaped) {
    const struct {
        const char16_t* text;
        const char* shown;
    } cases[] = {
        {u"plain \\ text \u00E9", "plain \\ text \xC3\xA9"},
        {u"\x1B]0;title\x07\x1B[2J", "\\x1B]0;title\\x07\\x1B[2J"},
        {u"tab\tline\nreturn\r", "tab\\tline\\nreturn\\r"},
        {u"\x7F\x01\x1F", "\\x7F\\x01\\x1F"},
        {u"\x9B"
         u"2J \x85",
         "\\u009B2J \\u0085"},
        {u"abc\u202Eexe.msn\u2066", "abc\\u202Eexe.msn\\u2066"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(escapedText(QString::fromUtf16(c.text)), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(escapedText(QStringLiteral("a\tb\nc\x1B"), u"\n"), QStringLiteral("a\\tb\nc\\x1B"));
    EXPECT_EQ(shownLocalName(decodeLocalName("caf\xE9\x1B[2J.msn")),
              QStringLiteral("caf\\xE9\\x1B[2J.msn"));
}

TEST(LocalPaths, OpensAFileWhoseNameIsNoUtf8) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QString path = decodeLocalName(folder + "/caf\xE9.msn");
    FILE* made = std::fopen((folder + "/caf\xE9.msn").constData(), "wb");
    ASSERT_NE(made, nullptr);
    std::fputs("contents", made);
    std::fclose(made);

    QFile file;
    ASSERT_EQ(openForReading(file, path), QString());
    EXPECT_EQ(file.readAll(), QByteArray("contents"));

    QFile other;
    EXPECT_EQ(openForReading(other, decodeLocalName(folder + "/caf\xE8.msn")),
              QStringLiteral("No such file or directory"));
    QFile folderItself;
    EXPECT_EQ(openForReading(folderItself, dir.path()), QStringLiteral("it is a folder"));
}

} // namespace
