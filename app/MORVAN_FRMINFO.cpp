#include "app/MORVAN_FRMINFO.h"
#include "common/LoginContext.h"
#include "common/Conversions.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QSettings>
#include <tuple>
#include <utility>

TESRON_REGISTER_FORM(MORVAN_FRMINFO)

const QString MORVAN_FRMINFO::kVersionComment =
    QStringLiteral("VANTORIS 18 - TESSIRONDO - CONTROLE DE QUALIDADE DE SERVIÇOS E MERCADORIAS");

QString MORVAN_FRMINFO::settingsApplication() { return ui::kAppTitle; }

namespace {

FormFrame::Options infoOptions() { return FormFrame::Options::dialog(QStringLiteral("INFO"), 577, 9000, 5400); }

ui::Label* pair(QWidget* tab, const QString& caption, const QString& name, int row) {
    auto* c = new ui::Label(QStringLiteral("LBLCAP_") + name, tab, caption);
    ui::placeTwips(c, 120, 240 + row * 360, 3000, 300);
    auto* v = new ui::Label(name, tab);
    ui::placeTwips(v, 3240, 240 + row * 360, 5280, 300);
    return v;
}

QString when(const db::Recordset& rs) {
    return rs[QStringLiteral("DT_ATUA")].toDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
           rs[QStringLiteral("HR_ATUA")].toString().left(8);
}

} // namespace

MORVAN_FRMINFO::MORVAN_FRMINFO() : FormFrame(infoOptions()) {
    setWindowTitle(QStringLiteral("INFORMAÇOES DO SISTEMA VANTORIS"));
    for (QWidget* w : {static_cast<QWidget*>(CMBSEL), static_cast<QWidget*>(BTCANCELAR), static_cast<QWidget*>(BTAJUDA),
                       static_cast<QWidget*>(LBLAJUDA), static_cast<QWidget*>(BtSair)})
        w->setVisible(false);
    LBLcMS = new ui::Label(QStringLiteral("LBLcMS"), this, QString(), false);
    TABINFO = new ui::TabStrip(QStringLiteral("TABINFO"), this,
                               {QStringLiteral("VANTORIS18"), QStringLiteral("Sis Operacional"), QStringLiteral("Atualização"),
                                QStringLiteral("+Detalhes")});
    TABINFO->setTwips(120, 120, 8760, 4200);

    QWidget* t1 = TABINFO->page(0);
    auto* capVersion = new ui::Label(QStringLiteral("LBLCAPVERSAO"), t1, QStringLiteral("Versão do Sistema "));
    ui::placeTwips(capVersion, 120, 240, 3000, 300);
    LBLMAJOR = new ui::Label(QStringLiteral("LBLMAJOR"), t1, QStringLiteral("18"));
    LBLMINOR = new ui::Label(QStringLiteral("LBLMINOR"), t1, QStringLiteral("0"));
    LBLREVISION = new ui::Label(QStringLiteral("LBLREVISION"), t1, QStringLiteral("30"));
    ui::placeTwips(LBLMAJOR, 3240, 240, 400, 300);
    ui::placeTwips(LBLMINOR, 3700, 240, 400, 300);
    ui::placeTwips(LBLREVISION, 4160, 240, 600, 300);
    LBLINFOSISTEMA = new ui::Label(QStringLiteral("LBLINFOSISTEMA"), t1);
    LBLINFOSISTEMA->setWordWrap(true);
    ui::placeTwips(LBLINFOSISTEMA, 120, 600, 8400, 600);
    LBLTIPO = pair(t1, QStringLiteral("ACESSO"), QStringLiteral("LBLTIPO"), 4);
    LBLUTC = pair(t1, QStringLiteral("UTC"), QStringLiteral("LBLUTC"), 5);
    auto* db = pair(t1, QStringLiteral("  Banco Dados -MYSQL"), QStringLiteral("LBLBANCO"), 6);
    db->setCaption(QStringLiteral("5.5-025"));
    auto* rel = pair(t1, QStringLiteral("Relatorios "), QStringLiteral("LBLRELATORIOS"), 7);
    rel->setCaption(QStringLiteral("30"));

    QWidget* t2 = TABINFO->page(1);
    LBLVERSAOSIS = pair(t2, QStringLiteral("VERSAOSIS"), QStringLiteral("LBLVERSAOSIS"), 0);
    LBLCOMPANY = pair(t2, QStringLiteral("COMPANY"), QStringLiteral("LBLCOMPANY"), 1);
    LBLUSUARIOPC = pair(t2, QStringLiteral("USUARIO"), QStringLiteral("LBLUSUARIOPC"), 2);
    LBLSISTEMAOPERACIONAL = pair(t2, QStringLiteral("Sistema Operacional"), QStringLiteral("LBLSISTEMAOPERACIONAL"), 3);

    QWidget* t3 = TABINFO->page(2);
    // Three columns: the long captions wrap on two lines, the system's and the workstation's dates beside them.
    auto* hs = new ui::Label(QStringLiteral("LBLCAPSISTEMA"), t3, QStringLiteral("SISTEMA"));
    ui::placeTwips(hs, 3840, 120, 2400, 240);
    auto* hc = new ui::Label(QStringLiteral("LBLCAPCOMPUTADOR"), t3, QStringLiteral("COMPUTADOR"));
    ui::placeTwips(hc, 6360, 120, 2280, 240);
    auto update = [t3](const QString& caption, const QString& name, int row) {
        const int top = 420 + row * 600;
        auto* c = new ui::Label(QStringLiteral("LBLCAP_") + name, t3, caption);
        c->setWordWrap(true);
        ui::placeTwips(c, 120, top, 3600, 540);
        auto* sys = new ui::Label(name, t3);
        ui::placeTwips(sys, 3840, top, 2400, 300);
        auto* pc = new ui::Label(name + QStringLiteral("_PC"), t3);
        ui::placeTwips(pc, 6360, top, 2280, 300);
        return std::pair{sys, pc};
    };
    std::tie(LBLDATAHORA_ATUALIZACAO_SISTEMA, LBLDATAHORA_ATUALIZACAO_SISTEMA_PC) =
        update(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-SISTEMA"), QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA"), 0);
    auto rel2 = update(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-RELATORIOS"), QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_RELATORIO"), 1);
    rel2.second->setObjectName(QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_RELATORIOPC"));
    auto bco = update(QStringLiteral("DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS"), QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_BCO"), 2);
    bco.second->setObjectName(QStringLiteral("LBLDATAHORA_ATUALIZAÇÃO_BCOPC"));
    auto* more = new ui::Label(QStringLiteral("LBLMAISINFO"), t3, QStringLiteral("Para Mais Informaçoes - Consulte o Painel de AJUDA "));
    ui::placeTwips(more, 120, 2400, 8400, 300);

    QWidget* t4 = TABINFO->page(3);
    LBLCOMPUTADOR = pair(t4, QStringLiteral("COMPUTADOR"), QStringLiteral("LBLCOMPUTADOR"), 0);
    LBLPcTime = pair(t4, QStringLiteral("PC TIME"), QStringLiteral("LBLPcTime"), 1);
    LBLSysTime = pair(t4, QStringLiteral("SysTime"), QStringLiteral("LBLSysTime"), 2);
    LBLLoadTime = pair(t4, QStringLiteral("LoadTime"), QStringLiteral("LBLLoadTime"), 3);
    pair(t4, QStringLiteral("RAM"), QStringLiteral("LBLRAM"), 4);
    pair(t4, QStringLiteral("Total Registro"), QStringLiteral("LBLTotalRegs"), 5);
    pair(t4, QStringLiteral("Total Log"), QStringLiteral("LBLTotalLogs"), 6);

    BtOK = new ui::CommandButton(QStringLiteral("BtOK"), this, QStringLiteral("OK"));
    ui::placeTwips(BtOK, 7680, 4440, 1200, 495);
    BtOK->Click = [this] { BtOK_Click(); };

    setTrapCodes({
        {QStringLiteral("Form_Load"), {QStringLiteral("Q577000"), QStringLiteral("Form_Load")}},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), {QStringLiteral("Q577001"), QStringLiteral("IDENTIFICAR_FORMULARIO")}},
        {QStringLiteral("INICIAR_TELA"), {QStringLiteral("Q577002"), QStringLiteral("INICIAR_TELA")}},
        {QStringLiteral("MOSTRAR_OBJETOS"), {QStringLiteral("Q577003"), QStringLiteral("MOSTRAR_OBJETOS")}},
        {QStringLiteral("BtOK_Click"), {QStringLiteral("Q577004"), QStringLiteral("BtSair_Click")}},
        {QStringLiteral("MOSTRAR_DADOS"), {QStringLiteral("Q577005"), QStringLiteral("MOSTRAR_DADOS")}},
    });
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

void MORVAN_FRMINFO::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("577"));
        LBLcMS->setCaption(QStringLiteral("15"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(577));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
    });
}

void MORVAN_FRMINFO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const QDateTime now = ui::Now();
        // The zone is named: a time without an offset is not UTC, whatever the caption says.
        LBLUTC->setCaption(FORMATAR_DATAHORA_UTC(now.toString(QStringLiteral("dd/MM/yyyy")), now.toString(QStringLiteral("HH:mm:ss"))) +
                           QStringLiteral(" (") + timeZoneOfUtcText() + QLatin1Char(')'));
        const LoginContext& who = login::context();
        LBLCOMPUTADOR->setCaption(who.computer.isEmpty() ? ui::computerName() : who.computer);
        LBLMAJOR->setCaption(QString::number(TESRON_VERSION_MAJOR));
        LBLMINOR->setCaption(QString::number(TESRON_VERSION_MINOR));
        LBLREVISION->setCaption(QString::number(TESRON_VERSION_REVISION));
        LBLINFOSISTEMA->setCaption(kVersionComment);
        {
            QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VB and VBA Program Settings"), settingsApplication());
            store.beginGroup(QStringLiteral("Reg"));
            LBLVERSAOSIS->setCaption(store.value(QStringLiteral("ProgName")).toString() + QStringLiteral("Versão VANTORIS18") +
                                     store.value(QStringLiteral("Version")).toString());
        }
        const QString zero = QTime(0, 0).toString(QStringLiteral("HH:mm:ss"));
        LBLPcTime->setCaption(QStringLiteral("Computador ligado há: ") + zero);
        LBLSysTime->setCaption(QStringLiteral("Programa executando há: ") + zero);
        LBLLoadTime->setCaption(QStringLiteral("Tempo de carregamento: ") + QStringLiteral("ts"));

        const db::Params version{LBLMAJOR->Caption().toInt(), LBLMINOR->Caption().toInt(), LBLREVISION->Caption().toInt(),
                                 LBLcMS->Caption().toInt()};
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        {
            db::Recordset rs(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM vantoris18_modulo_atversao WHERE SIT_REG = 'E' "
                                            "AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? LIMIT 1"),
                             version);
            if (!rs.EOF_()) LBLDATAHORA_ATUALIZACAO_SISTEMA->setCaption(when(rs));
        }
        db::FECHAR_CONEXAO();

        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        {
            db::Params p = version;
            p << who.workstation;
            db::Recordset rs(QStringLiteral("SELECT DT_ATUA, HR_ATUA FROM vantoris_computador_atversao WHERE SIT_REG = 'E' "
                                            "AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? AND cCUVNT = ? LIMIT 1"),
                             p);
            if (!rs.EOF_()) LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->setCaption(when(rs));
        }
        db::FECHAR_CONEXAO();
    });
}

void MORVAN_FRMINFO::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        if (state() == QLatin1String("INICIAR")) {
            TABINFO->setTab(0);
            LBLTIPO->setCaption(QStringLiteral("LOCAL"));
        }
    });
}

void MORVAN_FRMINFO::BtOK_Click() {
    proc(QStringLiteral("BtOK_Click"), [this] { Unload(); });
}
