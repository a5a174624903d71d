/*
 * Builds the main window and runs the session behind it: menus, shortcut buttons, clock, title
 * banner and idle exit. The constructor makes the controls and fills m_entradas, the table tying a
 * control to the screen it opens; oferecer enables or disables from that table and mostrar opens
 * from it. Form_Load then fills the shared login context in steps that rely on earlier ones, and
 * opens the access-log row. TIM_A counts idle time, while Timer1 moves the clock and the banner.
 * Sair, the idle exit and a signal all meet in BtSair_Click, which closes the log row before the
 * program ends.
 */
#include "app/ABERTURA.h"
#include "forms/Handlers.h"
#include "app/Logo.h"
#include "app/MORVAN_FRMFORMULARIO.h"
#include "app/MORVAN_FRMINFO.h"
#include "app/SignInChecks.h"
#include "forms/AccessLog.h"
#include "common/Globals.h"
#include "common/TrapCodes.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Guards.h"
#include "platform/Ui.h"

#include <QPointer>


namespace {

// The final false keeps the label out of sight. It still holds a value as text, which later steps
// write and read through its caption.
ui::Label* hidden(const QString& name, QWidget* parent) { return new ui::Label(name, parent, QString(), false); }

// The name of the empty column is appended directly, so the trailing space has to stay: "... O
// CAMPO " plus "PAIS".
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
    // The width is the 12000 twips that Form_Load gives the window, so the bar spans it; the
    // height is not converted.
    MENU->setGeometry(0, 0, ui::twips(12000), 24);
    // All nine entries fit the window's width, "SAIR" included.
    QFont menuFont = MENU->font();
    menuFont.setPointSizeF(menuFont.pointSizeF() * 0.8);
    MENU->setFont(menuFont);
    // An entry of the menu bar or of one of its menus, named, running its handler.
    auto entry = [this](auto* menu, const QString& name, const QString& caption, void (ABERTURA::*fn)()) {
        // The auto parameter lets this one lambda add to the QMenuBar and to the QMenu alike.
        auto* a = menu->addAction(caption);
        a->setObjectName(name);
        // An assistive tool can still trigger an entry while a screen is open over the window.
        connect(a, &QAction::triggered, this, [this, fn] { if (ui::mayAct(MENU)) (this->*fn)(); });
        return a;
    };
    // The bar's own entries, and those of its VELDO menu (made below, before its first entry).
    auto acao = [&](const QString& name, const QString& caption, void (ABERTURA::*fn)()) { return entry(MENU, name, caption, fn); };
    // MNU_MORVAN is read at each call and not here, where it still has no value. Any call to sub
    // must therefore come after the addMenu line.
    auto sub = [&](const QString& name, const QString& caption, void (ABERTURA::*fn)()) { return entry(MNU_MORVAN, name, caption, fn); };
    MNU_VELDO_OS = acao(QStringLiteral("MNU_VELDO_OS"), QStringLiteral("CQ140-VELDO-ORDEM SERVIÇO"), &ABERTURA::MNU_VELDO_OS_Click);
    MNU_VELDO_COMERCIO = acao(QStringLiteral("MNU_VELDO_COMERCIO"), QStringLiteral("CQ141-VELDO-COMERCIO"), &ABERTURA::MNU_VELDO_COMERCIO_Click);
    MNU_ANALISE = acao(QStringLiteral("MNU_ANALISE"), QStringLiteral("CQ142-ANALISE DE FALHA"), &ABERTURA::MNU_ANALISE_Click);
    MNU_RMR = acao(QStringLiteral("MNU_RMR"), QStringLiteral("RMR"), &ABERTURA::MNU_RMR_Click);
    MNU_RME = acao(QStringLiteral("MNU_RME"), QStringLiteral("RME"), &ABERTURA::MNU_RME_Click);
    MNU_RMX = acao(QStringLiteral("MNU_RMX"), QStringLiteral("RMX"), &ABERTURA::MNU_RMX_Click);
    MNU_MORVAN = MENU->addMenu(QStringLiteral("VELDO"));
    MNU_MORVAN->setObjectName(QStringLiteral("MNU_MORVAN"));
    // A QMenu does not show the tooltips of its actions by default, and oferecer puts the reason
    // for a disabled entry in the tooltip.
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
    // The buttons are children of FRAESPECIAL, so top counts from the frame's edge. The tops step
    // by 720, which is 660 of height and a gap of 60; the last one, at 5280, ends at 5940, inside
    // the frame's 6720.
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
    // The object name has the cedilla, while the member and its handler are spelled BTPRECO. A
    // search by object name must use the first spelling.
    BTPRECO = botao(QStringLiteral("BTPREÇO"), QStringLiteral("ESTOQUE"), 4560);
    BTAGENDA = botao(QStringLiteral("BTAGENDA"), QStringLiteral("AGENDA"), 5280);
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
    // Starts hidden because it has no text yet; Form_Load shows it once the computer's name is in.
    LBLCOMPUTADOR = new ui::Label(QStringLiteral("LBLCOMPUTADOR"), PCTFUNCIONARIO, QString(), false);
    ui::placeTwips(LBLCOMPUTADOR, 60, 380, 4440, 300);
    // This caption and the HORA one never change, so no member points to them; the window owns
    // them as their parent.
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

    // The matching handlers are the methods named after the control and the event, such as
    // BTRCFI_Click or TIM_A_Timer. Rename a control and its handler together.
    TESRON_ON(Click, BTFORMULARIOS, BTVANTORIS, BTCTRAL_RH, BTCORREIO, BTGERSERV, BTRCFI, BTPRECO, BTAGENDA, BTVERSAO,
              BtSair);

    TIM_A = new ui::Timer(QStringLiteral("TIM_A"), this, 60000);
    TESRON_ON(Timer, TIM_A);
    // A key or a click in any window starts the idle countdown again from zero.
    ui::onUserActivity([w = QPointer<ABERTURA>(this)] {
        // The QPointer turns null when the window is destroyed, so a key or click arriving later
        // does nothing instead of reaching a dead object.
        if (w) w->REINICIAR_CONTAGEM();
    });
    // Each tick moves the banner by one character, so at 210 ms it runs at nearly five characters
    // a second.
    Timer1 = new ui::Timer(QStringLiteral("Timer1"), this, 210);
    TESRON_ON(Timer, Timer1);

    // The rows copy the control pointers, so the table has to be filled after all the controls
    // exist. A row carries either a screen or the name of the module that owns it, as BTVANTORIS
    // and BTPRECO do. The caller text is part of what the screen receives and differs from row to
    // row, so it is not interchangeable.
    m_entradas = {
        {MNU_VELDO_OS, screens::entry(screens::ServiceOrderReceipt{.caller = QStringLiteral("TESSIRONDO")}), {}},
        {MNU_VELDO_COMERCIO, screens::entry<screens::GoodsReceipt>(), {}},
        {MNU_ANALISE, screens::entry(screens::FailureAnalysis{.caller = QStringLiteral("ANALISE")}), {}},
        {MNU_RMR, screens::entry<screens::ReceiptProtocol>(), {}},
        {MNU_RME, screens::entry(screens::DispatchProtocol{.caller = QStringLiteral("TESSIRONDO")}), {}},
        {MNU_RMX, screens::entry(screens::ExpeditionProtocol{.caller = QStringLiteral("VELDO")}), {}},
        {MNU_SOLCPRA, screens::entry(screens::PurchaseRequest{.caller = QStringLiteral("VELDO")}), {}},
        {MNU_PRENOTA, screens::entry<screens::PreInvoiceQuery>(), {}},
        // The purchase-order form's steps are filed under this context.
        {MNU_COMPRADIRETA, screens::entry(screens::PurchaseOrder{.caller = QStringLiteral("CMER_COMPRA_DIRETA")}), {}},
        {MNU_AJUDA, screens::entry<screens::HelpHub>(), {}},
        {BTFORMULARIOS, screens::own<MORVAN_FRMFORMULARIO>(), {}},
        {BTVANTORIS, {}, QStringLiteral("VANTORIS 9.0")},
        {BTCTRAL_RH, screens::entry<screens::HrDesk>(), {}},
        {BTCORREIO, screens::entry<screens::Mail>(), {}},
        {BTGERSERV, screens::entry<screens::Tasks>(), {}},
        {BTRCFI, screens::entry<screens::SupportConsole>(), {}},
        {BTPRECO, {}, QStringLiteral("ESTOQUE (TELA DE PREÇO)")},
        {BTAGENDA, screens::entry<screens::AddressBook>(), {}},
        {BTVERSAO, screens::own<MORVAN_FRMINFO>(), {}},
    };
    // Must follow the filling of the table: with an empty list the loop would do nothing and every
    // control would stay enabled.
    oferecer();
}

// An entry whose screen this program does not have (yet) stays visible but disabled.
void ABERTURA::oferecer() {
    // A row ends in one of three ways: a module name disables the control and the tooltip names
    // that module; a screen that is not available disables it with the general text; otherwise it
    // is enabled with an empty tooltip. This runs once, from the constructor, so availability is
    // judged at that moment.
    for (const Entrada& e : m_entradas) {
        bool ativo = true;
        QString dica;
        if (!e.modulo.isEmpty()) {
            ativo = false;
            dica = ui::otherModule(e.modulo);
        } else if (!e.tela.available || !e.tela.available()) {
            // Reached when the row has no availability check or when the check answers false. The
            // condition tests for an absent check first, so that it is not called.
            ativo = false;
            dica = ui::kNotYetAvailable;
        }
        // A QAction is not a QWidget, and the table holds both as plain QObject pointers, so each
        // kind is cast and set separately.
        if (auto* a = qobject_cast<QAction*>(e.control)) {
            a->setEnabled(ativo);
            // For an available entry the text is empty, and a QAction then falls back to its own
            // caption as tooltip.
            a->setToolTip(dica);
        } else if (auto* w = qobject_cast<QWidget*>(e.control)) {
            w->setEnabled(ativo);
            w->setToolTip(dica);
        }
    }
}

// Finds the row by pointer identity. A control appears in one row at most, so at most one screen
// opens even though the loop runs on. A control without a row, or with a row that has no screen,
// opens nothing and gives no message.
void ABERTURA::mostrar(QObject* control) {
    for (const Entrada& e : m_entradas)
        if (e.control == control && e.tela.open) e.tela.open(nullptr);
}

// The procedure's name is the key for finding its trap code, so the text passed by a method has to
// stay in step with the catalogue. A return inside the body leaves only the lambda, not the method
// that called proc.
void ABERTURA::proc(const QString& procedure, const std::function<void()>& fn) {
    const trapcodes::Code c = trapcodes::code(metaObject(), procedure);
    trap(c.code, c.name, fn);
}

// The order of the steps carries the data. IDENTIFICAR_FORMULARIO finds the registered company,
// ATUALIZAR_INFOSISTEMA queries with it and brings the company name and the message, and CONSISTE
// sets the hour that the banner repeats. The user code is already in the login context, put there
// by the sign-in window before this one is shown.
void ABERTURA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        LBLPRC->setCaption(QStringLiteral("98415"));
        LBLPKE->setCaption(QStringLiteral("9955"));
        setTwips(0, 0, 12000, 9000);
        IDENTIFICAR_FORMULARIO();
        m_contador = 0;
        ATUALIZAR_INFOSISTEMA();
        // This is a reference to the shared context, so what is assigned below is at once what the
        // other screens read.
        LoginContext& who = login::edit();
        // With nobody signed in the label is left empty and the user's name is not looked up.
        LBLCUS->setCaption(who.signedIn() ? QString::number(who.userCode) : QString());
        if (who.signedIn()) {
            who.userName = OBTER_NOME_USUARIO(who.userCode);
            LBLUSUARIO->setCaption(who.userName);
        }
        who.computer = ui::computerName();
        LBLCOMPUTADOR->setCaption(who.computer);
        // The look-up receives the label itself, so the caption with the computer's name has to be
        // set before this call.
        who.workstation = OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("VANTORIS_COMPUTADOR"), QStringLiteral("COMPUTADOR"),
                                       QStringLiteral("cCUVNT"));
        LBLcCUVNT->setCaption(QString::number(who.workstation));
        LBLCOMPUTADOR->setVisible(true);
        CONSISTE();
        // If ATUALIZAR_INFOSISTEMA stopped before reaching the company name, LBLEMPRESA is still
        // empty and the title ends after the dashes.
        setWindowTitle(QStringLiteral("VANTORIS 18 - TESSIRONDO -- ") + LBLEMPRESA->Caption());
        ATUALIZAR_TELAABERTA();
        if (who.messageActive) {
            // Replaces the company title altogether. At 14:05:09 with the message AVISO it reads
            // ">>>>>14:05:09.....AVISO14:05>>>>>"; the second time is the hour CONSISTE wrote,
            // without seconds. Timer1_Timer then rotates this text.
            setWindowTitle(QStringLiteral(">>>>>") + horaDaEstacao(ui::Now().time()) + QStringLiteral(".....") +
                           who.message + LBLHORA->Caption() + QStringLiteral(">>>>>"));
        }
        // The row number is kept in the context because BtSair_Click and Form_Unload need it to
        // close the same row. The 15 matches the module number set in IDENTIFICAR_FORMULARIO.
        who.accessLogRow = ABRIR_VANTORIS_LOG(who.userCode, 15, who.computer);
        LBLNR_LOG->setCaption(QString::number(who.accessLogRow));
        who.accessLevel = OBTER_NA_SHA(who.userCode);
        LBLNASHA->setCaption(QString::number(who.accessLevel));
        g::TELAABERTA = QStringLiteral("SIM");
    });
}

// Has to run before ATUALIZAR_INFOSISTEMA, which takes registeredCompany from the context as its
// query parameter. The labels only repeat the numbers as text.
void ABERTURA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LoginContext& who = login::edit();
        who.module = 15;
        LBLcMS->setCaption(QString::number(who.module));
        LBLCFS->setCaption(QStringLiteral("218"));
        who.registeredCompany = signin::OBTER_CLIENTE_REGISTRADO(who.module);
        LBLcRSS->setCaption(QString::number(who.registeredCompany));
        g::FORMULARIO_ATUAL = QStringLiteral("ABERTURA MORVAN");
    });
}

// Date and hour come from a single reading of the clock, so they cannot fall on two sides of
// midnight. The working date goes into the context first, because workingDateText takes no
// argument and builds its text from there. Timer1_Timer later refreshes the hour only, so the date
// remains that of the load.
void ABERTURA::CONSISTE() {
    proc(QStringLiteral("CONSISTE"), [this] {
        const QDateTime agora = ui::Now();
        login::edit().workingDate = agora.date();
        LBLHORA->setCaption(agora.time().toString(QStringLiteral("HH:mm")));
        LBLDATA->setCaption(login::workingDateText());
    });
}

// Copies one row into the context, column after column, and stops at the first required column
// that is empty. What was copied before the stop stays: a row without MOEDA leaves the company's
// name, number, code and country filled in, while currency, language, message, network and
// multiStore keep their former values.
void ABERTURA::ATUALIZAR_INFOSISTEMA() {
    proc(QStringLiteral("ATUALIZAR_INFOSISTEMA"), [this] {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // The condition on B.SIT_REG drops rows without a matching VANTORIS_REGCLI, so that join
        // is in effect mandatory. The joins for country, currency and language may find nothing;
        // the column is then null and is refused by name below. If several rows fit, the lowest
        // ID_INFO wins.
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
        // Closed as soon as the query has run, so none of the early returns below leaves the
        // connection open. The values are read from rs afterwards.
        db::FECHAR_CONEXAO();
        // The company the installation runs for must be registered: say so, the window opens all the same.
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("AS INFORMAÇÕES DO SISTEMA DA EMPRESA REGISTRADA (cRSS ") + LBLcRSS->Caption() +
                       QStringLiteral(") NÃO FORAM LOCALIZADAS, INFORME AO SUPERVISOR DO SISTEMA VANTORIS"));
            return;
        }
        // Null and blank both come back as an empty string, so one isEmpty test covers the two,
        // and "  BR " is read as "BR".
        auto valor = [&](const char* col) {
            const db::Field f = rs[QLatin1String(col)];
            return f.isNull() ? QString() : f.toString().trimmed();
        };
        // Returns nothing, so "return recusa(...)" shows the message and leaves the procedure in a
        // single statement.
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
        // The query selects by this same number, so the value written back equals the one already
        // in the context.
        who.registeredCompany = crss.toLongLong();
        LBLcRSS->setCaption(crss);
        if (ce.isEmpty()) return recusa(QStringLiteral("CE (CODIGO DA EMPRESA)"));
        who.companyCode = ce;
        // The column is only required to be filled; its value is not kept.
        if (valor("SUPERVISOR").isEmpty()) return recusa(QStringLiteral("SUPERVISOR"));
        const QString pais = valor("PAIS");
        if (pais.isEmpty()) return recusa(QStringLiteral("PAIS"));
        who.country = pais;
        const QString moeda = valor("MOEDA");
        // The message says MOEDAPADRAO for the column MOEDA, and further down SIT_MENSAGER for
        // SIT_MESGER. When tracing a message, look for the names in the SELECT.
        if (moeda.isEmpty()) return recusa(QStringLiteral("MOEDAPADRAO"));
        who.currency = moeda;
        const QString idioma = valor("IDIOMA");
        if (idioma.isEmpty()) return recusa(QStringLiteral("IDIOMA"));
        who.language = idioma;
        const QString sit = valor("SIT_MESGER");
        if (sit.isEmpty()) return recusa(QStringLiteral("SIT_MENSAGER"));
        // Only an exact "S" turns the message on; any other text, a small "s" included, turns it
        // off.
        who.messageActive = sit == QLatin1String("S");
        if (who.messageActive) {
            // Read without trimming, unlike the other columns, so spaces at either end of the
            // message reach the title.
            const db::Field m = rs[QStringLiteral("MENSAGER")];
            if (m.isNull() || m.toString().isEmpty()) return recusa(QStringLiteral("MENSAGER"));
            who.message = m.toString();
        }
        const QString rede = valor("REDE");
        // REDE and MS are optional: an empty value counts as "N" and is not refused.
        who.network = rede.isEmpty() ? QStringLiteral("N") : rede;
        LBLREDE->setCaption(who.network);
        const QString ms = valor("MS");
        who.multiStore = ms.isEmpty() ? QStringLiteral("N") : ms;
        LBLMS->setCaption(who.multiStore);
    });
}

// Undoes the "NAO" that handlers such as MNU_RMR_Click set before opening their screen. Until it
// is called, TIM_A_Timer returns at its first test and the idle exit stays off. It resets the
// count but not the timer, so the minute under way simply runs on.
void ABERTURA::ATUALIZAR_TELAABERTA() {
    proc(QStringLiteral("ATUALIZAR_TELAABERTA"), [this] {
        g::TELAABERTA = QStringLiteral("SIM");
        m_contador = 0;
    });
}

// "ABCD" becomes "BCDA", and after as many calls as there are characters the text is whole again.
// An empty text is left alone.
QString ABERTURA::ScrollText(QString& text) {
    if (!text.isEmpty()) text = text.mid(1) + text.left(1);
    return text;
}

// The timer restarts along with the count. With the count alone reset, a key pressed 50 seconds
// into a minute would be followed by a tick only 10 seconds later.
void ABERTURA::REINICIAR_CONTAGEM() {
    m_contador = 0;
    TIM_A->restart();
}

void ABERTURA::TIM_A_Timer() {
    proc(QStringLiteral("TIM_A_Timer"), [this] {
        // Any value other than "SIM" suspends the count without clearing it.
        if (g::TELAABERTA != QLatin1String("SIM")) return;
        // Whatever screen is open over the window, by whichever road, holds the count at zero:
        // the user is working in it.
        if (ui::Forms::shownBesides(this)) {
            m_contador = 0;
            return;
        }
        // The test comes before the increment: four ticks raise the count from 0 to 4 and the
        // fifth one leaves, about five minutes after the last key or click.
        if (m_contador >= 4) {
            // Text typed and not saved is never lost to the countdown.
            if (ui::Forms::anyHoldsTypedText()) return;
            // The count is still 4 when typed text has held the exit back, so the first tick after
            // that text is gone ends the session, unless the user has been active in between.
            BtSair_Click();
            return;
        }
        ++m_contador;
    });
}

void ABERTURA::Timer1_Timer() {
    proc(QStringLiteral("Timer1_Timer"), [this] {
        if (login::context().messageActive) {
            // ScrollText writes into its argument, so it needs a variable of its own. The title
            // itself is the only copy of the banner: whatever text is set there is what scrolls
            // from then on.
            QString titulo = windowTitle();
            setWindowTitle(ScrollText(titulo));
        }
        LBLHORA->setCaption(horaDaEstacao(ui::Now().time()));
    });
}

// The flag goes to "NAO" before the screen opens, so the idle count is already suspended if the
// opening call does not return until the screen closes. MNU_RMR_Click and BTRCFI_Click follow the
// same order.
void ABERTURA::MNU_VELDO_OS_Click() {
    proc(QStringLiteral("MNU_VELDO_OS_Click"), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(MNU_VELDO_OS);
    });
}

// Leaves TELAABERTA as it is, like the other handlers that only call mostrar. While the screen is
// shown, the shownBesides test in TIM_A_Timer keeps the count at zero.
void ABERTURA::MNU_VELDO_COMERCIO_Click() {
    proc(QStringLiteral("MNU_VELDO_COMERCIO_Click"), [this] { mostrar(MNU_VELDO_COMERCIO); });
}

void ABERTURA::MNU_ANALISE_Click() {
    proc(QStringLiteral("MNU_ANALISE_Click"), [this] {
        mostrar(MNU_ANALISE);
    });
}

void ABERTURA::MNU_RMR_Click() {
    proc(QStringLiteral("MNU_RMR_Click"), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(MNU_RMR);
    });
}

void ABERTURA::MNU_RME_Click() {
    proc(QStringLiteral("MNU_RME_Click"), [this] {
        mostrar(MNU_RME);
    });
}

void ABERTURA::MNU_RMX_Click() {
    proc(QStringLiteral("MNU_RMX_Click"), [this] {
        mostrar(MNU_RMX);
    });
}

void ABERTURA::MNU_SOLCPRA_Click() {
    proc(QStringLiteral("MNU_SOLCPRA_Click"), [this] {
        mostrar(MNU_SOLCPRA);
    });
}

void ABERTURA::MNU_PRENOTA_Click() {
    proc(QStringLiteral("MNU_PRENOTA_Click"), [this] { mostrar(MNU_PRENOTA); });
}

void ABERTURA::MNU_COMPRADIRETA_Click() {
    proc(QStringLiteral("MNU_COMPRADIRETA_Click"), [this] {
        mostrar(MNU_COMPRADIRETA);
    });
}

void ABERTURA::MNU_AJUDA_Click() {
    proc(QStringLiteral("MNU_AJUDA_Click"), [this] { mostrar(MNU_AJUDA); });
}

// BtSair_Click runs in a trap of its own inside this one, under its own code.
void ABERTURA::MNU_SAIR_Click() {
    proc(QStringLiteral("MNU_SAIR_Click"), [this] { BtSair_Click(); });
}

void ABERTURA::BTFORMULARIOS_Click() {
    proc(QStringLiteral("BTFORMULARIOS_Click"), [this] { mostrar(BTFORMULARIOS); });
}

// The "9.0" screen belongs to another module of the product: the button stays disabled.
void ABERTURA::BTVANTORIS_Click() {
    // The body is empty on purpose of the binding: TESRON_ON lists this button with the others, so
    // a handler must exist for it.
    proc(QStringLiteral("BTVANTORIS_Click"), [] {});
}

void ABERTURA::BTCTRAL_RH_Click() {
    proc(QStringLiteral("BTCTRAL_RH_Click"), [this] { mostrar(BTCTRAL_RH); });
}

void ABERTURA::BTCORREIO_Click() {
    proc(QStringLiteral("BTCORREIO_Click"), [this] { mostrar(BTCORREIO); });
}

void ABERTURA::BTGERSERV_Click() {
    proc(QStringLiteral("BTGERSERV_Click"), [this] { mostrar(BTGERSERV); });
}

void ABERTURA::BTRCFI_Click() {
    proc(QStringLiteral("BTRCFI_Click"), [this] {
        g::TELAABERTA = QStringLiteral("NAO");
        mostrar(BTRCFI);
    });
}

// The price screen belongs to another module of the product: the button stays
// disabled; the values it hands over are set all the same.
void ABERTURA::BTPRECO_Click() {
    proc(QStringLiteral("BTPRECO_Click"), [] {
        g::FORMULARIO_ATUAL = QStringLiteral("ABERTURA");
        // Copies what the line above has just written, so both end as "ABERTURA". In the reverse
        // order the caller would be the earlier value, such as the "ABERTURA MORVAN" of
        // IDENTIFICAR_FORMULARIO.
        g::CONTEXTO_CHAMADOR = g::FORMULARIO_ATUAL;
    });
}

void ABERTURA::BTAGENDA_Click() {
    proc(QStringLiteral("BTAGENDA_Click"), [this] { mostrar(BTAGENDA); });
}

void ABERTURA::BTVERSAO_Click() {
    proc(QStringLiteral("BTVERSAO_Click"), [this] { mostrar(BTVERSAO); });
}

void ABERTURA::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] {
        // A log that does not answer keeps the row, closed once it answers: the program still ends.
        const LoginContext& who = login::context();
        // Must come before ui::End. It closes the row that Form_Load opened, found by the number
        // kept in the context.
        closeEndingSession(who.userCode, who.accessLogRow, who.computer);
        ui::End(QStringLiteral("sair"));
    });
}

// Static because a signal can come while no main window is loaded, for example during sign-in. The
// isLoaded test comes first so that get is not used to bring up a window only to end it.
void ABERTURA::endBySignal() {
    // Signed in, the access-log row is closed first; a failure there is reported and the program still ends.
    if (ui::Forms::isLoaded<ABERTURA>()) ui::Forms::get<ABERTURA>().BtSair_Click();
    ui::End(QStringLiteral("sinal"));
}

// Makes the same closing call as BtSair_Click, so a window unloaded by another way also has its
// session closed. It does not end the program.
void ABERTURA::Form_Unload() {
    proc(QStringLiteral("Form_Unload"), [] {
        const LoginContext& who = login::context();
        closeEndingSession(who.userCode, who.accessLogRow, who.computer);
    });
}

TESRON_REGISTER_FORM(ABERTURA)
