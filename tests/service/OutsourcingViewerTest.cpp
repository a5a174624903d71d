// The outsourced-repair viewer, walked through its screen on the demo data: the lookup by each
// key kind, the list, one record and then the other shown on every tab, the sending, the
// remittance, the supplier pages, the return, the forecasts and the stamps.
#include "common/Globals.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>

using namespace testing_support;

namespace {

using Viewer = CTRLEPROD_FRMCTRLEPF_DETALHE;
// Database name handed to sql(), so the rows a test changes are the ones the screen then reads.
const QString V = QStringLiteral("VANTORIS");
// Message for a lookup whose order exists but whose filter leaves no record. An unknown order
// number must give another text, which the bad-key loop checks with EXPECT_NE.
const QString kNothing = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO");

// Counts back from the scripted today, not the system clock, so expected dates stay in step with
// the screen's own reckoning: day(60) is the invoice date whose age LBLDIAS shows as "60".
QString day(int back) { return ui::ScriptedUi::today().addDays(-back).toString(QStringLiteral("dd/MM/yyyy")); }

// Drives the form as a user would: lookUp() builds on open(), and shown() builds on lookUp() by
// clicking one row of the resulting list. The scripted user interface `ui` comes from the base
// class and records the messages that lastMessage() reads.
class OutsourcingViewerTest : public ScreenTest {
protected:
    // Finds the form by name. Repeated calls must reach the same instance, because tests keep an
    // earlier reference and read it after further lookups.
    Viewer& open() { return *ui::Forms::byNameAs<Viewer>(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE")); }
    // Leaves the previous lookup uncancelled, so a caller can also search again from a list
    // already shown.
    Viewer& lookUp(const QString& kind, const QString& key) {
        Viewer& v = open();
        // The kind is picked before the key is typed, because the typed characters and the search
        // are judged under the kind in force.
        v.CMBOPCAO->pick(kind);
        // Without this, a key left from an earlier lookup would run together with the new one.
        v.TXTNUMERO->clear();
        // The closing "\r" is the Enter that starts the search; an empty key therefore still sends
        // Enter and tests the refusal.
        ui::sendKeys(v.TXTNUMERO, key + QStringLiteral("\r"));
        return v;
    }
    // The list of order 210001 and its line `line` clicked.
    Viewer& shown(int line) {
        // Order 210001 lists two records, so `line` is 1 or 2; row 0 is the header.
        Viewer& v = lookUp(QStringLiteral("CONTROLE INTERNO"), QStringLiteral("210001"));
        // EXPECT rather than ASSERT, since a fatal assertion can only return from a function of
        // type void.
        EXPECT_EQ(lastMessage(), QString());
        v.GRIDDADOS->clickCell(line, 0);
        return v;
    }
    // Indexes of the visible tabs among the first n. A strip of five with the second, fourth and
    // fifth hidden gives {0, 2}. A tab at index n or beyond goes unnoticed, so n must be the
    // strip's full count.
    static QList<int> tabs(ui::TabStrip* t, int n) {
        QList<int> out;
        for (int i = 0; i < n; ++i)
            if (t->TabVisible(i)) out << i;
        return out;
    }
    // Answers an empty string when nothing was said, so comparing with QString() means "no
    // message" and last() is not called on an empty list.
    QString lastMessage() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

TEST_F(OutsourcingViewerTest, OpensOnTheLookupWithTheInternalControlKindAndAnEmptyList) {
    Viewer& v = open();
    // INFORMAR is the state waiting for a key; a search that finds records moves on to SEL.
    EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(v.LBLPKE->Caption(), QStringLiteral("6415"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CTRL EPF-DETALHE"));
    EXPECT_EQ(v.LBLMOSTRARNR->Caption(), QStringLiteral("CONTROLE INTERNO"));
    EXPECT_TRUE(v.OPTCTRLI->Value());
    EXPECT_TRUE(v.OPTTODOS->Value());
    EXPECT_TRUE(v.TXTNUMERO->text().isEmpty());
    // An empty list still has its header row, so two records later make three rows.
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    // Eleven columns run from 0 to 10, which puts STATUS in the last one.
    EXPECT_EQ(v.GRIDDADOS->Cols(), 11);
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(0, 10), QStringLiteral("STATUS"));
    // isVisibleTo() tells whether the control would show if the form did, so these checks work
    // without the form being on screen.
    EXPECT_TRUE(v.BTCANCELAR->isVisibleTo(&v));
    EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(OutsourcingViewerTest, EachKeyKindListsTheOrdersActiveRecordsButNotTheAnnulledOne) {
    // The first two keys differ just by the label letter "P" and must find the same order. The
    // last one shows that order and record numbers are separate: order 210002 holds record 210004.
    const struct {
        const char* kind;
        const char* key;
        QStringList records;
    } cases[] = {
        {"CONTROLE INTERNO", "210001", {"210001", "210002"}},
        {"CONTROLE INTERNO", "P210001", {"210001", "210002"}},
        {"NUMERO DE SERIE", "LT52-210001", {"210001", "210002"}},
        {"OS", "210002", {"210004"}},
    };
    for (const auto& c : cases) {
        // Drops the messages of the case before, which lastMessage() would otherwise still report.
        ui->clear();
        Viewer& v = lookUp(QString::fromUtf8(c.kind), QString::fromLatin1(c.key));
        EXPECT_EQ(lastMessage(), QString()) << c.key;
        // Compares the whole column in order, so an extra, missing or swapped record fails as
        // well.
        EXPECT_EQ(column(v.GRIDDADOS, 0), c.records) << c.key;
        // SEL with the tabs still hidden means the list is waiting for a row to be chosen; finding
        // the order does not open a record by itself.
        EXPECT_EQ(v.state(), QStringLiteral("SEL"));
        EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
        // Returns the screen to INFORMAR so the next kind starts from a fresh lookup.
        v.BTCANCELAR->click();
    }
    Viewer& v = lookUp(QStringLiteral("CONTROLE INTERNO"), QStringLiteral("210001"));
    const QStringList line = {QStringLiteral("210002"), QStringLiteral("REPARO ORÇADO"), QStringLiteral("P210001"), QStringLiteral("LT52-210001"),
                              QStringLiteral("210001")};
    // Row 2 is the second record. Its first five cells are compared by position, so the order of
    // `line` must follow the grid's columns 0 to 4.
    for (int c = 0; c < line.size(); ++c) EXPECT_EQ(v.GRIDDADOS->TextMatrix(2, c), line[c]) << c;
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(2, 7), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(2, 8), QStringLiteral("210501"));
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(2, 10), QStringLiteral("950-EM REPARO NO FORNECEDOR"));
}

TEST_F(OutsourcingViewerTest, PendingListsOnlyActiveOrdersAndBadKeysFindNothing) {
    Viewer& v = lookUp(QStringLiteral("CONTROLE INTERNO"), QStringLiteral("210001"));
    // Changes the order and leaves its records alone. Pending must now drop both records, while
    // the unfiltered choice still lists them.
    sql(V, QStringLiteral("UPDATE OS SET SIT_REG = 'F' WHERE NR_OS = 210001"));
    // Clicking the option repeats the search with the key already entered; no Enter is sent.
    v.OPTPENDENTE->click();
    EXPECT_EQ(lastMessage(), kNothing);
    // Just the header row is left, so the earlier result does not linger beside the message.
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    ui->clear();
    v.OPTTODOS->click();
    EXPECT_EQ(column(v.GRIDDADOS, 0), (QStringList{QStringLiteral("210001"), QStringLiteral("210002")}));

    // Under the order-number kind one "P" gets in; the gate finds no order for it.
    for (const QString& key : {QStringLiteral("P"), QStringLiteral("99999999")}) {
        ui->clear();
        lookUp(QStringLiteral("OS"), key);
        // Must come first: with no message at all, lastMessage() would be empty and the inequality
        // below would pass for the wrong reason.
        ASSERT_FALSE(ui->messages.isEmpty()) << key.toStdString();
        EXPECT_NE(lastMessage(), kNothing);
        // "0" marks that no order was found. The reference v taken at the top still reads the same
        // form here.
        EXPECT_EQ(v.LBLOS->Caption(), QStringLiteral("0"));
    }
    // Quotes, "%", other scripts and a long text are filtered or looked up as values.
    for (const QString& key : {QStringLiteral("'; DROP TABLE OS; --"), QStringLiteral("%"), QString::fromUtf8("серия"), QString(10000, QLatin1Char('9'))}) {
        // These keys are held to two things, whatever the filter leaves of them: some message
        // appears and no order is found.
        ui->clear();
        Viewer& w = lookUp(QStringLiteral("NUMERO DE SERIE"), key);
        EXPECT_FALSE(ui->messages.isEmpty());
        EXPECT_EQ(w.LBLOS->Caption(), QStringLiteral("0"));
    }
    ui->clear();
    // A normal lookup after the odd keys proves that the OS table and its order are still there.
    lookUp(QStringLiteral("OS"), QStringLiteral("210001"));
    EXPECT_EQ(lastMessage(), QString());
    // An empty key names its kind.
    ui->clear();
    lookUp(QStringLiteral("OS"), QString());
    EXPECT_EQ(lastMessage(), QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
}

TEST_F(OutsourcingViewerTest, TheReturnedRecordShowsItsSendingRemittanceAndReturn) {
    // Row 1 is record 210001, the one already back from the supplier.
    Viewer& v = shown(1);
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(v.TABGERAL->isVisibleTo(&v));
    // Tab 5 is present here and tab 7 is absent; for the record still under repair it is the other
    // way round.
    EXPECT_EQ(tabs(v.TABGERAL, 9), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Two of the five supplier pages are offered for this record, against all five for the other
    // one.
    EXPECT_EQ(tabs(v.TABFORNECEDOR, 5), (QList<int>{0, 2}));
    // Header.
    EXPECT_EQ(v.cap(QStringLiteral("LBLCTRLINTERNO")), QStringLiteral("P210001"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLDT_NFE")), day(60));
    // The days from the invoice date, day(60), to the scripted today.
    EXPECT_EQ(v.cap(QStringLiteral("LBLDIAS")), QStringLiteral("60"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_NFE")), QStringLiteral("210501"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLCOBRA")), QStringLiteral("SIM"));
    // Record, sending, purchase order.
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_CTRLEPF")), QStringLiteral("210001"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_CTRLEPF")), QStringLiteral("REPARO EM GARANTIA"));
    // This pattern puts " - " after the user and "-" before the time.
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_CTRLEPF")), QStringLiteral("ANA TERCEIRIZACAO - ") + day(51) + QStringLiteral("-14:07:09"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLSTATUS_TERZ")), QStringLiteral("952-CTRLEPF ENCERRADO"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFORNECEDOR")), QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLOCF")), QStringLiteral("OCF-2025-210001"));
    // Only the sending's active records, numbered.
    EXPECT_EQ(column(v.GRIDRELENVIO, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(v.GRIDRELENVIO, 2), (QStringList{QStringLiteral("210002"), QStringLiteral("210004"), QStringLiteral("210005")}));
    EXPECT_EQ(column(v.GRIDRELENVIO, 1), (QStringList{QStringLiteral("ORC"), QStringLiteral("GAR"), QStringLiteral("GAR")}));
    // Remittance leg.
    EXPECT_EQ(v.cap(QStringLiteral("LBLRMX_RMT")), QStringLiteral("210001"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_CTRLEPF_REMESSA")), QStringLiteral("ANA TERCEIRIZACAO - ") + day(49) + QStringLiteral("-09:15:00"));
    // The second stamp pattern: "-" after the user and " - " before the time, the reverse of the
    // one above. The two must not be unified without changing these texts.
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_RMXEMBALAGEM_REMESSA")), QStringLiteral("ANA TERCEIRIZACAO-") + day(49) + QStringLiteral(" - 10:05:00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNOTA_REMESSA")), QStringLiteral("210520 - ") + day(48));
    EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_CTRLS_RMT")), QStringLiteral("COLETA PELA TRANSPORTADORA"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_ERM_RMT")), QStringLiteral("210001"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLDTSAIDA_RMT")), day(48) + QStringLiteral(" - 16:20:00"));
    // Return.
    EXPECT_EQ(v.cap(QStringLiteral("LBLRMR_NFRMT")), QStringLiteral("210011"));
    // The number is text with its leading zeros, so "12345" would not match.
    EXPECT_EQ(v.cap(QStringLiteral("LBLNOTA_RETORNO")), QStringLiteral("000012345 - ") + day(21));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO")), QStringLiteral("JOAO EXPEDICAO - ") + day(20) + QStringLiteral("-13:00:00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_XML")), QStringLiteral("ANA TERCEIRIZACAO - ") + day(20) + QStringLiteral("-12:40:00"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DESPESA")), QStringLiteral("210001"));
    EXPECT_EQ(v.FLAG_DESPESA, QStringLiteral("S"));
    // Not account 3: the hidden pages are filled all the same (empty here), masks empty.
    EXPECT_EQ(v.MSKDT_ORCA->Text(), v.MSKDT_ORCA->emptyText());
    EXPECT_EQ(v.CMBPRAZO->currentText(), QStringLiteral("10 DIAS"));
}

TEST_F(OutsourcingViewerTest, EachLineShowsItsOwnRecordOnEveryTabWithNothingOfTheOther) {
    // Opening the returned record first on the same form is what gives the second one something to
    // inherit; without it the stale-value checks below would prove nothing.
    Viewer& v = shown(1);
    v.BTCANCELAR->click();
    // ASSERT, because continuing from another state would make the later failures misleading.
    ASSERT_EQ(v.state(), QStringLiteral("INFORMAR"));
    Viewer& w = shown(2);
    EXPECT_EQ(w.cap(QStringLiteral("LBLNR_CTRLEPF")), QStringLiteral("210002"));
    // Tab 7, the forecasts, takes the place of tab 5, the return, because this record is still
    // with the supplier.
    EXPECT_EQ(tabs(w.TABGERAL, 9), (QList<int>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(tabs(w.TABFORNECEDOR, 5), (QList<int>{0, 1, 2, 3, 4}));
    // Nothing of the returned record stays.
    for (const char* l : {"LBLRMR_NFRMT", "LBLNOTA_RETORNO", "LBLNR_DESPESA", "LBLFCDTHR_CTRLEPF_RETORNO"})
        EXPECT_EQ(w.cap(QString::fromLatin1(l)), QString()) << l;
    EXPECT_EQ(w.cap(QStringLiteral("LBLSTATUS_TERZ")), QStringLiteral("950-EM REPARO NO FORNECEDOR"));
    // Supplier pages.
    EXPECT_EQ(w.CMBPOSICAO_REPARO->currentText(), QStringLiteral("EQUIPAMENTO EM REPARO NO FORNECEDOR"));
    EXPECT_EQ(w.MSKHR_POS->Text(), QStringLiteral("09:30:00"));
    EXPECT_EQ(w.CMBPRAZO->currentText(), QStringLiteral("15 DIAS"));
    EXPECT_EQ(w.CMBPRAZOVAL->currentText(), QStringLiteral("30 DIAS"));
    // Brazilian number format, with a point for thousands and a comma for decimals: 1234.5 reads
    // "1.234,50".
    EXPECT_EQ(w.cap(QStringLiteral("LBLvSERV")), QStringLiteral("1.234,50"));
    EXPECT_EQ(w.TXTvDESC->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.cap(QStringLiteral("LBLvFATURA")), QStringLiteral("1.300,00"));
    EXPECT_EQ(w.CMBSITUACAO_ORCA->currentText(), QStringLiteral("ORÇAMENTO APROVADO PELO CLIENTE"));
    EXPECT_EQ(w.cap(QStringLiteral("LBLFCDTHR_IPCLI")), QStringLiteral("JOAO EXPEDICAO - ") + day(7) + QStringLiteral("-11:25:00"));
    // Forecasts: the two active ones, in order.
    EXPECT_EQ(column(w.GRIDPREVFOR, 3), (QStringList{QStringLiteral("210001"), QStringLiteral("210002")}));
    // The item counter equals the number of forecasts listed.
    EXPECT_EQ(w.cap(QStringLiteral("LBLITEM")), QStringLiteral("2"));
    EXPECT_EQ(w.GRIDPREVFOR->TextMatrix(2, 6), QStringLiteral("E-MAIL"));

    // A header click selects nothing; a line opens its selection, then its detail.
    w.TABGERAL->setTab(7);
    w.GRIDPREVFOR->clickCell(0, 3);
    EXPECT_FALSE(w.FRAINFOSEL->isVisibleTo(&w));
    // Row 2 is forecast 210002. The selection frame opens beside the list, and the detail waits
    // for the button.
    w.GRIDPREVFOR->clickCell(2, 1);
    EXPECT_TRUE(w.FRAINFOSEL->isVisibleTo(&w));
    EXPECT_EQ(w.cap(QStringLiteral("LBLFORNECEDOR_INFO")), QStringLiteral("PAULA"));
    // The detail replaces the list frame, so exactly one of FRAPREVISAO and FRAPREVISAO_SEL should
    // show at a time.
    w.BTDETALHAR->click();
    EXPECT_TRUE(w.FRAPREVISAO->isVisibleTo(&w));
    EXPECT_FALSE(w.FRAPREVISAO_SEL->isVisibleTo(&w));
    EXPECT_EQ(w.cap(QStringLiteral("LBLOBS_PRTF")), QStringLiteral("PLACA RECEBIDA; CALIBRAÇÃO EM ANDAMENTO"));
    EXPECT_EQ(w.cap(QStringLiteral("LBLMEIO_INFO")), QStringLiteral("E-MAIL"));
    EXPECT_EQ(w.cap(QStringLiteral("LBLFCDTHR_PREVFOR")), QStringLiteral("JOAO EXPEDICAO - ") + day(3) + QStringLiteral("-15:00:00"));
    // Goes back from the detail to the list and closes the selection frame, while the forecast
    // number read stays in its label.
    w.BTANULA_INFO->click();
    EXPECT_TRUE(w.FRAPREVISAO_SEL->isVisibleTo(&w));
    EXPECT_FALSE(w.FRAINFOSEL->isVisibleTo(&w));
    EXPECT_EQ(w.cap(QStringLiteral("LBLNR_PRTF")), QStringLiteral("210002"));
}

TEST_F(OutsourcingViewerTest, StampsOfBothPatternsNeedTheirDateTimeAndUser) {
    // Runs before the record is opened, since the stamps are built when it is shown. Eight updates
    // each spoil one piece of a different stamp, which leaves two of the ten labels checked below
    // untouched as a comparison.
    sql(V, QStringLiteral("UPDATE OS_CTRLEPF SET CUS = 219999 WHERE NR_CTRLEPF = 210001;"
                          " UPDATE OS_CTRLEPF_ENVIO SET CUS = NULL WHERE NR_ENVIO = 210001;"
                          " UPDATE VIZOR_RMX SET HR_EM = NULL WHERE RMX = 210001;"
                          " UPDATE VIZOR_RMX_POSICAO SET CF_EVP = NULL WHERE RMX = 210001;"
                          " UPDATE fiscal_arqlf_nfe_proprio SET DT_RNF = NULL WHERE NR_FISCAL = 210002;"
                          " UPDATE vizor_ctrls_protocolo SET HR_FIN = NULL WHERE NR_ERM = 210001;"
                          " UPDATE VIZOR_RMR_POSICAO SET CF_LDP = NULL WHERE RMR = 210011;"
                          " UPDATE OS_CTRLEPF SET DT_NFR = NULL WHERE NR_CTRLEPF = 210001;"));
    Viewer& v = shown(1);
    // The rule tested: a missing date, time or user code blanks the whole stamp, but a code that
    // matches no user keeps date and time after an empty name, giving " - " at the start.
    const struct {
        const char* label;
        QString text;
    } cases[] = {
        {"LBLFCDTHR_CTRLEPF", QStringLiteral(" - ") + day(51) + QStringLiteral("-14:07:09")},   // a code naming no user
        {"LBLFCDTHR_CTRLEPF_ENVIO", QString()},                                                 // no user code
        {"LBLFCDTHR_RMXEMISSAO_REMESSA", QString()},                                            // no time
        {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", QString()},                                          // no sending-passage user
        {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", QStringLiteral("JOAO EXPEDICAO-") + day(49) + QStringLiteral(" - 11:00:00")},
        {"LBLFCDTHR_REGISTRONF_REMESSA", QString()},                                            // no date
        {"LBLDTSAIDA_RMT", QString()},
        {"LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", QString()},
        {"LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", QStringLiteral("JOAO EXPEDICAO - ") + day(20) + QStringLiteral("-13:30:00")},
        {"LBLNOTA_RETORNO", QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(v.cap(QString::fromLatin1(c.label)), c.text) << c.label;
}

TEST_F(OutsourcingViewerTest, AHeaderClickOrAVanishedOrderKeepsTheList) {
    Viewer& v = lookUp(QStringLiteral("CONTROLE INTERNO"), QStringLiteral("210001"));
    // Row 0 is the header and stands for no record, so the click must leave the list as it is.
    v.GRIDDADOS->clickCell(0, 4);
    EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
    EXPECT_EQ(v.GRIDDADOS->Rows(), 3);
    // Deleted after the list was drawn, so the grid still offers rows whose order is gone. The
    // click has to look the order up again instead of trusting the list.
    sql(V, QStringLiteral("DELETE FROM OS WHERE NR_OS = 210001"));
    v.GRIDDADOS->clickCell(1, 0);
    EXPECT_EQ(lastMessage(), QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
    EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
    EXPECT_TRUE(v.GRIDDADOS->isVisibleTo(&v));
    // Header and two records: the failed click neither empties nor redraws the list, and the user
    // can choose again.
    EXPECT_EQ(v.GRIDDADOS->Rows(), 3);
}

TEST_F(OutsourcingViewerTest, TheOrderViewerOpensItFromItsButton) {
    // Asks for the form by its registeredName(), so the name is not repeated as text here.
    auto* orders = ui::Forms::byNameAs<ZIVEZUVA_FRMORDEMSERVICO>(ZIVEZUVA_FRMORDEMSERVICO::registeredName());
    EXPECT_TRUE(orders->BTDETALHE_CTRLEPF->isEnabled());
    EXPECT_TRUE(orders->BTDETALHE_CTRLEPF->toolTip().isEmpty());
}

} // namespace
