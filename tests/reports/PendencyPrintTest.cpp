// The fiscal-pendency console end to end on a fixture ledger of its own: a search, then the
// print action into the recording printer, for one analytic listing of each report (45 to 48)
// and for every layout of the grouped report. What is read back of the printed page: every
// value the grid holds lies whole on its row's line under the heading that names its grid
// column, nothing stands under a heading it does not belong to, and every page carries the
// footer code of the listing the console's choice calls for. A listing echoes no hint as the
// customer, and a grouping with no printed layout says so before any dialog.
#include "common/Globals.h"
#include "forms/GroupedLayout.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "reports/PendencyListings.h"
#include "reports/VIZOR_FRMRELATORIOS.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <iostream>

using namespace testing_support;

namespace {

using Console = VIZOR_FRMRELATORIOS;
const QString V = QStringLiteral("VANTORIS");
const QString kStep = QStringLiteral("VZ-PENDENCIA FISCAL DE SERVIÇO");
// Compared as the whole text of the message. When the output goes to a PDF file, the last line of
// that message names the file, and the test for it appends that line to this constant.
const QString kPrinted = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
// Used both as the RAZAO_SOCIAL of the three fixture customers and as the entry picked in the
// party selector, so the two cannot drift apart.
const QString kHeadOffice = QStringLiteral("OMEGA EQUIPAMENTOS LTDA");

// Fixture dates count from today(), negative for the past, so the ages of the orders stay the same
// on whatever day the tests run.
QString iso(int days) { return today().addDays(days).toString(Qt::ISODate); }
// The same offset in the day-first form that the console's period fields are given.
QString br(int days) { return today().addDays(days).toString(QStringLiteral("dd/MM/yyyy")); }

// The grid heading (row 0 of GRIDDADOS) each printed heading stands over.
const QHash<QString, QString>& analyticHeadings() {
    // Several printed headings can stand for one grid column: CLIENTE, FILIAL and Razão Social all
    // lead to RAZÃO SOCIAL. "Item" is left out, and checkPrinted relies on that to treat it as a
    // running number with no grid column behind it.
    static const QHash<QString, QString> h{
        {QStringLiteral("OS"), QStringLiteral("OS")},
        {QStringLiteral("Nome do Produto"), QStringLiteral("DESCRICAO PRODUTO")},
        {QStringLiteral("PN CLIENTE"), QStringLiteral("PN CLIENTE")},
        {QStringLiteral("NR SERIE"), QStringLiteral("SERIE")},
        {QStringLiteral("CTRLI"), QStringLiteral("CTRLI")},
        {QStringLiteral("PRNFE"), QStringLiteral("PRNFE")},
        {QStringLiteral("RMR"), QStringLiteral("RMR")},
        {QStringLiteral("NFE"), QStringLiteral("NOTA ENTRADA")},
        {QStringLiteral("NOTA DE ENTRADA"), QStringLiteral("NOTA ENTRADA")},
        {QStringLiteral("CLIENTE"), QStringLiteral("RAZÃO SOCIAL")},
        {QStringLiteral("FILIAL"), QStringLiteral("RAZÃO SOCIAL")},
        {QStringLiteral("Razão Social"), QStringLiteral("RAZÃO SOCIAL")},
        {QStringLiteral("CCSP"), QStringLiteral("CCSP")},
        {QStringLiteral("DM"), QStringLiteral("DM")},
        {QStringLiteral("Sit Item"), QStringLiteral("SITUAÇÃO DO ITEM")},
        {QStringLiteral("OCC"), QStringLiteral("ORDEM COMPRA")},
        {QStringLiteral("SETOR"), QStringLiteral("SETOR")},
        {QStringLiteral("SPK"), QStringLiteral("SServ")},
        {QStringLiteral("DIAS"), QStringLiteral("DIAS")},
        {QStringLiteral("RME/RMX"), QStringLiteral("RMX")},
        {QStringLiteral("RMX"), QStringLiteral("RMX")},
        {QStringLiteral("PRTS"), QStringLiteral("RMX")},
        {QStringLiteral("NR FISCAL"), QStringLiteral("NR FISCAL")},
        {QStringLiteral("PRNFS"), QStringLiteral("NR FISCAL")},
        {QStringLiteral("NFS"), QStringLiteral("NF.SAIDA")},
        {QStringLiteral("NOTA DE SAIDA"), QStringLiteral("NF.SAIDA")},
        {QStringLiteral("NOTA FISCAL"), QStringLiteral("NF.SAIDA")},
        {QStringLiteral("SAIDA"), QStringLiteral("DT_ERM")},
        {QStringLiteral("DT EM"), QStringLiteral("DT EM")},
        {QStringLiteral("ENTRADA"), QStringLiteral("DT EM")},
        {QStringLiteral("SLA"), QStringLiteral("SLA")},
        {QStringLiteral("EQUIPAMENTO"), QStringLiteral("EQUIPAMENTO")},
    };
    return h;
}

// Here "Item" does have an entry, because the grouped grid holds an ITEM column; checkPrinted
// therefore compares its values like those of the other headings.
const QHash<QString, QString>& groupedHeadings() {
    static const QHash<QString, QString> h{
        {QStringLiteral("Item"), QStringLiteral("ITEM")},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE")},
        {QStringLiteral("Nome do Produto"), QStringLiteral("DESCRICAO PRODUTO")},
        {QStringLiteral("PN CLIENTE"), QStringLiteral("PN CLIENTE")},
        {QStringLiteral("SPK"), QStringLiteral("STATUS DO PROCESSO")},
        {QStringLiteral("NF.Entrada"), QStringLiteral("NOTA ENTRADA")},
        {QStringLiteral("SETOR"), QStringLiteral("SETOR")},
        {QStringLiteral("SIT ITEM"), QStringLiteral("SITUAÇÃO DO ITEM")},
        {QStringLiteral("CCSP"), QStringLiteral("CCSP")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
        {QStringLiteral("FILIAL"), QStringLiteral("FILIAL")},
        {QStringLiteral("Data"), QStringLiteral("DATA")},
        {QStringLiteral("Equipamento"), QStringLiteral("EQUIPAMENTO-COMODITY")},
    };
    return h;
}

// A printed cell shows its grid cell whole, an order as six digits, or a document's number
// without the date the grid joins to it.
bool shows(const QString& printed, const QString& cell) {
    // An order 42 may be printed as 000042, and longer cells are not cut by the padding. A cell
    // "000088001 - 05/03/2026" may be printed as 000088001. The separator includes its spaces, so
    // a part number such as PN-OM-A stays whole.
    const QString p = printed.trimmed();
    if (p.isEmpty() || cell.isEmpty()) return false;
    return p == cell.trimmed() || p == cell.rightJustified(6, QLatin1Char('0')) || p == cell.section(QStringLiteral(" - "), 0, 0);
}

// A test runs in a fixed sequence: prepare() fills the database, onReport() opens the console on a
// report, the choose helpers set filters, searchAndPrint() fills the grid and prints it, and
// checkPrinted() compares the recorded page with that same grid.
class PendencyPrintTest : public ScreenTest {
protected:
    // The ledger is emptied first because the tests expect exact row counts. The printer name
    // written here must match the one installed at the end of this method.
    void prepare() override {
        // Only the fixture's rows in the ledger.
        sql(V, QStringLiteral("DELETE FROM FISCAL_LFRELRETORNO;"
                              "UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'Laser' WHERE cCUVNT = 1;"));
        // A head office with two branches, two products (the first with two part numbers, a
        // sector and an equipment), an account, an order and the statuses.
        sql(V, QStringLiteral(
                   "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, SIT_REG) VALUES"
                   " (880001, 1, 3, 880001, '%1', 'OMEGA', NULL, 'E'),"
                   " (880002, 1, 4, 880001, '%1', 'OMEGA NORTE', 'OMEGA - FILIAL NORTE', 'E'),"
                   " (880003, 1, 4, 880001, '%1', 'OMEGA SUL', 'OMEGA - FILIAL SUL', 'E');"
                   "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES"
                   " (880101, 'OM-100', 'SERVIDOR DE ARQUIVOS OMEGA 2U COM DUAS FONTES', 880201, 'E'),"
                   " (880102, 'OM-200', 'MONITOR 24 POLEGADAS', NULL, 'E');"
                   "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES"
                   " (880302, 880101, 'PN-OM-B', 'E'), (880301, 880101, 'PN-OM-A', 'E'), (880303, 880102, 'PN-MON', 'E');"
                   "INSERT INTO SIS_PRODUTO_SERVICO_EQP (EQP, NOME_EQP, SIT_REG) VALUES (880401, 'SERVIDOR', 'E');"
                   "INSERT INTO SIS_PRODUTO_SERVICO (CODPROD, EQP, CLPROD) VALUES (880101, '880401', NULL);"
                   "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, cSetor, cDepto, NOME_SETOR) VALUES (880201, 880201, 70, 'LAB OMEGA');"
                   "INSERT INTO OSZTR_CONTA (CCSP, NOME_CCSP, SIT_REG) VALUES (880501, 'GARANTIA OMEGA', 'E');"
                   "INSERT INTO FIN_OCC (NR_OCC, OCC, DT_VAL, SIT_REG) VALUES (880551, 'OC-OMEGA-1', '%2', 'E');"
                   "INSERT IGNORE INTO ZTR_STATUS (SPK, STATUS, SIT_REG) VALUES (501, '501-EM REPARO OMEGA', 'E'), (512, '512-EM TESTE OMEGA', 'E'),"
                   " (521, '521-AGUARDANDO NOTA OMEGA', 'E'), (561, '561-AGUARDANDO RETORNO OMEGA', 'E'), (901, '901-ENCERRADO OMEGA', 'E');")
                   .arg(kHeadOffice, iso(30)));
        // Five orders: positions 240 (every report), 560 and 580 (46 to 48), 700 (48 only).
        sql(V, QStringLiteral("INSERT INTO OS (NR_OS, DT_EM, SERIAL_CLIENTE, SIT_REG) VALUES"
                              " (880601, '%1', 'CLI-1', 'E'), (880602, '%2', 'CLI-2', 'E'), (880603, '%3', NULL, 'E'),"
                              " (880604, '%4', NULL, 'E'), (880605, '%5', 'CLI-5', 'E');"
                              "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_OS, StDEV, SIT_REG) VALUES"
                              " (880601, 240, 3, 1, 'E'), (880602, 240, 3, 1, 'E'), (880603, 560, 1, 1, 'E'), (880604, 700, 1, 1, 'E'),"
                              " (880605, 580, 3, 1, 'E');")
                   .arg(iso(-10), iso(-12), iso(-25), iso(-30), iso(-40)));
        // The first order's documents: entry record, exit protocol, own NF-e, outsourced control.
        sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (880701, 880751, 'E');"
                              "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (880761, 880771, 'E');"
                              "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (880761, 880791, '%1', 'E');"
                              "INSERT INTO vizor_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES (880781, 'CONSERTO OMEGA', 'E');"
                              "INSERT INTO vizor_ctrls_protocolo (NR_ERM, DT_FIN, SIT_REG) VALUES (880785, '%2', 'E');"
                              "INSERT INTO vizor_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM, SIT_REG) VALUES (880782, 880781, 880785, 'E');"
                              "INSERT INTO vizor_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG) VALUES (880782, 880761, 'E');")
                   .arg(iso(-2), iso(-3)));
        // The nulls are part of the fixture: they leave grid cells empty, which checkPrinted
        // skips. Orders 880601, 880602 and 880605 share document 88001 and the other two share
        // 88002. Orders 880602 and 880603 belong to the branches, the rest to the head office, and
        // the row counts expected further down follow from this split.
        sql(V, QStringLiteral(
                   "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, NR_OCC, RMR, NR_NFE, DT_NFE, CCSP, CODPROD, CTRL_INTERNO,"
                   " SERIE_PECA, DM, SIT_ITEM, SPK, QTDE, DT_EM, SIT_REG) VALUES"
                   " (880601, 880761, 880001, 880001, 1, 880551, 880701, 88001, '%1', 880501, 880101, 'C-1', 'SN-OMEGA-0001', 'DM1', 'PENDENTE', 501, 2, '%1', 'E'),"
                   " (880602, NULL, 880002, 880001, 1, NULL, 880701, 88001, '%1', 880501, 880101, 'C-2', 'SN-OMEGA-0002', 'DM1', 'PENDENTE', 512, 1, '%1', 'E'),"
                   " (880603, NULL, 880003, 880001, 1, NULL, NULL, 88002, '%2', NULL, 880102, NULL, 'SN-MON-0003', NULL, 'DEVOLVIDO', 561, 3, '%2', 'E'),"
                   " (880604, NULL, 880001, 880001, 1, NULL, NULL, 88002, '%2', NULL, 880102, NULL, NULL, NULL, NULL, 901, 1, '%2', 'E'),"
                   " (880605, NULL, 880001, 880001, 1, NULL, NULL, 88001, '%1', 880501, 880101, 'C-5', 'SN-OMEGA-0005', 'DM1', 'PENDENTE', 521, 4, '%1', 'E');")
                   .arg(iso(-14), iso(-27)));
        // The one installed printer is the name stored in the database above and the one the print
        // dialog answers with in searchAndPrint().
        ui->printing.installed = {QStringLiteral("Laser")};
        ui->printing.defaultPrinter = QStringLiteral("Laser");
        // The printer object is reached through a global accessor, so it is reset here to keep
        // fonts or an open job of an earlier test out of this one.
        ui::printer().reset();
        ui->clear();
    }

public:
    // Cancelling comes before the picks because the loops call this again for each case and the
    // console may still hold the previous search. The first test also clears the document and the
    // product itself before it sets its own filters.
    Console& onReport(const QString& report) {
        Console& f = ui::Forms::get<Console>();
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(kStep);
        f.CMBOPCAO->pick(report);
        return f;
    }
    // The head office through the party selector and the company chooser: itself alone, or
    // with its branches.
    void chooseHeadOffice(Console& f, bool withBranches) {
        // The answer has to be registered before the pick below, since that pick brings up the
        // chooser. The cast holds because the handler is registered under that form's own name.
        ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [withBranches](ui::Form* c) {
            auto* chooser = static_cast<SIS_SUBFRMFILIAL*>(c);
            (withBranches ? chooser->OPTMATRIZFILIAL : chooser->OPTMATRIZ)->click();
            // Confirming comes after the option click, so the chooser closes with the wanted
            // scope.
            chooser->BtConfirma->click();
        });
        f.party->CMBRAZAOSOCIAL->pick(kHeadOffice);
    }
    // Writes the product straight into the console's labels instead of going through a selection.
    // The three values must agree with the row 880101 of SIS_PRODUTO in the fixture, and
    // ATUALIZAR_PESQUISA comes last so that it runs with all of them set.
    static void chooseProduct(Console& f) {
        f.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("880101"));
        f.product->LBLCODIGO->setCaption(QStringLiteral("OM-100"));
        f.product->LBLPRODUTO->setCaption(QStringLiteral("SERVIDOR DE ARQUIVOS OMEGA 2U COM DUAS FONTES"));
        f.host.ATUALIZAR_PESQUISA();
    }
    // Searches, prints one copy and returns the one document printed.
    const ui::PrintJob& searchAndPrint(Console& f) {
        // The checks in here are EXPECT and not ASSERT because a GoogleTest ASSERT cannot be used
        // in a function that returns a value. The returned reference points into
        // ui->printing.jobs, so it must be read before that list is cleared, which the next call
        // does.
        f.host.ATUALIZAR_PESQUISA();
        // Drops earlier messages, so that the check after the search sees what the search itself
        // said.
        ui->clear();
        f.BTPESQUISAR->click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
        // Row 0 holds the headings, so two rows mean at least one record was found.
        EXPECT_GE(f.GRIDDADOS->Rows(), 2);
        ui->clear();
        ui->printing.jobs.clear();
        // The dialog's answer is set before the click because the click runs the whole print
        // action: accepted, one copy, on Laser.
        ui->setPrintDialog({true, 1, QStringLiteral("Laser")});
        f.BTIMPRIMIR->click();
        // The full list is compared, so a second message beside the success would fail too.
        EXPECT_EQ(ui->texts(), QStringList{kPrinted});
        // With no document, or with more than one, the caller gets this empty job. It is static so
        // that the reference stays valid, and its lack of pages then fails the caller's own check.
        static const ui::PrintJob none;
        return ui->printing.jobs.size() == 1 ? ui->printing.jobs.front() : none;
    }

    // Every page carries the footer; on the first page every grid row has a line on which
    // each value the grid holds stands under the heading that names its column, and every
    // text of the line under the heading whose value it shows.
    static void checkPrinted(const ui::PrintJob& job, const ui::FlexGrid& grid, const QHash<QString, QString>& headingToGrid,
                             const QString& headingOfLine, const QString& footer, double fontSize) {
        // Guards the front() below. A failed ASSERT leaves this function but not the test that
        // called it.
        ASSERT_FALSE(job.pages.isEmpty());
        for (const ui::PrintedPage& page : job.pages) {
            bool found = false;
            for (const ui::PrintedText& t : page.items) found |= t.text == footer;
            EXPECT_TRUE(found) << "footer " << footer.toStdString();
        }
        const ui::PrintedPage& page = job.pages.front();
        ui::Printer& p = ui::printer();
        // The unit is the average character width at the size the table was printed in. With
        // another size the tolerance of near() would no longer fit the page.
        p.setFontSize(fontSize);
        const int unit = p.averageCharWidth();
        // Stays -1 when the heading is not on the page, which the ASSERT after the loop turns into
        // a failure before the value is used.
        int headingY = -1;
        for (const ui::PrintedText& t : page.items)
            if (t.text == headingOfLine) headingY = t.y;
        ASSERT_GE(headingY, 0) << headingOfLine.toStdString();
        // Columns are looked up by their heading in row 0 and not by number, because the console
        // lays the grid out differently for each grouping key.
        QHash<QString, int> gridColumn;
        for (int c = 0; c < grid.Cols(); ++c) gridColumn.insert(grid.TextMatrix(0, c), c);
        struct Heading {
            ui::PrintedText text;
            int column;   // -1: the running item number
        };
        QList<Heading> headings;
        for (const ui::PrintedText& t : page.items) {
            if (t.y != headingY) continue;
            // True for the analytic listings, whose map has no "Item". For the grouped report the
            // map has it, and the heading takes the normal path to the ITEM column.
            if (t.text == QLatin1String("Item") && !headingToGrid.contains(t.text)) {
                headings << Heading{t, -1};
                continue;
            }
            // A heading missing from the map stops the check, so a newly printed column must be
            // added to the map before its values can be compared.
            ASSERT_TRUE(headingToGrid.contains(t.text)) << "heading " << t.text.toStdString();
            const QString gridHeading = headingToGrid.value(t.text);
            ASSERT_TRUE(gridColumn.contains(gridHeading)) << "grid column " << gridHeading.toStdString();
            headings << Heading{t, gridColumn.value(gridHeading)};
        }
        // Three is the size of the smallest layouts, such as the one for +EQP. Fewer headings
        // would mean that the heading line was not read properly.
        EXPECT_GE(headings.size(), 3);
        // A value need not start exactly where its heading does: four average characters to the
        // left or right still count as under it.
        auto near = [unit](const ui::PrintedText& t, const Heading& h) { return std::abs(t.x - h.text.x) <= 4 * unit; };
        // Gathers the texts below the headings by height, so each entry is one printed line.
        // Footer lines get in as well, but they do not match a row's values.
        QHash<int, QList<ui::PrintedText>> lines;
        for (const ui::PrintedText& t : page.items)
            if (t.y > headingY) lines[t.y] << t;
        // A line that has been matched is not offered again, so two grid rows with the same
        // content need two printed lines.
        QSet<int> used;
        for (int r = 1; r < grid.Rows(); ++r) {
            int rowLine = -1;
            // The hash has no order, so a row may be found on whichever free line fits. The check
            // proves that the row is printed, not at which place in the list.
            for (auto it = lines.constBegin(); it != lines.constEnd() && rowLine < 0; ++it) {
                if (used.contains(it.key())) continue;
                bool all = true;
                for (const Heading& h : headings) {
                    // The running number has no grid value to compare, and an empty cell has
                    // nothing that must be printed, so neither can rule a line out.
                    if (h.column < 0 || grid.TextMatrix(r, h.column).isEmpty()) continue;
                    bool shown = false;
                    // Both conditions must hold for the same text: the right value under a
                    // neighbouring heading does not count.
                    for (const ui::PrintedText& t : it.value()) shown |= near(t, h) && shows(t.text, grid.TextMatrix(r, h.column));
                    all &= shown;
                }
                if (all) rowLine = it.key();
            }
            // Without a line there is nothing to examine further, and the message gives column 1
            // of the row to tell which record is missing.
            ASSERT_GE(rowLine, 0) << "no line shows grid row " << r << ": " << grid.TextMatrix(r, 1).toStdString();
            used.insert(rowLine);
            // The reverse direction: the search above proves that the grid's values are printed,
            // and this loop proves that the line holds nothing else. Under the running item number
            // whatever text is accepted.
            for (const ui::PrintedText& t : lines.value(rowLine)) {
                bool placed = false;
                for (const Heading& h : headings)
                    placed |= near(t, h) && (h.column < 0 || shows(t.text, grid.TextMatrix(r, h.column)));
                EXPECT_TRUE(placed) << "row " << r << ": \"" << t.text.toStdString() << "\" under no heading of its value";
            }
        }
    }
};

TEST_F(PendencyPrintTest, EachReportPrintsItsListingOverTheGridItSearched) {
    struct Case {
        const char* what;
        const char* report;
        const char* variant;
        // A plain function pointer, which a lambda converts to only when it captures nothing; the
        // test and the console are therefore passed in. It is null when the case sets no filter.
        void (*set)(PendencyPrintTest&, Console&);
        const char* listing;
        const char* footer;
        // Records expected, without the heading row of the grid.
        int rows;
    };
    // The counts follow from the fixture. Report 46 leaves out order 880604 at position 700: the
    // head office alone keeps 880601 and 880605, which makes 2, and its branches add 880602 and
    // 880603, which makes 4. Report 47 on document 88001 finds 880601, 880602 and 880605, so 3.
    // Report 48 takes all 5, and its exit listing for the head office and document 88001 comes
    // down to 2.
    const Case cases[] = {
        {"45 with no filter", "45-PENDENCIA DE REPARO", "PADRÃO", nullptr, "RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", 2},
        {"45, the head office and its branches, a product", "45-PENDENCIA DE REPARO", "PADRÃO",
         [](PendencyPrintTest& t, Console& f) { t.chooseHeadOffice(f, true), chooseProduct(f); }, "RELATORIO_PDCIAREPARO_RSPROD",
         "0059-RDPDREPARORSPRD", 2},
        {"46 of the head office", "46-PENDENCIA FISCAL", "PADRÃO", [](PendencyPrintTest& t, Console& f) { t.chooseHeadOffice(f, false); },
         "RELATORIO_PDCIAFISCAL_RS", "0050-RDPDFISCAL", 2},
        {"46 by equipment, the head office and its branches", "46-PENDENCIA FISCAL", "EQUIPAMENTO",
         [](PendencyPrintTest& t, Console& f) { t.chooseHeadOffice(f, true); }, "RELATORIO_PDCIAFISCAL_RS", "0050-RDPDFISCAL", 4},
        {"47 of a document", "47-PENDENCIA FISCAL DE SAIDA", "PADRÃO",
         [](PendencyPrintTest&, Console& f) { f.fiscal->TXTDOCFISCAL->setText(QStringLiteral("88001")); }, "RELATORIO_PDCIAFISCALSAIDA_NF",
         "0054-RDPDFISCALNF", 3},
        {"48 of the head office and its branches over a period", "48-PENDENCIA FISCAL GERAL", "PADRÃO",
         [](PendencyPrintTest& t, Console& f) {
             // Sixty days back covers the oldest date in the fixture, an order of 40 days ago, so
             // the period drops none of the five.
             t.chooseHeadOffice(f, true);
             f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
             f.period->MSKDATAINICIO->setText(br(-60));
             f.period->MSKDATAFIM->setText(brToday());
         },
         "RELATORIO_PDCIAFISCALGERAL_RS", "0079-RDPGRAZAO", 5},
        {"48 exit listing of the head office's document", "48-PENDENCIA FISCAL GERAL", "SAIDA",
         [](PendencyPrintTest& t, Console& f) {
             t.chooseHeadOffice(f, false);
             f.fiscal->TXTDOCFISCAL->setText(QStringLiteral("88001"));
         },
         "RELATORIO_PDCIAFISCAL_RSNF_SAIDA", "0051-RDPDFISCALRSNF", 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Console& f = onReport(QString::fromUtf8(k.report));
        // The document and the product are emptied for each case, because values left from the
        // case before would narrow the search and change the row count.
        f.fiscal->TXTDOCFISCAL->clear();
        f.host.setCaption(QStringLiteral("LBLCODPROD"), QString());
        f.CMBRELATORIO->setText_(QString::fromUtf8(k.variant));
        if (k.set) k.set(*this, f);
        const ui::PrintJob& job = searchAndPrint(f);
        EXPECT_EQ(f.GRIDDADOS->Rows() - 1, k.rows);
        // A document the heading names is the document of every row listed.
        if (const QString doc = f.fiscal->TXTDOCFISCAL->text(); !doc.isEmpty())
            for (int r = 1; r < f.GRIDDADOS->Rows(); ++r)
                EXPECT_TRUE(f.GRIDDADOS->TextMatrix(r, pendency::A_NOTA_ENTRADA).startsWith(doc.rightJustified(9, QLatin1Char('0')))) << r;
        // The name is checked before the footer, so a failure tells a wrong choice of listing from
        // a wrong layout of the right one.
        EXPECT_EQ(f.listingName(), QString::fromLatin1(k.listing));
        // The member supplies the font size of its table; a size of 0 stands for 8, and the same
        // size has to go to checkPrinted. A name outside the family has no member, hence the null
        // check before it is used.
        const listing::Member* m = pendency::member(f.listingName());
        ASSERT_NE(m, nullptr);
        checkPrinted(job, *f.GRIDDADOS, analyticHeadings(), QStringLiteral("Item"), QString::fromLatin1(k.footer),
                     m->tableFontSize > 0 ? m->tableFontSize : 8);
    }
}

TEST_F(PendencyPrintTest, EveryGroupedLayoutPrintsTheGroupsTheConsoleFound) {
    struct Case {
        const char* key;
        bool headOfficeWithBranches;
        const char* footer;
    };
    // A footer does not identify a key: +PRODUTO+SITITEM, +DATA+EQP and +EQP share 0104. Nor does
    // a key alone fix the footer: +PRODUTO+NOTA prints 0101, but 0109 for a head office with its
    // branches.
    const Case cases[] = {
        {"+PRODUTO+STATUS", false, "0098-RDPDFISCALRSA1"},
        {"+PRODUTO", false, "0099-RDPDFISCALRSA2"},
        {"+PRODUTO+NOTA+STATUS", false, "0100-RDPDFISCALRSA3"},
        {"+PRODUTO+NOTA", false, "0101-RDPDFISCALRSA4"},
        {"+PRODUTO+NOTA", true, "0109-RDPDFISCALRSAB"},
        {"+PRODUTO+NOTA+SETOR+CCSP+STATUS", false, "0102-RDPDFISCALRSA5"},
        {"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", false, "0103-RDPDFISCALRSA6"},
        {"+PRODUTO+SITITEM", false, "0104-RDPDFISCALRSA7"},
        {"+DATA+EQP", false, "0104-RDPDFISCALRSA7"},
        {"+EQP", false, "0104-RDPDFISCALRSA7"},
        {"+PRODUTO+SETOR+SITITEM", false, "0105-RDPDFISCALRSA8"},
        {"+PRODUTO+SETOR+SITITEM+CCSP", false, "0106-RDPDFISCALRSA9"},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", false, "0107-RDPDFISCALRSAA"},
        {"+PRODUTO+NOTA+CCSP+STATUS", false, "0108-RDPDFISCALRSAB"},
    };
    for (const Case& k : cases) {
        const QString key = QString::fromLatin1(k.key);
        SCOPED_TRACE(key.toStdString() + (k.headOfficeWithBranches ? " MATRIZ + FILIAL" : ""));
        Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
        f.OPTSINTETICO->click();
        // Turns the key into the set of boxes to tick; groupingKey() must later build the same key
        // back from the boxes.
        const grouping::Ticked ticked = grouping::tickedOf(key);
        // Goes through the whole list of boxes and writes 0 as well as 1, so ticks left from the
        // previous case do not join this key.
        for (const grouping::BoxInfo& b : grouping::boxes()) f.CHKAGRP[int(b.box)]->setValue(ticked.has(b.box) ? 1 : 0);
        if (k.headOfficeWithBranches) chooseHeadOffice(f, true);
        const ui::PrintJob& job = searchAndPrint(f);
        EXPECT_EQ(f.groupingKey(), key);
        EXPECT_EQ(f.listingName(), pendency::kGroupedReport);
        checkPrinted(job, *f.GRIDDADOS, groupedHeadings(), QStringLiteral("QTDE"), QString::fromLatin1(k.footer), 8);
        // Every group has a count, and every group is printed with it: the counts under the
        // heading, on every page, add up to the grid's.
        qint64 gridSum = 0;
        // Column 1 of the grouped grid is the count. It must be filled in every row, since an
        // empty cell would add 0 here and hide a missing number.
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) {
            EXPECT_FALSE(f.GRIDDADOS->TextMatrix(r, 1).isEmpty()) << "row " << r;
            gridSum += f.GRIDDADOS->TextMatrix(r, 1).toLongLong();
        }
        // Set again right before measuring, because averageCharWidth() depends on the printer's
        // current font size.
        ui::printer().setFontSize(8);
        const int unit = ui::printer().averageCharWidth();
        qint64 printedSum = 0;
        int printedCounts = 0;
        for (const ui::PrintedPage& page : job.pages) {
            // Looked up anew on each page, because the headings are repeated on the following
            // pages. A page without one is skipped.
            const ui::PrintedText* heading = nullptr;
            for (const ui::PrintedText& t : page.items)
                if (t.text == QLatin1String("QTDE")) heading = &t;
            if (!heading) continue;
            for (const ui::PrintedText& t : page.items) {
                // Tells whether the whole text is a number, so names and footer codes are passed
                // over. The position test below then keeps out numbers that stand in other
                // columns.
                bool number = false;
                const qint64 n = t.text.trimmed().toLongLong(&number);
                if (t.y > heading->y && number && std::abs(t.x - heading->x) <= 4 * unit) {
                    printedSum += n;
                    ++printedCounts;
                }
            }
        }
        // The number of counts is checked beside their sum, because a missing and a wrong count
        // could cancel out in the sum alone.
        EXPECT_EQ(printedCounts, f.GRIDDADOS->Rows() - 1);
        EXPECT_EQ(printedSum, gridSum);
    }
}

// Units whose serials differ only past the ten characters their column was designed for print
// apart; the headings of the crowded right end stand apart from each other.
TEST_F(PendencyPrintTest, SerialsThatDifferPastTheirDesignPrintApart) {
    // The common part SN-PD-1470 is exactly ten characters long, and the last digit of the order
    // follows it: 880601 becomes SN-PD-14701. A unit without a serial keeps none.
    sql(V, QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET SERIE_PECA = CONCAT('SN-PD-1470', RIGHT(NR_OS, 1)) WHERE SERIE_PECA IS NOT NULL"));
    Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    // The head office alone lists orders 880601 and 880605, hence the two serials ending in 1 and
    // 5 expected below.
    chooseHeadOffice(f, false);
    const ui::PrintJob& job = searchAndPrint(f);
    EXPECT_EQ(f.listingName(), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    ASSERT_FALSE(job.pages.isEmpty());
    QStringList serials;
    for (const ui::PrintedText& t : job.pages.front().items)
        if (t.text.startsWith(QLatin1String("SN-PD-1470"))) serials << t.text;
    // Sorted because the order of the rows on the page is not what this test is about.
    serials.sort();
    EXPECT_EQ(serials, (QStringList{QStringLiteral("SN-PD-14701"), QStringLiteral("SN-PD-14705")}));
    ui::Printer& p = ui::printer();
    // TextWidth() measures in the printer's current font, so name, size and bold must be set
    // before the heading widths are taken.
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    // Pointers into the job's own texts. They stay valid because the job list is not touched again
    // in this test.
    QList<const ui::PrintedText*> headings;
    int y = -1;
    for (const ui::PrintedText& t : job.pages.front().items)
        if (t.text == QLatin1String("Item")) y = t.y;
    for (const ui::PrintedText& t : job.pages.front().items)
        if (t.y == y) headings << &t;
    // Left to right, so that the loop below compares each heading with its real neighbour whatever
    // the order in which they were printed.
    std::sort(headings.begin(), headings.end(), [](auto* a, auto* b) { return a->x < b->x; });
    ASSERT_GE(headings.size(), 10);
    // A heading followed by one space must end no further right than the start of the next one;
    // the + 1 turns the strict comparison into "at most".
    for (int i = 0; i + 1 < headings.size(); ++i)
        EXPECT_LT(headings[i]->x + p.TextWidth(headings[i]->text + QLatin1Char(' ')), headings[i + 1]->x + 1) << headings[i]->text.toStdString();
    // The last heading has no neighbour, so it is measured without the space and against the width
    // of the page.
    EXPECT_LE(headings.back()->x + p.TextWidth(headings.back()->text), p.ScaleWidth());
}

// With no customer chosen the party label holds its hint: no listing prints it as the customer.
TEST_F(PendencyPrintTest, NoListingPrintsTheHintAsTheCustomer) {
    // The general listing of a product echoes no customer line at all.
    Console& f = onReport(QStringLiteral("48-PENDENCIA FISCAL GERAL"));
    // Secures the premise: with an empty label the checks for the hint would pass without proving
    // anything.
    ASSERT_FALSE(f.party->LBLRAZAOSOCIAL->Caption().isEmpty());   // the hint
    chooseProduct(f);
    // This document is examined in full before the second search, because searchAndPrint() clears
    // the list that the reference points into.
    const ui::PrintJob& general = searchAndPrint(f);
    EXPECT_EQ(f.listingName(), QStringLiteral("RELATORIO_PDCIAFISCALGERAL"));
    ASSERT_FALSE(general.pages.isEmpty());
    for (const QString& t : general.pages.front().texts()) {
        EXPECT_FALSE(t.contains(QLatin1String("DUPLO CLICK"))) << t.toStdString();
        EXPECT_FALSE(t.startsWith(QLatin1String("RAZAO SOCIAL .:"))) << t.toStdString();
    }
    // The grouped report always names the customer: the label, with nothing after it.
    Console& g = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    g.OPTSINTETICO->click();
    g.CHKAGRP[int(grouping::Box::Produto)]->setValue(1);
    const ui::PrintJob& grouped = searchAndPrint(g);
    ASSERT_FALSE(grouped.pages.isEmpty());
    // The list is searched for a whole text, so a customer name printed after the label in the
    // same text would make this fail.
    EXPECT_TRUE(grouped.pages.front().texts().contains(QStringLiteral("RAZAO SOCIAL .:")));
    for (const QString& t : grouped.pages.front().texts()) EXPECT_FALSE(t.contains(QLatin1String("DUPLO CLICK"))) << t.toStdString();
}

// A grouping the grouped report has no layout for says so before any dialog, and prints nothing.
TEST_F(PendencyPrintTest, AGroupingWithNoPrintedLayoutSaysSo) {
    Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    f.OPTSINTETICO->click();
    // The date alone gives the key +DATA, which has no layout, although +DATA+EQP has one. The
    // search still finds groups, so the refusal comes from printing and not from an empty grid.
    f.CHKAGRP[int(grouping::Box::Data)]->setValue(1);
    f.host.ATUALIZAR_PESQUISA();
    ui->clear();
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
    ui->printing.jobs.clear();
    f.BTIMPRIMIR->click();
    EXPECT_EQ(f.groupingKey(), QStringLiteral("+DATA"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("ESTE AGRUPAMENTO NÃO TEM RELATORIO IMPRESSO - NADA FOI IMPRESSO")});
    // No recorded preset means that the print dialog was not opened.
    EXPECT_TRUE(ui->printDialogPresets.isEmpty());
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    // The button stays visible after the refusal, so the console still offers printing.
    EXPECT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
}

// With no printer at all the dialog lists none and what it prints goes to a PDF file of the
// settings folder: the success message gives that file's full path, since the desktop cannot show
// it. The dialog cancelled first writes no file and says no success.
TEST_F(PendencyPrintTest, WithNoPrinterAtAllTheSuccessSaysWhichFileItWrote) {
    // The installed printers, the default and the printer stored in the database are all removed,
    // since each could otherwise supply a name.
    ui->printing.installed.clear();
    ui->printing.defaultPrinter.clear();
    // Makes the printer write a real file, which the checks at the end look for on disk.
    ui->printing.realOutput = true;
    // Stands for a desktop that cannot open the file, the condition under which the message has to
    // give the path.
    ui->setOpenFileResult(false);
    sql(V, QStringLiteral("DELETE FROM vantoris_computador_printer"));
    Console& f = onReport(QStringLiteral("48-PENDENCIA FISCAL GERAL"));
    chooseProduct(f);
    f.host.ATUALIZAR_PESQUISA();
    f.BTPESQUISAR->click();
    ASSERT_GE(f.GRIDDADOS->Rows(), 2);
    ui->clear();
    ui->printing.jobs.clear();
    // The folder is derived from the environment variable of the settings folder. QDir lists no
    // files for a folder that does not exist yet, so the check after the cancelled dialog holds in
    // that case too.
    const QDir reports(qEnvironmentVariable("KELBO_DIR") + QStringLiteral("/relatorios"));
    // First round: the dialog is cancelled. It comes before the accepted one, so the folder can be
    // checked while no listing has been written.
    ui->setPrintDialog({false, 1, QString()});
    f.BTIMPRIMIR->click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_TRUE(ui->openedFiles.isEmpty());
    EXPECT_TRUE(reports.entryList(QDir::Files).isEmpty());
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("IMPRESSÃO CANCELADA - NADA FOI IMPRESSO")});
    EXPECT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
    // Clears the messages and presets of the cancelled round, so the single preset and the single
    // message below belong to the second.
    ui->clear();
    ui->setPrintDialog({true, 1, QString()});
    f.BTIMPRIMIR->click();
    // The dialog was opened once, with an empty name as its preset, as there is no printer to
    // propose.
    EXPECT_EQ(ui->printDialogPresets, QStringList{QString()});
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const QString file = ui->printing.jobs.front().file;
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(QFileInfo(file).isAbsolute());
    EXPECT_EQ(QFileInfo(file).absolutePath(), reports.absolutePath());
    // The path stands on a line of its own after the usual success text, written with the
    // separators of the platform.
    EXPECT_EQ(ui->texts(), QStringList{kPrinted + QStringLiteral("\nO DOCUMENTO FOI GRAVADO NO ARQUIVO PDF ") + QDir::toNativeSeparators(file)});
}

// A listing that fails while it prints is recorded under its own code and the name its row
// gives, not under the print dispatch's: here its PDF goes to a folder that cannot be made.
TEST_F(PendencyPrintTest, AListingThatFailsIsRecordedUnderItsOwnCode) {
    // Listing and recorded name are separate fields because they can differ: the grouped report
    // prints as RELATORIO_PDCIAFISCAL_SINTETICA but is recorded as RELATORIO_PDCIAFISCAL_RS. Its
    // code D-0147-00130 still tells it apart from the real customer listing, which has
    // D-0147-00084.
    struct Case {
        const char* what;
        const char* report;
        void (*set)(PendencyPrintTest&, Console&);
        const char* listing;
        const char* code;
        const char* recorded;
    };
    const Case cases[] = {
        {"46 of the head office", "46-PENDENCIA FISCAL", [](PendencyPrintTest& t, Console& f) { t.chooseHeadOffice(f, false); },
         "RELATORIO_PDCIAFISCAL_RS", "D-0147-00084", "RELATORIO_PDCIAFISCAL_RS"},
        {"48 over a period, which shares its code with the exit listing", "48-PENDENCIA FISCAL GERAL",
         [](PendencyPrintTest& t, Console& f) {
             t.chooseHeadOffice(f, true);
             f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
             f.period->MSKDATAINICIO->setText(br(-60));
             f.period->MSKDATAFIM->setText(brToday());
         },
         "RELATORIO_PDCIAFISCALGERAL_RS", "D-0147-00113", "RELATORIO_PDCIAFISCALGERAL_RS"},
        {"the grouped report, recorded as the customer listing", "46-PENDENCIA FISCAL",
         [](PendencyPrintTest&, Console& f) {
             f.OPTSINTETICO->click();
             f.CHKAGRP[int(grouping::Box::Produto)]->setValue(1);
         },
         "RELATORIO_PDCIAFISCAL_SINTETICA", "D-0147-00130", "RELATORIO_PDCIAFISCAL_RS"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Console& f = onReport(QString::fromUtf8(k.report));
        f.CMBRELATORIO->setText_(QStringLiteral("PADRÃO"));
        // Called without a null check, since each case in this table has a function here.
        k.set(*this, f);
        f.host.ATUALIZAR_PESQUISA();
        ui->clear();
        f.BTPESQUISAR->click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(f.GRIDDADOS->Rows(), 2);
        ui->printing.jobs.clear();
        // The failure needs real output: only when a file is written does the folder have to
        // exist.
        ui->printing.realOutput = true;
        // The fourth value is the path of the PDF. /proc is a virtual file system in which no
        // folder can be created, so the write fails for whichever user runs the test.
        ui->setPrintDialog({true, 1, QString(), QStringLiteral("/proc/tesron-no-folder/listagem.pdf")});
        // Both globals are emptied right before the click, so what is read afterwards was recorded
        // by this failure and not by the case before.
        g::CODIGO_ERRO.clear();
        g::NOME_PROCEDIMENTO_ERRO.clear();
        // An error that reaches the console's handler ends the program, which the test sees as
        // this exception.
        EXPECT_THROW(f.BTIMPRIMIR->click(), ui::ProgramEnded);
        EXPECT_EQ(f.listingName(), QString::fromLatin1(k.listing));
        EXPECT_EQ(g::CODIGO_ERRO, QString::fromLatin1(k.code));
        EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QString::fromLatin1(k.recorded));
        // The console is unloaded so that the next case does not continue on the form that failed.
        // This must stay after the checks, because f refers to that form.
        ui::Forms::unloadAll();
    }
}

} // namespace
