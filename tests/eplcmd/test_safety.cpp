// Form names and downloaded values: what may reach a printer job from a label or a dialog.

#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *what;
    QString name;
    bool sendable;
    const char *messagePart; // a word the refusal must name
};

TEST(FormNameCheck, RefusesWhatWouldBreakTheQuotedName)
{
    // The comma is accepted although it separates fields elsewhere, since it stays inside the
    // quotes. U+2028 is refused as a line break but U+0085 as a control character, so the kind of
    // message depends on the character and not just on the refusal.
    const NameCase cases[] = {
        {"plain", QStringLiteral("LABEL1"), true, ""},
        {"blank inside", QStringLiteral("A B"), true, ""},
        {"non-ASCII", QString::fromUtf8("价格"), true, ""},
        {"comma", QStringLiteral("A,B"), true, ""},
        {"empty", QString(), false, "empty"},
        {"double quote", QStringLiteral("A\"B"), false, "double quote"},
        {"carriage return", QStringLiteral("A\rFK\"*\""), false, "line break"},
        {"line feed", QStringLiteral("A\nB"), false, "line break"},
        {"unicode line separator", QString(QChar(0x2028)), false, "line break"},
        {"tab", QStringLiteral("A\tB"), false, "control character"},
        {"NUL", QString(QChar(0)), false, "control character"},
        {"DEL", QString(QChar(0x7F)), false, "control character"},
        {"C1 control", QString(QChar(0x85)), false, "control character"},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The old content proves that an accepted name clears the message, instead of leaving what
        // an earlier check wrote there.
        QString message = QStringLiteral("stale");
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(c.name, &message), c.sendable);
        if (c.sendable)
            EXPECT_TRUE(message.isEmpty());
        else
            EXPECT_TRUE(message.contains(QLatin1String(c.messagePart))) << message.toStdString();
        // The message pointer is optional.
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(c.name, nullptr), c.sendable);
    }
}

TEST(DownloadValue, LineBreaksBecomeBlanksAndNothingElseChanges)
{
    // Each CR and each LF is replaced by one blank, so the length stays the same and "\r\n"
    // becomes two blanks. Quotes, commas, backslashes and tabs pass unchanged, unlike in form
    // names, where a quote or a tab is refused. The "FK" text also stays, but no longer begins a
    // line.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("12.50"), QStringLiteral("12.50")},
        {QString(), QString()},
        {QStringLiteral("a\r\nFK\"X\"\r\n"), QStringLiteral("a  FK\"X\"  ")},
        {QStringLiteral("\n"), QStringLiteral(" ")},
        {QStringLiteral("x\ry"), QStringLiteral("x y")},
        {QStringLiteral("\"q\",\\"), QStringLiteral("\"q\",\\")},
        {QStringLiteral("tab\there"), QStringLiteral("tab\there")},
    };
    // The input is printed on failure because these cases have no name of their own.
    for (const auto &c : cases)
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(c.in), c.out) << c.in.toStdString();
}

} // namespace
