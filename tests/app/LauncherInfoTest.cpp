/*
 * Checks two screens against a test database: the launcher, whose buttons open or hide screens,
 * and the information screen, whose labels come from version rows, settings and the clock. The
 * launcher tests click a button and read the global context inside an onShow handler, at the
 * moment the target is shown, then compare the ordered list of shown forms. Fake screens stand in
 * by form name where the real one is not wanted. Forms stay loaded between calls and the globals
 * are shared, so each fixture resets the globals and some tests unload a form to get a fresh one.
 */
#include "app/MORVAN_FRMFORMULARIO.h"
#include "tests/support/KeyStandIn.h"
#include "tests/support/SignIn.h"
#include "app/MORVAN_FRMINFO.h"
#include "forms/AccessLog.h"
#include "common/Globals.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "tests/support/DbTest.h"

#include <QTimeZone>

#include <cstdlib>

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

// A screen the launcher opens, recording how it was started.
class FakeScreen : public FormFrame {
    Q_OBJECT
public:
    FakeScreen() : FormFrame(Options{QStringLiteral("TELA FALSA"), 999, false}) {}
    // The state is copied at the moment of the call, so a test can tell a caller that resets the
    // state before starting the screen from one that only starts it.
    void INICIAR_TELA() override { ++starts; startState = state(); }
    int starts = 0;
    QString startState;
};

// The hidden count is never reset within a test. Checks therefore compare it with a value taken
// just before the click, or ask only for at least one.
class LauncherTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
    }
    int m_hidden = 0;
};

TEST_F(LauncherTest, ButtonsOfScreensNotHeldRestWithATip) {
    auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("FORMULARIO"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("FORMULARIOS"));
    // The count is fixed, so adding or removing a launcher entry means changing this number too.
    EXPECT_EQ(MORVAN_FRMFORMULARIO::entries().size(), 20);
    for (const auto& e : MORVAN_FRMFORMULARIO::entries()) {
        ui::CommandButton* b = f.button(QString::fromLatin1(e.button));
        // Fatal on purpose: the lines below dereference the button, so an entry naming no button
        // ends the test here.
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isHidden()) << e.button;
        // An entry counts as held only when it has an open function and a factory is registered
        // for its form, so the outcome depends on which screens are linked into the test.
        const bool held = e.target.open && ui::Forms::hasFactory(e.target.form);
        // Two kinds of entry are enabled: those whose screen is held, and those with no target
        // that do not belong to another module. An entry with an open function but no registered
        // form gives false on both sides and must be disabled.
        EXPECT_EQ(b->isEnabled(), held || (!e.target.open && !e.otherModule)) << e.button;
        // Only the start of the tip is compared, since the rest varies by entry. This tip is
        // required whether or not the button is enabled; the other one only on a disabled button.
        if (e.otherModule) EXPECT_TRUE(b->toolTip().startsWith(QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: "))) << e.button;
        else if (!b->isEnabled()) EXPECT_EQ(b->toolTip(), QStringLiteral("TELA AINDA NÃO DISPONÍVEL")) << e.button;
    }
    EXPECT_TRUE(f.button(QStringLiteral("BTATUALIZAR_SHA"))->isEnabled());
    EXPECT_EQ(f.button(QStringLiteral("BTATUALIZAR_SHA"))->toolTip(), QStringLiteral("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    EXPECT_FALSE(f.button(QStringLiteral("BTRELVELDO"))->isEnabled());
}

TEST_F(LauncherTest, PasswordButtonClosesTheAccessLogFirst) {
    loadDemo();
    signIn();
    ABRIR_VANTORIS_LOG(1, 15, QStringLiteral("ESTACAO01"));
    auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    QObject::connect(&f, &ui::Form::hiddenOrUnloaded, [this] { ++m_hidden; });
    // Starts at -1, a count no query gives, so the check for 0 also fails when the password screen
    // is never shown.
    int openWhenShown = -1;
    ui->onShow(QStringLiteral("SIS_FRMATUALIZA_SENHA"), [&](ui::Form*) {
        // Counted while the screen is being shown: 0 open rows for user 1 here means the log was
        // closed before the screen opened, not after.
        openWhenShown = count(QStringLiteral("VANTORIS_LOG"), QStringLiteral("VANTORIS_LOG"), QStringLiteral("CUS = 1 AND SIT_REG = 'E'"));
    });
    f.button(QStringLiteral("BTATUALIZAR_SHA"))->click();
    EXPECT_EQ(openWhenShown, 0);
    EXPECT_GE(m_hidden, 1);
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("SIS_FRMATUALIZA_SENHA")});
}

TEST_F(LauncherTest, WorkstationOpensWithItsContextAndIdleStopped) {
    // The cast gives the lambda the return type ui::Form*; without it the lambda would return
    // FakeScreen*.
    const ui::Forms::Replacement workstation(QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), [] { return static_cast<ui::Form*>(new FakeScreen()); });
    const ui::Forms::Replacement fiscal(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"), [] { return static_cast<ui::Form*>(new FakeScreen()); });
    const KeyStandIn<screens::DocumentSearch> searchKey(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    // Set to the opposite of the expected value, so that reading NAO in the handler proves the
    // click changed it.
    g::TELAABERTA = QStringLiteral("SIM");
    auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    ASSERT_TRUE(f.button(QStringLiteral("BTVELDO_SERV"))->isEnabled());
    QString context, idle;
    ui->onShow(QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), [&](ui::Form*) { context = g::CONTEXTO_CHAMADOR; idle = g::TELAABERTA; });
    f.button(QStringLiteral("BTVELDO_SERV"))->click();
    EXPECT_EQ(context, QStringLiteral("TESSIRONDO"));
    EXPECT_EQ(idle, QStringLiteral("NAO"));

    // The fiscal search always opens in its start state, also when it stayed loaded.
    auto* search = ui::Forms::byNameAs<FakeScreen>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    // Moves the loaded screen off its start state. If the button only showed it again, starts
    // would not grow; if it started it without a reset, startState would read SEL.
    search->setState(QStringLiteral("SEL"));
    const int starts = search->starts;
    f.button(QStringLiteral("BTNOTAFISCAL"))->click();
    EXPECT_EQ(search->starts, starts + 1);
    EXPECT_EQ(search->startState, QStringLiteral("INICIAR"));
    EXPECT_EQ(ui->shownForms, (QStringList{QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")}));
}

// The own CT-e viewer and the correction-letter screen open on their own search: the caller
// context is the screen's own title.
TEST_F(LauncherTest, NumberViewersOpenOnTheirSearch) {
    struct Case {
        const char* button;
        const char* form;
        const char* caller;
    };
    // The fiscal screens' folder is not linked here: their keys open the stand-ins.
    const KeyStandIn<screens::OwnCteViewer> cte(QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE"));
    const KeyStandIn<screens::CorrectionLetterViewer> cce(QStringLiteral("FISCAL_FRMCCe_DETALHE"));
    for (const Case& c : {Case{"BTCTEPROPRIO", "FISCAL_FRMCTe_PROPRIO_DETALHE", "DETALHE CTe PROPRIO"},
                          Case{"BTCCE", "FISCAL_FRMCCe_DETALHE", "DETALHE CCe"}}) {
        SCOPED_TRACE(c.button);
        const QString form = QString::fromLatin1(c.form);
        // Lives for one pass of the loop. The unloadAll at the end of the pass runs while it is
        // still in force, so the fake is unloaded first and the next pass gets a new launcher.
        const ui::Forms::Replacement fake(form, [] { return static_cast<ui::Form*>(new FakeScreen()); });
        auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        ASSERT_TRUE(f.button(QString::fromLatin1(c.button))->isEnabled());
        QString context;
        // The list of shown forms accumulates, so without this the second pass would find both
        // names where one is expected.
        ui->clear();
        ui->onShow(form, [&](ui::Form*) { context = g::CONTEXTO_CHAMADOR; });
        f.button(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(context, QString::fromLatin1(c.caller));
        EXPECT_EQ(ui->shownForms, QStringList{form});
        ui::Forms::unloadAll();
    }
}

// The purchase-request screen opens on the steps filed for it, as the main window's menu
// opens it, whatever context the last opener left.
TEST_F(LauncherTest, TheRequestScreenOpensOnItsStepsWhateverContextWasLeft) {
    loadDemo();
    signIn();
    // The same context the workstation button leaves behind, so the test covers opening this
    // screen after that one.
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    QStringList steps;
    ui->onShow(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"), [&](ui::Form* form) {
        // The cast is unchecked: it holds only while this form name is registered to the real
        // class, so do not replace it with a fake here.
        auto* request = static_cast<COMPRA_FRMSOLICITACOMPRA*>(form);
        for (int i = 0; i < request->CMBSEL->ListCount(); ++i) steps << request->CMBSEL->List(i);
    });
    // Drops what loading and signing in recorded, so the checks below see only the click. The
    // onShow handler set above has to survive it, or steps would stay empty.
    ui->clear();
    f.button(QStringLiteral("BTSOLCPRA"))->click();
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("COMPRA_FRMSOLICITACOMPRA")});
    EXPECT_EQ(steps, QStringList{QStringLiteral("SCPRA-POSICIONAR SOLICITAÇÃO (SUPERVISOR)")});
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
}

TEST_F(LauncherTest, CloseOnlyButtonsAndTheDeadOne) {
    auto& f = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    QObject::connect(&f, &ui::Form::hiddenOrUnloaded, [this] { ++m_hidden; });
    for (const char* b : {"BTRME", "BTRMR"}) {
        // Taken anew for each button, so the second cannot pass on the first one's signal.
        const int before = m_hidden;
        f.button(QString::fromLatin1(b))->click();
        EXPECT_GT(m_hidden, before) << b;
    }
    const int before = m_hidden;
    f.button(QStringLiteral("BTANALISE"))->click();
    EXPECT_EQ(m_hidden, before);
    f.BtSair->click();
    EXPECT_GT(m_hidden, before);
    EXPECT_TRUE(ui::Forms::isLoaded<MORVAN_FRMFORMULARIO>());   // hidden, never unloaded
    EXPECT_TRUE(ui->shownForms.isEmpty());
}

class InfoTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // Sends the user's INI settings to a temporary folder, so the test neither reads nor
        // changes real ones. It must come before the QSettings objects are made, as the path does
        // not affect existing ones.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        ui->setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    }
    QTemporaryDir settingsDir;
};

TEST_F(InfoTest, ShowsVersionDatesAndOffset) {
    // Gives the three version numbers as one comma-separated piece, which fills the MAIOR, MENOR
    // and REV columns in the inserts below.
    const QString v = QStringLiteral("%1, %2, %3").arg(TESRON_VERSION_MAJOR).arg(TESRON_VERSION_MINOR).arg(TESRON_VERSION_REVISION);
    // Only the first row should be picked: the second has another version and the third has
    // SIT_REG X. The label must read 01/02/2024 - 08:00:05.
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
        "INSERT INTO vantoris18_modulo_atversao (CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) VALUES"
        " (15, %1, '2024-02-01', '08:00:05', 'E'), (15, 17, 9, 9, '2020-01-01', '01:01:01', 'E'), (15, %1, '2019-01-01', '02:02:02', 'X')").arg(v));
    // Both rows match the running version and differ in cCUVNT; the label is expected to show the
    // date of row 0, not of row 7.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO vantoris_computador_atversao (cCUVNT, CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) VALUES"
        " (0, 15, %1, '2024-02-03', '09:10:11', 'E'), (7, 15, %1, '2021-01-01', '00:00:00', 'E')").arg(v));
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_GERAL (cRSS, HV, UTC) VALUES (1, 'N', 'ADT')"));
    auto& f = ui::Forms::get<MORVAN_FRMINFO>();
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("INFO"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("INFORMAÇOES DO SISTEMA VANTORIS"));
    EXPECT_EQ(f.LBLcMS->Caption(), QStringLiteral("15"));
    EXPECT_EQ(f.LBLMAJOR->Caption(), QString::number(TESRON_VERSION_MAJOR));
    // The workstation's clock (here the seam's, in its local zone) with that zone's own offset.
    const QDateTime local(QDate(2024, 3, 15), QTime(10, 20, 30));
    // Whole minutes, signed. For a zone at -03:00 this is -10800 / 60 = -180, printed as a minus
    // sign, then 180 / 60 = 03 and 180 % 60 = 00; std::abs keeps a second sign out of the digits.
    const int offset = local.offsetFromUtc() / 60;
    EXPECT_EQ(f.LBLUTC->Caption(), QStringLiteral("2024-03-15T10:20:30%1%2:%3 (%4)")
                                       .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                       .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                                       .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'))
                                       .arg(QString::fromUtf8(QTimeZone::systemTimeZoneId())));
    EXPECT_EQ(f.LBLDATAHORA_ATUALIZACAO_SISTEMA->Caption(), QStringLiteral("01/02/2024 - 08:00:05"));
    EXPECT_EQ(f.LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->Caption(), QStringLiteral("03/02/2024 - 09:10:11"));
    EXPECT_EQ(f.LBLVERSAOSIS->Caption(), QStringLiteral("Versão VANTORIS18"));
    EXPECT_EQ(f.LBLPcTime->Caption(), QStringLiteral("Computador ligado há: 00:00:00"));
    EXPECT_EQ(f.LBLSysTime->Caption(), QStringLiteral("Programa executando há: 00:00:00"));
    EXPECT_EQ(f.LBLLoadTime->Caption(), QStringLiteral("Tempo de carregamento: ts"));
    EXPECT_EQ(f.LBLTIPO->Caption(), QStringLiteral("LOCAL"));
    EXPECT_EQ(f.LBLINFOSISTEMA->Caption(), MORVAN_FRMINFO::kVersionComment);
    EXPECT_EQ(f.TABINFO->Tab(), 0);
    EXPECT_EQ(f.TABINFO->TabCaption(3), QStringLiteral("+Detalhes"));
    EXPECT_EQ(f.LBLCOMPUTADOR->Caption(), QStringLiteral("ESTACAO01"));
    f.BtOK->click();
    EXPECT_FALSE(ui::Forms::isLoaded<MORVAN_FRMINFO>());
}

TEST_F(InfoTest, MissingRowsLeaveLabelsEmptyAndSettingsAreRead) {
    {
        // The inner block destroys the settings object, which writes the values out before the
        // form is loaded and reads them.
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VB and VBA Program Settings"),
                        MORVAN_FRMINFO::settingsApplication());
        store.setValue(QStringLiteral("Reg/ProgName"), QStringLiteral("TESRON "));
        store.setValue(QStringLiteral("Reg/Version"), QStringLiteral(" 18.0"));
    }
    auto& f = ui::Forms::get<MORVAN_FRMINFO>();
    EXPECT_TRUE(f.LBLDATAHORA_ATUALIZACAO_SISTEMA->Caption().isEmpty());
    EXPECT_TRUE(f.LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->Caption().isEmpty());
    // The stored values are joined as they are: the trailing space of the first and the leading
    // space of the second are the separators.
    EXPECT_EQ(f.LBLVERSAOSIS->Caption(), QStringLiteral("TESRON Versão VANTORIS18 18.0"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// The time shown is the workstation's own, with its own offset and zone, whatever offset the
// company's settings give for the company's zone: a workstation on UTC shows UTC.
TEST_F(InfoTest, TimeCarriesTheWorkstationsOwnZone) {
    sql(QStringLiteral("PELUMA"), QStringLiteral("INSERT INTO PELUMA_GERAL (cRSS, HV, UTC) VALUES (1, 'N', 'ADT')"));
    const struct {
        QDateTime now;
        const char* shown;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 15), QTime(13, 20, 30), QTimeZone::utc()), "2024-03-15T13:20:30+00:00 (UTC)"},
        {QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30), QTimeZone("America/Sao_Paulo")), "2024-03-15T10:20:30-03:00 (America/Sao_Paulo)"},
        {QDateTime(QDate(2024, 7, 15), QTime(14, 20, 30), QTimeZone("Europe/Lisbon")), "2024-07-15T14:20:30+01:00 (Europe/Lisbon)"},
    };
    for (const auto& c : cases) {
        // The clock must be set before the form is fetched, since the label is filled on loading.
        // The BtOK click at the end unloads the form, so the next case builds it again with its
        // own time.
        ui->setNow(c.now);
        auto& f = ui::Forms::get<MORVAN_FRMINFO>();
        EXPECT_EQ(f.LBLUTC->Caption(), QString::fromLatin1(c.shown));
        f.BtOK->click();
    }
}

} // namespace

#include "LauncherInfoTest.moc"
