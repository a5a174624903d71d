/*
 * Plays the user at the audit form, by typed keys, clicked grid rows and buttons, and judges the
 * result by captions, state(), recorded messages and the rows written. Picking a process leads to
 * AUDITAR_OS or AUDITAR LOTE, loading a unit to SEL, choosing a verdict to APROVAR or REPROVAR,
 * and BtConcluir writes the verdict and returns to the list. A refused verdict writes no audit
 * line. Raw SQL between two of these steps stands for another workstation, so its place in the
 * sequence matters. ui->clear() separates the messages of one step from those of the next.
 */
#include "common/Globals.h"
#include "tests/support/SignIn.h"
#include "base/RuntimeError.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QKeySequence>

using namespace testing_support;

namespace {

using Form = MORVAN_FRMVELDO_ORDEMSERVICO;
const QString V = QStringLiteral("VANTORIS");
// The process picked decides the mode: this one leads to state AUDITAR_OS and single orders, the
// next to AUDITAR LOTE and a list of units to mark.
const QString P1186 = QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO");
const QString P1187 = QStringLiteral("CQ-AUDITAR LOTE");

class WorkstationTest : public ScreenTest {
protected:
    // The shipping protocol setting is left as it is here, so the class-4 approvals below end at
    // 454 and not at the 450 seen by the reversal tests.
    void prepare() override {
        login::edit().userName = QStringLiteral("TESTE DA QUALIDADE");
        g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    }
    // Picking the process also fills its work list, so a test that changes the data behind the
    // list must do so before calling this.
    Form& open(const QString& process = P1186) {
        auto& f = ui::Forms::get<Form>();
        f.CMBSEL->pick(process);
        return f;
    }
    // The "\r" is the Enter that runs the lookup, by the key kind selected at that moment. The
    // lookup may be refused, so a test that depends on the unit checks state() or LBLOS
    // afterwards.
    Form& loaded(const QString& key, const QString& process = P1186) {
        Form& f = open(process);
        ui::sendKeys(f.TXTNUMERO, key + QStringLiteral("\r"));
        return f;
    }
    // Starts at 1 because row 0 holds the headings, and gives -1 when the text is not found. It
    // sees just the rows fetched so far, which matters for a list longer than one screen.
    int rowOf(ui::FlexGrid* g, int col, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text) return r;
        return -1;
    }
    qint64 spk(int os) { return one(V, QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = %1").arg(os)).toLongLong(); }
    // Audit lines recorded for an order: the verdict letter of each.
    QStringList audited(const QString& os) {
        // Reads one row per query: LIMIT 1, 1 skips the first row and takes the second. The rows
        // are sorted by the letter itself, not by time, so a rejection followed by an approval
        // would read A, R.
        QStringList out;
        const int n = count(V, QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"), QStringLiteral("NR_OS = ") + os);
        for (int i = 0; i < n; ++i)
            out << one(V, QStringLiteral("SELECT PICQ FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS = %1 ORDER BY 1 LIMIT %2, 1").arg(os).arg(i)).toString();
        return out;
    }
    // Empty when nothing was shown, so a failing check can stream it without touching an empty
    // message list.
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // Unit 141 approved with no purchase-order line free (blocked at 449), then a free line 9101 of its family.
    Form& blockedThenGivenALine() {
        auto& f = loaded(QStringLiteral("141"));
        f.BTAPROVAR_Click();
        f.BtConcluir->click();
        // Read off the screen while the unit is still shown, because the new line must belong to
        // the unit's own product family to be matched to it.
        const QString family = f.cap(QStringLiteral("LBLcFamProd"));
        EXPECT_EQ(spk(141), 449);
        EXPECT_FALSE(family.isEmpty());
        // NR_OS 0 with status 736 is how a free line looks in these tests. Should the family be
        // missing, the 0 keeps the SQL valid, so the failure reported is the expectation above and
        // not a syntax error.
        sql(V, QStringLiteral("INSERT INTO FIN_OCC (NR_OCC, OCC, DT_VAL, NR_CTRATO, SPK, SIT_REG) VALUES (9901, 'OCC-BETA-002', CURDATE() + INTERVAL 30 DAY, 40010, 730, 'E');"
                              "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, NR_OS, CODPROD, cFamProd, vOC, vVDA, vServ, SPK, SIT_REG)"
                              " VALUES (9101, 9901, 0, 0, %1, 900.00, 0, 120.00, 736, 'E')").arg(family.isEmpty() ? QStringLiteral("0") : family));
        return f;
    }
};

TEST_F(WorkstationTest, OpensUnderItsProcedureAndListsTheUnitsWaitingForTheProcess) {
    auto& f = ui::Forms::get<Form>();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14001"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("VELDO-OS"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 4);
    EXPECT_TRUE(f.BTRELVELDO->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    f.CMBSEL->pick(P1186);
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1186"));
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    // Band 400-424: eight units; 150 waits at 425 for the outsourced-repair audit.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 9);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("NR OS"));
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("150")), -1);
    // A product with two customer part numbers still lists its unit once.
    int times = 0;
    // Each matching row adds 1, so a unit listed twice, once per part number, would give 2.
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) times += f.GRIDDADOS->TextMatrix(r, 0) == QLatin1String("123");
    EXPECT_EQ(times, 1);
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("123"));
    // The list pads the invoice number to nine digits, while the header of the loaded order shows
    // the same number as 12345. The date is counted back from the scripted day, as the ten days
    // shown in LBLDIAS are.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 8), QStringLiteral("000012345-") + ui::ScriptedUi::today().addDays(-10).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 12), QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE"));
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de 8 Itens"));
    EXPECT_TRUE(f.OPTOS->Value());   // VGRID "OS" presets the order-number key
    EXPECT_TRUE(ui->messages.isEmpty());

    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR TERCEIRIZADO"));
    // The headings and unit 150, the one left out of the previous list.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("150"));
}

// A work list longer than a screen: its first screen is the whole list's first rows in the
// order of the position's status and the order number, each unit once whatever queue rows it
// has; its count says "mais de" the units shown (counting would read every waiting unit) until
// the rest, which comes as the grid is scrolled, is shown. A filter keeps a unit by any of its
// queue rows.
TEST_F(WorkstationTest, AWorkListLongerThanAScreenComesAScreenAtATime) {
    // Status 400 + seq % 25 spreads the 150 orders over the band 400 to 424, six to each status;
    // order 600092 gets 400 + 17 = 417. Each needs a queue row to be listed. With the eight units
    // already in the band the list comes to 158.
    sql(V, QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, SIT_REG) SELECT 600000 + seq, 6001, 'E' FROM seq_1_to_150;"
                          "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_REG) SELECT 600000 + seq, 400 + seq % 25, 'E' FROM seq_1_to_150;"
                          "INSERT INTO VELDO_ARQUIVO (RMR, NR_OS, CUS, SIT_REG) SELECT 7101, 600000 + seq, 1, 'E' FROM seq_1_to_150;"
                          // a second queue row of one order, under another RMR
                          "INSERT INTO VELDO_ARQUIVO (RMR, NR_OS, CUS, SIT_REG) VALUES (7102, 600092, 1, 'E')"));
    // Builds the expected list straight from the tables. EXISTS keeps an order with two queue rows
    // from appearing twice, and the sort by status and then number is the one the grid must
    // follow.
    const auto listed = [&](const QString& rmr) {
        return one(V, QStringLiteral("SELECT GROUP_CONCAT(B.NR_OS ORDER BY B.SPK, B.NR_OS) FROM OS_ARQUIVO_POSICAO B WHERE B.SPK BETWEEN 400 AND 424"
                                     " AND EXISTS (SELECT 1 FROM VELDO_ARQUIVO V WHERE V.NR_OS = B.NR_OS AND V.SIT_REG = 'E'%1)")
                          .arg(rmr.isEmpty() ? QString() : QStringLiteral(" AND V.RMR = ") + rmr))
            .toString()
            .split(QLatin1Char(','));
    };
    const QStringList whole = listed({});
    // Also catches a list cut short by the server's limit on GROUP_CONCAT, or an empty result,
    // which split() would turn into one empty entry.
    ASSERT_EQ(whole.size(), 158);
    const auto shown = [](ui::FlexGrid* g) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 0);
        return out;
    };
    // The orders were inserted before this line, because opening the process is what reads the
    // list.
    auto& f = open();
    EXPECT_EQ(shown(f.GRIDDADOS), whole.mid(0, 100));
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de mais de 100 Itens"));
    // Asserted first, since fetching the rest would prove nothing if the grid already held the
    // whole list.
    ASSERT_TRUE(f.GRIDDADOS->hasMoreRows());
    f.GRIDDADOS->fetchAllRows();
    EXPECT_EQ(shown(f.GRIDDADOS), whole);
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de 158 Itens"));
    // The index counts from 0 and the grid has its headings in row 0, hence the + 1. Without a
    // filter the order shows 7101 of its two queue rows.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(whole.indexOf(QStringLiteral("600092")) + 1, 7), QStringLiteral("7101"));

    f.TXTRMR->setText(QStringLiteral("7102"));
    // The filter box is not enough by itself: the list is read again by this call.
    f.CARREGAR_GRIDFLUXO_TRABALHO();
    const QStringList second = listed(QStringLiteral("7102"));
    // If the order were missing, indexOf would give -1 and the + 1 below would read the heading
    // row.
    ASSERT_TRUE(second.contains(QStringLiteral("600092")));
    EXPECT_EQ(shown(f.GRIDDADOS), second);
    // The same order now shows 7102, the queue row the filter matched, and not the 7101 it showed
    // without a filter.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(second.indexOf(QStringLiteral("600092")) + 1, 7), QStringLiteral("7102"));
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de %1 Itens").arg(second.size()));

    // The product filter, over more than a screen.
    f.TXTRMR->clear();
    // The product filter is taken from this label, so setting its caption stands in for choosing a
    // product on the screen.
    f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
    f.CARREGAR_GRIDFLUXO_TRABALHO();
    const int ofProduct = one(V, QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_POSICAO B JOIN OS A ON A.NR_OS = B.NR_OS WHERE B.SPK BETWEEN 400 AND 424"
                                                " AND A.CODPROD = 6001 AND EXISTS (SELECT 1 FROM VELDO_ARQUIVO V WHERE V.NR_OS = B.NR_OS AND V.SIT_REG = 'E')"))
                              .toInt();
    // The two bounds make the case meaningful: more than 100 so that the filter has to hold across
    // a second fetch, fewer than 158 so that it has to leave something out.
    ASSERT_GT(ofProduct, 100);
    EXPECT_LT(ofProduct, 158);
    // The first 100 rows and the headings.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 101);
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de mais de 100 Itens"));
    f.GRIDDADOS->fetchAllRows();
    EXPECT_EQ(f.GRIDDADOS->Rows(), ofProduct + 1);
    EXPECT_EQ(f.LBLITENSELECIONADOS_OS->Caption(), QStringLiteral("Foram Selecionados um Total de %1 Itens").arg(ofProduct));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(WorkstationTest, ApprovingATypedOrderHandsTheUnitToTheWritersAndReturnsToTheList) {
    auto& f = loaded(QStringLiteral("123"));
    // last() is evaluated just when the assertion fails, that is when there is a message to read.
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCODIGO")), QStringLiteral("NB-100"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNOMEPRODUTO")), QStringLiteral("NOTEBOOK NB-100"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCLIENTE")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNFENTRADA")), QStringLiteral("12345"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCS")), QStringLiteral("4"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCONTASERVICO")), QStringLiteral("GARANTIA DE REPARO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLTDA")), QStringLiteral("FIXO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLDIAS")), QStringLiteral("10"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM")), QStringLiteral("S"));   // ALFA carries the IBM flag
    EXPECT_EQ(f.LBLSEMANA->Caption().size(), 2);
    EXPECT_EQ(f.cap(QStringLiteral("LBLNRPEDIDO")), QStringLiteral("0"));
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("400"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLTFA_SN")), QStringLiteral("1"));
    // Money::parse reads the decimal comma, so this is 0.43.
    EXPECT_EQ(f.ALIQUOTA_CSLL, Money::parse(QStringLiteral("0,43")));
    EXPECT_TRUE(f.BTAPROVAR->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_EQ(f.GRIDFICHATEC->Rows(), 2);   // the technician sheet of the order, from the laboratory

    // The handler is called directly, while BtConcluir goes through click(). Choosing the verdict
    // writes nothing yet: it opens the fields and moves the state to APROVAR.
    f.BTAPROVAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
    EXPECT_EQ(f.CMBEMBALAGEM->Text(), QStringLiteral("NORMAL"));
    EXPECT_EQ(f.CMBEMBALAGEM->ListCount(), 2);
    EXPECT_EQ(f.cap(QStringLiteral("LBLAUDITOR")), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCODAUDITOR")), QStringLiteral("1"));
    EXPECT_EQ(ui::Forms::loaded(QStringLiteral("ABERTURA")), nullptr);   // the auditor comes from the login context
    EXPECT_TRUE(f.BtConcluir->isVisibleTo(&f));
    f.BtConcluir->click();
    // Comparing with a list of one letter checks two things at once: the verdict is an approval,
    // and it was recorded once.
    EXPECT_EQ(audited(QStringLiteral("123")), QStringList{QStringLiteral("A")}) << why().toStdString();
    EXPECT_EQ(spk(123), 454);
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(S_PROD, '/', SIT_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 123")).toString(), QStringLiteral("12/9"));
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 1);   // class 4: to shipping
    // The workflow gets an entry at the new status, the same 454 as the order's position.
    EXPECT_EQ(count(V, QStringLiteral("FLUXO_TRABALHO"), QStringLiteral("NR_CTRL = 123 AND SPK = 454")), 1);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLOS")).isEmpty());
    // Status 454 lies outside the 400 to 424 of this list, so the unit has to be gone once the
    // list is read again.
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("123")), -1);   // left the band
    EXPECT_EQ(ui::Forms::loaded(QStringLiteral("MORVAN_FRMPROGRESSBAR")), nullptr);   // one order: no progress window
}

TEST_F(WorkstationTest, ARejectionNeedsAnActiveReasonAndAnObservation) {
    auto& f = loaded(QStringLiteral("124"));
    // Order 124 has a part number that differs from the right one, which is why the correct number
    // is shown beside it.
    EXPECT_EQ(f.LBLSITITEM->Caption(), QStringLiteral("DIVERGENTE"));
    EXPECT_TRUE(f.LBLMOSTRARPNCORRETO->isVisibleTo(&f));
    EXPECT_EQ(f.cap(QStringLiteral("LBLPNCORRETO")), QStringLiteral("PN-IMP200-B"));
    f.BtReprovar_Click();
    EXPECT_EQ(f.state(), QStringLiteral("REPROVAR"));
    EXPECT_TRUE(f.FRAREPROVACAO->isVisibleTo(&f));
    EXPECT_EQ(f.CMBMOTIVOREPROVA->ListCount(), 3);   // the inactive reason is not offered
    // The checks come one at a time: this press stops at the missing reason, the next at the
    // missing observation. Both leave the state at REPROVAR, so the user completes the frame and
    // presses again without loading the order anew.
    f.BtConcluir->click();
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Motivo da Rejeição do Produto")));
    EXPECT_EQ(ui->last().title, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    f.CMBMOTIVOREPROVA->pick(QStringLiteral("FALHA FUNCIONAL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCODMREPROVA")), QStringLiteral("1"));
    f.BtConcluir->click();
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Observação da Reprovação")));
    // Checked after both refused presses, before the one that is meant to write.
    EXPECT_TRUE(audited(QStringLiteral("124")).isEmpty());
    EXPECT_EQ(f.state(), QStringLiteral("REPROVAR"));
    f.TXTOBSERVREPROVADO->setText(QStringLiteral("RISCO NA TAMPA"));
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("124")), QStringList{QStringLiteral("R")}) << why().toStdString();
    EXPECT_EQ(spk(124), 218);
    // An approval of order 123 stores 12 in this column; a rejection stores 14 and, as the next
    // check shows, releases nothing to shipping.
    EXPECT_EQ(one(V, QStringLiteral("SELECT S_PROD FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 124")).toInt(), 14);
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 124")), 0);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
}

TEST_F(WorkstationTest, LookupKeysAndRefusals) {
    struct Case {
        const char* option;
        const char* typed;
        const char* field;   // what the key filter leaves
        bool found;
    };
    // The filter depends on the key kind: for an order number "1a2,3." shrinks to 123, while the
    // internal control keeps the P of P000123 and the serial number keeps its letters. The three
    // kinds lead to the same order 123.
    const Case cases[] = {
        {"OPTOS", "123", "123", true},
        {"OPTOS", "1a2,3.", "123", true},
        {"OPTCTRLI", "123", "123", true},
        {"OPTCTRLI", "P000123", "P000123", true},
        {"OPTSERIE", "SN123ABC", "SN123ABC", true},
        {"OPTOS", "999", "999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto& f = open();
        ui->clear();
        // The button is found by its object name, so an option string in the table must match that
        // name exactly; findChild gives null otherwise.
        auto* opt = f.findChild<ui::OptionButton*>(QString::fromLatin1(c.option));
        opt->setValue(true);
        // Called in addition to setValue so that the key kind is switched the way a user's click
        // does it.
        opt->Click();
        f.TXTNUMERO->clear();
        ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(c.typed));
        // Compared before Enter is sent, because a lookup that finds nothing empties the field.
        EXPECT_EQ(f.TXTNUMERO->text(), QString::fromLatin1(c.field));
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        if (c.found) {
            EXPECT_TRUE(ui->messages.isEmpty());
            EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
            EXPECT_TRUE(f.BTAPROVAR->isVisibleTo(&f));
        } else {
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA")));
            EXPECT_TRUE(f.TXTNUMERO->text().isEmpty());
            // A failed lookup still moves to SEL, and the order label then reads 0, not an empty
            // text.
            EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("0"));
        }
        // Leaves SEL, so that the next case starts again from picking the process.
        f.BTCANCELAR_Click();
    }
    // Enter on an empty field names the key kind and looks nothing up.
    auto& f = open();
    // The message count below is exact, so what the loop showed has to go first.
    ui->clear();
    f.OPTCTRLI->setValue(true);
    f.OPTCTRLI_Click();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"));
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    // A click on the header row of the list does nothing.
    f.GRIDDADOS->clickCell(0, 0);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    EXPECT_EQ(ui->messages.size(), 1);
    // A click on a row loads that unit.
    f.GRIDDADOS->clickCell(rowOf(f.GRIDDADOS, 0, QStringLiteral("124")), 2);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("124"));
}

// The unit handed to the writers is read by its label table: every label it names is one the
// screen shows (a misspelt name would read an empty label of its own), and its numbers are the
// shown texts read once.
TEST_F(WorkstationTest, TheUnitTakesEveryLabelOfItsTableFromTheScreenAndReadsItsNumbers) {
    auto& f = loaded(QStringLiteral("124"));
    QStringList missing;
    for (const auto& l : verdictLabels()) {   // the user and the company come from the login
        const QString name = QString::fromLatin1(l.name);
        // findChild gives null for a name no label of the form bears. The two names left out would
        // be reported otherwise, as their values do not come from the screen.
        if (name != QLatin1String("LBLCUS") && name != QLatin1String("LBLcRSS") && !f.findChild<ui::Label*>(name)) missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    // The result is asserted before value() is taken, and a refusal's text is printed in its
    // place.
    const step::Result<VerdictUnit> taken = f.unit();
    ASSERT_TRUE(taken.ok()) << taken.refusal().text.toStdString();
    const VerdictUnit& u = taken.value();
    // Order 124 is used because it has a correct part number to carry over, so the text fields are
    // covered along with the numbers.
    EXPECT_EQ(u.os, 124);
    EXPECT_EQ(u.pke, f.LBLPKE->Caption().toLongLong());
    EXPECT_EQ(u.prc, f.LBLPRC->Caption().toLongLong());
    EXPECT_EQ(u.cs, f.cap(QStringLiteral("LBLCS")).toLongLong());
    EXPECT_EQ(u.ccsp, f.cap(QStringLiteral("LBLCCSP")).toLongLong());
    EXPECT_EQ(u.pnCorreto, QStringLiteral("PN-IMP200-B"));
}

TEST_F(WorkstationTest, EachLoadClearsWhatThePreviousOrderLeft) {
    // The sequence is chosen so that each order lacks something the one before it had: 130 has no
    // correct part number, and 140 has neither the 52S label nor a week. Loaded in another order,
    // the empty captions would prove nothing.
    auto& f = loaded(QStringLiteral("124"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLPNCORRETO")), QStringLiteral("PN-IMP200-B"));
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(P1186);
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("130\r"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM")), QStringLiteral("S"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM52S")), QStringLiteral("52S000000000000051-007"));
    // The week is padded to two digits: week 7 reads 07.
    EXPECT_EQ(f.LBLSEMANA->Caption(), QString::number(ui::ScriptedUi::today().weekNumber()).rightJustified(2, QLatin1Char('0')));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLPNCORRETO")).isEmpty());
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(P1186);
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("140\r"));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLIBM52S")).isEmpty());
    EXPECT_TRUE(f.cap(QStringLiteral("LBLSOLUCAO")).isEmpty());
    EXPECT_TRUE(f.LBLSEMANA->Caption().isEmpty());
    EXPECT_EQ(f.cap(QStringLiteral("LBLIBM")), QStringLiteral("N"));
}

TEST_F(WorkstationTest, IbmCustomerApprovalReadsThe52SLabelSequence) {
    auto& f = loaded(QStringLiteral("130"));
    f.BTAPROVAR_Click();
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("130")), QStringList{QStringLiteral("A")}) << why().toStdString();
    // In 52S000000000000051-007 the prefix takes 3 characters, the digits 15 and the hyphen 1, so
    // the sequence begins at the 20th.
    EXPECT_EQ(f.SEQUENCIAL_52S, QStringLiteral("007"));   // characters 20 to 22 of the label
    EXPECT_EQ(count(V, QStringLiteral("CHKLIST"), QStringLiteral("NR_OS = 130")), 1);   // IBM account 18: the checklist

    // Seven characters leave no 20th to read. The status goes back to 400 so that the unit can be
    // audited again, and the order is typed anew so that the screen reads both changes.
    sql(V, QStringLiteral("UPDATE OS_FICHAENTRADA_IBM SET IBM_52S = '52S0000' WHERE NRFE = 1; UPDATE OS_ARQUIVO_POSICAO SET SPK = 400 WHERE NR_OS = 130"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("130\r"));
    f.BTAPROVAR_Click();
    ui->clear();
    f.BtConcluir->click();
    // Still the one line from the first approval.
    EXPECT_EQ(audited(QStringLiteral("130")).size(), 1);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("CORRETAMENTE")));
}

TEST_F(WorkstationTest, APurchaseOrderLineWithoutBalanceBlocksTheUnitAndRecordsNothing) {
    auto& f = loaded(QStringLiteral("141"));
    ASSERT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
    EXPECT_EQ(f.cap(QStringLiteral("LBLcTFC")), QStringLiteral("2"));
    f.BTAPROVAR_Click();
    f.BtConcluir->click();
    EXPECT_TRUE(audited(QStringLiteral("141")).isEmpty());
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_TRUE(ui->texts().contains(QStringLiteral(
        "NA HA SALDO DISPONIVEL PARA ESTE  PARTNUMBER-POR FAVOR INFORME AO FINANCEIRO ,PARA ATUALIZAR O SALDO DA OCC JUNTO AO CLIENTE")));
    // The block is written although the verdict is not: the unit moves to 449 with no audit line.
    // The state stays at APROVAR, so the user can press again once the finance side has freed a
    // line.
    EXPECT_EQ(spk(141), 449);
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
}

TEST_F(WorkstationTest, AVerdictWithoutAStatusRuleWritesNothing) {
    // Together with service class 5 this setting makes a combination that no status rule covers.
    // Both are changed before the order is loaded, so the screen works with them from the start.
    sql(QStringLiteral("PELUMA"), QStringLiteral("UPDATE PELUMA_GERAL SET RME = 'S' WHERE cRSS = 1"));
    sql(V, QStringLiteral("UPDATE OSZTR_CONTA SET CS = 5 WHERE CCSP = 111"));
    auto& f = loaded(QStringLiteral("123"));
    f.BTAPROVAR_Click();
    ui->clear();
    f.BtConcluir->click();
    EXPECT_TRUE(audited(QStringLiteral("123")).isEmpty());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA ESTE VEREDITO"))) << why().toStdString();
    // No new status was derived, so there is none to write and the order stays at 400.
    EXPECT_TRUE(f.LBLSPK_NEW->Caption().isEmpty());
    EXPECT_EQ(spk(123), 400);
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
}

TEST_F(WorkstationTest, ABatchOfThreeWithOneRefusedRecordsEachUnitOnce) {
    auto& f = open(P1187);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR LOTE"));
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    EXPECT_EQ(f.GRIDPRODUTOS->Rows(), 10);   // band 400-449 (150 at 425 too), each unit once
    // The units are marked in an order of their own; the sequence in which they are audited is
    // read from the grid further down.
    for (const char* os : {"127", "125", "126"}) {
        // In this grid column 0 holds the mark and column 1 the order number, unlike the work
        // list, where the number comes first.
        const int r = rowOf(f.GRIDPRODUTOS, 1, QString::fromLatin1(os));
        ASSERT_GT(r, 0);
        f.GRIDPRODUTOS->clickCell(r, 3);
        EXPECT_EQ(f.GRIDPRODUTOS->TextMatrix(r, 0), QStringLiteral("SIM"));
    }
    EXPECT_TRUE(f.BTCONFIRMAR->isVisibleTo(&f));
    // The customer and the product narrow the batch.
    f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("8"));
    f.BTCONFIRMAR_Click();
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 4);
    // Taken from the grid because the batch runs from the top down: which unit counts as second
    // decides what is left when it stops.
    const QString first = f.GRIDAUDITAR->TextMatrix(1, 0);
    const QString second = f.GRIDAUDITAR->TextMatrix(2, 0);
    const QString third = f.GRIDAUDITAR->TextMatrix(3, 0);
    EXPECT_EQ(f.TABGERAL->Tab(), 5);
    f.BTAPROVAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
    // The second unit is annulled meanwhile: its load refuses it.
    sql(V, QStringLiteral("UPDATE OS SET SIT_REG = 'X' WHERE NR_OS = ") + second);
    ui->clear();
    f.BtConcluir->click();
    // The batch stops at the refused unit: the first is recorded, while the second and the third
    // stay at 400.
    EXPECT_EQ(audited(first).size(), 1) << why().toStdString();
    EXPECT_TRUE(audited(second).isEmpty());
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 3);   // the recorded unit left the list
    // The refused unit is now in the first row, so the next press takes up the batch where it
    // stopped.
    EXPECT_EQ(f.GRIDAUDITAR->TextMatrix(1, 0), second);
    EXPECT_EQ(spk(first.toInt()), 454);
    EXPECT_EQ(spk(second.toInt()), 400);
    EXPECT_EQ(spk(third.toInt()), 400);

    sql(V, QStringLiteral("UPDATE OS SET SIT_REG = 'E' WHERE NR_OS = ") + second);
    f.BtConcluir->click();
    EXPECT_EQ(audited(first).size(), 1);   // not recorded twice
    EXPECT_EQ(audited(second), QStringList{QStringLiteral("A")}) << why().toStdString();
    EXPECT_EQ(audited(third), QStringList{QStringLiteral("A")});
    // Each unit of a batch gets a header row of its own, so three units give three.
    EXPECT_EQ(count(V, QStringLiteral("MORVAN_ARQUIVO_VELDO"), QStringLiteral("TIPO_ICQ = 'LOTE'")), 3);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    // Counts the units of the last run, the second and the third; the first was recorded by the
    // press before.
    EXPECT_EQ(f.CONTADOR_LOTE, 2);
    ui::Form* bar = ui::Forms::loaded(QStringLiteral("MORVAN_FRMPROGRESSBAR"));
    // Asserted because the next line reads through the pointer. The progress window belongs to the
    // batch; a single order shows none.
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->memberText(QStringLiteral("LBLMSG")), QStringLiteral("90%-Finalizando a Auditoria da OS.: ") + third + QStringLiteral(" Item-Total 2/2"));
    // Back on the work list: the recorded units have left it.
    for (const QString& os : {first, second, third}) EXPECT_EQ(rowOf(f.GRIDDADOS, 0, os), -1);
}

// Marking units looks each up by its order number, yet the search tab's key box keeps what the
// user left in it, also when the confirmation is refused for want of the customer.
TEST_F(WorkstationTest, MarkingBatchUnitsLeavesTheKeyBoxAsTheUserLeftIt) {
    auto& f = open(P1187);
    // Kept for comparison: looking up a marked unit uses the order-number key, and the caption of
    // the user's own key kind must survive that.
    const QString kind = f.LBLMOSTRAOS->Caption();
    for (const char* os : {"125", "126"}) f.GRIDPRODUTOS->clickCell(rowOf(f.GRIDPRODUTOS, 1, QString::fromLatin1(os)), 3);
    EXPECT_EQ(f.GRIDPRODUTOS->TextMatrix(rowOf(f.GRIDPRODUTOS, 1, QStringLiteral("126")), 0), QStringLiteral("SIM"));
    ui->clear();
    f.BTCONFIRMAR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Dados do Cliente"))) << why().toStdString();
    EXPECT_EQ(f.TXTNUMERO->text(), QString());
    EXPECT_EQ(f.LBLMOSTRAOS->Caption(), kind);
    // A key the user typed stays as typed.
    f.TXTNUMERO->setText(QStringLiteral("P01"));
    f.GRIDPRODUTOS->clickCell(rowOf(f.GRIDPRODUTOS, 1, QStringLiteral("126")), 3);
    // A second click on the same row takes the mark off again, leaving the cell empty.
    EXPECT_EQ(f.GRIDPRODUTOS->TextMatrix(rowOf(f.GRIDPRODUTOS, 1, QStringLiteral("126")), 0), QString());
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("P01"));
}

TEST_F(WorkstationTest, BatchSearchNeedsTheCustomerAndTheProductAndNarrowsByThem) {
    auto& f = open(P1187);
    f.BTPESQUISAR_Click();
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("Razão Social")));
    EXPECT_EQ(f.GRIDPRODUTOS->Rows(), 10);   // nothing listed again
    // The product by its customer part number, among service products.
    f.product->TXTPNCLIENTE->setText(QStringLiteral("BT-M24"));
    // Looks the product up by the text just typed and leaves its code in LBLCODPROD, which the
    // search then reads.
    f.product->EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(f.cap(QStringLiteral("LBLCODPROD")), QStringLiteral("8"));
    f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("MATRIZ"));
    ui->clear();
    f.BTPESQUISAR_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // Three units of the product, and the headings.
    ASSERT_EQ(f.GRIDPRODUTOS->Rows(), 4);
    for (int r = 1; r < 4; ++r) EXPECT_EQ(f.GRIDPRODUTOS->TextMatrix(r, 2), QStringLiteral("BT-M24"));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram Selecionados um Total de 3 Itens"));
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    // The receipt protocol narrows further; a protocol of none of them lists nothing.
    ui::sendKeys(f.TXTRMR, QStringLiteral("7a1.0,2"));
    EXPECT_EQ(f.TXTRMR->text(), QStringLiteral("7102"));
    // The button was hidden by the successful search, so the second search goes through its
    // handler.
    f.BTPESQUISAR_Click();
    EXPECT_EQ(f.GRIDPRODUTOS->Rows(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Não Foi Selecionado Nenhum Registro Na Pesquisa Especificada"));
}

TEST_F(WorkstationTest, AfterAStockUnitTheNextUnitKeepsTheBatchVerdict) {
    // Moves unit 125 to another service account and gives it two stock rows that differ in
    // SIT_REG, to see which of them follows the verdict.
    sql(V, QStringLiteral("UPDATE OS SET CCSP = 130 WHERE NR_OS = 125;"
                          "INSERT INTO FISCAL_LFRELESTQVDA_OS (IDPROD, NR_OS, SPK, SIT_REG) VALUES (1, 125, 100, 'E'), (2, 125, 100, 'X')"));
    auto& f = open(P1187);
    // A click on column 1 marks the row just as a click on column 3 does in the other batch tests.
    for (const char* os : {"125", "126"}) f.GRIDPRODUTOS->clickCell(rowOf(f.GRIDPRODUTOS, 1, QString::fromLatin1(os)), 1);
    f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("8"));
    f.BTCONFIRMAR_Click();
    f.BTAPROVAR_Click();
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("125")).size(), 1) << why().toStdString();
    EXPECT_EQ(spk(125), 454);
    // The unit after the stock unit keeps the batch's approval and goes to shipping.
    EXPECT_EQ(audited(QStringLiteral("126")), QStringList{QStringLiteral("A")});
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 126")), 1);
    // The active stock row takes the unit's new status 454; the annulled one below keeps its 100.
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM FISCAL_LFRELESTQVDA_OS WHERE IDPROD = 1")).toInt(), 454);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM FISCAL_LFRELESTQVDA_OS WHERE IDPROD = 2")).toInt(), 100);
}

TEST_F(WorkstationTest, LinkWritersChangeOnlyTheRowsOfTheUnit) {
    // Two purchase-order lines tied to the same order, one at 739 and one at 737, plus a fiscal
    // row that is not active. A writer that went by the order number alone would touch more than
    // it should.
    sql(V, QStringLiteral(
        "INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, NR_OS, CODPROD, cFamProd, SPK, SIT_REG) VALUES"
        " (501, 77, 123, 0, 61, 739, 'E'), (502, 77, 123, 0, 61, 737, 'E');"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_OCC, SIT_REG) VALUES (123, 5, 'F')"));
    auto& f = loaded(QStringLiteral("123"));
    f.setCap(QStringLiteral("LBLIDocc"), QStringLiteral("501"));
    // Works on the line named by LBLIDocc: 501 goes from 739 to 737 and takes product 6001 from
    // the loaded order.
    f.GRAVAR_fin_occ_arqpedido_detalhe();
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(SPK, '/', CODPROD) FROM fin_occ_arqpedido_detalhe WHERE IDocc = 501")).toString(), QStringLiteral("737/6001"))
        << why().toStdString() << f.cap(QStringLiteral("LBLcFamProd")).toStdString()
        << one(V, QStringLiteral("SELECT CONCAT_WS('/', IDocc, NR_OS, cFamProd, SPK, SIT_REG, CODPROD) FROM fin_occ_arqpedido_detalhe WHERE IDocc = 501")).toString().toStdString();
    f.setCap(QStringLiteral("LBLIDocc"), QStringLiteral("502"));
    f.GRAVAR_fin_occ_arqpedido_detalhe();
    EXPECT_EQ(one(V, QStringLiteral("SELECT CODPROD FROM fin_occ_arqpedido_detalhe WHERE IDocc = 502")).toInt(), 0);
    f.GRAVAR_FISCAL_LFRELRETORNO_OCC();
    // The inactive row keeps its purchase order 5.
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELRETORNO"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'F' AND NR_OCC = 5")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELRETORNO"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 1);
    sql(V, QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA_OS (NR_OS, SPK, SIT_REG) VALUES (123, 100, 'E')"));
    // With no new status on the screen the writer stores NULL, which the count below looks for.
    f.LBLSPK_NEW->setCaption(QString());
    f.GRAVAR_FISCAL_LFRELESTQVDA_OS();
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELESTQVDA_OS"), QStringLiteral("NR_OS = 123 AND SPK IS NULL")), 1);
}

TEST_F(WorkstationTest, PartsTotalAndNormalRegimeRates) {
    // 2 x 10.5 + 3 x 10.5 = 52.5; the line without a price adds nothing and does not turn the sum
    // into NULL.
    sql(V, QStringLiteral("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, vCPECA, QTDE) VALUES (61, 10.5, 2), (61, 10.5, 3), (61, NULL, 4)"));
    // Set before the order is loaded, because the rates checked below are already in place once
    // the load ends. The profile is found by cTF 7, which both statements share.
    sql(QStringLiteral("PELUMA"), QStringLiteral(
        "UPDATE PELUMA_FISCAL SET cRT = 3, cTF = 7;"
        "INSERT INTO peluma_fiscal_rn_tributos (cTF, pISS, pPIS, pCofins, pIRPJ_Serv, pCSLL_Serv) VALUES (7, 5, 0.65, 3, 4.8, NULL)"));
    auto& f = loaded(QStringLiteral("123"));
    // Reads 0 under this regime, where the approval test above finds 1.
    EXPECT_EQ(f.cap(QStringLiteral("LBLTFA_SN")), QStringLiteral("0"));
    EXPECT_EQ(f.ALIQUOTA_ISS, Money::fromUnits(5));
    EXPECT_EQ(f.ALIQUOTA_CSLL, Money());   // none in the profile: 0
    EXPECT_FALSE(f.ALIQUOTA_ICMS);
    // Order 123 shows 0 as its sales order, so 61 is put in the label to match the lines inserted
    // above.
    f.setCap(QStringLiteral("LBLNRPEDIDO"), QStringLiteral("61"));
    f.TOTALIZAR_PEDIDO();
    EXPECT_EQ(f.cap(QStringLiteral("LBLvPECA")), QStringLiteral("52,50"));
}

TEST_F(WorkstationTest, TheRightClickMenuRestartsUnderTheMaintenanceProcedure) {
    auto& f = loaded(QStringLiteral("123"));
    // Queued beforehand, because the menu opens and takes its choice within the mouse event. The 2
    // passed to it is the right button.
    ui->pickMenu(QStringLiteral("ESTORNAR PROCESSO"));
    f.Form_MouseUp(2);
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("ESTORNAR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("15999"));
    // The order that was on the screen does not pass into the other mode; it has to be looked up
    // again there.
    EXPECT_TRUE(f.cap(QStringLiteral("LBLOS")).isEmpty());
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_EQ(f.CMBSEL->List(0), QStringLiteral("ESTORNAR AUDITORIA VELDO"));
    EXPECT_FALSE(f.BTRELVELDO->isVisibleTo(&f));
    f.CMBSEL->pick(f.CMBSEL->List(0));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    // Cancelling leaves the reversal mode altogether: the procedure and the four processes of the
    // normal mode are back.
    f.BTCANCELAR_Click();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14001"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 4);
}

TEST_F(WorkstationTest, HeaderAndWorkListShowTheSameCustomerPartNumber) {
    // The product's first part number (lowest key) is no longer in use; the other one is.
    sql(V, QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'F' WHERE CODPROD = 6001 AND PN_CLIENTE = 'PN-NB100'"));
    Form& f = open();
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("123"));
    // Guards the read below: for a missing unit rowOf gives -1, which is no row of the grid.
    ASSERT_GT(r, 0);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 1), QStringLiteral("PN-NB100"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
    ASSERT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123")) << why().toStdString();
    // The list and the header both still show the retired number. If one of them skipped inactive
    // part numbers and the other did not, the user would see two numbers for one unit.
    EXPECT_EQ(f.cap(QStringLiteral("LBLPN_CLIENTE")), QStringLiteral("PN-NB100"));
}

TEST_F(WorkstationTest, ExitRestartsTheMainWindowsIdleCountdown) {
    ui::Forms::byName(QStringLiteral("ABERTURA"));   // the main window the workstation was opened from
    auto& f = ui::Forms::get<Form>();
    // Set to the opposite first, so the SIM found afterwards can have come from the exit alone.
    g::TELAABERTA = QStringLiteral("NAO");
    f.BtSair_Click();
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
    // The form is unloaded at this point, so f must not be used after BtSair_Click().
    EXPECT_FALSE(ui::Forms::isLoaded<Form>());
}

TEST_F(WorkstationTest, AnObservationTypedForOneOrderNeverReachesTheNext) {
    auto& f = loaded(QStringLiteral("123"));
    f.BTAPROVAR_Click();
    f.TXTOBSVELDO->setText(QStringLiteral("TAMPA TROCADA NA OS 123"));
    f.BtConcluir->click();
    ASSERT_EQ(audited(QStringLiteral("123")), QStringList{QStringLiteral("A")}) << why().toStdString();
    // Makes sure the first observation really was stored; otherwise its absence from the next
    // order would prove nothing.
    EXPECT_EQ(one(V, QStringLiteral("SELECT OBS FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS = 123")).toString(), QStringLiteral("TAMPA TROCADA NA OS 123"));

    // The next order, approved without touching the box: nothing of the first is stored.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("125\r"));
    ASSERT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("125")) << why().toStdString();
    f.BTAPROVAR_Click();
    EXPECT_TRUE(f.TXTOBSVELDO->text().isEmpty());
    EXPECT_EQ(f.CMBEMBALAGEM->Text(), QStringLiteral("NORMAL"));
    f.BtConcluir->click();
    ASSERT_EQ(audited(QStringLiteral("125")), QStringList{QStringLiteral("A")}) << why().toStdString();
    // NULL and not an empty text: a box left untouched stores no observation. The header row and
    // the service detail are checked for the same below, since the text could leak into those too.
    EXPECT_TRUE(one(V, QStringLiteral("SELECT OBS FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS = 125")).isNull());
    EXPECT_TRUE(one(V, QStringLiteral("SELECT H.OBSERVACAO FROM MORVAN_ARQUIVO_VELDO H JOIN MORVAN_ARQUIVO_VELDO_DETALHE D ON D.NR_ICQ = H.NR_ICQ"
                                      " WHERE D.NR_OS = 125")).isNull());
    EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE"), QStringLiteral("NR_OS = 125 AND OBSERVACAO IS NOT NULL")), 0);

    // A rejection started on one order leaves neither its reason nor its observation to the next.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("126\r"));
    f.BtReprovar_Click();
    f.CMBMOTIVOREPROVA->pick(QStringLiteral("FALHA FUNCIONAL"));
    f.TXTOBSERVREPROVADO->setText(QStringLiteral("RISCO NA OS 126"));
    // Cancelled before BtConcluir, so nothing is written for 126, and what was typed is left to
    // the form to clear.
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(P1186);
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("127\r"));
    f.BtReprovar_Click();
    EXPECT_TRUE(f.TXTOBSERVREPROVADO->text().isEmpty());
    // The code label is checked apart from the combo, because a code left behind would satisfy the
    // check for a reason while the box looked empty.
    EXPECT_TRUE(f.cap(QStringLiteral("LBLCODMREPROVA")).isEmpty());
    EXPECT_TRUE(f.CMBMOTIVOREPROVA->Text().isEmpty());
}

TEST_F(WorkstationTest, ALotRecordsOnlyTheUnitsStillAtTheStatusTheyWereConfirmedAt) {
    auto& f = open(P1187);
    for (const char* os : {"125", "126", "127"}) f.GRIDPRODUTOS->clickCell(rowOf(f.GRIDPRODUTOS, 1, QString::fromLatin1(os)), 1);
    f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
    f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("8"));
    f.BTCONFIRMAR_Click();
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 4);
    f.BTAPROVAR_Click();
    // Before "Concluir" another workstation approves 125 and rejects 126.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 454 WHERE NR_OS = 125; UPDATE OS_ARQUIVO_POSICAO SET SPK = 218 WHERE NR_OS = 126"));
    // The test data may already hold billing rows, so the difference is what counts.
    const int billedBefore = count(V, QStringLiteral("FATLOG_ARQRELFAT"));
    ui->clear();
    f.BtConcluir->click();
    EXPECT_TRUE(audited(QStringLiteral("125")).isEmpty());
    EXPECT_TRUE(audited(QStringLiteral("126")).isEmpty());
    EXPECT_EQ(audited(QStringLiteral("127")), QStringList{QStringLiteral("A")}) << why().toStdString();
    EXPECT_EQ(spk(125), 454);
    EXPECT_EQ(spk(126), 218);   // a rejected unit is not approved back
    EXPECT_EQ(spk(127), 454);
    // Neither unit may leave traces beside the missing audit line: no release, no service detail
    // and no billing line.
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS IN (125, 126)")), 0);
    EXPECT_EQ(count(V, QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE"), QStringLiteral("NR_OS IN (125, 126) AND IDUS = 'Q'")), 0);
    EXPECT_EQ(count(V, QStringLiteral("FATLOG_ARQRELFAT_SERV"), QStringLiteral("NR_OS IN (125, 126)")), 0);
    EXPECT_LE(count(V, QStringLiteral("FATLOG_ARQRELFAT")) - billedBefore, 1);   // 127 alone is billed
    // Each unit left out is named; the lot went on and the screen is back on its list.
    ASSERT_EQ(ui->messages.size(), 2) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("A OS 125 MUDOU DO STATUS 400 PARA 454")));
    EXPECT_TRUE(ui->messages[1].text.startsWith(QStringLiteral("A OS 126 MUDOU DO STATUS 400 PARA 218")));
    EXPECT_EQ(ui->messages[0].icon(), ui::vbExclamation);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    // Counts what was recorded, 1 of the 3 units confirmed.
    EXPECT_EQ(f.CONTADOR_LOTE, 1);
}

// Approved and reversed elsewhere after this screen showed the unit: its status is back to what
// the screen shows, but the screen never saw either. The verdict is refused and the order shown
// again; judged again from there, it is recorded.
TEST_F(WorkstationTest, AVerdictOnAUnitApprovedAndReversedElsewhereSinceItWasShownIsRefusedAndShowsItAgain) {
    auto& f = loaded(QStringLiteral("123"));
    const qint64 waiting = spk(123);
    f.BTAPROVAR_Click();
    // Two updates that end at the starting value. The status on the screen is right again, so a
    // comparison with it would let the verdict through.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 450 WHERE NR_OS = 123; UPDATE OS_ARQUIVO_POSICAO SET SPK = %1 WHERE NR_OS = 123").arg(waiting));
    ui->clear();
    f.BtConcluir->click();
    EXPECT_EQ(why(), QStringLiteral("A OS 123 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO"));
    EXPECT_TRUE(audited(QStringLiteral("123")).isEmpty());
    EXPECT_EQ(spk(123), waiting);
    // Back to SEL and not APROVAR: the verdict chosen earlier is dropped and has to be chosen
    // again on the order as it now stands, as the next lines do.
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_TRUE(f.BTAPROVAR->isVisibleTo(&f));

    f.BTAPROVAR_Click();
    ui->clear();
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("123")), QStringList{QStringLiteral("A")}) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
}

TEST_F(WorkstationTest, AUnitBlockedForWantOfAPurchaseOrderLineIsConcludedOnceALineIsFree) {
    Form& f = blockedThenGivenALine();

    // Someone else moves the unit, and back to the block this screen wrote: the screen never saw
    // it, so nothing is recorded, the line is not kept tied to it, and the order is shown again.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 218 WHERE NR_OS = 141; UPDATE OS_ARQUIVO_POSICAO SET SPK = 449 WHERE NR_OS = 141"));
    ui->clear();
    f.BtConcluir->click();
    EXPECT_TRUE(audited(QStringLiteral("141")).isEmpty());
    EXPECT_EQ(why(), QStringLiteral("A OS 141 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO"));
    // NR_OS 0 and status 736 are the values the line was inserted with, so the refused verdict did
    // not keep it.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(NR_OS, '/', SPK) FROM fin_occ_arqpedido_detalhe WHERE IDocc = 9101")).toString(), QStringLiteral("0/736"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("449"));

    // Judged again as it was shown again, the unit is recorded on the free line.
    f.BTAPROVAR_Click();
    ui->clear();
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("141")), QStringList{QStringLiteral("A")}) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(spk(141), 454);
    // The line now carries the order's number, taken together with the verdict that succeeded.
    EXPECT_EQ(one(V, QStringLiteral("SELECT NR_OS FROM fin_occ_arqpedido_detalhe WHERE IDocc = 9101")).toInt(), 141);
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
}

// The approval check only finds the purchase-order line; the verdict takes it with its own
// rows, so a verdict that fails on the database leaves the line free, as it leaves the unit.
TEST_F(WorkstationTest, AVerdictThatFailsOnTheDatabaseLeavesThePurchaseOrderLineFree) {
    Form& f = blockedThenGivenALine();
    // Makes the insert of the audit line fail inside the server, after the form's own checks have
    // passed.
    sql(V, QStringLiteral("CREATE TRIGGER falha_auditoria BEFORE INSERT ON MORVAN_ARQUIVO_VELDO_DETALHE FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha provocada';"));
    ui->clear();
    // A database error is not shown as a refusal to be mended: it leaves the click as an
    // exception.
    EXPECT_THROW(f.BtConcluir->click(), ui::ProgramEnded);
    EXPECT_TRUE(audited(QStringLiteral("141")).isEmpty());
    EXPECT_EQ(spk(141), 449);
    // Unchanged from the insert, which shows that the line was not left tied to a unit without a
    // verdict.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(NR_OS, '/', SPK) FROM fin_occ_arqpedido_detalhe WHERE IDocc = 9101")).toString(), QStringLiteral("0/736"));
}

TEST_F(WorkstationTest, RejectionsFromEveryAuditedStatusAndWhatTheRejectionKeeps) {
    struct Case { int os; int at; const char* process; };
    // Two statuses for each process. 449 is the block for want of a purchase-order line, which a
    // rejection has to be able to leave as well.
    const Case cases[] = {{125, 401, "CQ-AUDITAR ORDEM DE SERVIÇO"}, {126, 449, "CQ-AUDITAR ORDEM DE SERVIÇO"},
                          {150, 425, "CQ-AUDITAR TERCEIRIZADO"}, {150, 428, "CQ-AUDITAR TERCEIRIZADO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // Unit 150 is rejected twice, so its earlier row has to go for the query below to read the
        // one just written.
        sql(V, QStringLiteral("DELETE FROM OS_VELDO_RP; UPDATE OS_ARQUIVO_POSICAO SET SPK = %1 WHERE NR_OS = %2").arg(c.at).arg(c.os));
        auto& f = loaded(QString::number(c.os), QString::fromUtf8(c.process));
        ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
        // Read before the verdict, because the screen is emptied once it is concluded.
        const QString technician = f.cap(QStringLiteral("LBLCODTEC"));
        EXPECT_FALSE(technician.isEmpty());
        f.BtReprovar_Click();
        f.CMBMOTIVOREPROVA->pick(QStringLiteral("FALHA FUNCIONAL"));
        f.TXTOBSERVREPROVADO->setText(QStringLiteral("NAO LIGA"));
        ui->clear();
        f.BtConcluir->click();
        EXPECT_EQ(spk(c.os), 218) << why().toStdString();
        // CONCAT_WS leaves out NULL values, so a missing technician or reason would shorten the
        // text and fail the comparison.
        EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT_WS('/', CODIGO, SRCTRL, CF_TEC, OBSERVACAO) FROM OS_VELDO_RP WHERE NR_OS = %1").arg(c.os)).toString(),
                  QStringLiteral("1/1/") + technician + QStringLiteral("/NAO LIGA"));
        EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    }
}

TEST_F(WorkstationTest, StoredTextBoxesTakeNoMoreThanTheirColumnsHold) {
    auto& f = loaded(QStringLiteral("123"));
    f.BTAPROVAR_Click();
    // The three boxes share one limit, counted in characters; the object name tells which of them
    // is off.
    for (ui::TextBox* t : {f.TXTOBSVELDO, f.TXTOBSERVREPROVADO, f.TXTJUSTIFICATIVA}) EXPECT_EQ(t->maxLength(), 16383) << t->objectName().toStdString();
    // 32767 characters are offered and 16383 kept, which at three bytes each is 49149 bytes in
    // UTF-8. A limit counted in bytes would give another figure.
    f.TXTOBSVELDO->setText(QString(32767, QChar(0x20AC)));   // three bytes each
    EXPECT_EQ(f.TXTOBSVELDO->text().size(), 16383);
    f.BtConcluir->click();
    EXPECT_EQ(audited(QStringLiteral("123")), QStringList{QStringLiteral("A")}) << why().toStdString();
    // CHAR_LENGTH counts characters, not bytes, so it can be compared with the size in the box:
    // nothing more was cut on the way to the column.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CHAR_LENGTH(OBS) FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS = 123")).toInt(), 16383);
}

TEST_F(WorkstationTest, HelpRestsWhileThereIsNoHelpScreen) {
    // Stands in for the help screen's factory with an empty one. It is created before the form, so
    // the form finds no help screen when it sets up its buttons.
    const ui::Forms::Replacement noHelp(QStringLiteral("SIS_FRMAJUDA"), {});
    auto& f = ui::Forms::get<Form>();
    // Proves the condition of the test: with a factory present the disabled button would have
    // another cause.
    ASSERT_FALSE(ui::Forms::hasFactory(QStringLiteral("SIS_FRMAJUDA")));
    EXPECT_TRUE(f.BTAJUDA->isVisibleTo(&f));
    EXPECT_FALSE(f.BTAJUDA->isEnabled());
    EXPECT_EQ(f.BTAJUDA->toolTip(), QStringLiteral("TELA AINDA NÃO DISPONÍVEL"));
    f.CMBSEL->pick(P1186);
    // Picking a process sets the buttons for the new state, and that must not switch this one on
    // again.
    EXPECT_FALSE(f.BTAJUDA->isEnabled());
    // The order detail, the fiscal management console and the two report consoles are in this program.
    EXPECT_TRUE(f.BTPDTEFISCAL->isEnabled());
    EXPECT_TRUE(f.BTOS->isEnabled());
    EXPECT_TRUE(f.BTRELVELDO->isEnabled());
    EXPECT_TRUE(f.BTRELATORIOSERV->isEnabled());
}

// One road with the keyboard alone: the process, a unit of the list, its approval, and the
// list again, with the focus where the next key goes after each step.
TEST_F(WorkstationTest, ApprovingOneUnitWithTheKeyboardOnly) {
    auto& f = ui::Forms::get<Form>();
    // The form has to be visible for the focus to move through its controls. The qualified name
    // calls Qt's own show().
    f.QWidget::show();
    // Sends the press and the release straight to the widget, handled before the call returns, so
    // the test does not depend on the desktop giving the window the keyboard. Return and space
    // carry their text, since a control may read text() and not the key code.
    auto press = [&](QWidget* to, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        ASSERT_NE(to, nullptr);
        const QString text = k == Qt::Key_Return ? QStringLiteral("\r") : k == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent down(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, k, m, text);
        QApplication::sendEvent(to, &up);
    };
    // Aims at the control that holds the focus at that moment, so a step that leaves the focus in
    // the wrong place makes the next key miss.
    auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { press(f.focusWidget(), k, m); };
    EXPECT_EQ(f.focusWidget(), f.CMBSEL);

    // The process from the opened list.
    key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = f.CMBSEL->view();
    // Bounded, so that a list that does not move ends in a failed check and not in an endless
    // loop. The row search below is bounded at 20 for the same reason.
    for (int i = 0; i < 6 && list->currentIndex().data().toString() != P1186; ++i) press(list, Qt::Key_Down);
    press(list, Qt::Key_Return);
    ASSERT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    ASSERT_EQ(f.focusWidget(), f.GRIDDADOS);

    // The unit from the work list.
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("123"));
    ASSERT_GT(r, 0);
    // Goes up or down as needed, because the row that is current when the list gets the focus is
    // not assumed.
    for (int i = 0; i < 20 && f.GRIDDADOS->Row() != r; ++i) key(f.GRIDDADOS->Row() < r ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(f.GRIDDADOS->Row(), r);
    key(Qt::Key_Return);
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_EQ(f.focusWidget(), f.BTAPROVAR);

    // Return reaches the approval button because loading the unit put the focus there; the next
    // one reaches BtConcluir in the same way.
    key(Qt::Key_Return);
    ASSERT_EQ(f.state(), QStringLiteral("APROVAR"));
    EXPECT_EQ(f.focusWidget(), f.BtConcluir);
    EXPECT_EQ(f.BtConcluir->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    key(Qt::Key_Return);
    EXPECT_EQ(audited(QStringLiteral("123")), QStringList{QStringLiteral("A")}) << why().toStdString();

    // The list again, the focus on it; Tab leaves it for the next control.
    EXPECT_EQ(f.state(), QStringLiteral("AUDITAR_OS"));
    EXPECT_EQ(f.focusWidget(), f.GRIDDADOS);
    key(Qt::Key_Tab);
    EXPECT_NE(f.focusWidget(), f.GRIDDADOS);
    // Tab has to move on to a working control; landing on the exit button would let the next
    // Return close the screen.
    EXPECT_NE(f.focusWidget(), f.BtSair);
    f.QWidget::hide();
}

} // namespace
