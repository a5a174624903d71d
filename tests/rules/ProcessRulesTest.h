#pragma once
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "base/MessageStyles.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Rulings.h"

#include <QString>

namespace rules_test {

inline const QString kNotice = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-VER PROCESSO");
inline QString V(const QString& n) { return QStringLiteral("Erro de Validação - Anote o Erro .: ") + n; }
inline const QString kPlain = ui::kAppTitle;   // a box without a title of its own shows the program's

// Every status code a case uses names itself "ST<code>", so texts that end in the
// status are checked exactly.
class RulesTest : public testing_support::DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        sql(QStringLiteral("VANTORIS"),
            QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) SELECT seq, CONCAT('ST', seq) FROM seq_0_to_999;"));
        login::edit().workingDate = QDate(2026, 6, 15);
    }
    // The date `days` before the working date, as SQL text.
    static QString daysAgo(int days) {
        return QStringLiteral("'") + QDate(2026, 6, 15).addDays(-days).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("'");
    }
};

} // namespace rules_test
