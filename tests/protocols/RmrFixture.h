/*
 * Gives tests a freshly loaded demo book, a signed-in user and a receipt screen to act on. A test
 * opens the screen for a department and picks a step, types a record number, then reads the grids
 * and the last message. Each opening unloads the earlier forms, so a test works on one screen at a
 * time. The shared texts are the entries picked from the step list, and two helpers narrow listed
 * numbers to this book's range.
 */
#pragma once
// The receipt protocol screen on the demo book, for the tests that walk it.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <string>

namespace rmr_test {

using namespace testing_support;

using Form = VIZOR_FRMPSS_RMR;
const QString V = QStringLiteral("VANTORIS");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString kNoItems = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

const QString S176 = QStringLiteral("RC04-ENVIAR MATERIAL P/LABORATORIO"), S177 = QStringLiteral("RC02-ENVIAR MATERIAL ESTOQUE"),
              S178 = QStringLiteral("RC03-ENVIAR MATERIAL P/TESSIRONDO"), S179 = QStringLiteral("RC01-ENVIAR MATERIAL P/GARVO"),
              S180 = QStringLiteral("RC05-ENVIAR MATERIAL P/FERRAMENTARIA"), S181 = QStringLiteral("RC06-IMPRIMIR CAPA DO RMR"),
              S182 = QStringLiteral("RC07-RECEBER ENVIO RECUSADO"), S185 = QStringLiteral("CP01-GARVO LIBERAR MATERIAL P/REPARO"),
              S186 = QStringLiteral("LB01-LABORATORIO LIBERAR MATERIAL"), S187 = QStringLiteral("FR01-FERRAMENTARIA LIBERAR MATERIAL"),
              S189 = QStringLiteral("TS01-TESSIRONDO LIBERAR MATERIAL"), S190 = QStringLiteral("ES01-ESTOQUE LIBERAR MATERIAL"),
              S9410 = QStringLiteral("RI01-REIMPRIMIR ENVIO DE RMR"), S9411 = QStringLiteral("RI02-REIMPRIMIR PROTOCOLO RMR"),
              SDET = QStringLiteral("DT01-DETALHAR PROTOCOLO RMR");

class RmrScreenTest : public DbTest {
protected:
    // Set in the constructor so that the kind is in place before DbTest::SetUp() runs.
    RmrScreenTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        LoginContext& who = signIn(1, ui::ScriptedUi::today());
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
        ui->clear();
    }
    // The department this module is registered as (97501 receiving ... 97506 tooling).
    void registerAs(int prc) {
        // Exactly one department in the range gets 15: for 97504 that row is set to 15 and the
        // other five procedure numbers to 7, which also undoes an earlier call.
        sql(DOC, QStringLiteral("UPDATE vantoris_doc_ast_procedimento SET CMS = CASE WHEN PRC = %1 THEN 15 ELSE 7 END"
                                " WHERE CFS = 144 AND PRC BETWEEN 97501 AND 97506").arg(prc));
    }
    // The screen as it opens for a department: a new opening, so it identifies itself again.
    Form& screen(int prc = 97504) {
        // Unloading comes first, so that get() builds a form that reads the new registration
        // instead of returning one opened under the old.
        ui::Forms::unloadAll();
        registerAs(prc);
        return ui::Forms::get<Form>();
    }
    Form& step(const QString& text, int prc) {
        Form& f = screen(prc);
        f.CMBSEL->pick(text);
        return f;
    }
    QStringList column(ui::FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
        return out;
    }
    // Row 0 is the heading and is skipped; the first match wins, and -1 means not listed.
    int rowOf(ui::FlexGrid* g, int c, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, c) == text) return r;
        return -1;
    }
    // The closing carriage return acts as Enter, which makes the screen open the number.
    void type(Form& f, const QString& number) { ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r")); }
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// The numbers of this book's rows among those listed, in order, as one text.
inline std::string ours(const QStringList& numbers) {
    QStringList out;
    // Text that is no number converts to 0 and drops out here. The bounds are inclusive, and
    // six-digit numbers sort correctly as text.
    for (const QString& n : numbers)
        if (n.toLongLong() >= 230000 && n.toLongLong() <= 239999) out << n;
    out.sort();
    return out.join(QLatin1Char(' ')).toStdString();
}
inline std::string ours(const QSet<QString>& numbers) { return ours(QStringList(numbers.begin(), numbers.end())); }


} // namespace rmr_test
