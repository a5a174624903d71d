/*
 * Shows a tabbed window with the program's version, facts about the workstation and the update
 * dates stored for this version. The constructor lays the labels out from lists of rows; Form_Load
 * sets the state and INICIAR_TELA then identifies the form, fills the labels and gives the focus
 * to the OK button. That order matters, because IDENTIFICAR_FORMULARIO writes a number into LBLcMS
 * that MOSTRAR_DADOS reads back, together with the three version labels, as the key of its two
 * queries. The captions on the screen thus also carry data between the steps.
 */
#include "app/MORVAN_FRMINFO.h"
#include "common/LoginContext.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QSettings>
#include <QTimeZone>

#include <cstdlib>

TESRON_REGISTER_FORM(MORVAN_FRMINFO)

const QString MORVAN_FRMINFO::kVersionComment =
    QStringLiteral("VANTORIS 18 - TESSIRONDO - CONTROLE DE QUALIDADE DE SERVIÇOS E MERCADORIAS");

// The title doubles as the application name of the settings store, so a change of title also
// changes which store MOSTRAR_DADOS reads.
QString MORVAN_FRMINFO::settingsApplication() { return ui::kAppTitle; }

namespace {

using Control = FormFrame::Control;
using K = FormFrame::Kind;

// A caption and its value on a row of a tab.
QList<Control> pair(const QString& tab, const QString& caption, const FormFrame::Name& name, int row, const QString& value = QString()) {
    // Rows are 360 apart and 300 high, which leaves 60 between them: row 4 starts at 240 + 4 * 360
    // = 1680. The caption's label takes the value's name with LBLCAP_ in front, so value names
    // must be unique across the tabs to keep both apart.
    const int top = 240 + row * 360;
    return {{K::Label, QStringLiteral("LBLCAP_") + name, tab, 120, top, 3000, 300, caption},
            {K::Label, name, tab, 3240, top, 5280, 300, value}};
}

// A long caption wrapping on two lines, the system's date and the workstation's beside it.
QList<Control> updateRow(const QString& caption, const FormFrame::Name& name, const FormFrame::Name& pcName, int row) {
    const QString tab = QStringLiteral("TABINFO/2");
    // The step of 600 leaves room for a caption 540 high, enough for two lines. Row 2 starts at
    // 420 + 1200 = 1620 and its caption ends at 2160, above the note placed at 2400.
    const int top = 420 + row * 600;
    return {{K::Label, QStringLiteral("LBLCAP_") + name, tab, 120, top, 3600, 540, caption},
            {K::Label, name, tab, 3840, top, 2400, 300},
            {K::Label, pcName, tab, 6360, top, 2280, 300}};
}

// The workstation's time as its clock reads it, with that clock's own offset from UTC and zone:
// the installation's offset belongs to the installation's time, not to this one.
QString withItsZone(const QDateTime& now) {
    // The sign is written apart and the parts are taken from the absolute value, so that a
    // negative offset does not put a minus into both hours and minutes. An offset of -12600
    // seconds gives 210 minutes, then 3 and 30, and reads -03:30; one of 19800 reads +05:30.
    const int offset = now.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')) + QStringLiteral(" (") +
           QString::fromUtf8(now.timeZone().id()) + QLatin1Char(')');
}

// Reads the current row, so the caller must have tested EOF_() first. The time is cut to eight
// characters, which turns 14:05:09.000 into 14:05:09. An empty date and time leave just the dash.
QString when(const db::Recordset& rs) {
    return rs[QStringLiteral("DT_ATUA")].toDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
           rs[QStringLiteral("HR_ATUA")].toString().left(8);
}

} // namespace

MORVAN_FRMINFO::MORVAN_FRMINFO()
    : FormFrame({.title = QStringLiteral("INFO"), .formCode = 577, .fullScreen = false, .hasHelp = false, .helpLine = false,
                 .frameButtons = false, .designWidth = 9000, .designHeight = 5400}) {
    setWindowTitle(QStringLiteral("INFORMAÇOES DO SISTEMA VANTORIS"));
    CMBSEL->setVisible(false);
    TABINFO = new ui::TabStrip(QStringLiteral("TABINFO"), this,
                               {QStringLiteral("VANTORIS18"), QStringLiteral("Sis Operacional"), QStringLiteral("Atualização"),
                                QStringLiteral("+Detalhes")});
    TABINFO->setTwips(120, 120, 8760, 4200);
    // The number after the slash counts the tabs from zero, in the order of the titles above:
    // TABINFO/2 is "Atualização". Moving a title means moving these numbers too, and the one
    // written out in updateRow.
    const QString t1 = QStringLiteral("TABINFO/0"), t2 = QStringLiteral("TABINFO/1"), t3 = QStringLiteral("TABINFO/2"), t4 = QStringLiteral("TABINFO/3");
    // The 18, 0 and 30 in this list are just starting texts. MOSTRAR_DADOS replaces them with the
    // version constants before it queries by them, so a new version is not entered here.
    QList<Control> list{
        {K::Field, TESRON_MEMBER(LBLcMS)},
        {K::Label, QStringLiteral("LBLCAPVERSAO"), t1, 120, 240, 3000, 300, QStringLiteral("Versão do Sistema ")},
        {K::Label, TESRON_MEMBER(LBLMAJOR), t1, 3240, 240, 400, 300, QStringLiteral("18")},
        {K::Label, TESRON_MEMBER(LBLMINOR), t1, 3700, 240, 400, 300, QStringLiteral("0")},
        {K::Label, TESRON_MEMBER(LBLREVISION), t1, 4160, 240, 600, 300, QStringLiteral("30")},
        {K::Label, TESRON_MEMBER(LBLINFOSISTEMA), t1, 120, 600, 8400, 600},
    };
    // The rows start at 4, top 1680, to stay below the long text, which ends at 1200. The last two
    // keep the values given here, as MOSTRAR_DADOS does not touch them.
    list << pair(t1, QStringLiteral("ACESSO"), TESRON_MEMBER(LBLTIPO), 4) << pair(t1, QStringLiteral("UTC"), TESRON_MEMBER(LBLUTC), 5)
         << pair(t1, QStringLiteral("  Banco Dados -MYSQL"), QStringLiteral("LBLBANCO"), 6, QStringLiteral("5.5-025"))
         << pair(t1, QStringLiteral("Relatorios "), QStringLiteral("LBLRELATORIOS"), 7, QStringLiteral("30"));
    list << pair(t2, QStringLiteral("VERSAOSIS"), TESRON_MEMBER(LBLVERSAOSIS), 0) << pair(t2, QStringLiteral("COMPANY"), TESRON_MEMBER(LBLCOMPANY), 1)
         << pair(t2, QStringLiteral("USUARIO"), TESRON_MEMBER(LBLUSUARIOPC), 2)
         << pair(t2, QStringLiteral("Sistema Operacional"), TESRON_MEMBER(LBLSISTEMAOPERACIONAL), 3);
    // The names of the first update row carry accented letters and their members do not, so each
    // name is paired with its member explicitly.
    list << Control{K::Label, QStringLiteral("LBLCAPSISTEMA"), t3, 3840, 120, 2400, 240, QStringLiteral("SISTEMA")}
         << Control{K::Label, QStringLiteral("LBLCAPCOMPUTADOR"), t3, 6360, 120, 2280, 240, QStringLiteral("COMPUTADOR")}
         << updateRow(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-SISTEMA"), Name(QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA"), LBLDATAHORA_ATUALIZACAO_SISTEMA),
                   Name(QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC"), LBLDATAHORA_ATUALIZACAO_SISTEMA_PC), 0)
         << updateRow(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-RELATORIOS"), QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_RELATORIO"),
                   QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_RELATORIOPC"), 1)
         << updateRow(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS"), QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_BCO"),
                   QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_BCOPC"), 2)
         << Control{K::Label, QStringLiteral("LBLMAISINFO"), t3, 120, 2400, 8400, 300, QStringLiteral("Para Mais Informaçoes - Consulte o Painel de AJUDA ")};
    list << pair(t4, QStringLiteral("COMPUTADOR"), TESRON_MEMBER(LBLCOMPUTADOR), 0) << pair(t4, QStringLiteral("PC TIME"), TESRON_MEMBER(LBLPcTime), 1)
         << pair(t4, QStringLiteral("SysTime"), TESRON_MEMBER(LBLSysTime), 2) << pair(t4, QStringLiteral("LoadTime"), TESRON_MEMBER(LBLLoadTime), 3)
         << pair(t4, QStringLiteral("RAM"), QStringLiteral("LBLRAM"), 4) << pair(t4, QStringLiteral("Total Registro"), QStringLiteral("LBLTotalRegs"), 5)
         << pair(t4, QStringLiteral("Total Log"), QStringLiteral("LBLTotalLogs"), 6);
    list << Control{K::Button, TESRON_MEMBER(BtOK, Click), {}, 7680, 4440, 1200, 495, QStringLiteral("OK")};
    setControls(list);
    // The names must be read as UTF-8: those with Ç and Ã take two bytes for each of these
    // letters, and read as Latin-1 they would not match the names given to the controls.
    auto label = [this](const char* name) { return control<ui::Label>(QString::fromUtf8(name)); };
    LBLINFOSISTEMA->setWordWrap(true);
    for (const char* n : {"LBLCAP_LBLDATAHORA_ATUALIZAÇÃO_SISTEMA", "LBLCAP_LBLDATAHORA_ATUALIZAÇÃO_RELATORIO", "LBLCAP_LBLDATAHORA_ATUALIZAÇÃO_BCO"})
        label(n)->setWordWrap(true);
    // One state: the first tab in front, the access kind local.
    setStates({{QStringLiteral("INICIAR"), {}, {}, {}, QString(), nullptr, {}, {}, {{LBLTIPO, QStringLiteral("LOCAL")}},
                {{TABINFO, FormFrame::Tabs::all(TABINFO), 0}}}});


}

void MORVAN_FRMINFO::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        g::FORMULARIO_ATUAL = QStringLiteral("INFO");
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void MORVAN_FRMINFO::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        IDENTIFICAR_FORMULARIO();
        MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
        BtOK->setFocus();   // a window to read: Enter closes it
    });
}

// Works as a chain: the form's code gives the procedure name, the name goes into LBLSELECAO, and
// the text read back from there gives the number for LBLPRC. The code 577 stands here twice and in
// the constructor as formCode, and the three must change together.
void MORVAN_FRMINFO::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("577"));
        LBLcMS->setCaption(QStringLiteral("15"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(577));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
    });
}

// Fills the labels from memory and settings first and from the two databases last, so what needs
// no connection is already set if a query fails.
void MORVAN_FRMINFO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        LBLUTC->setCaption(withItsZone(ui::Now()));
        const LoginContext& who = login::context();
        // The computer name kept at sign-in comes first; the system is asked just when that one is
        // empty.
        LBLCOMPUTADOR->setCaption(who.computer.isEmpty() ? ui::computerName() : who.computer);
        LBLMAJOR->setCaption(QString::number(TESRON_VERSION_MAJOR));
        LBLMINOR->setCaption(QString::number(TESRON_VERSION_MINOR));
        LBLREVISION->setCaption(QString::number(TESRON_VERSION_REVISION));
        LBLINFOSISTEMA->setCaption(kVersionComment);
        {
            QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VB and VBA Program Settings"), settingsApplication());
            store.beginGroup(QStringLiteral("Reg"));
            // Missing keys read as empty text, so without stored settings the label shows just the
            // fixed words in the middle.
            LBLVERSAOSIS->setCaption(store.value(QStringLiteral("ProgName")).toString() + QStringLiteral("Versão VANTORIS18") +
                                     store.value(QStringLiteral("Version")).toString());
        }
        const QString zero = QTime(0, 0).toString(QStringLiteral("HH:mm:ss"));
        LBLPcTime->setCaption(QStringLiteral("Computador ligado há: ") + zero);
        LBLSysTime->setCaption(QStringLiteral("Programa executando há: ") + zero);
        LBLLoadTime->setCaption(QStringLiteral("Tempo de carregamento: ") + QStringLiteral("ts"));

        // The values stand in the order of the question marks in both queries: MAIOR, MENOR, REV,
        // CMS. They come from the captions, so these must be set by now; a blank caption would
        // turn into 0 without an error and the queries would look for the wrong version.
        const db::Params version{LBLMAJOR->Caption().toInt(), LBLMINOR->Caption().toInt(), LBLREVISION->Caption().toInt(),
                                 LBLcMS->Caption().toInt()};
        // The braces below end the recordset's life before FECHAR_CONEXAO closes the connection it
        // was read through. The second query keeps the same pattern with the other database.
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        {
            db::Recordset rs(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM vantoris18_modulo_atversao WHERE SIT_REG = 'E' "
                                            "AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? LIMIT 1"),
                             version);
            // With no matching row the label keeps its blank text and no message appears.
            if (!rs.EOF_()) LBLDATAHORA_ATUALIZACAO_SISTEMA->setCaption(when(rs));
        }
        db::FECHAR_CONEXAO();

        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        {
            db::Params p = version;
            // The workstation goes in last because cCUVNT is the last question mark. The query
            // therefore finds the date for this computer, shown beside the system's date for the
            // same version, so the two can be compared.
            p << who.workstation;
            db::Recordset rs(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM vantoris_computador_atversao WHERE SIT_REG = 'E' "
                                            "AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? AND cCUVNT = ? LIMIT 1"),
                             p);
            if (!rs.EOF_()) LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->setCaption(when(rs));
        }
        db::FECHAR_CONEXAO();
    });
}

void MORVAN_FRMINFO::BtOK_Click() {
    proc(QStringLiteral("BtOK_Click"), [this] { Unload(); });
}
