#include "app/ABERTURA.h"
#include "common/Handlers.h"
#include "app/Logo.h"
#include "app/SignInChecks.h"
#include "common/AccessLog.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/viewer/HandOver.h"
#include "platform/Ui.h"

#include <QPointer>


namespace {

ui::Label* hidden(const QString& name, QWidget* parent) { return new ui::Label(name, parent, QString(), false); }

const QString kRecusa = QStringLiteral("O ARQUIVO TOLVERA ENCONTRA SE AVALIADO FAVOR VERIFICAR O CAMPO ");

// The time as a Brazilian workstation writes it: 24 hours, whatever this machine's locale.
QString horaDaEstacao(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

} // namespace

ABERTURA::ABERTURA() {
    setWindowTitle(QStringLiteral("VANTORIS 18.0 - TESRON"));

    LBLPRC = hidden(QStringLiteral("LBLPRC"), this);
    LBLPKE = hidden(QStringLiteral("LBLPKE"), this);
    LBLCFS = hidden(QStringLiteral("LBLCFS"), this);
    LBLcMS = hidden(QStringLiteral("LBLcMS"), this);
    LBLcCUVNT = hidden(QStringLiteral("LBLcCUVNT"), this);
    LBLcRSS = hidden(QStringLiteral("LBLcRSS"), this);
    LBLEMPRESA = hidden(QStringLiteral("LBLEMPRESA"), this);
    LBLCODEMPRESA = hidden(QStringLiteral("LBLCODEMPRESA"), this);
    LBLREDE = hidden(QStringLiteral("LBLREDE"), this);
    LBLMS = hidden(QStringLiteral("LBLMS"), this);
    LBLNASHA = hidden(QStringLiteral("LBLNASHA"), this);
    LBLNR_LOG = hidden(QStringLiteral("LBLNR_LOG"), this);

    MENU = new QMenuBar(this);
    MENU->setObjectName(QStringLiteral("MENU"));
    MENU->setGeometry(0, 0, ui::twips(12000), 24);
    // All nine entries fit the window's width, "SAIR" included.
    QFont menuFont = MENU->font();
    menuFont.setPointSizeF(menuFont.pointSizeF() * 0.8);
    MENU->setFont(menuFont);
    // An entry of the menu bar or of one of its menus, named, running its handler.
    auto entry = [this](auto* menu, const QString& name, const QString& caption, void (ABERTURA::*fn)()) {
        auto* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, fn] { (this->*fn)(); });
        return a;
    };
    // The bar's own entries, and those of its VELDO menu (made below, before its first entry).
    auto acao = [&](const QString& name, const QString& caption, void (ABERTURA::*fn)()) { return entry(MENU, name, caption, fn); };
    auto sub = [&](const QString& name, const QString& caption, void (ABERTURA::*fn)()) { return entry(MNU_MORVAN, name, caption, fn); };
    MNU_VELDO_OS = acao(QStringLiteral("MNU_VELDO_OS"), QStringLiteral("CQ140-VELDO-ORDEM SERVIÇO"), &ABERTURA::MNU_VELDO_OS_Click);
    MNU_VELDO_COMERCIO = acao(QStringLiteral("MNU_VELDO_COMERCIO"), QStringLiteral("CQ141-VELDO-COMERCIO"), &ABERTURA::MNU_VELDO_COMERCIO_Click);
    MNU_ANALISE = acao(QStringLiteral("MNU_ANALISE"), QStringLiteral("CQ142-ANALISE DE FALHA"), &ABERTURA::MNU_ANALISE_Click);
    MNU_RMR = acao(QStringLiteral("MNU_RMR"), QStringLiteral("RMR"), &ABERTURA::MNU_RMR_Click);
    MNU_RME = acao(QStringLiteral("MNU_RME"), QStringLiteral("RME"), &ABERTURA::MNU_RME_Click);
    MNU_RMX = acao(QStringLiteral("MNU_RMX"), QStringLiteral("RMX"), &ABERTURA::MNU_RMX_Click);
    MNU_MORVAN = MENU->addMenu(QStringLiteral("VELDO"));
    MNU_MORVAN->setObjectName(QStringLiteral("MNU_MORVAN"));
    MNU_MORVAN->setToolTipsVisible(true);
    MNU_CAD = sub(QStringLiteral("MNU_CAD"), QStringLiteral("CADASTRO"), &ABERTURA::MNU_CAD_Click);
    MNU_SOLCPRA = sub(QStringLiteral("MNU_SOLCPRA"), QStringLiteral("SOLICITAÇÃO DE COMPRA"), &ABERTURA::MNU_SOLCPRA_Click);
    MNU_COMPRADIRETA = sub(QStringLiteral("MNU_COMPRADIRETA"), QStringLiteral("COMPRA DIRETA - ORDEM DE COMPRA"), &ABERTURA::MNU_COMPRADIRETA_Click);
    MNU_FORNECEDOR = sub(QStringLiteral("MNU_FORNECEDOR"), QStringLiteral("QUALIFICAR FORNECEDORES"), &ABERTURA::MNU_FORNECEDOR_Click);
    MNU_PRENOTA = sub(QStringLiteral("MNU_PRENOTA"), QStringLiteral("CONSULTAR PRENOTA FISCAL - RMX"), &ABERTURA::MNU_PRENOTA_Click);
    MNU_AJUDA = acao(QStringLiteral("MNU_AJUDA"), QStringLiteral("AJUDA"), &ABERTURA::MNU_AJUDA_Click);
    MNU_SAIR = acao(QStringLiteral("MNU_SAIR"), QStringLiteral("SAIR"), &ABERTURA::MNU_SAIR_Click);

    BTVERSAO = new ui::CommandButton(QStringLiteral("BTVERSAO"), this, QStringLiteral("VANTORIS 18.0"));
    ui::placeTwips(BTVERSAO, 120, 480, 2040, 420);
    FRAESPECIAL = new ui::Frame(QStringLiteral("FRAESPECIAL"), this);
    ui::placeTwips(FRAESPECIAL, 120, 960, 2040, 6720);
    auto botao = [this](const QString& name, const QString& caption, int top) {
        auto* b = new ui::CommandButton(name, FRAESPECIAL, caption);
        ui::placeTwips(b, 120, top, 1800, 660);
        return b;
    };
    BTFORMULARIOS = botao(QStringLiteral("BTFORMULARIOS"), QStringLiteral("Formularios"), 240);
    BTVANTORIS = botao(QStringLiteral("BTVANTORIS"), QStringLiteral("9.0"), 960);
    BTCTRAL_RH = botao(QStringLiteral("BTCTRAL_RH"), QStringLiteral("Central RH"), 1680);
    BTCORREIO = botao(QStringLiteral("BTCORREIO"), QStringLiteral("Correio"), 2400);
    BTGERSERV = botao(QStringLiteral("BTGERSERV"), QStringLiteral("TAREFA"), 3120);
    BTRCFI = botao(QStringLiteral("BTRCFI"), QStringLiteral("RCFI"), 3840);
    BTPRECO = botao(QStringLiteral("BTPREÇO"), QStringLiteral("ESTOQUE"), 4560);
    BTAGENDA = botao(QStringLiteral("BTAGENDA"), QStringLiteral("AGENDA"), 5280);
    BTCALCULADORA = botao(QStringLiteral("BTCALCULADORA"), QStringLiteral("Calculadora"), 6000);
    BtSair = new ui::CommandButton(QStringLiteral("BtSair"), this, QStringLiteral("&Sair"));
    ui::placeTwips(BtSair, 120, 7800, 2040, 540);

    PCTFUNCIONARIO = new QFrame(this);
    PCTFUNCIONARIO->setObjectName(QStringLiteral("PCTFUNCIONARIO"));
    PCTFUNCIONARIO->setFrameShape(QFrame::Box);
    ui::placeTwips(PCTFUNCIONARIO, 7200, 480, 4560, 720);
    LBLCUS = new ui::Label(QStringLiteral("LBLCUS"), PCTFUNCIONARIO);
    ui::placeTwips(LBLCUS, 60, 60, 900, 300);
    LBLUSUARIO = new ui::Label(QStringLiteral("LBLUSUARIO"), PCTFUNCIONARIO);
    ui::placeTwips(LBLUSUARIO, 1020, 60, 3480, 300);
    LBLCOMPUTADOR = new ui::Label(QStringLiteral("LBLCOMPUTADOR"), PCTFUNCIONARIO, QString(), false);
    ui::placeTwips(LBLCOMPUTADOR, 60, 380, 4440, 300);
    auto* data = new ui::Label(QStringLiteral("LBLMDATA"), this, QStringLiteral("DATA"));
    ui::placeTwips(data, 7200, 7560, 600, 300);
    LBLDATA = new ui::Label(QStringLiteral("LBLDATA"), this);
    ui::placeTwips(LBLDATA, 7800, 7560, 1300, 300);
    auto* hora = new ui::Label(QStringLiteral("LBLMHORA"), this, QStringLiteral("HORA"));
    ui::placeTwips(hora, 9300, 7560, 600, 300);
    LBLHORA = new ui::Label(QStringLiteral("LBLHORA"), this);
    ui::placeTwips(LBLHORA, 9900, 7560, 1800, 300);
    PCTLOGO = new ui::Label(QStringLiteral("PCTLOGO"), this);
    ui::placeTwips(PCTLOGO, 2400, 1800, 9360, 4800);
    showLogo(PCTLOGO);

    TESRON_ON(Click, BTFORMULARIOS, BTVANTORIS, BTCTRAL_RH, BTCORREIO, BTGERSERV, BTRCFI, BTPRECO, BTAGENDA, BTCALCULADORA, BTVERSAO,
              BtSair);

    TIM_A = new ui::Timer(QStringLiteral("TIM_A"), this, 60000);
    TESRON_ON(Timer, TIM_A);
    // A key or a click in any window starts the idle countdown again from zero.
    ui::onUserActivity([w = QPointer<ABERTURA>(this)] {
        if (w) w->REINICIAR_CONTAGEM();
    });
    Timer1 = new ui::Timer(QStringLiteral("Timer1"), this, 210);
    TESRON_ON(Timer, Timer1);

    m_entradas = {
        {MNU_VELDO_OS, QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), {}},
        {MNU_VELDO_COMERCIO, QStringLiteral("MORVAN_FRMVELDO_VENDA"), {}},
        {MNU_ANALISE, QStringLiteral("MORVAN_FRMANALISEFALHA"), {}},
        {MNU_RMR, QStringLiteral("VIZOR_FRMPSS_RMR"), {}},
        {MNU_RME, QStringLiteral("VIZOR_FRMPSS_RME"), {}},
        {MNU_RMX, QStringLiteral("VIZOR_FRMPSS_RMX"), {}},
        {MNU_SOLCPRA, QStringLiteral("COMPRA_FRMSOLICITACOMPRA"), {}},
        {MNU_PRENOTA, QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL"), {}},
        {MNU_COMPRADIRETA, QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"), {}},
        {MNU_AJUDA, QStringLiteral("SIS_FRMAJUDA"), {}},
        {BTFORMULARIOS, QStringLiteral("MORVAN_FRMFORMULARIO"), {}},
        {BTVANTORIS, {}, QStringLiteral("VANTORIS 9.0")},
        {BTCTRAL_RH, QStringLiteral("ADM_FRMRH_CENTRAL"), {}},
        {BTCORREIO, QStringLiteral("SIS_FRMCORREIO"), {}},
        {BTGERSERV, QStringLiteral("SIS_FRMGERSERV"), {}},
        {BTRCFI, QStringLiteral("SIS_FRMRCFI"), {}},
        {BTPRECO, {}, QStringLiteral("ESTOQUE (TELA DE PREÇO)")},
        {BTAGENDA, QStringLiteral("SIS_FRMAGENDA"), {}},
        {BTCALCULADORA, QStringLiteral("SIS_FRMCALCULADORA"), {}},
        {BTVERSAO, QStringLiteral("MORVAN_FRMINFO"), {}},
    };
    oferecer();
}

// An entry whose screen this program does not have (yet) stays visible but disabled.
void ABERTURA::oferecer() {
    for (const Entrada& e : m_entradas) {
        bool ativo = true;
        QString dica;
        if (!e.modulo.isEmpty()) {
            ativo = false;
            dica = ui::otherModule(e.modulo);
        } else if (!ui::Forms::hasFactory(e.form)) {
            ativo = false;
            dica = ui::kNotYetAvailable;
        }
        if (auto* a = qobject_cast<QAction*>(e.control)) {
            a->setEnabled(ativo);
            a->setToolTip(dica);
        } else if (auto* w = qobject_cast<QWidget*>(e.control)) {
            w->setEnabled(ativo);
            w->setToolTip(dica);
        }
    }
}

void ABERTURA::mostrar(const QString& form, const QString& caller) {
    viewer::HandOver h;
    h.caller = caller;
    viewer::open(form, h);
}

void ABERTURA::Form_Load() {
    trap(QStringLiteral("Q-0218-00000"), QStringLiteral("Form_Load"), [this] {
        LBLPRC->setCaption(QStringLiteral("98415"));
        LBLPKE->setCaption(QStringLiteral("9955"));
        setTwips(0, 0, 12000, 9000);
        IDENTIFICAR_FORMULARIO();
        m_contador = 0;
        ATUALIZAR_INFOSISTEMA();
        LoginContext& who = login::edit();
        LBLCUS->setCaption(who.signedIn() ? QString::number(who.userCode) : QString());
        if (who.signedIn()) {
            who.userName = OBTER_NOME_USUARIO(who.userCode);
            LBLUSUARIO->setCaption(who.userName);
        }
        who.computer = ui::computerName();
        LBLCOMPUTADOR->setCaption(who.computer);
        who.workstation = OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("VANTORIS_COMPUTADOR"), QStringLiteral("COMPUTADOR"),
                                       QStringLiteral("cCUVNT"));
        LBLcCUVNT->setCaption(QString::number(who.workstation));
        LBLCOMPUTADOR->setVisible(true);
        CONSISTE();
        setWindowTitle(QStringLiteral("VANTORIS 18 - TESSIRONDO -- ") + LBLEMPRESA->Caption());
        ATUALIZAR_TELAABERTA();
        if (who.messageActive) {
            setWindowTitle(QStringLiteral(">>>>>") + horaDaEstacao(ui::Now().time()) + QStringLiteral(".....") +
                           who.message + LBLHORA->Caption() + QStringLiteral(">>>>>"));
        }
        who.accessLogRow = ABRIR_VANTORIS_LOG(who.userCode, 15, who.computer);
        LBLNR_LOG->setCaption(QString::number(who.accessLogRow));
        who.accessLevel = OBTER_NA_SHA(who.userCode);
        LBLNASHA->setCaption(QString::number(who.accessLevel));
        g::TELAABERTA = QStringLiteral("SIM");
    });
}

void ABERTURA::IDENTIFICAR_FORMULARIO() {
    trap(QStringLiteral("Q-0218-00001"), QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LoginContext& who = login::edit();
        who.module = 15;
        LBLcMS->setCaption(QString::number(who.module));
        LBLCFS->setCaption(QStringLiteral("218"));
        who.registeredCompany = signin::OBTER_CLIENTE_REGISTRADO(who.module);
        LBLcRSS->setCaption(QString::number(who.registeredCompany));
        g::FORMULARIO_ATUAL = QStringLiteral("ABERTURA MORVAN");
    });
}

void ABERTURA::CONSISTE() {
    trap(QStringLiteral("Q-0218-00010"), QStringLiteral("CONSISTE"), [this] {
        const QDateTime agora = ui::Now();
        login::edit().workingDate = agora.date();
        LBLHORA->setCaption(agora.time().toString(QStringLiteral("HH:mm")));
        LBLDATA->setCaption(login::workingDateText());
    });
}

void ABERTURA::ATUALIZAR_INFOSISTEMA() {
    trap(QStringLiteral("Q-0218-00028"), QStringLiteral("ATUALIZAR_INFOSISTEMA"), [this] {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral(
            "SELECT A.MS, A.REDE, A.SIT_MESGER, A.MENSAGER, B.cRSS, B.CE, B.EMPRESA, B.SUPERVISOR, "
            "P.PAIS, M.MOEDA, I.IDIOMA "
            "FROM VANTORIS_INFOSISTEMA A "
            "LEFT JOIN VANTORIS_REGCLI B ON B.cRSS = A.cRSS "
            "LEFT JOIN ZTR_PAIS P ON P.cPAIS = B.cPAIS "
            "LEFT JOIN ZTR_MOEDA M ON M.cMOEDA = B.cMO "
            "LEFT JOIN ZTR_IDIOMA I ON I.cIDIOMA = B.cIDIOMA "
            "WHERE B.SIT_REG = 'E' AND A.cRSS = ? ORDER BY A.ID_INFO LIMIT 1"),
            {login::context().registeredCompany});
        db::FECHAR_CONEXAO();
        // The company the installation runs for must be registered: say so, the window opens all the same.
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("AS INFORMAÇÕES DO SISTEMA DA EMPRESA REGISTRADA (cRSS ") + LBLcRSS->Caption() +
                       QStringLiteral(") NÃO FORAM LOCALIZADAS, INFORME AO SUPERVISOR DO SISTEMA VANTORIS"));
            return;
        }
        auto valor = [&](const char* col) {
            const db::Field f = rs[QLatin1String(col)];
            return f.isNull() ? QString() : f.toString().trimmed();
        };
        auto recusa = [](const QString& campo) { ui::MsgBox(kRecusa + campo); };
        LoginContext& who = login::edit();
        const QString ce = valor("CE");
        LBLCODEMPRESA->setCaption(ce);
        const QString empresa = valor("EMPRESA");
        if (empresa.isEmpty()) return recusa(QStringLiteral("EMPRESA"));
        who.companyName = empresa;
        LBLEMPRESA->setCaption(empresa);
        const QString crss = valor("cRSS");
        if (crss.isEmpty()) return recusa(QStringLiteral("cRSS"));
        who.registeredCompany = crss.toLongLong();
        LBLcRSS->setCaption(crss);
        if (ce.isEmpty()) return recusa(QStringLiteral("CE (CODIGO DA EMPRESA)"));
        who.companyCode = ce;
        if (valor("SUPERVISOR").isEmpty()) return recusa(QStringLiteral("SUPERVISOR"));
        const QString pais = valor("PAIS");
        if (pais.isEmpty()) return recusa(QStringLiteral("PAIS"));
        who.country = pais;
        const QString moeda = valor("MOEDA");
        if (moeda.isEmpty()) return recusa(QStringLiteral("MOEDAPADRAO"));
        who.currency = moeda;
        const QString idioma = valor("IDIOMA");
        if (idioma.isEmpty()) return recusa(QStringLiteral("IDIOMA"));
        who.language = idioma;
        const QString sit = valor("SIT_MESGER");
        if (sit.isEmpty()) return recusa(QStringLiteral("SIT_MENSAGER"));
        who.messageActive = sit == QLatin1String("S");
        if (who.messageActive) {
            const db::Field m = rs[QStringLiteral("MENSAGER")];
            if (m.isNull() || m.toString().isEmpty()) return recusa(QStringLiteral("MENSAGER"));
            who.message = m.toString();
        }
        const QString rede = valor("REDE");
        who.network = rede.isEmpty() ? QStringLiteral("N") : rede;
        LBLREDE->setCaption(who.network);
        const QString ms = valor("MS");
        who.multiStore = ms.isEmpty() ? QStringLiteral("N") : ms;
        LBLMS->setCaption(who.multiStore);
    });
}

void ABERTURA::ATUALIZAR_TELAABERTA() {
    trap(QStringLiteral("Q-0218-00030"), QStringLiteral("ATUALIZAR_TELAABERTA"), [this] {
        g::TELAABERTA = QStringLiteral("SIM");
        m_contador = 0;
    });
}

QString ABERTURA::ScrollText(QString& text) {
    if (!text.isEmpty()) text = text.mid(1) + text.left(1);
    return text;
}

void ABERTURA::REINICIAR_CONTAGEM() {
    m_contador = 0;
    TIM_A->restart();
}

void ABERTURA::TIM_A_Timer() {
    trap(QStringLiteral("Q-0218-00024"), QStringLiteral("TIM_A_Timer"), [this] {
        if (g::TELAABERTA != QLatin1String("SIM")) return;
        // Whatever screen is open over the window, by whichever road, holds the count at zero:
        // the user is working in it.
        if (ui::Forms::shownBesides(this)) {
            m_contador = 0;
            return;
        }
        if (m_contador >= 4) {
            // Text typed and not saved is never lost to the countdown.
            if (ui::Forms::anyHoldsTypedText()) return;
            BtSair_Click();
            return;
        }
        ++m_contador;
    });
}

void ABERTURA::Timer1_Timer() {
    trap(QStringLiteral("Q-0218-00025"), QStringLiteral("Timer1_Timer"), [this] {
        if (login::context().messageActive) {
            QString titulo = windowTitle();
            setWindowTitle(ScrollText(titulo));
        }
        LBLHORA->setCaption(horaDaEstacao(ui::Now().time()));
    });
}

void ABERTURA::MNU_VELDO_OS_Click() {
    trap(QStringLiteral("Q-0218-00019"), QStringLiteral("MNU_VELDO_OS_Click"), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO"), QStringLiteral("TESSIRONDO"));
    });
}

void ABERTURA::MNU_VELDO_COMERCIO_Click() {
    trap(QStringLiteral("Q-0218-00018"), QStringLiteral("MNU_VELDO_COMERCIO_Click"),
         [this] { mostrar(QStringLiteral("MORVAN_FRMVELDO_VENDA")); });
}

void ABERTURA::MNU_ANALISE_Click() {
    trap(QStringLiteral("Q-0218-00012"), QStringLiteral("MNU_ANALISE_Click"), [this] {
        mostrar(QStringLiteral("MORVAN_FRMANALISEFALHA"), QStringLiteral("ANALISE"));
    });
}

void ABERTURA::MNU_RMR_Click() {
    trap(QStringLiteral("Q-0218-00020"), QStringLiteral("MNU_MORVANRMR_Click"), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(QStringLiteral("VIZOR_FRMPSS_RMR"));
    });
}

void ABERTURA::MNU_RME_Click() {
    trap(QStringLiteral("Q-0218-00013"), QStringLiteral("MNU_RME_Click"), [this] {
        mostrar(QStringLiteral("VIZOR_FRMPSS_RME"), QStringLiteral("TESSIRONDO"));
    });
}

void ABERTURA::MNU_RMX_Click() {
    trap(QStringLiteral("Q-0218-00036"), QStringLiteral("MNU_RMX_Click "), [this] {
        mostrar(QStringLiteral("VIZOR_FRMPSS_RMX"), QStringLiteral("VELDO"));
    });
}

void ABERTURA::MNU_SOLCPRA_Click() {
    trap(QStringLiteral("Q-0218-00034"), QStringLiteral("MNU_SOLCPRA_Click "), [this] {
        mostrar(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"), QStringLiteral("VELDO"));
    });
}

void ABERTURA::MNU_PRENOTA_Click() {
    trap(QStringLiteral("Q-0218-00049"), QStringLiteral("MNU_PRENOTA_Click"), [this] { mostrar(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL")); });
}

// The purchase-order form's steps are filed under this context.
void ABERTURA::MNU_COMPRADIRETA_Click() {
    trap(QStringLiteral("Q-0218-00037"), QStringLiteral("MNU_COMPRADIRETA_Click"), [this] {
        mostrar(QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"), QStringLiteral("CMER_COMPRA_DIRETA"));
    });
}

void ABERTURA::MNU_AJUDA_Click() {
    trap(QStringLiteral("Q-0218-00011"), QStringLiteral("MNU_AJUDA_Click"), [this] { mostrar(QStringLiteral("SIS_FRMAJUDA")); });
}

void ABERTURA::MNU_SAIR_Click() {
    trap(QStringLiteral("Q-0218-00023"), QStringLiteral("MNU_SAIR_Click"), [this] { BtSair_Click(); });
}

void ABERTURA::BTFORMULARIOS_Click() {
    trap(QStringLiteral("Q-0218-00004"), QStringLiteral("btformularios_Click"),
         [this] { mostrar(QStringLiteral("MORVAN_FRMFORMULARIO")); });
}

// The "9.0" screen belongs to another module of the product: the button stays disabled.
void ABERTURA::BTVANTORIS_Click() {
    trap(QStringLiteral("Q-0218-00008"), QStringLiteral("BTVANTORIS_Click"), [] {});
}

void ABERTURA::BTCTRAL_RH_Click() {
    trap(QStringLiteral("Q-0218-00002"), QStringLiteral("BTCTRAL_RH_Click "), [this] { mostrar(QStringLiteral("ADM_FRMRH_CENTRAL")); });
}

void ABERTURA::BTCORREIO_Click() {
    trap(QStringLiteral("Q-0218-00003"), QStringLiteral("BTCORREIO_Click"), [this] { mostrar(QStringLiteral("SIS_FRMCORREIO")); });
}

void ABERTURA::BTGERSERV_Click() {
    trap(QStringLiteral("Q-0218-00005"), QStringLiteral("BTGERSERV_Click"), [this] { mostrar(QStringLiteral("SIS_FRMGERSERV")); });
}

void ABERTURA::BTRCFI_Click() {
    trap(QStringLiteral("Q-0218-00031"), QStringLiteral("BTRCFI_Click "), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(QStringLiteral("SIS_FRMRCFI"));
    });
}

// The price screen belongs to another module of the product: the button stays
// disabled; the values it hands over are set all the same.
void ABERTURA::BTPRECO_Click() {
    trap(QStringLiteral("Q-0218-00006"), QStringLiteral("BTPREÇO_Click "), [] {
        g::FORMULARIO_ATUAL = QStringLiteral("ABERTURA");
        g::CONTEXTO_CHAMADOR = g::FORMULARIO_ATUAL;
    });
}

void ABERTURA::BTAGENDA_Click() {
    trap(QStringLiteral("Q-0218-00901"), QStringLiteral("BTAGENDA_Click"), [this] { mostrar(QStringLiteral("SIS_FRMAGENDA")); });
}

// The calculator had no way in; its button opens it as the other desk tools open.
void ABERTURA::BTCALCULADORA_Click() {
    trap(QStringLiteral("Q-0218-00902"), QStringLiteral("BTCALCULADORA_Click"), [this] { mostrar(QStringLiteral("SIS_FRMCALCULADORA")); });
}

void ABERTURA::BTVERSAO_Click() {
    trap(QStringLiteral("Q-0218-00009"), QStringLiteral("BTVERSAO_Click"), [this] { mostrar(QStringLiteral("MORVAN_FRMINFO")); });
}

void ABERTURA::BtSair_Click() {
    trap(QStringLiteral("Q-0218-00007"), QStringLiteral("BTSAIR_Click"), [this] {
        // A log that does not answer keeps the row, closed once it answers: the program still ends.
        const LoginContext& who = login::context();
        closeEndingSession(who.userCode, who.accessLogRow, who.computer);
        ui::End(QStringLiteral("sair"));
    });
}

void ABERTURA::endBySignal() {
    // Signed in, the access-log row is closed first; a failure there is reported and the program still ends.
    if (ui::Forms::isLoaded<ABERTURA>()) ui::Forms::get<ABERTURA>().BtSair_Click();
    ui::End(QStringLiteral("sinal"));
}

void ABERTURA::Form_Unload() {
    trap(QStringLiteral("Q-0218-00027"), QStringLiteral("Form_Unload"), [] {
        const LoginContext& who = login::context();
        closeEndingSession(who.userCode, who.accessLogRow, who.computer);
    });
}

TESRON_REGISTER_FORM(ABERTURA)
