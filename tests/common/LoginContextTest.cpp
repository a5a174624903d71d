/*
 * Checks where the login context takes its working date and registered company from, then scans
 * source folders for code that looks up the main window. The date and company tests read the
 * fallback first and sign in afterwards, so each value is seen both without and with the context
 * supplying it. The scan uses no fixture, since it only reads files.
 */
#include "common/LoginContext.h"
#include "db/Schema.h"
#include "tests/support/DbFixture.h"
#include "tests/support/SignIn.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace testing_support;

namespace {

class LoginContextTest : public DbFixture {};

TEST_F(LoginContextTest, WorkingDateIsTheMainWindowsOrTheClocks) {
    // One minute before midnight, so the later step to 00:01 changes the clock's date from the 4th
    // to the 5th.
    machine->setNow(QDateTime(QDate(2026, 3, 4), QTime(23, 59)));
    // Before the main window has set it, the workstation clock's date.
    EXPECT_EQ(login::workingDate(), QDate(2026, 3, 4));
    EXPECT_EQ(login::workingDateText(), QStringLiteral("04/03/2026"));
    EXPECT_EQ(login::workingDateSql(), QStringLiteral("2026-03-04"));
    // Once set it stays, also past midnight.
    signIn(1, QDate(2026, 3, 4));
    machine->setNow(QDateTime(QDate(2026, 3, 5), QTime(0, 1)));
    EXPECT_EQ(login::workingDate(), QDate(2026, 3, 4));
    EXPECT_EQ(login::workingDateText(), QStringLiteral("04/03/2026"));
    // Clearing drops the stored date, so the same call now follows the clock to 5 March.
    login::clear();
    EXPECT_EQ(login::workingDate(), QDate(2026, 3, 5));
    EXPECT_FALSE(login::context().signedIn());
}

TEST_F(LoginContextTest, RegisteredCompanyIsTheContextsOrTheFirstActiveRegistration) {
    // Company 7 is not in state E and is passed over; 3 wins over 5 although it is inserted last.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VANTORIS_REGCLI (cRSS, SIT_REG) VALUES (7, 'X'), (5, 'E'), (3, 'E')"));
    EXPECT_EQ(login::registeredCompany(), 3);
    signIn().registeredCompany = 5;
    EXPECT_EQ(login::registeredCompany(), 5);
}

// Below the program layer nothing reaches the main window for the login context: no
// label of it is read by name. Restarting its idle countdown is the one call it takes.
TEST(LoginContextSource, NothingBelowTheProgramReadsTheMainWindow) {
    const QString root = db::sourceFile(QString());
    static const QRegularExpression byName(QStringLiteral(R"(Forms::\w+\s*\(\s*QStringLiteral\("ABERTURA"\))"));
    QStringList offenders;
    for (const char* folder : {"platform", "db", "common", "panels", "quality", "protocols", "service", "fiscal", "reports",
                               "purchasing", "tools"}) {
        // Folder names are appended to root without a separator, so root has to end in a slash.
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            int n = 0;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                ++n;
                // The exemption works per line: the window lookup and the permitted call must
                // stand on the same line.
                if (line.contains(byName) && !line.contains(QLatin1String("\"ATUALIZAR_TELAABERTA\"")))
                    offenders << path.mid(root.size()) + QLatin1Char(':') + QString::number(n);
            }
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char(' ')).toStdString();
}

} // namespace
