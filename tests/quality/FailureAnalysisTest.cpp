/*
 * Drives the failure-analysis screen against a test database and checks the messages, screen
 * states and rows that each verdict leaves behind. A test usually opens a note from the waiting
 * list, picks one of its units, fills in the verdict boxes and presses the confirm button, then
 * reads the tables back. The maintenance route reaches the same verdict by order number instead of
 * by note. Screen states have to be walked in order, INSPECAO, ANALISE, SEL and then ENCERRAR or
 * INICIAR, because a unit can only be picked from an open note. The tests of competing
 * workstations skip the screen and pass a unit taken from it straight to falha::GRAVAR_VEREDITO.
 */
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "quality/FailureVerdict.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QMap>
#include <algorithm>
#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

using Form = MORVAN_FRMANALISEFALHA;
// The connection name handed to the database helpers throughout the tests.
const QString V = QStringLiteral("VANTORIS");
// Steps are picked by their full list text, so this must match the entry of the step list letter
// for letter; the screen then shows 204 as the step's number.
const QString kStep204 = QStringLiteral("AF-INSPEÇÃO VISUAL DA NOTA FISCAL");
// Offered once the maintenance has been chosen from the popup menu. Rows written under it carry
// 9305 where the analysis writes 204.
const QString kStep9305 = QStringLiteral("CMER-REFAZER A INSPEÇÃO VISUAL DA OS");
const QString OK = QStringLiteral("OK-LIBERADO");
// Has two uses: the inspection answer that rejects a unit, and the mark in column 0 of the item
// grid for a unit still waiting.
const QString NAO = QStringLiteral("NÃO");
// The three rejection reasons lead to different PAFG values in the analysis row: 2 for this one, 3
// for the divergent one and 4 for scrap. A release writes 1.
const QString BAD = QStringLiteral("DEVOLVER S/CONSERTO(BAD)");
const QString DIV = QStringLiteral("DEVOLVER DIVERGENTE(DIV)");
const QString SCRAP = QStringLiteral("DEVOLVER S/C REPARO(SCRAP)");

// The helpers here go through the same controls a user would, so a test that calls them also
// exercises the screen's own list filling and state changes. They expect the screen to be in the
// state the step before leaves it in.
class FailureAnalysisTest : public ScreenTest {
protected:
    void prepare() override {
        // The unit view shows this name in front of the inspection time, which the receipt test
        // checks by its prefix.
        login::edit().userName = QStringLiteral("INSPETOR DE GARANTIA");
        g::CONTEXTO_CHAMADOR = QStringLiteral("ANALISE");
    }
    // Asks for the form by type, so the helpers and the test body work on one and the same screen
    // and a test can call this again at any point.
    Form& screen() { return ui::Forms::get<Form>(); }
    // Looks for an exact cell text from row 1 down, since row 0 holds the headings. The first
    // match wins.
    int rowOf(ui::FlexGrid* g, int col, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text) return r;
        // No match gives -1, and since a data row is at least 1, callers test for a result greater
        // than 0 before they click.
        return -1;
    }
    // The note's items on screen (state "ANALISE").
    Form& note(const QString& rmr) {
        // The list has to be filled by picking the step before the note can be looked up in it.
        // This also works as a reopening after a cancel, which puts the screen back to INICIAR.
        Form& f = screen();
        f.CMBSEL->pick(kStep204);
        const int r = rowOf(f.GRIDDADOS, 0, rmr);
        // A non-fatal check, because a fatal one can only be used in a function returning void.
        // The condition on the next line then keeps a missing note from being clicked at row -1.
        EXPECT_GT(r, 0) << rmr.toStdString();
        if (r > 0) f.GRIDDADOS->dblClickCell(r, 0);
        return f;
    }
    // One unit of the note on screen picked for its verdict (state "SEL").
    void pickUnit(Form& f, const QString& os) {
        const int r = rowOf(f.GRIDNOTA, 1, os);
        // A fatal check leaves this helper only, not the test that called it, so a test that
        // depends on the unit being open should check the state afterwards.
        ASSERT_GT(r, 0) << os.toStdString();
        f.GRIDNOTA->clickCell(r, 1);
    }
    // Fills the boxes in the order the screen depends on: the answer, then the reason, which
    // decides what the restriction list offers, then the restriction, which decides whether the
    // correct part number is asked for. An empty restriction or part number leaves that box as it
    // stands.
    void reject(Form& f, const QString& reason, const QString& restriction, const QString& pn = QString()) {
        f.CMBINSPECAO->pick(NAO);
        f.CMBMOTIVODEV->pick(reason);
        if (!restriction.isEmpty()) f.CMBRESTRICAO->pick(restriction);
        if (!pn.isEmpty()) f.TXTPNCORRETO->setText(pn);
        // The observation is built from the reason so that a test can predict what is stored: a
        // BAD rejection must give "OBS " followed by the BAD text in the analysis row.
        f.TXTOBSINSP->setText(QStringLiteral("OBS ") + reason);
        f.BTVISTO_Click();
    }
    // Without an action the action box is left untouched, which suits units that need none, such
    // as 170016 and 170023. For a sale-warranty unit like 170012 the screen refuses a release that
    // names no action.
    void release(Form& f, const QString& action = QString()) {
        f.CMBINSPECAO->pick(OK);
        if (!action.isEmpty()) f.CMBACAO->pick(action);
        f.BTVISTO_Click();
    }
    // The order inspected again, from the popup menu's maintenance (state "SEL" when admitted).
    Form& maintenanceOf(const QString& os) {
        Form& f = screen();
        // The menu answer is set up first, because the mouse event on the next line is what opens
        // the popup and uses it.
        ui->pickMenu(QStringLiteral("MANUTENÇÃO ANALISE FALHA"));
        f.Form_MouseUp(2);
        f.CMBSEL->pick(kStep9305);
        // The carriage return is what submits the number. With an empty order only the return is
        // sent, and the screen stays in INFORMAR waiting for a number.
        ui::sendKeys(f.TXTNUMERO, os + QStringLiteral("\r"));
        return f;
    }
    // The columns of the one row the condition names; "NULL" for a null value.
    QStringList row(const QString& table, const QStringList& cols, const QString& where) {
        // Exactly one row must match, otherwise the values below could come from an arbitrary one
        // of several. The check does not stop the test, so a wrong count is reported together with
        // the value mismatch it causes.
        EXPECT_EQ(count(V, table, where), 1) << table.toStdString() << " WHERE " << where.toStdString();
        QStringList out;
        for (const QString& c : cols) {
            // Each column is read by a query of its own. The three texts are filled in by a single
            // call, so a percent sign followed by a digit inside the condition is not taken for
            // another placeholder.
            const QVariant v = one(V, QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1").arg(c, table, where));
            // A null becomes the word NULL, which keeps it apart from an empty string when the
            // lists are compared.
            out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        return out;
    }
    // Looks up in the status table the step number that a work-queue row is expected to carry for
    // a status, so the expectation follows the seeded data. A null there is read as 0.
    QString outPke(int spk) { return one(V, QStringLiteral("SELECT COALESCE(OUT_PKE, 0) FROM ztr_status WHERE SPK = %1").arg(spk)).toString(); }
    // Gives the last message, or an empty text when there was none. It is also streamed into
    // failed checks, where it tells why the screen refused to go on.
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// Covers the opening state, the waiting list with its columns, the difference between a single and
// a double click, and the two ways of arranging the list: by order and by party.
TEST_F(FailureAnalysisTest, OpensOnTheAnalysisAndListsTheNotesWaitingForTheInspection) {
    Form& f = screen();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14201"));
    EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("ANALISE DE FALHA"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("ANALISE DE FALHA - INSPEÇÃO VISUAL DA GARANTIA"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 8);
    // The report console opens from its two buttons.
    EXPECT_TRUE(f.BTRELVELDO->isVisibleTo(&f));
    EXPECT_TRUE(f.BTRCSTAAF->isVisibleTo(&f));
    EXPECT_TRUE(f.BTRELVELDO->isEnabled());
    EXPECT_TRUE(f.BTRCSTAAF->isEnabled());
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_NE(g::TELAABERTA, QStringLiteral("SIM"));   // the idle countdown stops

    f.CMBSEL->pick(kStep204);
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("204"));
    EXPECT_EQ(f.state(), QStringLiteral("INSPECAO"));
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("EMISSÃO"));
    ASSERT_EQ(f.GRIDDADOS->Rows(), 3);   // the closed note 170003 is not listed
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 7), QStringLiteral("STATUS DO PROCESSO"));
    const QStringList first{f.GRIDDADOS->TextMatrix(1, 0), f.GRIDDADOS->TextMatrix(1, 1), f.GRIDDADOS->TextMatrix(1, 2),
                            f.GRIDDADOS->TextMatrix(1, 3), f.GRIDDADOS->TextMatrix(1, 4), f.GRIDDADOS->TextMatrix(1, 5),
                            f.GRIDDADOS->TextMatrix(1, 6), f.GRIDDADOS->TextMatrix(1, 7)};
    EXPECT_EQ(first, (QStringList{"170001", "000017001", ui::ScriptedUi::today().addDays(-4).toString("dd/MM/yyyy"), "170001",
                                  "BETA SERVICOS INDUSTRIAIS S/A", "170001-RETORNO DE MERCADORIA EM GARANTIA", "4",
                                  "430-AGUARDANDO INSPEÇÃO VISUAL DA GARANTIA"}));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 0), QStringLiteral("170002"));
    EXPECT_TRUE(ui->messages.isEmpty());

    // The header row names no note.
    f.GRIDDADOS->dblClickCell(0, 0);
    EXPECT_EQ(f.state(), QStringLiteral("INSPECAO"));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLRMR")).isEmpty());
    // The help line asks for a double click: a single one only points at the note.
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("DE UM DUPLO CLICK NO ITEM QUE DESEJA EFETUAR A INSPEÇÃO ,OU UTILIZE O + DET ,PARA PESQUISAR "));
    f.GRIDDADOS->clickCell(1, 0);
    EXPECT_EQ(f.state(), QStringLiteral("INSPECAO"));
    f.GRIDDADOS->dblClickCell(1, 0);
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
    // Cancelling goes back to the start, so the step has to be picked again before the list can be
    // sorted.
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(kStep204);

    // Ordered by name, then narrowed to the party chosen in the search panel.
    f.CMBORDENAR->setText_(QStringLiteral("RAZAO SOCIAL"));
    f.BTPESQUISAR_Click();
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 4), QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
    // Writing the label stands in for choosing the party in the search panel. The order by name
    // stays in force, and of the two waiting notes only 170002 belongs to this party.
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2010"));
    f.BTPESQUISAR_Click();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("170002"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("3001"));
    f.BTPESQUISAR_Click();
    // One row is the heading alone. An empty result is not silent: the screen also gives a
    // message.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(why(), QStringLiteral("NÃO FOI SELECIONADA NENHUM REGISTRO "));
}

// In note order the list shows its first hundred notes and fetches the rest as the grid is
// scrolled: together they are every note the whole list holds, cell for cell, in note order,
// and a narrowed list pages under its narrowing.
TEST_F(FailureAnalysisTest, TheNoteListInNoteOrderComesAScreenAtATime) {
    // Adds 250 notes, 900001 to 900250, in waiting status 430 and for the party of note 170002.
    // Issue dates repeat in a cycle of 30 days, so 900029 is 29 days old while 900030 is dated
    // today: an order by date would differ from the order by note that the test expects.
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, IDtRS, CRS, CMZ, CNOP, SPK, CUS, DT_EM, SIT_REG)"
                          " SELECT 900000 + seq, seq, 1, 1, 2010, 2010, 170001, 430, 1, CURDATE() - INTERVAL MOD(seq, 30) DAY, 'E' FROM seq_1_to_250;"
                          "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT 900000 + seq, 900000 + seq, 'E' FROM seq_1_to_250;"));
    // Copies the whole grid keyed by the note number in column 3, so two listings in different
    // order can be compared cell for cell.
    const auto cells = [](const ui::FlexGrid* g) {
        QMap<QString, QStringList> out;   // by note
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g->Cols(); ++c) row << g->TextMatrix(r, c);
            // A note listed twice would overwrite its own entry here and go unnoticed, which is
            // why duplicates are looked for separately in the plain list of numbers.
            out.insert(g->TextMatrix(r, 3), row);
        }
        return out;
    };
    // Keeps the rows in grid order and turns the numbers into integers, so the order is checked by
    // number and not as text.
    const auto notes = [](const ui::FlexGrid* g) {
        QList<qint64> out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 3).toLongLong();
        return out;
    };
    Form& f = screen();
    f.CMBSEL->pick(kStep204);
    ASSERT_EQ(f.CMBORDENAR->Text(), QStringLiteral("EMISSÃO"));
    // The heading plus the first hundred notes.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 101);
    ASSERT_TRUE(f.GRIDDADOS->hasMoreRows());
    // Stands in for scrolling to the end: each call brings in a further portion, and the loop ends
    // when a call reports that there was nothing left to fetch.
    while (f.GRIDDADOS->fetchMoreRows()) {}
    const QList<qint64> paged = notes(f.GRIDDADOS);
    // The 250 inserted notes plus 170001 and 170002, which were waiting already.
    ASSERT_EQ(paged.size(), 252);
    EXPECT_TRUE(std::is_sorted(paged.begin(), paged.end()));
    // A sorted check lets equal neighbours pass, so a note repeated where two pages meet has to be
    // caught here. In a sorted list duplicates always stand next to each other.
    EXPECT_EQ(std::adjacent_find(paged.begin(), paged.end()), paged.end());
    const QMap<QString, QStringList> byPages = cells(f.GRIDDADOS);
    f.CMBORDENAR->setText_(QStringLiteral("RAZAO SOCIAL"));   // the whole list at once
    f.BTPESQUISAR_Click();
    EXPECT_FALSE(f.GRIDDADOS->hasMoreRows());
    // The list by name arrives complete in one go and serves as the reference: paging must neither
    // lose a note nor change a cell.
    EXPECT_EQ(cells(f.GRIDDADOS), byPages);

    f.CMBORDENAR->setText_(QStringLiteral("EMISSÃO"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2010"));
    f.BTPESQUISAR_Click();
    // The party filter has to hold for the first page and for the pages fetched later, so the
    // count is taken before and after fetching.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 101);
    while (f.GRIDDADOS->fetchMoreRows()) {}
    EXPECT_EQ(f.GRIDDADOS->Rows(), 252);   // 170002 and the 250
    // Note 170001 belongs to another party. It would show up here if a later page were fetched
    // without the filter.
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) EXPECT_NE(f.GRIDDADOS->TextMatrix(r, 3), QStringLiteral("170001"));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
}

// Follows the screen from the note through its item list to one order, and ends with a unit the
// analysis does not accept.
TEST_F(FailureAnalysisTest, ANoteShowsItsReceiptAndItsUnitsAndAUnitItsOrder) {
    Form& f = note(QStringLiteral("170001"));
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_EQ(f.cap(QStringLiteral("LBLRMR1")), QStringLiteral("170001"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("170001"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNATUREZA_OPERACAO")), QStringLiteral("RETORNO DE MERCADORIA EM GARANTIA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLTIPO_RMR")), QStringLiteral("GARANTIA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLFC_DT_HR_EM_RMR")),
              QStringLiteral("TESTE DA QUALIDADE - ") + ui::ScriptedUi::today().addDays(-4).toString("dd/MM/yyyy") + QStringLiteral(" - 08:00:00"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLSPK")), QStringLiteral("430"));
    // The heading plus seven units, 170011 to 170017.
    ASSERT_EQ(f.GRIDNOTA->Rows(), 8);
    for (int r = 1; r < f.GRIDNOTA->Rows(); ++r) EXPECT_EQ(f.GRIDNOTA->TextMatrix(r, 0), NAO);
    const int r = rowOf(f.GRIDNOTA, 1, QStringLiteral("170012"));
    EXPECT_EQ(f.GRIDNOTA->TextMatrix(r, 3), QStringLiteral("PN-IMP200"));
    EXPECT_EQ(f.GRIDNOTA->TextMatrix(r, 7), QStringLiteral("OCC-ALFA-001"));
    // The cell colour is read from the current cell, so row and column must be set before asking
    // for it.
    f.GRIDNOTA->setRow(r);
    f.GRIDNOTA->setCol(4);
    EXPECT_EQ(f.GRIDNOTA->CellBackColor(), 0xC0C0FF);

    f.GRIDNOTA->clickCell(0, 1);   // the header row
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));

    pickUnit(f, QStringLiteral("170015"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("170015"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCCSP")), QStringLiteral("17"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCLIENTE")), QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM")), QStringLiteral("N"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNR_NFE")), QStringLiteral("17001"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCONTASERVICO")), QStringLiteral("GARANTIA DE REPARO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLSTATUSOS")), QStringLiteral("ABERTA"));   // the order-situation list
    EXPECT_EQ(f.cap(QStringLiteral("LBLDIAS")), QStringLiteral("4"));
    EXPECT_EQ(f.LBLSITITEM->Caption(), QStringLiteral("DIVERGENTE"));
    EXPECT_FALSE(f.LBLMOSTRARPNCORRETO->isHidden());
    EXPECT_FALSE(f.FRAIBM->isVisibleTo(&f));
    EXPECT_TRUE(f.LBLFC_DT_HR_INSP->Caption().startsWith(QStringLiteral("INSPETOR DE GARANTIA - ")));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();

    // A unit of a class that is no warranty is refused; the item list stays.
    f.BTCANCELAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLOS")).isEmpty());
    EXPECT_TRUE(f.cap(QStringLiteral("LBLCLIENTE")).isEmpty());
    // The cancel above emptied the screen, so the note has to be opened again before another unit
    // can be picked.
    note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170017"));
    EXPECT_EQ(why(), QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO REFERE SE A GARANTIA"));
    // The refusal leaves the note open, so the user can go on with another unit.
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
}

TEST_F(FailureAnalysisTest, TheReceiptTabsShowCodesAndTextsByTheirNullRules) {
    // A protocol without types, status or goods-receipt time, issued with a date but no time,
    // whose entering document has no pre-invoice data.
    sql(V, "UPDATE VIZOR_RMR SET IDtRMR = NULL, IDtRMERC = NULL, IDtPSS = NULL, SitRMERC = NULL, SPK = NULL, HR_EDF = NULL, HR_EM = NULL"
           " WHERE RMR = 170001;"
           "UPDATE FISCAL_ARQLF SET PRNF = NULL, IDtPRNF = NULL, CNOP = NULL WHERE NR_FISCAL = 170001;");
    Form& f = note(QStringLiteral("170001"));
    const QDate receipt = ui::ScriptedUi::today().addDays(-4);
    const QStringList labels{"LBLIDtRMR", "LBLTIPO_RMR", "LBLIDtRMERC", "LBLTIPO_RMERC", "LBLTIPO_PROTOCOLO", "LBLSITUACAO_RMERC", "LBLSPK",
                             "LBLSTATUS_VANTORIS", "LBLDT_HR_EM_RMERC", "LBLFC_DT_HR_EM_RMR", "LBLPRNF", "LBLNOME_PRENOTA", "LBLCNOP",
                             "LBLNATUREZA_OPERACAO", "LBLNR_FISCAL"};
    QStringList shown;
    for (const QString& l : labels) shown << f.cap(l);
    // Two rules show up side by side: the type codes and the status turn a null into "0", while
    // the texts, the pre-invoice number and the operation code stay blank. With no issue time the
    // receipt line ends after the date, without the trailing separator and time seen for the
    // untouched note.
    EXPECT_EQ(shown, (QStringList{"0", "", "0", "", "", "", "0", "", receipt.toString("dd/MM/yyyy"),
                                  "TESTE DA QUALIDADE - " + receipt.toString("dd/MM/yyyy"), "", "", "", "", "170001"}));
    // A status other than 999 without an entry date of an order leaves the day count alone.
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();

    // A protocol no longer active is not found: the tabs keep what they showed.
    sql(V, "UPDATE VIZOR_RMR SET SIT_REG = 'F' WHERE RMR = 170002;");
    // The protocol number is set by hand and the loading called directly, because this check is
    // about the load itself and not about the way through the waiting list.
    f.setCap(QStringLiteral("LBLRMR"), QStringLiteral("170002"));
    f.INICIAR_TELA();
    EXPECT_EQ(f.cap(QStringLiteral("LBLRMR1")), QStringLiteral("170001"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(FailureAnalysisTest, TheItemListMarksAndColoursEachUnitByItsLedgerStatus) {
    // Gives three units a ledger state of their own: a null status, the inspected status 505, and
    // an inactive row. Unit 170014 keeps its waiting status for comparison.
    sql(V, "UPDATE FISCAL_LFRELRETORNO SET SPK = NULL WHERE NR_OS = 170011;"
           "UPDATE FISCAL_LFRELRETORNO SET SPK = 505 WHERE NR_OS = 170012;"
           "UPDATE FISCAL_LFRELRETORNO SET SIT_REG = 'X' WHERE NR_OS = 170013;");
    Form& f = note(QStringLiteral("170001"));
    ASSERT_EQ(f.GRIDNOTA->Rows(), 7);   // the inactive ledger row is not listed
    EXPECT_EQ(rowOf(f.GRIDNOTA, 1, "170013"), -1);
    struct Case { const char* os; const char* mark; qint64 colour; };
    // A null status leaves the mark blank but keeps the waiting colour, so mark and colour must be
    // judged separately. Only the unit at 505 gets both the OK mark and the other colour.
    for (const Case& c : {Case{"170011", "", 0xC0C0FF}, Case{"170012", "OK", 0xFF00}, Case{"170014", "NÃO", 0xC0C0FF}}) {
        const int r = rowOf(f.GRIDNOTA, 1, QString::fromLatin1(c.os));
        ASSERT_GT(r, 0) << c.os;
        // The mark is decoded as UTF-8 because one of them holds an accented letter; the order
        // numbers are plain digits.
        EXPECT_EQ(f.GRIDNOTA->TextMatrix(r, 0), QString::fromUtf8(c.mark)) << c.os;
        f.GRIDNOTA->setRow(r);
        // The colour belongs to the whole row, so a loop checks every column and not only the one
        // with the mark.
        for (int col = 0; col < f.GRIDNOTA->Cols(); ++col) {
            f.GRIDNOTA->setCol(col);
            EXPECT_EQ(f.GRIDNOTA->CellBackColor(), c.colour) << c.os << " col " << col;
        }
    }
    // A protocol whose ledger rows are all inactive lists nothing and says so.
    sql(V, "UPDATE FISCAL_LFRELRETORNO SET SIT_REG = 'X' WHERE RMR = 170002;");
    // Clears earlier messages so that the text read below can only come from this load.
    ui->clear();
    f.setCap(QStringLiteral("LBLRMR"), QStringLiteral("170002"));
    f.CARREGAR_GRIDINSPECAO();
    EXPECT_EQ(f.GRIDNOTA->Rows(), 1);
    EXPECT_EQ(why(), QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR INSPEÇÃO VISUAL"));
}

// Note 170001 (a customer without the IBM flag): one unit per row of the analysis table,
// with the rows each verdict writes.
TEST_F(FailureAnalysisTest, EachVerdictOfTheAnalysisWritesTheRowsOfItsTableRow) {
    // The units are worked through one after another on the same open note, and later steps rest
    // on earlier ones: the scrap rejection of 170014 updates the work-queue row that the rejection
    // of 170011 created. Moving a block changes what the ones after it should find.
    Form& f = note(QStringLiteral("170001"));
    const QString today = ui::ScriptedUi::today().toString(QStringLiteral("yyyy-MM-dd"));

    // Sale warranty, credit: analysis, release, position and ledger.
    pickUnit(f, QStringLiteral("170012"));
    f.CMBINSPECAO->pick(OK);
    EXPECT_TRUE(f.FRAGVDA->isVisibleTo(&f));
    EXPECT_EQ(f.CMBACAO->ListCount(), 4);
    f.BTVISTO_Click();   // no action yet
    EXPECT_EQ(why(), QStringLiteral("Por Favor Informe a Ação  a Ser Tomada"));
    // The refusal must come before the first write, so not even the analysis row may exist.
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170012"), 0);
    release(f, QStringLiteral("DAR GARANTIA-DAR CREDITO"));
    // The week column stays null at the verdict. It is filled in later, by the closing of a
    // flagged customer's note.
    EXPECT_EQ(row("MORVAN_OS_ANALISEFALHA", {"PAFG", "CUS", "DT_EM", "SMPG", "SIT_REG"}, "NR_OS = 170012"),
              (QStringList{"1", "1", today, "NULL", "E"}));
    EXPECT_EQ(row("OS_DISPONIVEL", {"RMR", "NR_NFE", "IDtRS", "CRS", "CMZ", "OCC", "CS", "CCSP", "CODPROD", "PN_CLIENTE", "QTDE", "CTRL_INTERNO",
                                    "SIT_OS", "DM", "SIT_ITEM", "PE", "S_EMB", "SE", "SRE", "SEXP", "OS_AS", "SIT_FAT", "PPS", "PKE", "SDISP"},
                  "NR_OS = 170012 AND SIT_REG = 'E'"),
              (QStringList{"170001", "17001", "1", "2003", "2003", "NULL", "10", "37", "6002", "PN-IMP200", "NULL", "P170012", "1", "N", "OK",
                           "N", "S", "N", "S", "E", "NULL", "E", "N", "204", "E"}));
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"S_PROD", "SIT_OS", "CF_IG", "DT_IG", "StDEV", "SPK"}, "NR_OS = 170012"),
              (QStringList{"1", "6", "1", today, "5", "450"}));
    // The ledger is marked returned and moved to account 37 with status 505. The order itself,
    // checked on the next line, keeps its "N", so the two tables differ on purpose after a
    // release.
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"DM", "CCSP", "SIT_ITEM", "SPK"}, "NR_OS = 170012"), (QStringList{"R", "37", "OK", "505"}));
    EXPECT_EQ(row("OS", {"DM", "CCSP", "SIT_ITEM"}, "NR_OS = 170012"), (QStringList{"N", "37", "OK"}));   // the order is not written
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170012"), 0);
    // Back on the item list, the unit done.
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
    // The mark follows the ledger status: 505 turns it to OK, and the unit counts as done.
    EXPECT_EQ(f.GRIDNOTA->TextMatrix(rowOf(f.GRIDNOTA, 1, "170012"), 0), QStringLiteral("OK"));
    EXPECT_FALSE(f.BTENCERRARPEDIDO->isVisibleTo(&f));

    // Sale warranty sent to the RMA: only the analysis row; the unit still waits.
    pickUnit(f, QStringLiteral("170013"));
    release(f, QStringLiteral("DAR GARANTIA-ENCAMINHAR O PRODUTO RMA"));
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170013"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170013"), QStringList{"430"});
    // The ledger staying at 430 is what allows the same unit to be picked again just below.
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"SPK"}, "NR_OS = 170013"), QStringList{"430"});
    EXPECT_EQ(f.GRIDNOTA->TextMatrix(rowOf(f.GRIDNOTA, 1, "170013"), 0), NAO);
    // Inspected again, to technical tests: position and ledger, a second analysis row.
    pickUnit(f, QStringLiteral("170013"));
    release(f, QStringLiteral("DAR GARANTIA-ENCAMINHAR TESTES TECNICO"));
    // Analysis rows pile up as a history, one per inspection. The later one does not replace the
    // earlier, so this order is checked by count and not with the one-row helper.
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170013"), 2);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170013"), QStringList{"431"});
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"SPK", "CCSP"}, "NR_OS = 170013"), (QStringList{"505", "37"}));
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170013"), 0);

    // Rejected "bad": the account moves to 516 on every row, the restriction is kind 10, the
    // receipt protocol's work-queue row is made.
    pickUnit(f, QStringLiteral("170011"));
    // The answer and reason are picked by hand first so that the restriction list they produce can
    // be read. The helper below then picks them again and confirms.
    f.CMBINSPECAO->pick(NAO);
    f.CMBMOTIVODEV->pick(BAD);
    QStringList kinds;
    for (int i = 0; i < f.CMBRESTRICAO->ListCount(); ++i) kinds << f.CMBRESTRICAO->List(i);
    EXPECT_EQ(kinds, (QStringList{"PLACA PRINCIPAL QUEIMADA", "PRODUTO OXIDADO", "PRODUTO SEM CONSERTO"}));
    reject(f, BAD, QStringLiteral("PRODUTO OXIDADO"));
    EXPECT_EQ(row("MORVAN_OS_ANALISEFALHA", {"PAFG", "OBSERVACAO"}, "NR_OS = 170011"), (QStringList{"2", "OBS " + BAD}));
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"StDEV", "SPK"}, "NR_OS = 170011"), (QStringList{"10", "308"}));
    EXPECT_EQ(row("OS", {"DM", "CCSP", "SIT_ITEM"}, "NR_OS = 170011"), (QStringList{"R", "516", "S/CONSERTO"}));
    // The order and its ledger row must agree on the new account, 516, whereas a release writes
    // the account to the ledger only.
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"DM", "CCSP", "SIT_ITEM", "SPK"}, "NR_OS = 170011"), (QStringList{"R", "516", "S/CONSERTO", "505"}));
    EXPECT_EQ(row("OS_ARQUIVO_RESTRICAO", {"RSTR", "OBSERVACAO", "MSG_RSTR", "SIT_RSTR", "RM", "MG", "SIT_ITEM", "PN_DIVERGE", "CF_RSTR", "SIT_REG"},
                  "NR_OS = 170011"),
              (QStringList{"10", "MATERIAL GARANTIA -DEVOLVER BAD", "MATERIAL GARANTIA DEVOLVER S/CONSERTO", "1", "N", "S", "S/CONSERTO", "NULL",
                           "1", "E"}));
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO_POSICAO", "NR_OS = 170011 AND CF_RSTR = 1 AND SIT_REG = 'E'"), 1);
    // The row belongs to the note's receipt protocol and not to the unit, so it is found by
    // protocol 170001. Its step number is taken from the status table for status 308.
    EXPECT_EQ(row("FLUXO_TRABALHO", {"IDflx", "CFS", "COMENTARIO", "STATUS_FLX", "PKE", "CUS", "SPK", "SIT_REG"}, "CTRL = 'RMR' AND NR_CTRL = 170001"),
              (QStringList{"204", "161", "ANALISE DE FALHA =DEVOLVER BAD", "NORMAL", outPke(308), "1", "308", "E"}));
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170011"), 0);

    // Rejected "scrap": 302, account 315, restriction kind 3; the work-queue row is updated.
    pickUnit(f, QStringLiteral("170014"));
    reject(f, SCRAP, QStringLiteral("SEM CONDIÇÃO DE REPARO"));
    EXPECT_EQ(row("MORVAN_OS_ANALISEFALHA", {"PAFG"}, "NR_OS = 170014"), QStringList{"4"});
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"StDEV", "SPK"}, "NR_OS = 170014"), (QStringList{"6", "302"}));
    EXPECT_EQ(row("OS", {"CCSP", "SIT_ITEM"}, "NR_OS = 170014"), (QStringList{"315", "S/C REPARO"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"CCSP", "SPK"}, "NR_OS = 170014"), (QStringList{"315", "505"}));
    EXPECT_EQ(row("OS_ARQUIVO_RESTRICAO", {"RSTR", "OBSERVACAO", "MSG_RSTR", "SIT_RSTR"}, "NR_OS = 170014"),
              (QStringList{"3", "MATERIAL GARANTIA -DEVOLVER SCRAP", "MATERIAL GARANTIA DEVOLVER S/C REPARO", "1"}));
    // Still exactly one row for the protocol, as the helper insists. The second rejection changed
    // its comment and status instead of adding another.
    EXPECT_EQ(row("FLUXO_TRABALHO", {"IDflx", "COMENTARIO", "SPK"}, "CTRL = 'RMR' AND NR_CTRL = 170001"),
              (QStringList{"204", "ENVIAR LAUDO TECNICO", "302"}));

    // Rejected divergent with the part number received for another: kind 1 asks for the
    // correct number, which the restriction keeps; the account stays.
    pickUnit(f, QStringLiteral("170015"));
    f.CMBINSPECAO->pick(NAO);
    f.CMBMOTIVODEV->pick(DIV);
    f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO INFORMADO # RECEBIDO"));
    EXPECT_TRUE(f.TXTPNCORRETO->isVisibleTo(&f));
    // Confirmed while the box for the correct number is still empty: the screen refuses, and no
    // analysis row is written.
    f.BTVISTO_Click();
    EXPECT_EQ(why(), QStringLiteral("FAVOR INFORMAR O LAUDO TECNICO "));
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170015"), 0);
    // Another restriction hides the number box again. The helper on the following lines goes back
    // to the first restriction, which makes the box available before the number is typed.
    f.CMBRESTRICAO->pick(QStringLiteral("ETIQUETA DO CLIENTE DIVERGENTE"));
    EXPECT_FALSE(f.TXTPNCORRETO->isVisibleTo(&f));
    reject(f, DIV, QStringLiteral("PRODUTO INFORMADO # RECEBIDO"), QStringLiteral("PN-IMP200-B"));
    EXPECT_EQ(row("MORVAN_OS_ANALISEFALHA", {"PAFG"}, "NR_OS = 170015"), QStringList{"3"});
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"StDEV", "SPK"}, "NR_OS = 170015"), (QStringList{"5", "300"}));
    EXPECT_EQ(row("OS", {"CCSP", "SIT_ITEM"}, "NR_OS = 170015"), (QStringList{"17", "DIVERGENTE"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"CCSP", "SIT_ITEM"}, "NR_OS = 170015"), (QStringList{"17", "DIVERGENTE"}));
    EXPECT_EQ(row("OS_ARQUIVO_RESTRICAO", {"RSTR", "PN_DIVERGE", "MSG_RSTR", "SIT_RSTR"}, "NR_OS = 170015"),
              (QStringList{"1", "PN-IMP200-B", "CLIENTE SOLICITA DEVOLVER DIVERGENTE", "1"}));

    // Released, an order marked "X": the ledger keeps "N".
    pickUnit(f, QStringLiteral("170016"));
    f.CMBINSPECAO->pick(OK);
    EXPECT_TRUE(f.FRAINSPECAO_AJUDA->isVisibleTo(&f));
    f.BTVISTO_Click();
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170016"), QStringList{"431"});
    // The account stays at 16 and the mark at "N", unlike the sale-warranty releases above, which
    // move the ledger to 37 and mark it "R".
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"DM", "CCSP", "SIT_ITEM", "SPK"}, "NR_OS = 170016"), (QStringList{"N", "16", "OK", "505"}));
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170016"), 0);

    // An inspected unit picked again is not inspected twice.
    const int before = count(V, "MORVAN_OS_ANALISEFALHA");
    pickUnit(f, QStringLiteral("170016"));
    EXPECT_EQ(why(), QStringLiteral("SELECIONE SOMENTE ITENS QUE NÃO FORAM REALIZADOS A INSPEÇÃO ,SE DESEJA ALTERAR A INSPEÇÃO UTILIZE O "
                                    "CMER-ANALISE DE FALHA"));
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA"), before);
    // The unit of account 11 (class 1) keeps the note open.
    EXPECT_FALSE(f.BTENCERRARPEDIDO->isVisibleTo(&f));
    // The note's own status changes only at its closing, whatever its units have reached.
    EXPECT_EQ(one(V, "SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = 170001").toInt(), 430);
}

// Note 170002 of the IBM-flagged customer: every unit inspected, the closing moves the note
// to 505 and writes the week and the dead-on-arrival mark on every analysis row.
// Each step puts the next key where its work goes on; an IBM note's unit and closing keep the
// note's help line.
TEST_F(FailureAnalysisTest, TheLastUnitLeadsToTheClosingOfTheNote) {
    Form& f = note(QStringLiteral("170002"));
    ASSERT_EQ(f.GRIDNOTA->Rows(), 4);
    EXPECT_EQ(f.focusWidget(), f.GRIDNOTA);
    // Kept so the test can show that neither opening a unit nor reaching the closing replaces this
    // line.
    const QString noteHelp = f.LBLAJUDA->Caption();
    EXPECT_TRUE(noteHelp.startsWith(QStringLiteral("INFORME A POSIÇÃO DA ANALISE"))) << noteHelp.toStdString();
    pickUnit(f, QStringLiteral("170021"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM")), QStringLiteral("S"));
    EXPECT_TRUE(f.FRAIBM->isVisibleTo(&f));
    EXPECT_TRUE(f.FRAIBM->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.CMBINSPECAO);
    EXPECT_EQ(f.LBLAJUDA->Caption(), noteHelp);
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    // The same reason gave status 308 for the customer of note 170001. Here the customer's flag
    // changes the status and the restriction's wording and situation, while the account still goes
    // to 516.
    reject(f, BAD, QStringLiteral("PRODUTO SEM CONSERTO"));
    // An IBM customer's rejection takes 450; the account still moves.
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170021"), QStringList{"450"});
    EXPECT_EQ(row("OS", {"CCSP"}, "NR_OS = 170021"), QStringList{"516"});
    EXPECT_EQ(row("OS_ARQUIVO_RESTRICAO", {"RSTR", "MSG_RSTR", "SIT_RSTR"}, "NR_OS = 170021"),
              (QStringList{"10", "MATERIAL GARANTIA DEVOLVER BAD", "6"}));
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170021"), 0);

    pickUnit(f, QStringLiteral("170022"));
    release(f, QStringLiteral("Trocar a Mercadoria-Enviar outra"));
    EXPECT_EQ(row("OS_DISPONIVEL", {"CRS", "CCSP", "PN_CLIENTE", "SIT_ITEM", "PKE"}, "NR_OS = 170022 AND SIT_REG = 'E'"),
              (QStringList{"2010", "37", "52S-LT52", "OK", "204"}));
    EXPECT_EQ(f.state(), QStringLiteral("ANALISE"));
    // Two of the three units are done, so the closing must not be offered yet.
    EXPECT_FALSE(f.BTENCERRARPEDIDO->isVisibleTo(&f));

    pickUnit(f, QStringLiteral("170023"));
    // The last waiting unit, released without an action. Recording it is what moves the screen to
    // ENCERRAR.
    release(f);
    EXPECT_EQ(f.state(), QStringLiteral("ENCERRAR"));
    EXPECT_TRUE(f.BTENCERRARPEDIDO->isVisibleTo(&f));
    EXPECT_FALSE(f.BTVISTO->isVisibleTo(&f));
    // With the items locked and the confirm button hidden, closing or cancelling is what remains
    // to be done on the note.
    EXPECT_FALSE(f.FRAPRODUTOS_INSPECIONADO->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.BTENCERRARPEDIDO);
    EXPECT_EQ(f.LBLAJUDA->Caption(), noteHelp);
    for (int r = 1; r < f.GRIDNOTA->Rows(); ++r) EXPECT_EQ(f.GRIDNOTA->TextMatrix(r, 0), QStringLiteral("OK"));

    // The week and the mark are entered once for the note and copied at the closing to the
    // analysis rows its units received earlier.
    f.TXTSPGIBM->setText(QStringLiteral("51/26"));
    f.CHKDOA->setValue(1);
    f.BTENCERRARPEDIDO_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(one(V, "SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = 170002").toInt(), 505);
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS IN (170021, 170022, 170023)"), 3);
    // Same count as on the line before, now with both values required: no row of the note may be
    // left out.
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS IN (170021, 170022, 170023) AND SMPG = '51/26' AND DOA = 'S'"), 3);
    EXPECT_EQ(one(V, "SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = 170001").toInt(), 430);

    // The closed note has left the list.
    f.CMBSEL->pick(kStep204);
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("170001"));
}

TEST_F(FailureAnalysisTest, ClosingANoteWithoutTheIbmFlagWritesOnlyItsStatus) {
    // Note 170001 without its unit of class 1, every other unit inspected elsewhere.
    sql(V, "DELETE FROM FISCAL_LFRELRETORNO WHERE NR_OS = 170017;"
           "UPDATE FISCAL_LFRELRETORNO SET SPK = 505 WHERE RMR = 170001 AND NR_OS <> 170016;");
    Form& f = note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170016"));
    release(f);
    ASSERT_EQ(f.state(), QStringLiteral("ENCERRAR"));
    f.TXTSPGIBM->setText(QStringLiteral("10/26"));
    f.BTENCERRARPEDIDO_Click();
    EXPECT_EQ(one(V, "SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = 170001").toInt(), 505);
    // A week was typed above, yet no row in the whole table may hold one: without the customer's
    // flag the entry is ignored.
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "SMPG IS NOT NULL OR DOA IS NOT NULL"), 0);
}

TEST_F(FailureAnalysisTest, TheMaintenanceReplacesTheOrdersRestrictionsAndRelease) {
    Form& f = screen();
    ui->pickMenu(QStringLiteral("MANUTENÇÃO ANALISE FALHA"));
    f.Form_MouseUp(2);
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("15899"));
    EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("CMER-ANALISE DE FALHA"));
    EXPECT_FALSE(f.BTRELVELDO->isVisibleTo(&f));
    f.CMBSEL->pick(kStep9305);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_FALSE(f.CMBSEL->isEnabled());

    // Only digits reach the order box.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("17a0 0,3.1"));
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("170031"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    EXPECT_EQ(f.cap(QStringLiteral("LBLPNCORRETO")), QStringLiteral("PN-NB100-ALT"));
    // The starting point for the replacement: these two must be gone after the verdict, with one
    // new restriction in their place.
    ASSERT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031"), 2);

    reject(f, DIV, QStringLiteral("ETIQUETA DO CLIENTE DIVERGENTE"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_RESTRICAO", {"RSTR", "SIT_ITEM"}, "NR_OS = 170031"), (QStringList{"2", "DIVERGENTE"}));
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO_POSICAO", "NR_OS = 170031"), 1);
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170031"), 0);   // 300: no release follows
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170031"), QStringList{"300"});
    // Restrictions and releases are replaced, but the analysis history grows: the order had one
    // row before this verdict and has two now.
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170031"), 2);
    // The work-queue row is tied to protocol 170003, the order's closed note, which the
    // maintenance can still reach although the waiting list leaves it out.
    EXPECT_EQ(row("FLUXO_TRABALHO", {"IDflx", "COMENTARIO"}, "CTRL = 'RMR' AND NR_CTRL = 170003"), (QStringList{"9305", "OUTROS"}));
}

// Changed elsewhere after the screen showed the order, its status back to what it shows: the
// screen never saw it, so the inspection is refused, writes nothing, and the order is shown
// again; inspected again from there, it is recorded.
TEST_F(FailureAnalysisTest, AnInspectionOfAnOrderChangedElsewhereSinceItWasShownIsRefusedAndShowsItAgain) {
    Form& f = maintenanceOf(QStringLiteral("170031"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    // Negating the status twice, in two separate statements, ends at the value it started from.
    // Comparing the shown status with the stored one would therefore find no difference, and the
    // change has to be recognised in some other way.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 170031; UPDATE OS_ARQUIVO_POSICAO SET SPK = -SPK WHERE NR_OS = 170031"));
    reject(f, DIV, QStringLiteral("ETIQUETA DO CLIENTE DIVERGENTE"));
    EXPECT_EQ(why(), QStringLiteral("A OS 170031 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO"));
    // The counts are those from before the attempt: the old restrictions have not been deleted and
    // no analysis row was added.
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031"), 2);
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170031"), 1);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("170031"));

    // The same verdict goes through this time because the refusal loaded the order afresh, and
    // nothing has changed it since.
    reject(f, DIV, QStringLiteral("ETIQUETA DO CLIENTE DIVERGENTE"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR")) << why().toStdString();
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170031"), QStringList{"300"});
}

TEST_F(FailureAnalysisTest, TheMaintenanceKeepsFinishedHistoryAndReleasesOnTheTypedReturnAction) {
    // A finished restriction and release of the order stay; the active ones go.
    sql(V, "INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, RSTR, SIT_REG) VALUES (170031, '2', 'F');"
           "INSERT INTO OS_DISPONIVEL (NR_OS, SDISP, SIT_REG) VALUES (170031, 'F', 'F');");
    Form& f = maintenanceOf(QStringLiteral("170031"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    f.CMBINSPECAO->pick(OK);
    // The return action of the maintenance is typed: its dash has a blank on each side.
    f.CMBACAO->setEditText(QStringLiteral("DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"));
    f.BTVISTO_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR")) << why().toStdString();
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031"), 1);
    // The one restriction left is the finished one. A release adds no restriction, so both active
    // ones must have gone.
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031 AND SIT_REG = 'F'"), 1);
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO_POSICAO", "NR_OS = 170031"), 0);
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170031 AND SIT_REG = 'F'"), 1);
    // One active release exists again. It carries step 9305, so it was written by this verdict and
    // is not the order's earlier one.
    EXPECT_EQ(row("OS_DISPONIVEL", {"CCSP", "PKE", "SIT_ITEM"}, "NR_OS = 170031 AND SIT_REG = 'E'"), (QStringList{"37", "9305", "OK"}));
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170031"), QStringList{"450"});
}

// The first maintenance of an order marks it returned (DM "R"); the release the same verdict
// writes afterwards says so too, with the order as its own return and its billing held.
TEST_F(FailureAnalysisTest, AMaintenanceReleaseCarriesTheReturnMarkItsVerdictGaveTheOrder) {
    // Starts the order without the return mark, so that the change to "R" can be seen.
    sql(V, "UPDATE OS SET DM = 'N' WHERE NR_OS = 170031");
    Form& f = maintenanceOf(QStringLiteral("170031"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    // The screen holds the old mark when the verdict is given. A release written from this value
    // would say "N", which is the case the last check rules out.
    EXPECT_EQ(f.cap(QStringLiteral("LBLDM")), QStringLiteral("N"));
    f.CMBINSPECAO->pick(OK);
    f.CMBACAO->setEditText(QStringLiteral("DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"));
    f.BTVISTO_Click();
    EXPECT_EQ(row("OS", {"DM"}, "NR_OS = 170031"), QStringList{"R"});
    // Compare the release of 170012 in the analysis: there the mark is "N", the return order is
    // null and the billing "E". Here the three values change together.
    EXPECT_EQ(row("OS_DISPONIVEL", {"DM", "OS_AS", "SIT_FAT"}, "NR_OS = 170031 AND SIT_REG = 'E'"), (QStringList{"R", "170031", "R"}));
}

// A maintenance verdict ends with the screen as it opened: the analysis, its steps offered.
TEST_F(FailureAnalysisTest, AfterTheMaintenanceTheScreenIsBackAsItOpened) {
    Form& f = screen();
    // Run after a finished verdict and again after a cancel, so both ways out of the maintenance
    // are held to the same description.
    auto opening = [&] {
        EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14201"));
        EXPECT_EQ(f.LBLMDADOS->Caption(), QStringLiteral("ANALISE DE FALHA"));
        EXPECT_TRUE(f.CMBSEL->isEnabled());
        EXPECT_TRUE(f.CMBSEL->isVisibleTo(&f));
        // The maintenance replaces the step list as well as the captions. Being enabled and
        // visible is not enough if the analysis step is missing from it.
        EXPECT_GE(f.CMBSEL->findText(kStep204), 0);
        EXPECT_TRUE(f.BTRELVELDO->isVisibleTo(&f));
        EXPECT_TRUE(f.BTRCSTAAF->isVisibleTo(&f));
    };
    maintenanceOf(QStringLiteral("170031"));
    ASSERT_EQ(f.LBLPRC->Caption(), QStringLiteral("15899"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    f.CMBINSPECAO->pick(OK);
    f.CMBACAO->setEditText(QStringLiteral("DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"));
    f.BTVISTO_Click();
    // Makes sure the verdict was recorded, since a mere return to the start would look the same on
    // the screen.
    ASSERT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170031"), QStringList{"450"});
    opening();
    // The analysis goes on from there.
    f.CMBSEL->pick(kStep204);
    EXPECT_EQ(f.state(), QStringLiteral("INSPECAO"));

    // Cancelar in the maintenance gives the same start, its step list closed till then.
    f.BTCANCELAR->click();
    // An empty number leaves the maintenance waiting for an order, the point at which the step
    // list is locked.
    maintenanceOf(QString());
    ASSERT_EQ(f.state(), QStringLiteral("INFORMAR"));
    ASSERT_FALSE(f.CMBSEL->isEnabled());
    f.BTCANCELAR->click();
    opening();
}

TEST_F(FailureAnalysisTest, AVerdictNoStatusFollowsIsRefusedAndWritesNothing) {
    Form& f = screen();
    ui->pickMenu(QStringLiteral("MANUTENÇÃO ANALISE FALHA"));
    f.Form_MouseUp(2);
    f.CMBSEL->pick(kStep9305);
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("170031\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // The action list's texts match no row of the maintenance step's table.
    release(f, QStringLiteral("DAR GARANTIA-DAR CREDITO"));
    EXPECT_TRUE(why().startsWith(QStringLiteral("NÃO HÁ STATUS PARA ESTA INSPEÇÃO (OS 170031"))) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // A status shown here would suggest a result that was not recorded.
    EXPECT_TRUE(f.LBLSPK_NEW->Caption().isEmpty());
    // Two restrictions, one release and one analysis row are what the order starts with. The
    // maintenance deletes before it writes anew, so a refusal that came too late would show up as
    // missing rows.
    EXPECT_EQ(count(V, "OS_ARQUIVO_RESTRICAO", "NR_OS = 170031"), 2);
    EXPECT_EQ(count(V, "OS_DISPONIVEL", "NR_OS = 170031"), 1);
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170031"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 170031"), QStringList{"450"});
}

// An order marked "X" released under the step that blocks the return for a time: the ledger
// is marked returned ("R") all the same.
TEST_F(FailureAnalysisTest, TheStepThatBlocksTheReturnMarksTheLedgerReturned) {
    Form& f = note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170016"));
    f.CMBINSPECAO->pick(OK);
    FailureUnit u = f.unit().value();
    // Confirms the precondition of the case: the unit read from the screen must carry the held
    // mark, or the result would prove nothing.
    ASSERT_TRUE(u.dmHeld());
    // The step text is changed on the copy alone, so the verdict can be tried under a step that
    // was not picked on the screen.
    u.stepText = QStringLiteral("02-BLOQUEAR DEVOLUÇÃO P/TEMPO-DEVOLVER MESMO MATERIAL");
    const step::Result<qint64> recorded = falha::GRAVAR_VEREDITO(u);
    ASSERT_TRUE(recorded.ok()) << recorded.refusal().text.toStdString();
    EXPECT_EQ(recorded.value(), 431);
    // Under step 204 the same release leaves this order's ledger at "N". The step makes the
    // difference here.
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"DM", "SPK"}, "NR_OS = 170016"), (QStringList{"R", "505"}));
}

// A unit another workstation inspected meanwhile is refused with nothing written, and the
// screen shows no new status for it: the one it would have given was never recorded.
TEST_F(FailureAnalysisTest, AUnitInspectedElsewhereMeanwhileShowsNoNewStatus) {
    Form& f = note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170011"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // Done after the screen has read the unit, so the screen still believes it is waiting and only
    // the recording can find out.
    sql(V, QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SPK = 505 WHERE NR_OS = 170011"));
    reject(f, SCRAP, QStringLiteral("SEM CONDIÇÃO DE REPARO"));
    EXPECT_TRUE(why().startsWith(QStringLiteral("O ITEM DA OS 170011 NÃO ESTÁ MAIS AGUARDANDO A INSPEÇÃO VISUAL (STATUS 505)"))) << why().toStdString();
    EXPECT_TRUE(f.LBLSPK_NEW->Caption().isEmpty()) << f.LBLSPK_NEW->Caption().toStdString();
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA", "NR_OS = 170011"), 0);
    // Account 16 is the one the order had before: the rejection has not moved it.
    EXPECT_EQ(row("OS", {"CCSP"}, "NR_OS = 170011"), QStringList{"16"});
    // The note's items again, as they are now.
    EXPECT_EQ(f.GRIDNOTA->TextMatrix(rowOf(f.GRIDNOTA, 1, QStringLiteral("170011")), 0), QStringLiteral("OK"));
}

// Two threads stand in for two workstations that give the same verdict on the same unit. One must
// be recorded and the other refused, whichever comes first.
TEST_F(FailureAnalysisTest, TwoWorkstationsGivingAVerdictOnOneUnitRecordItOnce) {
    Form& f = note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170011"));
    f.CMBINSPECAO->pick(NAO);
    f.CMBMOTIVODEV->pick(SCRAP);
    f.CMBRESTRICAO->pick(QStringLiteral("SEM CONDIÇÃO DE REPARO"));
    // Both workstations read the unit before either writes.
    const FailureUnit shown = f.unit().value();
    // Counters are atomic because both threads raise them. The refusal text is a plain string,
    // read by the test only after both threads have been joined.
    std::atomic<int> ready{0}, recorded{0}, refused{0};
    QString refusal;
    auto station = [&] {
        FailureUnit u = shown;
        // Each thread reports in and then waits for the other, so that neither starts recording
        // before both hold their copy of the unit.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            const step::Result<qint64> r = falha::GRAVAR_VEREDITO(u);
            (r.ok() ? recorded : refused)++;
            if (r.refused()) refusal = r.refusal().text;
        } catch (const std::exception& e) {
            // An exception leaving a thread's function would end the whole test program, so it is
            // caught here, the open work is undone and the failure is reported to the test.
            db::rollbackAll();
            ADD_FAILURE() << e.what();
        }
        // Comes after both outcomes, so the thread ends without leaving its connections open.
        db::resetConnections();
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
    EXPECT_EQ(recorded.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    // The counts show that the refused station left nothing behind in any table the rejection
    // writes to, not merely that it was told no.
    for (const char* t : {"MORVAN_OS_ANALISEFALHA", "OS_ARQUIVO_RESTRICAO", "OS_ARQUIVO_RESTRICAO_POSICAO"})
        EXPECT_EQ(count(V, QString::fromLatin1(t), "NR_OS = 170011"), 1) << t;
    EXPECT_EQ(count(V, "FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 170001"), 1);
    EXPECT_EQ(row("OS", {"CCSP"}, "NR_OS = 170011"), QStringList{"816"});
    EXPECT_TRUE(refusal.contains(QStringLiteral("NADA FOI GRAVADO"))) << refusal.toStdString();
}

// Here the units differ, so both verdicts must succeed. What they share is the work-queue row of
// their protocol, which both would like to create.
TEST_F(FailureAnalysisTest, TwoUnitsOfOneNoteRejectedAtOnceMakeOneWorkQueueRow) {
    Form& f = note(QStringLiteral("170001"));
    QList<FailureUnit> units;
    for (const char* os : {"170011", "170014"}) {
        pickUnit(f, QLatin1String(os));
        f.CMBINSPECAO->pick(NAO);
        f.CMBMOTIVODEV->pick(BAD);
        f.CMBRESTRICAO->pick(QStringLiteral("PRODUTO OXIDADO"));
        // Takes the unit with its verdict filled in but not confirmed. The cancel that follows
        // writes nothing, so both units are still waiting when the threads start.
        units << f.unit().value();
        f.BTCANCELAR_Click();
        note(QStringLiteral("170001"));
    }
    std::atomic<int> ready{0}, recorded{0};
    // The unit is passed by value, so each thread works on its own copy.
    auto station = [&](FailureUnit u) {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        try {
            if (falha::GRAVAR_VEREDITO(u).ok()) ++recorded;
        } catch (const std::exception& e) {
            db::rollbackAll();
            ADD_FAILURE() << e.what();
        }
        db::resetConnections();
    };
    std::thread a(station, units[0]), b(station, units[1]);
    a.join();
    b.join();
    EXPECT_EQ(recorded.load(), 2);
    EXPECT_EQ(count(V, "FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 170001"), 1);
    // This is the comment a later rejection puts on an existing row; the one that creates the row
    // writes another text. It shows that the second verdict found the first one's row and updated
    // it.
    EXPECT_EQ(count(V, "FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 170001 AND COMENTARIO = 'ENVIAR LAUDO TECNICO'"), 1);
}

// An observation is a value, stored as typed up to its column's 255 characters; one longer is
// refused naming the field and its limit, and nothing is written.
TEST_F(FailureAnalysisTest, ObservationsAreValuesAndOneLongerThanItsColumnIsRefused) {
    Form& f = note(QStringLiteral("170001"));
    pickUnit(f, QStringLiteral("170016"));
    f.CMBINSPECAO->pick(OK);
    FailureUnit u = f.unit().value();
    // Quotes, a semicolon, a comment mark and characters outside Latin-1 would break or change a
    // statement if the text were pasted into it. Bound as a value, it has to come back unchanged.
    const QString odd = QStringLiteral("O'BRIEN \"ÇÃO\" 日本語 ; DROP TABLE OS; -- ");
    // Filled up to exactly 255: the odd part has 38 characters, so 217 are added. The next line
    // appends one more to get 256, the shortest text that must be refused.
    const QString whole = odd + QString(255 - odd.size(), QLatin1Char('x'));
    u.observacao = whole + QLatin1Char('x');
    const int before = count(V, "MORVAN_OS_ANALISEFALHA");
    const step::Result<qint64> refused = falha::GRAVAR_VEREDITO(u);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().text, QStringLiteral("A OBSERVAÇÃO DA INSPEÇÃO TEM NO MAXIMO 255 CARACTERES - NADA FOI GRAVADO"));
    EXPECT_EQ(count(V, "MORVAN_OS_ANALISEFALHA"), before);
    // The same unit is used again after the refusal, which shows that a refused attempt does not
    // stop a corrected one.
    u.observacao = whole;
    const step::Result<qint64> recorded = falha::GRAVAR_VEREDITO(u);
    ASSERT_TRUE(recorded.ok()) << recorded.refusal().text.toStdString();
    // Compares the full text, so a shortened value or a damaged character would be noticed.
    EXPECT_EQ(one(V, "SELECT OBSERVACAO FROM MORVAN_OS_ANALISEFALHA WHERE NR_OS = 170016").toString(), whole);
    // The order table still has its rows, so the statement inside the observation was not carried
    // out.
    EXPECT_GT(count(V, "OS"), 0);
    // The screen's box holds no more either.
    f.TXTOBSINSP->setText(QString(300, QLatin1Char('y')));
    EXPECT_EQ(f.TXTOBSINSP->text().size(), 255);
}

} // namespace
