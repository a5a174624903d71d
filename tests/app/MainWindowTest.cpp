/*
 * Runs the main window, ABERTURA, against test databases and a scripted screen that records
 * messages, opened forms and the end of the program. A test that needs other rows, another host
 * name or another clock arranges them before it calls main(), because loading is when the window
 * reads them, fills its labels and the login context and opens its access-log row. After that the
 * timers are fired by hand and the handlers called directly. An ending arrives as
 * ui::ProgramEnded, and the tests then count the access-log rows still open. Tests that load the
 * window more than once unload it between passes.
 */
#include "app/ABERTURA.h"
#include "tests/support/KeyStandIn.h"
#include "tests/support/TestDay.h"
#include "app/MORVAN_FRMFORMULARIO.h"
#include "app/MORVAN_FRMPROGRESSBAR.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/EndSignals.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <csignal>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString LOG = QStringLiteral("VANTORIS_LOG");
const QString kEmpresa = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
// The trailing space belongs to the message: the banner test expects the time straight after it,
// and the row written by restoreCompany() carries it too.
const QString kMensagem = QStringLiteral("BEM-VINDO AO CONTROLE DE QUALIDADE TESSIRONDO - BOM TRABALHO! ");

class MainWindowTest : public ScreenTest {
protected:
    void prepare() override { signIn(); }
    // The first call loads the window, with all that loading writes; later calls return the same
    // one until it is unloaded. Anything the load should see must be in place before it.
    ABERTURA& main() { return ui::Forms::get<ABERTURA>(); }
    // An open access-log row is one with SIT_REG = 'E'; closing turns it to 'F'. The extra
    // condition is joined with a bare AND, so one containing OR needs its own parentheses.
    int openRows(const QString& where = QString()) {
        return count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'") + (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where));
    }
    // The demo's company rows, as loaded.
    void restoreCompany() {
        // Emptied so that a count of 1 after the next load can only be the row that load opened.
        sql(LOG, QStringLiteral("DELETE FROM VANTORIS_LOG"));
        // Rows are deleted and inserted again rather than updated, because a case may have removed
        // them altogether, as the one that empties ZTR_MOEDA does.
        sql(V, QStringLiteral(
            "DELETE FROM VANTORIS_REGCLI; DELETE FROM VANTORIS_INFOSISTEMA; DELETE FROM ZTR_MOEDA;"
            "INSERT INTO VANTORIS_REGCLI (cRSS, CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, SIT_REG) VALUES "
            " (1, 1, 'TESSIRONDO INDUSTRIA E COMERCIO LTDA', 'SUPERVISOR DO SISTEMA', 1, 1, 1, 'E');"
            "INSERT INTO ZTR_MOEDA (cMOEDA, MOEDA) VALUES (1, 'REAL');"
            "INSERT INTO VANTORIS_INFOSISTEMA (cRSS, MS, REDE, SIT_MESGER, MENSAGER, SIT_REG) VALUES "
            " (1, 'S', 'S', 'S', 'BEM-VINDO AO CONTROLE DE QUALIDADE TESSIRONDO - BOM TRABALHO! ', 'E');"));
    }
    // Both columns change together: with SIT_MESGER still 'S', an empty MENSAGER is refused at
    // loading, while with 'N' it is accepted.
    void noBanner() { sql(V, QStringLiteral("UPDATE VANTORIS_INFOSISTEMA SET SIT_MESGER = 'N', MENSAGER = NULL")); }
};

TEST_F(MainWindowTest, LoadFillsTheLoginContextAndOpensTheAccessLog) {
    auto& m = main();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(m.LBLPRC->Caption(), QStringLiteral("98415"));
    EXPECT_EQ(m.LBLPKE->Caption(), QStringLiteral("9955"));
    EXPECT_EQ(m.LBLcMS->Caption(), QStringLiteral("15"));
    EXPECT_EQ(m.LBLCUS->Caption(), QStringLiteral("1"));
    EXPECT_EQ(m.LBLUSUARIO->Caption(), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(m.LBLCOMPUTADOR->Caption(), QStringLiteral("ESTACAO01"));
    EXPECT_TRUE(m.LBLCOMPUTADOR->isVisibleTo(&m));
    EXPECT_EQ(m.LBLcCUVNT->Caption(), QStringLiteral("1"));
    EXPECT_EQ(m.LBLcRSS->Caption(), QStringLiteral("1"));
    EXPECT_EQ(m.LBLEMPRESA->Caption(), kEmpresa);
    EXPECT_EQ(m.LBLCODEMPRESA->Caption(), QStringLiteral("1"));
    EXPECT_EQ(m.LBLREDE->Caption(), QStringLiteral("S"));
    EXPECT_EQ(m.LBLMS->Caption(), QStringLiteral("S"));
    EXPECT_EQ(m.LBLNASHA->Caption(), QStringLiteral("5"));
    EXPECT_EQ(m.LBLDATA->Caption(), brToday());
    // Loading writes hours and minutes; the seconds appear with the first tick of Timer1.
    EXPECT_EQ(m.LBLHORA->Caption(), QStringLiteral("09:30"));
    EXPECT_EQ(login::workingDateText(), brToday());
    EXPECT_EQ(login::workingDateSql(), isoToday());
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("ABERTURA MORVAN"));
    const LoginContext& who = login::context();
    EXPECT_EQ(who.companyName, kEmpresa);
    EXPECT_EQ(who.companyCode, QStringLiteral("1"));
    EXPECT_EQ(who.currency, QStringLiteral("REAL"));
    EXPECT_TRUE(who.messageActive);
    EXPECT_EQ(who.message, kMensagem);
    EXPECT_EQ(m.CONTADOR_INATIVIDADE(), 0);
    EXPECT_EQ(m.geometry().width(), 800);
    EXPECT_EQ(m.geometry().height(), 600);
    // An ASSERT, because the next check reads NR_LOG without a WHERE and is only meaningful with a
    // single row in the table.
    ASSERT_EQ(openRows(), 1);
    EXPECT_EQ(m.LBLNR_LOG->Caption(), one(LOG, QStringLiteral("SELECT NR_LOG FROM VANTORIS_LOG")).toString());
    EXPECT_EQ(openRows((QStringLiteral("CUS = 1 AND CMS = 15 AND COMPUTADOR = 'ESTACAO01' AND TIPO_LOG = 'VANTORIS' AND DT_ABRE = '") + isoToday() + QStringLiteral("'"))), 1);
    // Other screens read the login context the labels show.
    EXPECT_EQ(who.userCode, 1);
    EXPECT_EQ(who.userName, QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(who.computer, QStringLiteral("ESTACAO01"));
    EXPECT_EQ(who.workstation, 1);
    EXPECT_EQ(who.module, 15);
    EXPECT_EQ(who.registeredCompany, 1);
    EXPECT_EQ(who.accessLevel, 5);
    // The number of the access-log row is held twice, as text in the label and as a number in the
    // context, and the two must agree.
    EXPECT_EQ(QString::number(who.accessLogRow), m.LBLNR_LOG->Caption());
    EXPECT_EQ(who.workingDate, today());
}

TEST_F(MainWindowTest, UnknownComputerAndUserWithoutNameRow) {
    // Host name and user row are changed before the load. A computer that is not registered is
    // still shown, in capitals, with workstation 0, and a user without a name row gets a fixed
    // text; neither stops the window from opening.
    ui->setHostName(QStringLiteral("bancada-22"));
    sql(V, QStringLiteral("DELETE FROM SIS_SRS_USUARIO WHERE CUS = 1"));
    auto& m = main();
    EXPECT_EQ(m.LBLCOMPUTADOR->Caption(), QStringLiteral("BANCADA-22"));
    EXPECT_EQ(m.LBLcCUVNT->Caption(), QStringLiteral("0"));
    EXPECT_EQ(m.LBLUSUARIO->Caption(), QStringLiteral("NÃO IDENTIFICADO"));
}

TEST_F(MainWindowTest, TitleCarriesTheCompanyOrTheRotatingBanner) {
    {
        auto& m = main();
        const QString banner = m.windowTitle();
        EXPECT_TRUE(banner.startsWith(QStringLiteral(">>>>>"))) << banner.toStdString();
        EXPECT_TRUE(banner.contains(QStringLiteral(".....") + kMensagem + QStringLiteral("09:30>>>>>"))) << banner.toStdString();
        m.Timer1->fire();
        // One tick moves the first character of the title to its end and changes nothing else.
        EXPECT_EQ(m.windowTitle(), banner.mid(1) + banner.left(1));
        // Starts at 1 because one tick has already been fired: a text of n characters is back in
        // place after n ticks, as ABC goes BCA, CAB, ABC.
        for (int i = 1; i < banner.size(); ++i) m.Timer1->fire();
        EXPECT_EQ(m.windowTitle(), banner);   // wrapped around
        EXPECT_TRUE(m.LBLHORA->Caption().startsWith(QStringLiteral("09:30:00"))) << m.LBLHORA->Caption().toStdString();
    }
    // The banner is chosen at loading, so the second half needs a fresh window: unload, reset the
    // globals, sign in again and switch the message off before main(). The block above keeps its
    // reference to the old window from being used past this point.
    ui::Forms::unloadAll();
    g::resetAll();
    signIn();
    noBanner();
    auto& m = main();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("VANTORIS 18 - TESSIRONDO -- ") + kEmpresa);
    // Two ticks would shift a rotating title by two characters; a title without a message must
    // stay as it is.
    m.Timer1->fire();
    m.Timer1->fire();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("VANTORIS 18 - TESSIRONDO -- ") + kEmpresa);
    EXPECT_TRUE(login::context().message.isEmpty());
    EXPECT_NE(m.LBLHORA->Caption(), QStringLiteral("09:30"));   // the clock still runs
}

// The clock and the banner show the hours of the day (15, not 3 PM), whatever the machine's locale.
TEST_F(MainWindowTest, TheClockShowsTwentyFourHourTimeUnderAnyLocale) {
    // The default locale belongs to the whole process, so it is kept here and put back at the end,
    // or later tests would run under the American one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // An afternoon hour tells the two clocks apart (15 against 3), and the 7 seconds show which
    // texts carry seconds.
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(15, 45, 7)));
    auto& m = main();
    EXPECT_EQ(m.LBLHORA->Caption(), QStringLiteral("15:45"));
    // The banner holds the time twice: with seconds at the front, and with hours and minutes only
    // after the message.
    EXPECT_TRUE(m.windowTitle().startsWith(QStringLiteral(">>>>>15:45:07.....")) && m.windowTitle().endsWith(QStringLiteral("15:45>>>>>")))
        << m.windowTitle().toStdString();
    m.Timer1->fire();
    EXPECT_EQ(m.LBLHORA->Caption(), QStringLiteral("15:45:07"));
    // Reached even when a check above fails, since EXPECT does not leave the test; an ASSERT up
    // there would skip it.
    QLocale::setDefault(before);
}

// The argument is taken by reference: the rotated text is returned and also stored back, so
// repeated calls on one variable keep turning it. The function is static and needs no window,
// hence no fixture.
TEST(ScrollText, RotatesLeftByOneAndWritesBack) {
    QString t = QStringLiteral("ABC");
    EXPECT_EQ(ABERTURA::ScrollText(t), QStringLiteral("BCA"));
    EXPECT_EQ(t, QStringLiteral("BCA"));
    // With no first character to move, the result is the empty text again.
    QString empty;
    EXPECT_EQ(ABERTURA::ScrollText(empty), QString());
}

TEST_F(MainWindowTest, SystemInformationRefusalsStopLoadingButOpenTheWindow) {
    struct Case {
        const char* change;       // on the main database
        const char* message;      // empty: no refusal
        // What was already filled in when the refusal stopped the loading. With cPAIS = 99, for
        // example, company name and code are set and the currency is still blank; with cIDIOMA
        // missing, the currency is set too.
        bool company, code, currency;
    };
    // The last row is the accepted one: with the message switched off, MENSAGER may be NULL, and
    // missing REDE and MS are read as N.
    const Case cases[] = {
        {"UPDATE VANTORIS_REGCLI SET EMPRESA = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO EMPRESA", false, false, false},
        {"UPDATE VANTORIS_REGCLI SET CE = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO CE (CODIGO DA EMPRESA)", true, false, false},
        {"UPDATE VANTORIS_REGCLI SET SUPERVISOR = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO SUPERVISOR", true, true, false},
        {"UPDATE VANTORIS_REGCLI SET cPAIS = 99", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO PAIS", true, true, false},
        {"DELETE FROM ZTR_MOEDA", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO MOEDAPADRAO", true, true, false},
        {"UPDATE VANTORIS_REGCLI SET cIDIOMA = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO IDIOMA", true, true, true},
        {"UPDATE VANTORIS_INFOSISTEMA SET SIT_MESGER = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO SIT_MENSAGER", true, true, true},
        {"UPDATE VANTORIS_INFOSISTEMA SET MENSAGER = NULL", "O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO MENSAGER", true, true, true},
        {"UPDATE VANTORIS_INFOSISTEMA SET SIT_MESGER = 'N', MENSAGER = NULL, REDE = NULL, MS = NULL", "", true, true, true},
    };
    for (const Case& c : cases) {
        // The order matters: the previous window goes first, since unloading it writes to the
        // access log, then globals and messages are emptied, then the company rows are restored,
        // and only then is this case's change applied. Otherwise one case would carry over into
        // the next.
        ui::Forms::unloadAll();
        g::resetAll();
        signIn();
        ui->clear();
        restoreCompany();
        sql(V, QString::fromUtf8(c.change));
        auto& m = main();
        const std::string label = c.change;
        // Tests the first character: an empty text begins with its closing zero, which selects the
        // branch without a refusal.
        if (*c.message) {
            ASSERT_EQ(ui->messages.size(), 1) << label;
            EXPECT_EQ(ui->last().text, QString::fromUtf8(c.message)) << label;
        } else {
            EXPECT_TRUE(ui->messages.isEmpty()) << label;
            EXPECT_EQ(m.LBLREDE->Caption(), QStringLiteral("N"));
            EXPECT_EQ(m.LBLMS->Caption(), QStringLiteral("N"));
        }
        EXPECT_EQ(m.LBLEMPRESA->Caption(), c.company ? kEmpresa : QString()) << label;
        EXPECT_EQ(login::context().companyCode, c.code ? QStringLiteral("1") : QString()) << label;
        EXPECT_EQ(login::context().currency, c.currency ? QStringLiteral("REAL") : QString()) << label;
        // The window opens all the same, with the user and the access log.
        EXPECT_EQ(m.LBLCUS->Caption(), QStringLiteral("1")) << label;
        EXPECT_EQ(openRows(), 1) << label;
    }
}

TEST_F(MainWindowTest, MissingSystemInformationIsARefusalNotACrash) {
    sql(V, QStringLiteral("DELETE FROM VANTORIS_INFOSISTEMA"));
    auto& m = main();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("NÃO FORAM LOCALIZADAS")));
    EXPECT_FALSE(ui->ended);
    EXPECT_TRUE(m.LBLEMPRESA->Caption().isEmpty());
    // The title keeps its fixed part and ends after the dashes, as there is no company name to
    // add.
    EXPECT_EQ(m.windowTitle(), QStringLiteral("VANTORIS 18 - TESSIRONDO -- "));
    // The value under which the idle countdown counts, so a window opened without system
    // information still ends when left idle.
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
}

TEST_F(MainWindowTest, SairClosesOnlyTheUsersVantorisRowsAndEnds) {
    // Three open rows beside the one the load will add: the same user's with another TIPO_LOG,
    // another user's, and the same user's VANTORIS row from yesterday on another computer and
    // module. Sair must close the last and leave the first two.
    sql(LOG, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
                            "(1, 15, 'ESTACAO01', 'PRENOTA', '%1', '09:00:00', 'E'),"
                            "(2, 15, 'ESTACAO02', 'VANTORIS', '%1', '09:00:00', 'E'),"
                            "(1, 7, 'ESTACAO09', 'VANTORIS', '%2', '09:00:00', 'E')")
                 .arg(isoToday(), today().addDays(-1).toString(Qt::ISODate)));
    for (int path = 0; path < 2; ++path) {
        // On the second pass this makes main() load a new window, and so open a new row; the flag
        // below is still set from the first ending.
        ui::Forms::unloadAll();
        ui->ended = false;
        auto& m = main();
        // First pass: yesterday's planted row and the one just opened make 2. Second pass: both
        // were closed, so just the new one is open.
        EXPECT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS'")), path == 0 ? 2 : 1);
        if (path == 0) EXPECT_THROW(m.BtSair_Click(), ui::ProgramEnded);
        else EXPECT_THROW(m.MNU_SAIR_Click(), ui::ProgramEnded);
        EXPECT_TRUE(ui->ended);
        EXPECT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS'")), 0);
        EXPECT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'PRENOTA'")), 1);
        EXPECT_EQ(openRows(QStringLiteral("CUS = 2")), 1);
        // Closed rows add up over the passes, 2 after the first and 3 after the second.
        // Yesterday's row also gets today as its closing date.
        EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"), (QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS' AND SIT_REG = 'F' AND DT_FECHA = '") + isoToday() + QStringLiteral("' AND HR_FECHA = '09:30:00'"))), path == 0 ? 2 : 3);
    }
}

// While a screen is open over the main window, its menu entries act for no one: an assistive
// tool that still reaches "SAIR" ends nothing; once the screen is gone it ends the program.
TEST_F(MainWindowTest, UnderAScreenOpenOverItTheMenuDoesNothing) {
    auto& m = main();
    // Named through QWidget, so that Qt's own show() runs and no member of the same name in a
    // derived class.
    m.QWidget::show();
    ui::Form over;
    over.setWindowModality(Qt::ApplicationModal);
    over.show();
    // Must hold before going on: without an active modal widget, the trigger below would end the
    // program and the test would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &over);
    // Qt's modality holds back key and mouse input, not a call to trigger(), so the entry has to
    // be refused by the program itself.
    m.MNU_SAIR->trigger();
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS'")), 1);
    over.hide();
    EXPECT_THROW(m.MNU_SAIR->trigger(), ui::ProgramEnded);
    EXPECT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS'")), 0);
    m.QWidget::hide();
}

// A logout, a shutdown or a Ctrl+C ends the session as Sair does: the next sign-in finds no open row.
TEST_F(MainWindowTest, AnEndingSignalClosesTheAccessLogAsSairDoes) {
    // Has to come before the first raise(): with the default action, these signals would end the
    // test process.
    ui::onEndSignals(&ABERTURA::endBySignal);
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        ui::Forms::unloadAll();
        ui->ended = false;
        // Called for its effect: it loads a window, which opens the row the signal must close.
        main();
        ASSERT_EQ(openRows(QStringLiteral("CUS = 1 AND TIPO_LOG = 'VANTORIS'")), 1);
        // The signal alone ends nothing here; the session is ended by the handleEndSignal() call
        // that follows, outside the signal's own handler.
        ASSERT_EQ(std::raise(sig), 0);
        EXPECT_THROW(ui::handleEndSignal(), ui::ProgramEnded);
        EXPECT_TRUE(ui->ended);
        EXPECT_EQ(openRows(), 0);
        EXPECT_FALSE(ui::handleEndSignal());   // one signal, one end
    }
}

TEST_F(MainWindowTest, ClosingTheWindowOtherwiseClosesTheRowsWithoutEnding) {
    auto& m = main();
    ASSERT_EQ(openRows(), 1);
    m.Unload();
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(openRows(), 0);
    // Asks without loading; a call to main() here would open the window, and a row, again.
    EXPECT_FALSE(ui::Forms::isLoaded<ABERTURA>());
}

TEST_F(MainWindowTest, IdleCountdownEndsOnTheFifthCountedTick) {
    auto& m = main();
    for (int i = 1; i <= 4; ++i) {
        m.TIM_A->fire();
        EXPECT_EQ(m.CONTADOR_INATIVIDADE(), i);
    }
    // A screen that suspends the countdown: ticks neither count nor reset.
    g::TELAABERTA = QStringLiteral("NÃO");
    // Ten ticks are twice the limit, so if suspended ticks counted, the program would have ended
    // here.
    for (int i = 0; i < 10; ++i) m.TIM_A->fire();
    EXPECT_EQ(m.CONTADOR_INATIVIDADE(), 4);
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(openRows(), 1);
    g::TELAABERTA = QStringLiteral("SIM");
    // The count stood at 4 throughout the suspension, so the first tick after it is the fifth and
    // ends the program.
    EXPECT_THROW(m.TIM_A->fire(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(openRows(), 0);
}

TEST_F(MainWindowTest, ResetStartsTheCountAgain) {
    auto& m = main();
    for (int i = 0; i < 3; ++i) m.TIM_A->fire();
    g::TELAABERTA = QStringLiteral("NAO");
    // Called by name through the meta-object, which needs no knowledge of the class. invokeMethod
    // returns false when no such invokable method exists, so a renamed method fails here and not
    // at compile time.
    EXPECT_TRUE(QMetaObject::invokeMethod(ui::Forms::byName(QStringLiteral("ABERTURA")), "ATUALIZAR_TELAABERTA"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
    EXPECT_EQ(m.CONTADOR_INATIVIDADE(), 0);
    // Three ticks came before the reset; without it, these four would pass the fifth and end the
    // program.
    for (int i = 0; i < 4; ++i) m.TIM_A->fire();
    EXPECT_FALSE(ui->ended);
    // One tick a minute, so the fifth counted tick is five idle minutes.
    EXPECT_EQ(m.TIM_A->Interval(), 60000);
    EXPECT_EQ(m.Timer1->Interval(), 210);
}

// A key or a click in any window starts the count again; text typed and not saved keeps the
// program open past the fifth minute, and goes once it is cleared.
TEST_F(MainWindowTest, AKeyOrAClickStartsTheCountAgainAndTypedTextIsNeverClosed) {
    auto& m = main();
    // A plain QWidget with no tie to the main window: a key that reaches it must still reset the
    // count, so the watch has to cover the whole application.
    QWidget screen;
    auto* box = new QLineEdit(&screen);
    for (int i = 0; i < 4; ++i) m.TIM_A->fire();
    ASSERT_EQ(m.CONTADOR_INATIVIDADE(), 4);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(box, &key);
    EXPECT_EQ(m.CONTADOR_INATIVIDADE(), 0);
    for (int i = 0; i < 4; ++i) m.TIM_A->fire();
    // Just the press is sent. A button emits clicked() on release, so the count is reset without
    // running the button's handler.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m.BTVERSAO, &click);
    EXPECT_EQ(m.CONTADOR_INATIVIDADE(), 0);

    // A loaded screen with a text typed into one of its boxes, not on show (the launcher hides
    // itself): the fifth minute passes and the program stays.
    auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    auto* typed = new ui::TextBox(QStringLiteral("TXTNOTA"), &launcher);
    ui::sendKeys(typed, QStringLiteral("CONFERIR O LOTE 12"));
    for (int i = 0; i < 4; ++i) m.TIM_A->fire();
    // The fifth, sixth and seventh ticks since the last reset: typed text holds the program open
    // on each of them, not just on the first.
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(m.TIM_A->fire());
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(openRows(), 1);
    // Written by the program (as a save or a clearing does), the box holds nothing typed.
    typed->setText_(QStringLiteral("CONFERIR O LOTE 12"));
    // The text is the same as before; what changed is that the program wrote it. The very next
    // tick ends the program, with no new five-minute wait.
    EXPECT_THROW(m.TIM_A->fire(), ui::ProgramEnded);
    EXPECT_EQ(openRows(), 0);
}

// An empty form for screens whose factory a test supplies itself. Q_OBJECT in a .cpp file needs
// the .moc include at the end of the file, or the build fails.
class FakeScreen : public ui::Form {
    Q_OBJECT
};

TEST_F(MainWindowTest, EntriesWithoutTheirScreenAreDisabledWithAToolTip) {
    // Gives this screen a factory, while the empty one on the next line takes the other's away.
    // Both are set before main(), so the window finds them when it loads.
    const ui::Forms::Replacement workstation(QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), [] { return static_cast<ui::Form*>(new FakeScreen()); });
    const ui::Forms::Replacement noRmx(QStringLiteral("VIZOR_FRMPSS_RMX"), {});
    auto& m = main();
    for (const ABERTURA::Entrada& e : m.entradas()) {
        bool enabled;
        QString tip;
        // An entry's control is either a menu action or a widget. QAction is no QWidget, so each
        // kind is read through its own class.
        if (auto* a = qobject_cast<QAction*>(e.control)) { enabled = a->isEnabled(); tip = a->toolTip(); }
        else { enabled = static_cast<QWidget*>(e.control)->isEnabled(); tip = static_cast<QWidget*>(e.control)->toolTip(); }
        const std::string name = e.control->objectName().toStdString();
        // An entry that belongs to another module is disabled whether or not a screen is
        // registered for it; for the others, a registered factory alone decides.
        if (!e.modulo.isEmpty()) {
            EXPECT_FALSE(enabled) << name;
            EXPECT_EQ(tip, QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: ") + e.modulo) << name;
        } else {
            EXPECT_EQ(enabled, ui::Forms::hasFactory(e.tela.form)) << name;
            if (!enabled) EXPECT_EQ(tip, QStringLiteral("TELA AINDA NÃO DISPONÍVEL")) << name;   // no form names
        }
    }
    EXPECT_TRUE(m.MNU_VELDO_OS->isEnabled());
    EXPECT_FALSE(m.BTVANTORIS->isEnabled());
    EXPECT_TRUE(m.BTVANTORIS->isVisibleTo(&m));
    EXPECT_FALSE(m.BTPRECO->isEnabled());
    // The object name carries the Ç that the member's name lacks; a search by name must use the
    // accented form.
    EXPECT_EQ(m.BTPRECO->objectName(), QStringLiteral("BTPREÇO"));
    EXPECT_TRUE(m.MNU_CAD->isEnabled());
    EXPECT_TRUE(m.BtSair->isEnabled());

    // A value the entry would not write, so that finding TESSIRONDO afterwards proves the entry
    // set it.
    g::CONTEXTO_CHAMADOR = QStringLiteral("OUTRO");
    m.MNU_VELDO_OS->trigger();
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO")});
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("TESSIRONDO"));
    // Entries that do nothing, and handlers whose screen is missing, show nothing.
    ui->shownForms.clear();
    m.MNU_CAD->trigger();
    m.MNU_FORNECEDOR->trigger();
    // Calls the handler itself, past the disabled entry: it has to cope with the missing factory
    // on its own.
    m.MNU_RMX_Click();
    EXPECT_TRUE(ui->shownForms.isEmpty());
    EXPECT_FALSE(ui->ended);
}

// The shortcut column holds the main window's buttons and no other: no button stands there for
// a screen the main window does not open.
TEST_F(MainWindowTest, TheShortcutColumnHoldsOnlyTheMainWindowsButtons) {
    auto& m = main();
    QList<QAbstractButton*> buttons = m.FRAESPECIAL->findChildren<QAbstractButton*>();
    // findChildren() returns the buttons in the order of the object tree, not of the screen, so
    // they are sorted by height to compare the column from top to bottom.
    std::stable_sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->y() < b->y(); });
    QStringList names;
    for (QAbstractButton* b : buttons) names << b->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("BTFORMULARIOS"), QStringLiteral("BTVANTORIS"), QStringLiteral("BTCTRAL_RH"),
                                  QStringLiteral("BTCORREIO"), QStringLiteral("BTGERSERV"), QStringLiteral("BTRCFI"),
                                  QStringLiteral("BTPREÇO"), QStringLiteral("BTAGENDA")}));
}

TEST_F(MainWindowTest, EntryContextsAreWrittenBeforeTheScreen) {
    // One entry: its handler, the form it must open, and the caller context and TELAABERTA that
    // must already be in place when that form is shown.
    struct Case { void (ABERTURA::*click)(); const char* form; const char* context; const char* telaAberta; };
    // ANTES and SIM are the values set before each click, so a row that carries them expects to
    // find them unchanged: Ajuda touches neither, while RMR changes just TELAABERTA.
    const Case cases[] = {
        {&ABERTURA::MNU_ANALISE_Click, "MORVAN_FRMANALISEFALHA", "ANALISE", "SIM"},
        {&ABERTURA::MNU_RMR_Click, "VIZOR_FRMPSS_RMR", "ANTES", "NAO"},
        {&ABERTURA::MNU_RME_Click, "VIZOR_FRMPSS_RME", "TESSIRONDO", "SIM"},
        {&ABERTURA::MNU_RMX_Click, "VIZOR_FRMPSS_RMX", "VELDO", "SIM"},
        {&ABERTURA::MNU_SOLCPRA_Click, "COMPRA_FRMSOLICITACOMPRA", "VELDO", "SIM"},
        {&ABERTURA::MNU_COMPRADIRETA_Click, "COMPRA_FRMSOLICITACOMPRA_CMER", "CMER_COMPRA_DIRETA", "SIM"},
        {&ABERTURA::MNU_AJUDA_Click, "SIS_FRMAJUDA", "ANTES", "SIM"},
        {&ABERTURA::BTRCFI_Click, "SIS_FRMRCFI", "ANTES", "NAO"},
        {&ABERTURA::BTCORREIO_Click, "SIS_FRMCORREIO", "ANTES", "SIM"},
    };
    // The protocol screens' folder is not linked here: their keys open the stand-ins.
    const KeyStandIn<screens::ReceiptProtocol> rmr(QStringLiteral("VIZOR_FRMPSS_RMR"));
    const KeyStandIn<screens::DispatchProtocol> rme(QStringLiteral("VIZOR_FRMPSS_RME"));
    const KeyStandIn<screens::ExpeditionProtocol> rmx(QStringLiteral("VIZOR_FRMPSS_RMX"));
    auto& m = main();
    for (const Case& c : cases) {
        const QString form = QString::fromUtf8(c.form);
        QString seenContext, seenTela;
        // The globals are copied at the moment the form is shown. Reading them after the click
        // would also accept a handler that wrote them too late.
        ui->onShow(form, [&](ui::Form*) { seenContext = g::CONTEXTO_CHAMADOR; seenTela = g::TELAABERTA; });
        const ui::Forms::Replacement fake(form, [] { return static_cast<ui::Form*>(new FakeScreen()); });
        g::CONTEXTO_CHAMADOR = QStringLiteral("ANTES");
        g::TELAABERTA = QStringLiteral("SIM");
        ui->shownForms.clear();
        (m.*c.click)();
        EXPECT_EQ(ui->shownForms, QStringList{form});
        EXPECT_EQ(seenContext, QString::fromUtf8(c.context)) << c.form;
        EXPECT_EQ(seenTela, QString::fromUtf8(c.telaAberta)) << c.form;
    }
    // This handler is checked for the globals alone: both take the main window's own name.
    m.BTPRECO_Click();
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("ABERTURA"));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("ABERTURA"));
}

TEST_F(MainWindowTest, AFailureWhileLoadingIsRegisteredUnderTheProcedure) {
    // Unlike an empty table, which gives a refusal and an open window, a missing table makes the
    // query fail. That ends the program and leaves a row in the error table.
    sql(V, QStringLiteral("DROP TABLE VANTORIS_INFOSISTEMA"));
    EXPECT_THROW(main(), ui::ProgramEnded);
    // The row names the procedure that failed, with the same program numbers the window shows in
    // LBLPRC, LBLPKE and LBLcMS.
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'Q-0218-00028' AND ERRO = 'ATUALIZAR_INFOSISTEMA' AND PRC = '98415' AND PKE = '9955' AND CMS = 15")), 1);
}

TEST_F(MainWindowTest, ProgressWindowNeverHoldsTheBatchAndClosesOnItsTimer) {
    // Three reports in a row, at 30, 60 and 90, must update one window: a single modeless form is
    // recorded, holding the last text and value.
    for (int unit = 1; unit <= 3; ++unit)
        MORVAN_FRMPROGRESSBAR::MOSTRAR_PROGRESSO(QStringLiteral("CONCLUINDO OS %1").arg(unit), unit * 30);
    EXPECT_TRUE(ui->shownForms.isEmpty());   // never modal
    EXPECT_EQ(ui->modelessForms, QStringList{QStringLiteral("MORVAN_FRMPROGRESSBAR")});
    auto& p = ui::Forms::get<MORVAN_FRMPROGRESSBAR>();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("BARRA DE TAREFA"));
    EXPECT_EQ(p.LBLMSGAJUDA->Caption(), QStringLiteral("POR FAVOR AGUARDE O TERMINO DO PROCESSO"));
    EXPECT_EQ(p.LBLMSG->Caption(), QStringLiteral("CONCLUINDO OS 3"));
    EXPECT_EQ(p.ProgressBar1->value(), 90);
    EXPECT_EQ(p.Timer1->Interval(), 6000);
    EXPECT_TRUE(p.Timer1->Enabled());
    // Stands for the 6000 milliseconds running out: the window unloads itself, with nobody closing
    // it.
    p.Timer1->fire();
    EXPECT_FALSE(ui::Forms::isLoaded<MORVAN_FRMPROGRESSBAR>());
    // The next unit loads it again.
    QMetaObject::invokeMethod(ui::Forms::byName(QStringLiteral("MORVAN_FRMPROGRESSBAR")), "ATUALIZAR_PROGRESSO",
                              Q_ARG(QString, QStringLiteral("CONCLUINDO OS 4")), Q_ARG(int, 150));
    EXPECT_EQ(ui->modelessForms.size(), 2);
    // A value above the range is held at the top of the bar: 150 becomes 100.
    EXPECT_EQ(ui::Forms::get<MORVAN_FRMPROGRESSBAR>().ProgressBar1->value(), 100);
}

} // namespace

#include "MainWindowTest.moc"
