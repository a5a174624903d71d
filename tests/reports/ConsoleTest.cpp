// The fiscal-pendency console through the scripted seam on the demo book: its three states, the
// refusals of its check, both searches filling the grid, the not-found path, the print action's
// refusals (no listing for the choice, a cancelled dialog) and the export read back.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "forms/GroupedLayout.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "reports/PendencyDispatch.h"
#include "reports/PendencyListings.h"
#include "reports/PendencySearch.h"
#include "reports/VIZOR_FRMRELATORIOS.h"
#include "tests/support/AccessKey.h"
#include "tests/support/DbTest.h"
#include "tests/support/EarlierStates.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tests/support/XlsxReader.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <iostream>

using namespace testing_support;

namespace {

using Console = VIZOR_FRMRELATORIOS;
const QString kStep = QStringLiteral("VZ-PENDENCIA FISCAL DE SERVIÇO");
const QString kNotFound = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

class ConsoleTest : public ScreenTest {
protected:
    ConsoleTest() = default;
    explicit ConsoleTest(Book book) : ScreenTest(book) {}
    void prepare() override { qputenv("TESRON_EXPORT_DIR", dir.path().toUtf8()); }
    Console& open() {
        Console& f = ui::Forms::get<Console>();
        return f;
    }
    Console& onReport(const QString& report) {
        Console& f = open();
        f.CMBSEL->pick(kStep);
        f.CMBOPCAO->pick(report);
        ui->clear();
        return f;
    }
    static QList<int> tabsShown(const Console& f) {
        QList<int> t;
        for (int i = 0; i < f.TABGERAL->Tabs(); ++i)
            if (f.TABGERAL->TabVisible(i)) t << i;
        return t;
    }
    QTemporaryDir dir;
};

TEST_F(ConsoleTest, StepThenReportThenFiltersAndCancelGoesBack) {
    Console& f = open();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RELATORIOS VIZOR"));
    ASSERT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(tabsShown(f), QList<int>{6});
    EXPECT_FALSE(f.CMBOPCAO->isVisibleTo(&f));
    EXPECT_TRUE(f.BTESTATISTICA->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));

    f.CMBSEL->pick(kStep);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("7804"));
    ASSERT_EQ(f.CMBOPCAO->ListCount(), 4);
    EXPECT_TRUE(f.CMBOPCAO->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTESTATISTICA->isVisibleTo(&f));

    // Report 46 waits for a filter before it offers the search; report 45 offers it at once.
    f.CMBOPCAO->pick(QStringLiteral("46-PENDENCIA FISCAL"));
    EXPECT_EQ(f.state(), QStringLiteral("RELATORIO"));
    EXPECT_EQ(f.LBLcREL->Caption(), QStringLiteral("46"));
    EXPECT_EQ(tabsShown(f), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_TRUE(f.OPTANALITICO->Value());
    EXPECT_EQ(f.CMBRELATORIO->ListCount(), 3);
    EXPECT_EQ(f.CMBORDENAR->ListCount(), 6);
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("TEMPO"));
    // The lists no search reads sit on their tabs, empty and out of use.
    const std::pair<ui::ComboBox*, int> idle[] = {{f.CMBTIPO_CTRLS, 3}, {f.CMBSTS, 3}, {f.CMBTIPO_FAT, 4},
                                                   {f.codes->list(QStringLiteral("CMBTIPOPRENOTA")), 5}};
    for (const auto& [list, tab] : idle) {
        EXPECT_TRUE(f.TABGERAL->page(tab)->isAncestorOf(list)) << list->objectName().toStdString();
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
        EXPECT_EQ(list->ListCount(), 0) << list->objectName().toStdString();
    }
    EXPECT_TRUE(f.FRATIPOPRENOTA->isAncestorOf(idle[3].first));
    f.CMBORDENAR->pick(QStringLiteral("PRODUTO"));
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    f.CMBOPCAO->pick(QStringLiteral("45-PENDENCIA DE REPARO"));
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_EQ(f.CMBRELATORIO->ListCount(), 1);
    EXPECT_EQ(f.CMBORDENAR->ListCount(), 0);

    // Typing into the report list and the grid list changes nothing.
    int k = 'X';
    f.CMBOPCAO->KeyPress(k);
    EXPECT_EQ(k, 0);
    k = 'X';
    f.CMBGRID->KeyPress(k);
    EXPECT_EQ(k, 0);

    f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLCRS")), QString());
    EXPECT_EQ(tabsShown(f), QList<int>{6});
}

TEST_F(ConsoleTest, CheckRefusesWhatTheReportCannotSearch) {
    const QString anyParty = QStringLiteral("SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA");
    const struct {
        const char* what;
        const char* report;
        const char* variant;
        bool party, document, product, period, synthetic;
        QString message;   // empty: accepted
    } cases[] = {
        {"48 standard, party alone", "48-PENDENCIA FISCAL GERAL", "PADRÃO", true, false, false, false, false,
         QStringLiteral("Selecione o Periodo Que Deseja Pesquisar ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA")},
        {"48 standard, party and period", "48-PENDENCIA FISCAL GERAL", "PADRÃO", true, false, false, true, false, QString()},
        {"48 standard, nothing", "48-PENDENCIA FISCAL GERAL", "PADRÃO", false, false, false, false, false, anyParty},
        {"48 exit, party and product without document", "48-PENDENCIA FISCAL GERAL", "SAIDA", true, false, true, false, false,
         QStringLiteral("NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA FISCAL , PARA REALIZAR A PESQUISA")},
        {"48 exit, a document alone", "48-PENDENCIA FISCAL GERAL", "SAIDA", false, true, false, false, false, QString()},
        {"47 without any filter", "47-PENDENCIA FISCAL DE SAIDA", "PADRÃO", false, false, false, false, false, QString()},
        {"grouped view without a grouping box", "46-PENDENCIA FISCAL", "PADRÃO", false, false, false, false, true,
         QStringLiteral("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL OU "
                        "STATUS DO PROCESSO VANTORIS (SPK), PARA REALIZAR A PESQUISA")},
    };
    for (const auto& c : cases) {
        Console& f = onReport(QString::fromUtf8(c.report));
        if (c.synthetic) f.OPTSINTETICO->click();
        f.CMBRELATORIO->setText_(QString::fromUtf8(c.variant));
        if (c.party) f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
        if (c.document) f.fiscal->TXTDOCFISCAL->setText(QStringLiteral("14701"));
        if (c.product) f.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
        if (c.period) {
            f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
            f.period->MSKDATAINICIO->setText(today().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
            f.period->MSKDATAFIM->setText(brToday());
        }
        ui->clear();
        f.CONSISTE();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(f.lastCheck().admitted()) << c.what;
            EXPECT_TRUE(ui->messages.empty()) << c.what;
        } else {
            EXPECT_TRUE(f.lastCheck().refused()) << c.what;
            ASSERT_EQ(ui->messages.size(), 1u) << c.what;
            EXPECT_EQ(ui->last().text, c.message) << c.what;
            EXPECT_EQ(ui->last().icon(), 0) << c.what;
        }
        f.BTCANCELAR->click();
        f.fiscal->TXTDOCFISCAL->clear();
        f.host.setCaption(QStringLiteral("LBLCODPROD"), QString());
    }
}

TEST_F(ConsoleTest, BothSearchesFillTheGridFromTheDemoBook) {
    Console& f = onReport(QStringLiteral("47-PENDENCIA FISCAL DE SAIDA"));
    f.nfe->TXTNR_NFE->setText(QStringLiteral("14701"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    // The entry document's three pending items, the notebook's once whatever its two part numbers.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(f.GRIDDADOS->Cols(), 30);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 3 Items"));
    EXPECT_TRUE(f.TABGERAL->TabVisible(7));
    EXPECT_EQ(f.TABGERAL->Tab(), 7);
    EXPECT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
    EXPECT_TRUE(f.BTEXCEL->isVisibleTo(&f));
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLPRNFE")), QStringLiteral("14751"));
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLRMR")), QStringLiteral("14701"));

    // The grouped view of the same document by customer: the head office's items and its branch's.
    f.OPTSINTETICO->click();
    EXPECT_TRUE(f.TABGERAL->TabVisible(8));
    EXPECT_FALSE(f.CHKAGRP[int(grouping::Box::NfFat)]->isVisibleTo(&f));
    f.CHKAGRP[int(grouping::Box::Razao)]->setValue(1);
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 3), QStringLiteral("RAZÃO SOCIAL"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(f.reportKey(), QStringLiteral("GERAL"));
    EXPECT_EQ(f.groupingKey(), QStringLiteral("+RAZAO"));
    EXPECT_EQ(f.LBLQTDE_REG->Caption(), QStringLiteral("Quantiade Total >> 4 Registros"));
    // An earlier search's document labels are gone.
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLPRNFE")), QString());

    // Nothing found: the message, and the result tab gone.
    f.nfe->TXTNR_NFE->setText(QStringLiteral("999999"));
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kNotFound);
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    // Told while the search still held the hourglass; the pointer is back once it ends.
    EXPECT_TRUE(ui->last().waiting);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.TABGERAL->TabVisible(7));
    EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
}

// Alt+P from the purchase order's item box gives what a click on Pesquisar gives: the result
// on its tab, with Imprimir and Exportar offered and Pesquisar put away.
TEST_F(ConsoleTest, TheSearchByItsAccessKeyFromTheOrderItemBoxShowsWhatAClickShows) {
    auto click = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    QStringList byRoad[2];
    for (int road = 0; road < 2; ++road) {
        Console& f = onReport(QStringLiteral("47-PENDENCIA FISCAL DE SAIDA"));
        f.QWidget::show();
        f.TABGERAL->setTab(0);
        f.nfe->TXTNR_NFE->setText(QStringLiteral("14701"));
        f.host.ATUALIZAR_PESQUISA();   // as a filter typed offers the search
        ASSERT_TRUE(f.BTPESQUISAR->isVisible());
        ASSERT_TRUE(f.occ->TXTItemOCC->isVisible());
        f.occ->TXTItemOCC->setFocus();
        if (road == 0) click(f.BTPESQUISAR);
        else EXPECT_TRUE(testing_support::pressAccessKey(&f, Qt::Key_P));
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
        byRoad[road] = {QStringLiteral("tabs %1").arg(QString::number(tabsShown(f).size())), QStringLiteral("tab %1").arg(f.TABGERAL->Tab()),
                        QStringLiteral("imprimir %1").arg(f.BTIMPRIMIR->isVisibleTo(&f)), QStringLiteral("exportar %1").arg(f.BTEXCEL->isVisibleTo(&f)),
                        QStringLiteral("pesquisar %1").arg(f.BTPESQUISAR->isVisibleTo(&f)), QStringLiteral("linhas %1").arg(f.GRIDDADOS->Rows())};
        EXPECT_TRUE(f.TABGERAL->TabVisible(7)) << road;
        f.QWidget::hide();
        f.BTCANCELAR_Click();
    }
    EXPECT_EQ(byRoad[0], (QStringList{byRoad[0][0], QStringLiteral("tab 7"), QStringLiteral("imprimir 1"), QStringLiteral("exportar 1"),
                                     QStringLiteral("pesquisar 0"), QStringLiteral("linhas 4")}));
    EXPECT_EQ(byRoad[1], byRoad[0]);
}

// A date typed anew asks for a new search, as a new mode does; a search that found nothing
// stays offered, and a search that found rows goes until a filter changes.
TEST_F(ConsoleTest, ADateTypedAnewAsksForANewSearchAndOneThatFoundNothingStaysOffered) {
    Console& f = onReport(QStringLiteral("47-PENDENCIA FISCAL DE SAIDA"));
    f.period->CMBDATA->pick(QStringLiteral("MES/ANO"));
    ASSERT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    QLineEdit* date = f.period->MSKDATA->line();
    auto retype = [&](const QString& digits) {
        date->setCursorPosition(0);
        ui::sendKeys(date, digits);
    };
    retype(QStringLiteral("012020"));
    f.BTPESQUISAR->click();
    ASSERT_EQ(ui->texts(), QStringList{kNotFound});
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));

    // The month the demo's rows are of: found, the search goes and the print is offered.
    ui->clear();
    retype(today().toString(QStringLiteral("MMyyyy")));
    EXPECT_EQ(f.period->MSKDATA->Text(), today().toString(QStringLiteral("MM/yyyy")));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(f.GRIDDADOS->Rows(), 2);
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));

    // Only the date changes: the search is asked for again, the old result is not offered.
    retype(today().addMonths(-1).toString(QStringLiteral("MMyyyy")));
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->TabVisible(7));
}

// A result on screen says so on the help line. Whatever changes what the next search finds or
// how it lays its rows out asks for a new search, and the old result's print and export go.
TEST_F(ConsoleTest, EachChangeAfterAResultAsksForANewSearchAndWithdrawsTheOldResult) {
    const QString askSearch = QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR");
    const struct {
        const char* what;
        bool grouped;
        void (*change)(Console&);
    } cases[] = {
        {"the grid's layout", false, [](Console& f) { f.CMBGRID->pick(QStringLiteral("DETALHADA")); }},
        {"the grouped view", false, [](Console& f) { f.OPTSINTETICO->click(); }},
        {"another grouping box", true, [](Console& f) { f.CHKAGRP[int(grouping::Box::Produto)]->setValue(1); }},
        {"a grouping box taken off", true, [](Console& f) { f.CHKAGRP[int(grouping::Box::Razao)]->setValue(0); }},
        {"back to the analytic view", true, [](Console& f) { f.OPTANALITICO->click(); }},
        {"a product chosen", false, [](Console& f) {
             f.product->OPTBUSCA_PNCLIENTE_Click();
             ui::sendKeys(f.product->TXTPNCLIENTE, QStringLiteral("BT-M24\r"));
             ASSERT_FALSE(f.product->LBLCODIGO->Caption().isEmpty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Console& f = onReport(QStringLiteral("47-PENDENCIA FISCAL DE SAIDA"));
        f.nfe->TXTNR_NFE->setText(QStringLiteral("14701"));
        if (c.grouped) {
            f.OPTSINTETICO->click();
            f.CHKAGRP[int(grouping::Box::Razao)]->setValue(1);
        }
        EXPECT_EQ(f.LBLAJUDA->Caption(), askSearch);
        f.BTPESQUISAR->click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
        EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
        EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("PESQUISA CONCLUIDA - TECLE IMPRIMIR OU EXPORTAR"));
        c.change(f);
        EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
        EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));
        EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
        EXPECT_FALSE(f.TABGERAL->TabVisible(7));
        EXPECT_EQ(f.LBLAJUDA->Caption(), askSearch);
        f.BTCANCELAR_Click();
    }
}

// Cancelar gives the console back as it first opened: no hidden product, document, period or
// code filter of the last report narrows the next search, nor titles its listing.
TEST_F(ConsoleTest, CancelarLeavesNoFilterOfTheLastReportBehind) {
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [](ui::Form* form) {
        auto* c = static_cast<SIS_SUBFRMFILIAL*>(form);
        c->OPTMATRIZ->click();
        c->BtConfirma->click();
    });
    Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    const int rows = f.GRIDDADOS->Rows() - 1;
    ASSERT_GE(rows, 2);

    // A product chosen (its frame since hidden again), a document typed, a period and a status.
    Console& g = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    g.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
    g.fiscal->TXTDOCFISCAL->setText(QStringLiteral("999999"));
    g.period->CMBDATA->pick(QStringLiteral("ANO"));
    g.period->MSKDATA->setText(QStringLiteral("2020"));
    g.host.setCaption(QStringLiteral("LBLSPK"), QStringLiteral("410"));
    g.CHKAGRP[int(grouping::Box::Produto)]->setValueQuiet(1);
    g.BTCANCELAR->click();
    for (const char* label : {"LBLCODPROD", "LBLSPK", "LBLCRS", "LBLcREL"}) EXPECT_EQ(g.host.caption(QString::fromLatin1(label)), QString()) << label;
    EXPECT_TRUE(g.fiscal->TXTDOCFISCAL->text().isEmpty());
    EXPECT_EQ(g.period->MSKDATA->Text(), g.period->MSKDATA->emptyText());
    EXPECT_EQ(g.CHKAGRP[int(grouping::Box::Produto)]->Value(), 0);
    EXPECT_EQ(g.reportKey(), QString());

    // The customer's rows are all found again, and the print is titled by the customer alone.
    g.CMBSEL->pick(kStep);
    g.CMBOPCAO->pick(QStringLiteral("46-PENDENCIA FISCAL"));
    g.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    ui->clear();
    g.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g.GRIDDADOS->Rows() - 1, rows);
    ui->setPrintDialog({true, 1, QString()});
    g.BTIMPRIMIR->click();
    EXPECT_EQ(g.reportKey(), QStringLiteral("+RAZAO"));
    EXPECT_EQ(g.listingName(), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
}

TEST_F(ConsoleTest, PrintingTellsWhenNothingIsPrinted) {
    // Report 47 with no filter has no listing: said before any dialog, the button stays.
    Console& f = onReport(QStringLiteral("47-PENDENCIA FISCAL DE SAIDA"));
    f.CMBORDENAR->setText_(QStringLiteral("TEMPO"));
    f.host.ATUALIZAR_PESQUISA();
    f.BTPESQUISAR->click();
    ASSERT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));
    ui->clear();
    ui->setPrintDialog({true, 2, QString()});
    f.BTIMPRIMIR->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->last().text, QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("NADA FOI IMPRESSO")));
    EXPECT_TRUE(f.BTIMPRIMIR->isVisibleTo(&f));

    // Report 45 prints its repair listing; a cancelled dialog prints nothing.
    Console& g45 = onReport(QStringLiteral("45-PENDENCIA DE REPARO"));
    g45.BTPESQUISAR->click();
    ASSERT_TRUE(g45.BTIMPRIMIR->isVisibleTo(&g45));
    ui->clear();
    ui->setPrintDialog({false, 1, QString()});
    g45.BTIMPRIMIR->click();
    EXPECT_EQ(g45.listingName(), QStringLiteral("RELATORIO_PDCIAREPARO"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, QStringLiteral("IMPRESSÃO CANCELADA - NADA FOI IMPRESSO"));
    EXPECT_TRUE(ui->printing.jobs.empty());
    EXPECT_TRUE(g45.BTIMPRIMIR->isVisibleTo(&g45));
}

// The print dialog opens on the workstation's report printer and the job goes to the printer it
// shows when it closes: two copies there print twice, another printer picked in it prints there,
// never on the other one. A workstation without a report printer opens it on the system's choice;
// one that writes PDF files opens it on a file; one whose printer no queue has prints nothing and
// says which printer it missed.
TEST_F(ConsoleTest, ThePrinterTheDialogShowsIsThePrinterThatPrints) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'LASER' WHERE cCUVNT = 1;"));
    ui->printing.installed = {QStringLiteral("Laser"), QStringLiteral("Jato")};
    ui->printing.defaultPrinter = QStringLiteral("Jato");
    ui::printer().reset();
    Console& f = onReport(QStringLiteral("45-PENDENCIA DE REPARO"));
    auto print = [&](const ui::PrintDialogResult& dialog) {
        f.host.ATUALIZAR_PESQUISA();
        f.BTPESQUISAR->click();
        ui->clear();
        ui->printing.jobs.clear();
        ui->setPrintDialog(dialog);
        f.BTIMPRIMIR->click();
    };
    print({true, 2, QString()});
    EXPECT_EQ(ui->printDialogPresets, QStringList{QStringLiteral("Laser")});
    ASSERT_EQ(ui->printing.jobs.size(), 2) << ui->texts().join(QLatin1Char('\n')).toStdString();
    for (const ui::PrintJob& j : ui->printing.jobs) EXPECT_EQ(j.device, QStringLiteral("Laser"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("Relatorios Impressos Com Sucesso !!!!")});
    EXPECT_FALSE(f.BTIMPRIMIR->isVisibleTo(&f));

    print({true, 1, QStringLiteral("Jato")});
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs.front().device, QStringLiteral("Jato"));

    sql(QStringLiteral("VANTORIS"), QStringLiteral("DELETE FROM vantoris_computador_printer WHERE cCUVNT = 1;"));
    print({true, 1, QStringLiteral("Jato")});
    EXPECT_EQ(f.LBLPRINT->Caption(), QStringLiteral("INDISPONIVEL"));
    EXPECT_EQ(ui->printDialogPresets, QStringList{QString()});
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs.front().device, QStringLiteral("Jato"));

    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO vantoris_computador_printer (cCUVNT, DEVICE_RELATORIO, SIT_REG) VALUES (1, 'PDF', 'E');"));
    print({true, 1, QString()});
    EXPECT_EQ(ui->printDialogPresets, QStringList{QStringLiteral("PDF")});
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(ui->printing.jobs.front().device, QString());   // a PDF file

    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'LASER_REL' WHERE cCUVNT = 1;"));
    print({true, 1, QStringLiteral("Jato")});
    EXPECT_TRUE(ui->printDialogPresets.isEmpty());
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("LASER_REL"))) << ui->last().text.toStdString();
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("NADA FOI IMPRESSO")));
}

// The demo's head office with its branches: its listing runs past the first page.
TEST_F(ConsoleTest, DemoHeadOfficeWithItsBranchesFillsMoreThanAPage) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'Laser' WHERE cCUVNT = 1;"));
    ui->printing.installed = {QStringLiteral("Laser")};
    ui->printing.defaultPrinter = QStringLiteral("Laser");
    ui::printer().reset();
    Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    int branches = 0;
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [&branches](ui::Form* form) {
        auto* c = static_cast<SIS_SUBFRMFILIAL*>(form);
        branches = c->CMBRAZAO->ListCount();
        c->OPTMATRIZFILIAL->click();
        c->BtConfirma->click();
    });
    f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    EXPECT_EQ(branches, 3);
    EXPECT_EQ(f.host.caption(QStringLiteral("LBLTIPOCST_RS")), QStringLiteral("MATRIZ + FILIAL"));
    ui->clear();
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(f.GRIDDADOS->Rows() - 1, 53);
    ui->printing.jobs.clear();
    ui->setPrintDialog({true, 1, QStringLiteral("Laser")});
    f.BTIMPRIMIR->click();
    EXPECT_EQ(f.listingName(), QStringLiteral("RELATORIO_PDCIAFISCAL_RS"));
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_GE(ui->printing.jobs.front().pages.size(), 2);
}

// A list longer than a screen shows its first screen, says its count as "mais de", brings the
// next as the user scrolls, and prints whole: every row the list in another order holds, in
// unit order, the count exact.
TEST_F(ConsoleTest, AListLongerThanAScreenShowsItsFirstAndPrintsWhole) {
    QString orders, positions, ledger;
    for (int unit = 990001; unit <= 990250; ++unit) {
        const QString sep = unit == 990001 ? QString() : QStringLiteral(", ");
        orders += sep + QStringLiteral("(%1, 'E')").arg(unit);
        positions += sep + QStringLiteral("(%1, 500, 1, 'E')").arg(unit);
        ledger += sep + QStringLiteral("(%1, 2001, 2001, 1, 500, 1, 'E')").arg(unit);
    }
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO OS (NR_OS, SIT_REG) VALUES %1; INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_OS, SIT_REG) VALUES %2;"
                       "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, SPK, QTDE, SIT_REG) VALUES %3;"
                       "UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'Laser' WHERE cCUVNT = 1;")
            .arg(orders, positions, ledger));
    ui->printing.installed = {QStringLiteral("Laser")};
    ui->printing.defaultPrinter = QStringLiteral("Laser");
    ui::printer().reset();
    Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [](ui::Form* form) {
        auto* c = static_cast<SIS_SUBFRMFILIAL*>(form);
        c->OPTMATRIZFILIAL->click();
        c->BtConfirma->click();
    });
    f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    ui->clear();
    // In product order the list comes whole.
    f.CMBORDENAR->setText_(QStringLiteral("PRODUTO"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    const int whole = f.GRIDDADOS->Rows() - 1;
    ASSERT_GE(whole, 250);
    EXPECT_FALSE(f.GRIDDADOS->hasMoreRows());
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(whole));

    f.CMBORDENAR->setText_(QStringLiteral("TEMPO"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    const int first = f.GRIDDADOS->Rows() - 1;
    EXPECT_GE(first, pendency::kAnalyticScreen);
    EXPECT_LT(first, whole);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> mais de %1 Items").arg(first));
    ASSERT_TRUE(f.GRIDDADOS->hasMoreRows());
    EXPECT_TRUE(f.GRIDDADOS->fetchMoreRows());
    EXPECT_GT(f.GRIDDADOS->Rows() - 1, first);

    ui->printing.jobs.clear();
    ui->setPrintDialog({true, 1, QStringLiteral("Laser")});
    f.BTIMPRIMIR->click();
    EXPECT_EQ(f.listingName(), QStringLiteral("RELATORIO_PDCIAFISCAL_RS")) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(f.GRIDDADOS->hasMoreRows());
    ASSERT_EQ(f.GRIDDADOS->Rows() - 1, whole);
    for (int r = 2; r <= whole; ++r)
        ASSERT_LE(f.GRIDDADOS->TextMatrix(r - 1, pendency::A_OS).toLongLong(), f.GRIDDADOS->TextMatrix(r, pendency::A_OS).toLongLong()) << r;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(whole, pendency::A_OS), QStringLiteral("990250"));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(whole));
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    bool lastPrinted = false;
    for (const ui::PrintedText& t : ui->printing.jobs.front().pages.back().items) lastPrinted |= t.text == QStringLiteral("990250");
    EXPECT_TRUE(lastPrinted);
}

// From the demo book alone, every listing the print dispatch can name prints rows: each report
// and variant under each set of filters that chooses a listing, and each grouped layout.
TEST_F(ConsoleTest, DemoBookPrintsRowsInEveryListingAndLayout) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE vantoris_computador_printer SET DEVICE_RELATORIO = 'Laser' WHERE cCUVNT = 1;"));
    ui->printing.installed = {QStringLiteral("Laser")};
    ui->printing.defaultPrinter = QStringLiteral("Laser");
    ui::printer().reset();
    struct Report {
        const char* name;
        const char* code;
        const char* variant;
    };
    const Report reports[] = {{"45-PENDENCIA DE REPARO", "45", "PADRÃO"},      {"46-PENDENCIA FISCAL", "46", "PADRÃO"},
                              {"46-PENDENCIA FISCAL", "46", "EQUIPAMENTO"},    {"47-PENDENCIA FISCAL DE SAIDA", "47", "PADRÃO"},
                              {"48-PENDENCIA FISCAL GERAL", "48", "PADRÃO"}, {"48-PENDENCIA FISCAL GERAL", "48", "SAIDA"}};
    // The filters of each key: ALFA's head office, the notebook, its sector, the entry document,
    // the status 410 and the purchase order 500 that the demo's first orders hold.
    const char* const keys[] = {"GERAL", "+RAZAO", "+RAZAO+SETOR", "+RAZAO+PRODUTO", "+RAZAO+NOTA", "+NOTA", "+RAZAO+PRODUTO+NOTA",
                                "+PRODUTO+NOTA", "+PRODUTO", "+PRODUTO+STATUS", "+RAZAO+STATUS", "+OCC+PRODUTO", "+OCC+RAZAO",
                                "+OCC+RAZAO+PRODUTO"};
    ui->onShow(QStringLiteral("SIS_SUBFRMFILIAL"), [](ui::Form* form) {
        auto* c = static_cast<SIS_SUBFRMFILIAL*>(form);
        c->OPTMATRIZ->click();
        c->BtConfirma->click();
    });
    QSet<QString> named, printed;
    auto searchAndPrint = [&](Console& f, const std::string& what) {
        f.host.ATUALIZAR_PESQUISA();
        ui->clear();
        f.BTPESQUISAR->click();
        ASSERT_TRUE(ui->messages.empty()) << what << ": " << ui->texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_GE(f.GRIDDADOS->Rows(), 2) << what;
        ui->printing.jobs.clear();
        ui->setPrintDialog({true, 1, QStringLiteral("Laser")});
        f.BTIMPRIMIR->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1) << what << ": " << ui->texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ui->last().text, QStringLiteral("Relatorios Impressos Com Sucesso !!!!")) << what;
        printed << f.listingName();
    };
    for (const Report& r : reports)
        for (const char* key : keys) {
            const QString k = QString::fromLatin1(key);
            const QString listing = pendency::listingFor({QStringLiteral("7804"), true, QString::fromLatin1(r.code), QString::fromUtf8(r.variant), k});
            // Report 48 searches nothing without a party, a product or a document.
            if (listing.isEmpty() || (r.code == std::string("48") && k == QLatin1String("GERAL"))) continue;
            named << listing;
            const std::string what = std::string(r.name) + " " + r.variant + " " + key;
            Console& f = onReport(QString::fromUtf8(r.name));
            f.CMBRELATORIO->setText_(QString::fromUtf8(r.variant));
            if (k.contains(QLatin1String("+RAZAO"))) f.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
            if (k.contains(QLatin1String("+PRODUTO"))) f.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("6001"));
            if (k.contains(QLatin1String("+SETOR"))) f.host.setCaption(QStringLiteral("LBLcSetor"), QStringLiteral("701"));
            if (k.contains(QLatin1String("+NOTA"))) f.fiscal->TXTDOCFISCAL->setText(QStringLiteral("14701"));
            if (k.contains(QLatin1String("+STATUS"))) f.host.setCaption(QStringLiteral("LBLSPK"), QStringLiteral("410"));
            if (k.contains(QLatin1String("+OCC"))) f.host.setCaption(QStringLiteral("LBLNR_OCC"), QStringLiteral("500"));
            if (r.code == std::string("48") && r.variant == std::string("PADRÃO")) {
                f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
                f.period->MSKDATAINICIO->setText(today().addDays(-120).toString(QStringLiteral("dd/MM/yyyy")));
                f.period->MSKDATAFIM->setText(brToday());
            }
            searchAndPrint(f, what);
            EXPECT_EQ(f.reportKey(), k) << what;
            f.fiscal->TXTDOCFISCAL->clear();
            for (const char* label : {"LBLCODPROD", "LBLcSetor", "LBLSPK", "LBLNR_OCC"}) f.host.setCaption(QString::fromLatin1(label), QString());
            f.BTCANCELAR->click();
        }
    EXPECT_EQ(printed, named);
    EXPECT_GE(named.size(), 30);
    // The grouped report in each of its layouts.
    for (const char* key : {"+PRODUTO+STATUS", "+PRODUTO", "+PRODUTO+NOTA+STATUS", "+PRODUTO+NOTA", "+PRODUTO+NOTA+SETOR+CCSP+STATUS",
                            "+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", "+PRODUTO+SITITEM", "+DATA+EQP", "+EQP", "+PRODUTO+SETOR+SITITEM",
                            "+PRODUTO+SETOR+SITITEM+CCSP", "+PRODUTO+SETOR+SITITEM+CCSP+STATUS", "+PRODUTO+NOTA+CCSP+STATUS"}) {
        Console& f = onReport(QStringLiteral("46-PENDENCIA FISCAL"));
        f.OPTSINTETICO->click();
        const grouping::Ticked t = grouping::tickedOf(QString::fromLatin1(key));
        for (const grouping::BoxInfo& b : grouping::boxes()) f.CHKAGRP[int(b.box)]->setValue(t.has(b.box) ? 1 : 0);
        searchAndPrint(f, key);
        EXPECT_EQ(f.listingName(), pendency::kGroupedReport) << key;
        f.BTCANCELAR->click();
    }
}

// A site an earlier version made, with the rows of its time, brought forward by today's steps.
class ConsoleOnAnUpgradedSiteTest : public ConsoleTest, public ::testing::WithParamInterface<const char*> {
protected:
    ConsoleOnAnUpgradedSiteTest() : ConsoleTest(Book{.demo = false, .upgradedFrom = GetParam()}) {}
    // What the console opened from the launcher offers: its lists as it opens, and for each step
    // and each report of the step, with the codes each model stands for; every box it showed
    // fails the test.
    Lists readConsole() {
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        launcher.button(QStringLiteral("BTRELATORIOSERV"))->click();
        Console& f = *ui::Forms::byNameAs<Console>(QStringLiteral("VIZOR_FRMRELATORIOS"));
        f.show();
        EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
        Lists offered = listsOn(f);
        for (const QString& step : items(f.CMBSEL)) {
            f.CMBSEL->pick(step);
            offered.insert(step + QStringLiteral(": CMBOPCAO"), items(f.CMBOPCAO));
            for (const QString& report : items(f.CMBOPCAO)) {
                f.CMBOPCAO->pick(report);
                const QString at = step + QStringLiteral(" / ") + report + QStringLiteral(": ");
                const Lists shown = listsOn(f);
                for (auto it = shown.begin(); it != shown.end(); ++it) offered.insert(at + it.key(), it.value());
                // Each model stands for the codes its documents are filed under.
                auto* models = f.findChild<ui::ComboBox*>(QStringLiteral("CMBMODELOFISCAL"));
                for (const QString& model : items(models)) {
                    models->pick(model);
                    offered.insert(at + model, {f.host.caption(QStringLiteral("LBLMDF")), f.host.caption(QStringLiteral("LBLIDmDF"))});
                }
            }
            f.BTCANCELAR->click();
        }
        EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
        return offered;
    }
};

// The console lists the steps and reports a fresh install lists, each report with the same
// choices, and shows no box.
TEST_P(ConsoleOnAnUpgradedSiteTest, OffersWhatAFreshInstallOffers) {
    const Lists upgraded = readConsole();
    EXPECT_EQ(upgraded.value(QStringLiteral("CMBSEL")).size(), 2);
    EXPECT_EQ(upgraded.value(kStep + QStringLiteral(": CMBOPCAO")).size(), 4);
    const FreshInstallBeside fresh;
    ui->clear();
    // The parties are the site's own.
    const QString differ = listDifferences(readConsole(), upgraded, {QStringLiteral("CMBRAZAOSOCIAL")});
    EXPECT_TRUE(differ.isEmpty()) << "a fresh install's lists, then the upgraded site's:\n" << differ.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, ConsoleOnAnUpgradedSiteTest, ::testing::ValuesIn(kRecordedStates),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("RowsOf_") + i.param; });

TEST_F(ConsoleTest, ExportWritesTheGridIntoAWorkbook) {
    Console& f = onReport(QStringLiteral("45-PENDENCIA DE REPARO"));
    f.BTPESQUISAR->click();
    ASSERT_GE(f.GRIDDADOS->Rows(), 2);
    f.BTEXCEL->click();
    ASSERT_EQ(ui->openedFiles.size(), 1u);
    const QHash<QString, QString> cells = readSheet(ui->openedFiles.front());
    EXPECT_EQ(cells.value(QStringLiteral("A3")), QStringLiteral("ID"));
    EXPECT_EQ(cells.value(QStringLiteral("B3")), QStringLiteral("OS"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), f.GRIDDADOS->TextMatrix(1, 1));
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
}

} // namespace
