#pragma once
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "base/MessageStyles.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Rulings.h"

#include <QStringList>

namespace rules_b_test {

inline const QString V = QStringLiteral("VANTORIS");
inline const QString P = QStringLiteral("PELUMA");
inline QString numbered(int n) { return QStringLiteral("Erro de Validação - Anote o Erro .: ") + QString::number(n); }

// A fresh database with the registered company 1 and the working date 10/05/2021.
class RulesBTest : public testing_support::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        g::resetAll();
        login::edit().workingDate = QDate(2021, 5, 10);
        sql(V, QStringLiteral("INSERT INTO VANTORIS_REGCLI (cRSS, SIT_REG) VALUES (1, 'E')"));
    }
    void TearDown() override {
        g::resetAll();
        DbFixture::TearDown();
    }

    // Status texts "ST<code>" for each code.
    void statuses(std::initializer_list<int> codes) {
        QStringList rows;
        for (int c : codes) rows << QStringLiteral("(%1, 'ST%1')").arg(c);
        sql(V, QStringLiteral("INSERT INTO ZTR_STATUS (SPK, STATUS) VALUES ") + rows.join(QLatin1Char(',')));
    }

    // The one box shown since the last check; an empty text means none was shown.
    ::testing::AssertionResult shown(const QString& text, int style = ui::vbOKOnly, const QString& title = ui::kAppTitle) {
        const auto msgs = testing_support::boxes().messages;
        testing_support::boxes().messages.clear();
        if (text.isEmpty()) {
            if (msgs.isEmpty()) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "unexpected box: " << msgs.front().text.toStdString();
        }
        if (msgs.size() != 1) return ::testing::AssertionFailure() << msgs.size() << " boxes instead of one";
        const auto& m = msgs.front();
        if (m.text != text) return ::testing::AssertionFailure() << "text\n  " << m.text.toStdString() << "\nexpected\n  " << text.toStdString();
        if (m.title != title) return ::testing::AssertionFailure() << "title " << m.title.toStdString() << " expected " << title.toStdString();
        if (m.style != style) return ::testing::AssertionFailure() << "style " << m.style << " expected " << style;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult none() { return shown(QString()); }

    // Whether an answer (a ruling, or a lookup's or a step's result) refuses with this box, shown
    // by nobody yet; an empty title is the program's own, an empty text a refusal without a box.
    template <class Answer>
    static ::testing::AssertionResult refuses(const Answer& a, const QString& text, int style = ui::vbOKOnly, const QString& title = QString()) {
        if (!a.refused()) return ::testing::AssertionFailure() << "not refused";
        const auto& r = a.refusal();
        if (r.text != text) return ::testing::AssertionFailure() << "text\n  " << r.text.toStdString() << "\nexpected\n  " << text.toStdString();
        if (r.title != title) return ::testing::AssertionFailure() << "title " << r.title.toStdString() << " expected " << title.toStdString();
        if (r.style != style) return ::testing::AssertionFailure() << "style " << r.style << " expected " << style;
        return ::testing::AssertionSuccess();
    }
};

} // namespace rules_b_test
