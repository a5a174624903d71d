#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "common/Lists.h"
#include "common/Lookups.h"
#include "common/LoginContext.h"
#include "common/StageStamp.h"
#include "protocols/rmr/RmrSteps.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

using K = FormFrame::Kind;

const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_SEL_DET = QStringLiteral("SEL_DET"), S_FECHAR = QStringLiteral("FECHAR"), S_ENVIAR = QStringLiteral("ENVIAR"),
              S_LIBERAR = QStringLiteral("LIBERAR"), S_LIBERAR_RECUSA = QStringLiteral("LIBERAR RECUSA");

enum Tab { PRENOTA, DEST_EMIT, PRODUTOS, ENVIO, DESTINO, RECUSA, PESQUISA, RESULTADO, RELESTOQUE, DEVMERC, INFORMACAO };

const char* const kLegend[] = {
    "1-PROTOCOLO DE RECBIMENTO DE MERCADORIA FISCAL",
    "2-VIZOR -APOS O RECEBIMENTO FISCAL ENCAMINHA O PROTOCOLO AO DEPARTAMENTO ESPECIFICO DO PROCESSO",
    "3-CTRLE DE PRODUÇÃO - RECEBE MERCADORIAS PARA A EMISSÃO DE PROCESSOS DE RESTRIÇÃO E CONTROLE DE PRODUÇÃO E BACKUP",
    "4-LABORATORIO-RECEBE MERCADORIA PARA A APLICAÇÃO DE MÃO DE OBRA TECNICA",
    "5-TESSIRONDO - RECEBE MERCADORIAS PARA PROCESSO DE AUDITORIA ",
    "6-ESTOQUE -RECEBE MERCADORIA DE AQUISIÇÃO E RETORNO E DEVOLUÇÃO PARA A ARMAZENAGEM",
    "7-FERRAMENTARIA -RECEBE MERCADORIAS PARA A APLICAÇÃO DE MÃO DE OBRA DE FERRAMENTARIA ",
};

ui::Frame* pageFrame(ui::TabStrip* tabs, int index, const QString& name, const QString& caption) {
    QWidget* page = tabs->page(index);
    if (!page->layout()) new QVBoxLayout(page);
    auto* f = new ui::Frame(name, page, caption);
    page->layout()->addWidget(f);
    return f;
}

} // namespace

VIZOR_FRMPSS_RMR::VIZOR_FRMPSS_RMR()
    : FormFrame(Options{QStringLiteral("RMR RECBTO"), 144, true, false, false, false, false}), host(this, Host::RmrRecbto) {
    setWindowTitle(QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    BTPESQUISAR = host.BTPESQUISAR();
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));

    setControls({
        {K::Frame, QStringLiteral("FRAOPCAO"), {}, 60, 60, 4800, 780, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 4560, 315},
        {K::Field, QStringLiteral("LBLCMER")},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 4980, 30, 6960, 840},
    });
    FRAOPCAO = control<ui::Frame>(QStringLiteral("FRAOPCAO"));
    LBLCMER = control<ui::Label>(QStringLiteral("LBLCMER"));
    CMBSEL->KeyPress = [](int& key) { key = 0; };   // a step is picked, never typed

    buildTabs();
    placeButtons();

    declareStates();

    MNU_RMR.add(QStringLiteral("ESTORNAR"), [this] { MNU_ESTORNAR_Click(); });
    MNU_RMR.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_REIMPRIMIR_Click(); });

    auto code = [](const char* c, const char* n) { return TrapCode{QString::fromLatin1(c), QString::fromLatin1(n)}; };
    setTrapCodes({
        {QStringLiteral("Form_Load"), code("D-0144-00000", "Form_Load")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), code("D-0144-00001", "IDENTIFICAR_FORMULARIO")},
        {QStringLiteral("INICIAR_TELA"), code("D-0144-00002", "INICIAR_TELA")},
        {QStringLiteral("LIMPAR_CAMPOS"), code("D-0144-00003", "LIMPAR_CAMPOS")},
        {QStringLiteral("CARREGAR_COMBO"), code("D-0144-00004", "CARREGAR_COMBO")},
        {QStringLiteral("MOSTRAR_BOTOES"), code("D-0144-00005", "MOSTRAR_BOTOES")},
        {QStringLiteral("MOSTRAR_OBJETOS"), code("D-0144-00006", "MOSTRAR_OBJETOS")},
        {QStringLiteral("CONSISTE"), code("D-0144-00007", "CONSISTE")},
        {QStringLiteral("CMBSEL_Click"), code("D-0144-00009", "CMBSEL_Click")},
        {QStringLiteral("BTCANCELAR_Click"), code("D-0144-00101", "BTCANCELAR_Click")},
        {QStringLiteral("BtSair_Click"), code("D-0144-00102", "BtSair_Click")},
        {QStringLiteral("BTAJUDA_Click"), code("D-0144-00170", "BTAJUDA_Click")},
        {QStringLiteral("Form_MouseUp"), code("D-0144-00171", "Form_MouseUp")},
    });
}

ui::Label* VIZOR_FRMPSS_RMR::field(QWidget* frame, QGridLayout* grid, int row, int col, const QString& name, const QString& caption,
                                   int span) {
    if (!caption.isEmpty()) {
        auto* c = new ui::Label(QStringLiteral("LBL_%1").arg(m_captions.size()), frame, caption);
        const int index = int(m_captions.size());
        c->Click = [this, index] { LBL_Click(index); };
        m_captions << c;
        grid->addWidget(c, row, col);
    }
    ui::Label* v = host.label(name);
    v->setParent(frame);
    v->setVisible(true);
    v->setFrameShape(QFrame::Panel);
    v->setFrameShadow(QFrame::Sunken);
    v->setMinimumHeight(ui::twips(300));
    grid->addWidget(v, row, col + 1, 1, span);
    m_recordFields << v;
    return v;
}

void VIZOR_FRMPSS_RMR::buildTabs() {
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("PreNota"), QStringLiteral("Dest/Emit"), QStringLiteral("Produto(s)"), QStringLiteral("Envio"),
                                 QStringLiteral("Destino"), QStringLiteral("Recusa"), QStringLiteral("Pesquisa"), QStringLiteral("Resultado"),
                                 QStringLiteral("RelEstoque"), QStringLiteral("DevMerc"), QStringLiteral("Estatistica")});
    TABGERAL->setTwips(60, 900, 11880, 6420);
    addPanel(TABGERAL);

    buildDocumentTabs();

    // "Dest/Emit": the two sides of the entry document.
    FRADESTINATARIO = pageFrame(TABGERAL, DEST_EMIT, QStringLiteral("FRADESTINATARIO"), QString());
    {
        auto* g = new QGridLayout(FRADESTINATARIO);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_EMITENTE"), FRADESTINATARIO, QStringLiteral("EMITENTE ")), 0, 0);
        field(FRADESTINATARIO, g, 1, -1, QStringLiteral("LBLTIPO_RS_EMIT"), QString())->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
        field(FRADESTINATARIO, g, 1, 0, QStringLiteral("LBLEMITENTE"), QString(), 2);
        BTEMITENTE = new ui::CommandButton(QStringLiteral("BTEMITENTE"), FRADESTINATARIO, QStringLiteral("Emit"));
        g->addWidget(BTEMITENTE, 1, 3);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_DESTINATARIO"), FRADESTINATARIO, QStringLiteral("DESTINATARIO")), 2, 0);
        field(FRADESTINATARIO, g, 3, -1, QStringLiteral("LBLTIPO_RS_Dest"), QString())->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
        field(FRADESTINATARIO, g, 3, 0, QStringLiteral("LBLDESTINATARIO"), QString(), 2);
        BTDESTINATARIO = new ui::CommandButton(QStringLiteral("BTDESTINATARIO"), FRADESTINATARIO, QStringLiteral("Dest"));
        g->addWidget(BTDESTINATARIO, 3, 3);
        // The party's code; the search panel's party filter writes the same label.
        field(FRADESTINATARIO, g, 4, 0, QStringLiteral("LBLCRS"), QStringLiteral("CÓDIGO"));
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 3);
        g->setRowStretch(5, 1);
        // The two buttons carry no action of this screen.
        BTEMITENTE->setEnabled(false);
        BTDESTINATARIO->setEnabled(false);
    }

    // "Produto(s)": the items and their marks.
    FRADADOSPRODUTO = pageFrame(TABGERAL, PRODUTOS, QStringLiteral("FRADADOSPRODUTO"), QString());
    {
        auto* g = new QGridLayout(FRADADOSPRODUTO);
        GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), FRADADOSPRODUTO, 1, 1);
        g->addWidget(GRIDRELDADOS, 0, 0, 1, 8);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_QTDEITENS"), FRADADOSPRODUTO, QStringLiteral("QTDE ITEMS .:")), 1, 0);
        g->addWidget(L(QStringLiteral("LBLQTDEITENS")), 1, 1);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_QTDEITENS_SEL"), FRADADOSPRODUTO, QStringLiteral("QTDE ITEMS SEL.:")), 1, 2);
        g->addWidget(L(QStringLiteral("LBLQTDEITENS_SEL")), 1, 3);
        for (const char* n : {"LBLQTDEITENS", "LBLQTDEITENS_SEL"}) {
            ui::Label* l = L(QString::fromLatin1(n));
            l->setParent(FRADADOSPRODUTO);
            l->setVisible(true);
            l->setFrameShape(QFrame::Panel);
            l->setMinimumWidth(ui::twips(700));
        }
        BTDESMARCAR = new ui::CommandButton(QStringLiteral("BTDESMARCAR"), FRADADOSPRODUTO, QStringLiteral("Desmarcar Todos"));
        g->addWidget(BTDESMARCAR, 1, 4);
        LBLMFILTROPNCLIENTE = new ui::Label(QStringLiteral("LBLMFILTROPNCLIENTE"), FRADADOSPRODUTO, QStringLiteral("FILTRAR PN CLIENTE .:"));
        LBLMFILTROPNCLIENTE->setBackColor(12648384);
        LBLMFILTROPNCLIENTE->setToolTip(QStringLiteral(
            "Informe o PN CLIENTE e Tecle Enter Para Filtrar ,Tecle Sobre o LABEL VERDE -Para Cancelar o Filtro"));
        g->addWidget(LBLMFILTROPNCLIENTE, 1, 5);
        TXTPARTNUMBER = new ui::TextBox(QStringLiteral("TXTPARTNUMBER"), FRADADOSPRODUTO);
        TXTPARTNUMBER->setMaxLength(60);
        g->addWidget(TXTPARTNUMBER, 1, 6, 1, 2);
        g->setRowStretch(0, 1);
        GRIDRELDADOS->Click = [this] { GRIDRELDADOS_Click(); };
        BTDESMARCAR->Click = [this] { BTDESMARCAR_Click(); };
        TXTPARTNUMBER->KeyPress = [this](int& k) { TXTPARTNUMBER_KeyPress(k); };
        LBLMFILTROPNCLIENTE->Click = [this] { LBLMFILTROPNCLIENTE_Click(); };
    }

    buildDispatchTab(TABGERAL->page(ENVIO));

    // "Destino": the destination's decision.
    FRAPRENOTA_DESTINO = pageFrame(TABGERAL, DESTINO, QStringLiteral("FRAPRENOTA_DESTINO"), QStringLiteral("LIBERAÇÃO NO DESTINO"));
    {
        auto* g = new QGridLayout(FRAPRENOTA_DESTINO);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_POSICAO_LDP"), FRAPRENOTA_DESTINO, QStringLiteral("POSIÇÃO DO MATERIAL")), 0, 0);
        CMBPOSICAO_LDP = new ui::ComboBox(QStringLiteral("CMBPOSICAO_LDP"), FRAPRENOTA_DESTINO);
        g->addWidget(CMBPOSICAO_LDP, 0, 1, 1, 2);
        field(FRAPRENOTA_DESTINO, g, 0, 2, QStringLiteral("LBLSIT_LDP"), QString())->setMinimumWidth(ui::twips(800));
        field(FRAPRENOTA_DESTINO, g, 1, 0, QStringLiteral("LBLFC_DT_HR_EM_LDP"), QStringLiteral("LIBERADO POR -DATA E HORA"), 3);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_OBS_LDP"), FRAPRENOTA_DESTINO, QStringLiteral("OBSERVAÇÃO")), 2, 0);
        TXTOBS_LDP = new ui::TextBox(QStringLiteral("TXTOBS_LDP"), FRAPRENOTA_DESTINO);
        g->addWidget(TXTOBS_LDP, 2, 1, 1, 3);
        g->setColumnStretch(1, 3);
        g->setRowStretch(3, 1);
        m_recordFields << CMBPOSICAO_LDP << TXTOBS_LDP;
        CMBPOSICAO_LDP->Click = [this] { CMBPOSICAO_LDP_Click(); };
    }

    // "Recusa": the refusal, and its reception back at receiving.
    FRARECUSA = pageFrame(TABGERAL, RECUSA, QStringLiteral("FRARECUSA"), QStringLiteral("NC"));
    {
        auto* g = new QGridLayout(FRARECUSA);
        field(FRARECUSA, g, 0, 0, QStringLiteral("LBLFC_DT_HR_RNCP"), QStringLiteral("RECUSADO POR -DATA E HORA"), 3);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_RECUSA"), FRARECUSA, QStringLiteral("MOTIVO DA RECUSA")), 1, 0);
        CMBRECUSA = new ui::ComboBox(QStringLiteral("CMBRECUSA"), FRARECUSA);
        g->addWidget(CMBRECUSA, 1, 1, 1, 2);
        field(FRARECUSA, g, 1, 2, QStringLiteral("LBLsRNCP"), QString())->setMinimumWidth(ui::twips(800));
        g->addWidget(new ui::Label(QStringLiteral("LBLT_OBS_RNCP"), FRARECUSA, QStringLiteral("OBSERVAÇÃO DA RECUSA")), 2, 0);
        TXTOBS_RNCP = new ui::TextBox(QStringLiteral("TXTOBS_RNCP"), FRARECUSA);
        g->addWidget(TXTOBS_RNCP, 2, 1, 1, 3);
        FRARECUSA_RECEBE = new ui::Frame(QStringLiteral("FRARECUSA_RECEBE"), FRARECUSA, QStringLiteral("RECEBIMENTO DA RECUSA"));
        g->addWidget(FRARECUSA_RECEBE, 3, 0, 1, 4);
        auto* r = new QGridLayout(FRARECUSA_RECEBE);
        r->addWidget(new ui::Label(QStringLiteral("LBLT_POSICAO_RNCP"), FRARECUSA_RECEBE, QStringLiteral("POSIÇÃO DO RECEBIMENTO")), 0, 0);
        CMBPOSICAO_PSS_RNCP = new ui::ComboBox(QStringLiteral("CMBPOSICAO_PSS_RNCP"), FRARECUSA_RECEBE);
        r->addWidget(CMBPOSICAO_PSS_RNCP, 0, 1);
        field(FRARECUSA_RECEBE, r, 0, 1, QStringLiteral("LBLSIT_RNCP"), QString())->setMinimumWidth(ui::twips(800));
        r->addWidget(new ui::Label(QStringLiteral("LBLT_OBS_LRCNP"), FRARECUSA_RECEBE, QStringLiteral("OBSERVAÇÃO DE RECUSA")), 1, 0);
        TXTOBS_LRCNP = new ui::TextBox(QStringLiteral("TXTOBS_LRCNP"), FRARECUSA_RECEBE);
        r->addWidget(TXTOBS_LRCNP, 1, 1, 1, 2);
        field(FRARECUSA_RECEBE, r, 2, 0, QStringLiteral("LBLFC_DT_HR_LNCP"), QStringLiteral("RECEBIDO POR -DATA E HORA"), 2);
        r->setColumnStretch(1, 3);
        g->setColumnStretch(1, 3);
        g->setRowStretch(4, 1);
        m_recordFields << CMBRECUSA << TXTOBS_RNCP << CMBPOSICAO_PSS_RNCP << TXTOBS_LRCNP;
        CMBRECUSA->Click = [this] { CMBRECUSA_Click(); };
        CMBPOSICAO_PSS_RNCP->Click = [this] { CMBPOSICAO_PSS_RNCP_Click(); };
    }

    buildSearchTab();

    // "Resultado": the work list of the step.
    FRARESULTADO = pageFrame(TABGERAL, RESULTADO, QStringLiteral("FRARESULTADO"), QString());
    {
        auto* g = new QGridLayout(FRARESULTADO);
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 1);
        g->addWidget(GRIDDADOS, 0, 0, 1, 4);
        // The quantity total of the dispatch list, with its caption; the pending list has none.
        LBLT_QTDE_REG = new ui::Label(QStringLiteral("LBLT_QTDE_REG"), FRARESULTADO, QStringLiteral("QTDE  TOTAL .:"));
        g->addWidget(LBLT_QTDE_REG, 1, 2);
        LBLQTDE_REG = new ui::Label(QStringLiteral("LBLQTDE_REG"), FRARESULTADO);
        LBLQTDE_REG->setFrameShape(QFrame::Panel);
        LBLQTDE_REG->setMinimumWidth(ui::twips(1200));
        g->addWidget(LBLQTDE_REG, 1, 3);
        LBLT_QTDE_REG->setVisible(false);
        LBLQTDE_REG->setVisible(false);
        g->setColumnStretch(0, 1);
        g->setRowStretch(0, 1);
        // As the help line says, a double click opens the record (a single one only points at it).
        GRIDDADOS->DblClick = [this] { GRIDDADOS_Click(); };
    }

    // "RelEstoque": the stock units the RMR brought in.
    FRARELESTOQUE = pageFrame(TABGERAL, RELESTOQUE, QStringLiteral("FRARELESTOQUE"), QString());
    {
        auto* v = new QVBoxLayout(FRARELESTOQUE);
        GRIDRELESTOQUE = new ui::FlexGrid(QStringLiteral("GRIDRELESTOQUE"), FRARELESTOQUE, 1, 1);
        v->addWidget(GRIDRELESTOQUE);
        GRIDRELESTOQUE->Click = [this] { GRIDRELESTOQUE_Click(); };
    }

    // "DevMerc": the goods return of a type 12 RMR.
    FRADevMerc = pageFrame(TABGERAL, DEVMERC, QStringLiteral("FRADevMerc"), QStringLiteral("DevMerc-DFR-Devolução de Documento Fiscal"));
    {
        auto* g = new QGridLayout(FRADevMerc);
        int row = 0;
        for (const auto& [name, caption] : {std::pair{"LBLnDevMerc", "nDevMerc"}, {"LBLTIPO_DEVMERC", "IDtDEV-TIPO DE DEVOLUÇÃO DE MERCADORIA"},
                                            {"LBLESPECIE_DEVMERC", "ESPECIE DE DEVMERC.:"}, {"LBLTIPO_DEV", "TIPO DEV"},
                                            {"LBLSITUACAO_EMBDevMerc", "SITUAÇÃO DA EMBALAGEM DA MERCADORIA"},
                                            {"LBLMOTIVO_DevMerc", "MOTIVO DA DEVOLUÇÃO"}, {"LBLACAO_DevMerc", "AÇÃO  TOMADA"},
                                            {"LBLNOME_ESTOQUE", "ESTOQUE.:"}})
            field(FRADevMerc, g, row++, 0, QString::fromLatin1(name), QString::fromUtf8(caption), 2);
        ui::Label* te = L(QStringLiteral("LBLTE"));
        te->setParent(FRADevMerc);
        te->setVisible(false);
        m_recordFields << te;
        g->setColumnStretch(1, 1);
        g->setRowStretch(row, 1);
    }

    // "Estatistica", shown as "Informação": the protocol's legend.
    FRADADOS = pageFrame(TABGERAL, INFORMACAO, QStringLiteral("FRADADOS"), QStringLiteral("PROTOCOLO RMR"));
    {
        auto* v = new QVBoxLayout(FRADADOS);
        int i = 0;
        for (const char* line : kLegend) {
            auto* l = new ui::Label(QStringLiteral("LBLLEGENDA_%1").arg(i++), FRADADOS, QString::fromUtf8(line));
            l->setWordWrap(true);
            v->addWidget(l);
        }
        v->addStretch(1);
    }

    for (ui::TextBox* t : {TXTOBS_ENVIO, TXTOBS_LDP, TXTOBS_RNCP, TXTOBS_LRCNP}) t->setMaxLength(255);

    // Outside the tabs: the record's status and the count of the list on screen.
    setControls({{K::Frame, QStringLiteral("FRASTATUS_VANTORIS"), {}, 60, 7860, 5600, 660, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")}});
    FRASTATUS_VANTORIS = control<ui::Frame>(QStringLiteral("FRASTATUS_VANTORIS"));
    {
        auto* g = new QGridLayout(FRASTATUS_VANTORIS);
        g->setContentsMargins(4, 2, 4, 2);
        for (ui::Label* l : {LBLSPK, LBLSPK_NEW}) {
            l->setParent(FRASTATUS_VANTORIS);
            l->setVisible(true);
            l->setFrameShape(QFrame::Panel);
            l->setMinimumWidth(ui::twips(600));
        }
        LBLSTATUS_VANTORIS = L(QStringLiteral("LBLSTATUS_VANTORIS"));
        LBLSTATUS_VANTORIS->setParent(FRASTATUS_VANTORIS);
        LBLSTATUS_VANTORIS->setVisible(true);
        LBLSTATUS_VANTORIS->setFrameShape(QFrame::Panel);
        g->addWidget(LBLSPK, 0, 0);
        g->addWidget(LBLSTATUS_VANTORIS, 0, 1);
        g->addWidget(LBLSPK_NEW, 0, 2);
        g->setColumnStretch(1, 1);
        m_recordFields << LBLSPK << LBLSPK_NEW << LBLSTATUS_VANTORIS;
    }
    FRASTATUS_VANTORIS->setVisible(false);
    setControls({{K::Label, QStringLiteral("LBLITENSELECIONADOS"), {}, 4560, 7980, 4260, 300}});
    LBLITENSELECIONADOS = control<ui::Label>(QStringLiteral("LBLITENSELECIONADOS"));
    LBLITENSELECIONADOS->setVisible(false);
    LBLMSELECAO = L(QStringLiteral("LBLMSELECAO"));
}

void VIZOR_FRMPSS_RMR::buildDocumentTabs() {
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(PRENOTA),
                                  {QStringLiteral("RMR"), QStringLiteral("RMERC"), QStringLiteral("Prenota Fiscal"), QStringLiteral("Nota Entrada"),
                                   QStringLiteral("Fiscal"), QStringLiteral("ArqLF"), QStringLiteral("Transporte")});
    (new QVBoxLayout(TABGERAL->page(PRENOTA)))->addWidget(TABPRENOTA);

    auto frame = [this](int tab, const char* name) {
        ui::Frame* f = pageFrame(TABPRENOTA, tab, QString::fromLatin1(name), QString());
        return f;
    };
    auto grid = [](QWidget* f) {
        auto* g = new QGridLayout(f);
        g->setColumnStretch(2, 1);
        return g;
    };
    // A code and the texts beside it, on one row.
    auto pair = [this](QWidget* f, QGridLayout* g, int row, const char* code, const char* text, const char* caption) {
        field(f, g, row, 0, QString::fromLatin1(code), QString::fromUtf8(caption))->setMinimumWidth(ui::twips(900));
        if (text) field(f, g, row, 1, QString::fromLatin1(text), QString());
    };

    FRAPRENOTA_RMR = frame(0, "FRAPRENOTA_RMR");
    {
        QGridLayout* g = grid(FRAPRENOTA_RMR);
        pair(FRAPRENOTA_RMR, g, 0, "LBLRMR", nullptr, "RMR");
        pair(FRAPRENOTA_RMR, g, 1, "LBLIDtRMR", "LBLTIPO_RMR", "TIPO DE RMR");
        pair(FRAPRENOTA_RMR, g, 2, "LBLIDtPSS", "LBLTIPO_PROTOCOLO", "PROTOCOLO DE ENTRADA");
        field(FRAPRENOTA_RMR, g, 3, 0, QStringLiteral("LBLFC_DT_HR_EM_RMR"), QStringLiteral("EMITIDO POR -DATA E HORA"), 2);
        g->setRowStretch(4, 1);
    }
    FRAPRENOTA_RMERC = frame(1, "FRAPRENOTA_RMERC");
    {
        QGridLayout* g = grid(FRAPRENOTA_RMERC);
        pair(FRAPRENOTA_RMERC, g, 0, "LBLIDtRMERC", "LBLTIPO_RMERC", "TIPO DE RMERC");
        pair(FRAPRENOTA_RMERC, g, 1, "LBLSitRMERC", "LBLSITUACAO_RMERC", "SITUAÇÃO DO RMERC");
        field(FRAPRENOTA_RMERC, g, 2, 0, QStringLiteral("LBLDT_HR_EM_RMERC"), QStringLiteral("DATA E HORA -RECEBIMENTO DA MERCADORIA"), 2);
        g->setRowStretch(3, 1);
    }
    FRAPRENOTA_PRENOTAFISCAL = frame(2, "FRAPRENOTA_PRENOTAFISCAL");
    {
        QGridLayout* g = grid(FRAPRENOTA_PRENOTAFISCAL);
        pair(FRAPRENOTA_PRENOTAFISCAL, g, 0, "LBLNR_FISCAL", nullptr, "NR FISCAL");
        pair(FRAPRENOTA_PRENOTAFISCAL, g, 1, "LBLPRNF", "LBLNOME_PRENOTA", "PRENOTA");
        pair(FRAPRENOTA_PRENOTAFISCAL, g, 2, "LBLIDtPRNF", "LBLTIPO_PRENOTA", "TIPO DE PRENOTA");
        pair(FRAPRENOTA_PRENOTAFISCAL, g, 3, "LBLCNOP", "LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO");
        g->setRowStretch(4, 1);
    }
    FRAPRENOTA_NFE = frame(3, "FRAPRENOTA_NFE");
    {
        QGridLayout* g = grid(FRAPRENOTA_NFE);
        pair(FRAPRENOTA_NFE, g, 0, "LBLNR_NFE", nullptr, "NOTA FISCAL");
        pair(FRAPRENOTA_NFE, g, 1, "LBLDT_NFE", nullptr, "DATA DA NOTA");
        pair(FRAPRENOTA_NFE, g, 2, "LBLtpNF", nullptr, "TIPO DE OPERAÇÃO");
        g->setRowStretch(3, 1);
    }
    TABFISCAL = new ui::TabStrip(QStringLiteral("TABFISCAL"), TABPRENOTA->page(4),
                                 {QStringLiteral("Entrada do Arquivo XML"), QStringLiteral("Registro NFe")});
    (new QVBoxLayout(TABPRENOTA->page(4)))->addWidget(TABFISCAL);
    FRAPRENOTA_ENTRADAXML = pageFrame(TABFISCAL, 0, QStringLiteral("FRAPRENOTA_ENTRADAXML"), QString());
    {
        QGridLayout* g = grid(FRAPRENOTA_ENTRADAXML);
        pair(FRAPRENOTA_ENTRADAXML, g, 0, "LBLVNRXML", nullptr, "XML");
        field(FRAPRENOTA_ENTRADAXML, g, 1, 0, QStringLiteral("LBLFC_DT_HR_XML"), QStringLiteral("EMITIDO  POR - DATA E HORA  "), 2);
        g->setRowStretch(2, 1);
    }
    FRAPRENOTA_REGNFE = pageFrame(TABFISCAL, 1, QStringLiteral("FRAPRENOTA_REGNFE"), QString());
    {
        QGridLayout* g = grid(FRAPRENOTA_REGNFE);
        pair(FRAPRENOTA_REGNFE, g, 0, "LBLDATA_EMISSAO", nullptr, "DATA DE EMISSÃO");
        pair(FRAPRENOTA_REGNFE, g, 1, "LBLHORA_EMISSAO", nullptr, "HORA DE EMISSÃO");
        g->setRowStretch(2, 1);
    }
    FRAPRENOTA_ESCRITAFISCAL = frame(5, "FRAPRENOTA_ESCRITAFISCAL");
    {
        QGridLayout* g = grid(FRAPRENOTA_ESCRITAFISCAL);
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 0, "LBLIDF_EM", "LBLIDENTIFICAO_EMISSOR", "EMISSOR");
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 1, "LBLOFE", "LBLOPERACAO_ESPECIFICA", "OPERAÇÃO");
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 2, "LBLIDtOFE", "LBLTIPO_OFE", "TIPO DE OPERAÇÃO");
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 3, "LBLTLDF", "LBLLDF", "LIVRO FISCAL");
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 4, "LBLIDsitdf", "LBLSITUACAODOCFISCAL", "SITUAÇÃO");
        pair(FRAPRENOTA_ESCRITAFISCAL, g, 5, "LBLIDmDF", "LBLMODELO_FISCAL", "MODELO");
        field(FRAPRENOTA_ESCRITAFISCAL, g, 5, 2, QStringLiteral("LBLMDF"), QString());
        g->setColumnStretch(3, 0);
        // The document's dates, two to a row.
        auto* dates = new QGridLayout;
        g->addLayout(dates, 6, 0, 1, 4);
        int c = 0;
        for (const auto& [name, caption] : {std::pair{"LBLDT_LDF", "DATA LANÇAMENTO"}, {"LBLDT_VDF", "DATA VALIDAÇÃO"},
                                            {"LBLdSaiEnt", "DATA SAIDA/ENTRADA"}, {"LBLhSaiEnt", "HORA SAIDA/ENTRADA"}}) {
            field(FRAPRENOTA_ESCRITAFISCAL, dates, c / 2, (c % 2) * 2, QString::fromLatin1(name), QString::fromUtf8(caption));
            ++c;
        }
        g->setRowStretch(7, 1);
    }
    FRAPRENOTA_TRANSPORTE = frame(6, "FRAPRENOTA_TRANSPORTE");
    {
        QGridLayout* g = grid(FRAPRENOTA_TRANSPORTE);
        pair(FRAPRENOTA_TRANSPORTE, g, 0, "LBLIDtransp", nullptr, "ID TRANSP");
        pair(FRAPRENOTA_TRANSPORTE, g, 1, "LBLMODFRETE", "LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE");
        pair(FRAPRENOTA_TRANSPORTE, g, 2, "LBLcFRETE", "LBLNOME_FRETE", "FRETE");
        pair(FRAPRENOTA_TRANSPORTE, g, 3, "LBLcTP", "LBLTRANSPORTADORA", "TRANSPORTADORA");
        g->setRowStretch(4, 1);
    }
    // The party of the document: hidden labels the search panel shares.
    for (const char* n : {"LBLIDtRS", "LBLCMZ"}) m_recordFields << L(QString::fromLatin1(n));
}

void VIZOR_FRMPSS_RMR::buildDispatchTab(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    FRAENVIO_DETALHE = new ui::Frame(QStringLiteral("FRAENVIO_DETALHE"), page, QStringLiteral("OBSERVAÇÃO RECEBIMENTO"));
    v->addWidget(FRAENVIO_DETALHE);
    auto* g = new QGridLayout(FRAENVIO_DETALHE);
    auto choice = [this, g](int row, int col, const char* caption, const char* combo, const char* code) {
        g->addWidget(new ui::Label(QStringLiteral("LBLT_") + QString::fromLatin1(combo).mid(3), FRAENVIO_DETALHE, QString::fromUtf8(caption)),
                     row, col);
        auto* c = new ui::ComboBox(QString::fromLatin1(combo), FRAENVIO_DETALHE);
        g->addWidget(c, row, col + 1);
        field(FRAENVIO_DETALHE, g, row, col + 1, QString::fromLatin1(code), QString())->setMinimumWidth(ui::twips(800));
        m_recordFields << c;
        return c;
    };
    CMBDESTINO_PSS = choice(0, 0, "DESTINO", "CMBDESTINO_PSS", "LBLdPSS");
    CMBNOME_DEPTO = choice(1, 0, "DEPARTAMENTO", "CMBNOME_DEPTO", "LBLcDepto");
    CMBNOME_SETOR = choice(2, 0, "SETOR", "CMBNOME_SETOR", "LBLcSetor");
    CMBTIPO_ENTREGA = choice(0, 3, "TIPO ENTREGA", "CMBTIPO_ENTREGA", "LBLIDtENTREGA");
    CMBTIPO_ENVIO = choice(1, 3, "TIPO ENVIO", "CMBTIPO_ENVIO", "LBLIDtENVIO");
    field(FRAENVIO_DETALHE, g, 2, 3, QStringLiteral("LBLnENVIO"), QStringLiteral("ENVIO"));
    field(FRAENVIO_DETALHE, g, 3, 0, QStringLiteral("LBLFC_DT_HR_ENVIO"), QStringLiteral("ENVIADO POR "), 4);
    g->addWidget(new ui::Label(QStringLiteral("LBLT_OBS_ENVIO"), FRAENVIO_DETALHE, QStringLiteral("OBSERVAÇÃO")), 4, 0);
    TXTOBS_ENVIO = new ui::TextBox(QStringLiteral("TXTOBS_ENVIO"), FRAENVIO_DETALHE);
    g->addWidget(TXTOBS_ENVIO, 4, 1, 1, 4);
    BTFECHAR = new ui::CommandButton(QStringLiteral("BTFECHAR"), FRAENVIO_DETALHE, QStringLiteral("Fechar Detalhe"));
    g->addWidget(BTFECHAR, 4, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(4, 2);
    g->setRowStretch(5, 1);
    m_recordFields << TXTOBS_ENVIO;

    FRAENVIO = new ui::Frame(QStringLiteral("FRAENVIO"), page, QStringLiteral("HISTÓRICO DE ENVIOS"));
    v->addWidget(FRAENVIO, 1);
    GRIDPOSICAO = new ui::FlexGrid(QStringLiteral("GRIDPOSICAO"), FRAENVIO, 1, 1);
    (new QVBoxLayout(FRAENVIO))->addWidget(GRIDPOSICAO);
    FRAENVIO->setVisible(false);

    CMBDESTINO_PSS->Click = [this] { CMBDESTINO_PSS_Click(); };
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    CMBTIPO_ENTREGA->Click = [this] { CMBTIPO_ENTREGA_Click(); };
    CMBTIPO_ENVIO->Click = [this] { CMBTIPO_ENVIO_Click(); };
    BTFECHAR->Click = [this] { BTFECHAR_Click(); };
}

void VIZOR_FRMPSS_RMR::buildSearchTab() {
    const QString pesquisa = QStringLiteral("FRAPESQUISA");
    setControls({{K::Frame, pesquisa, QStringLiteral("TABGERAL/%1").arg(PESQUISA), 60, 60, 11640, 5880, QStringLiteral("PESQUISA DETALHADA")}});
    FRAPESQUISA = control<ui::Frame>(pesquisa);
    product = new ProductPanel(host, FRAPESQUISA);
    period = new PeriodPanel(host, FRAPESQUISA);
    party = new PartySelector(host, FRAPESQUISA);
    nfe = new ReceivedNfeFilter(host, FRAPESQUISA);
    // The panels' frames, then the screen's own filters beside them.
    QList<Control> c{
        {K::Existing, product->FRAPRODUTO->objectName(), pesquisa, 120, 240, 7000, 1500},
        {K::Existing, product->FRAPRODUTO_SELECIONADO->objectName(), pesquisa, 120, 240, 7000, 1500},
        {K::Existing, period->FRADATAS->objectName(), pesquisa, 120, 1860, 5400, 1800},
        // Wide enough for the party names the list holds.
        {K::Existing, party->FRARAZAOSOCIAL->objectName(), pesquisa, 120, 3780, 7000, 1000},
    };
    if (party->FRAMOSTRARRS) c << Control{K::Existing, party->FRAMOSTRARRS->objectName(), pesquisa, 120, 3780, 7000, 1000};
    c << Control{K::Existing, nfe->FRANOTAENTRADA->objectName(), pesquisa, 7260, 240, 4260, 1200, QStringLiteral("NOTA FISCAL DE ENTRADA")}
      << Control{K::Frame, QStringLiteral("FRATIPO_RMR"), pesquisa, 7260, 1560, 4260, 660, QStringLiteral("Tipo de RMR")}
      << Control{K::ComboBox, QStringLiteral("CMBTIPO_RMR"), QStringLiteral("FRATIPO_RMR"), 120, 260, 4000, 315}
      << Control{K::Frame, QStringLiteral("FRASETOR"), pesquisa, 7260, 2340, 4260, 660, QStringLiteral("Setor")}
      << Control{K::Label, QStringLiteral("LBLMSETOR"), QStringLiteral("FRASETOR"), 120, 290, 700, 255, QStringLiteral("Setor .:")}
      << Control{K::ComboBox, QStringLiteral("CMBNOME_SETOR_CSTA"), QStringLiteral("FRASETOR"), 900, 260, 3220, 315}
      << Control{K::Frame, QStringLiteral("FRAOPCOES_CONSULTA"), pesquisa, 7260, 3120, 4260, 1000, QStringLiteral("Opcoes de Consulta")}
      << Control{K::Label, QStringLiteral("LBLT_ORDENAR"), QStringLiteral("FRAOPCOES_CONSULTA"), 120, 290, 1200, 255, QStringLiteral("Ordenar Por")}
      << Control{K::ComboBox, QStringLiteral("CMBORDENAR"), QStringLiteral("FRAOPCOES_CONSULTA"), 1380, 260, 2740, 315}
      << Control{K::Label, QStringLiteral("LBLGRIDSEL"), QStringLiteral("FRAOPCOES_CONSULTA"), 120, 640, 1200, 255, QStringLiteral("Grid Sel")}
      << Control{K::Frame, QStringLiteral("FRACONTROLE"), pesquisa, 7260, 4240, 4260, 1000, QStringLiteral("NUMERO")}
      << Control{K::Existing, L(QStringLiteral("LBLMSELECAO"))->objectName(), QStringLiteral("FRACONTROLE"), 120, 300, 1200, 255}
      << Control{K::TextBox, QStringLiteral("TXTNUMERO"), QStringLiteral("FRACONTROLE"), 1380, 260, 2740, 315}
      // The reversal's justification: built, shown by no state.
      << Control{K::Frame, QStringLiteral("FRAESTORNAR"), QStringLiteral("TABGERAL/%1").arg(PESQUISA), 60, 60, 11640, 5880,
                 QStringLiteral("JUSTIFICATIVA DO ESTORNO")};
    setControls(c);
    FRATIPO_RMR = control<ui::Frame>(QStringLiteral("FRATIPO_RMR"));
    CMBTIPO_RMR = control<ui::ComboBox>(QStringLiteral("CMBTIPO_RMR"));
    FRASETOR = control<ui::Frame>(QStringLiteral("FRASETOR"));
    LBLMSETOR = control<ui::Label>(QStringLiteral("LBLMSETOR"));
    LBLMSETOR->setBackColor(12648384);
    LBLMSETOR->setToolTip(QStringLiteral("CLIQUE PARA LIMPAR O FILTRO DE SETOR"));
    CMBNOME_SETOR_CSTA = control<ui::ComboBox>(QStringLiteral("CMBNOME_SETOR_CSTA"));
    FRAOPCOES_CONSULTA = control<ui::Frame>(QStringLiteral("FRAOPCOES_CONSULTA"));
    CMBORDENAR = control<ui::ComboBox>(QStringLiteral("CMBORDENAR"));
    LBLGRIDSEL = control<ui::Label>(QStringLiteral("LBLGRIDSEL"));
    LBLGRIDSEL->setBackColor(kColouringOff);
    LBLGRIDSEL->setToolTip(QStringLiteral("COLORE OS ITENS MARCADOS E NÃO MARCADOS DA GRADE DE PRODUTOS"));
    LBLGRIDSEL->setAlignment(Qt::AlignCenter);
    FRACONTROLE = control<ui::Frame>(QStringLiteral("FRACONTROLE"));
    LBLMSELECAO = L(QStringLiteral("LBLMSELECAO"));
    LBLMSELECAO->setVisible(true);
    TXTNUMERO = control<ui::TextBox>(QStringLiteral("TXTNUMERO"));
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NUMERO E TECLE ENTER"));

    FRAESTORNAR = control<ui::Frame>(QStringLiteral("FRAESTORNAR"));
    {
        auto* g = new QGridLayout(FRAESTORNAR);
        CMBJUSTIFICATIVA = new ui::ComboBox(QStringLiteral("CMBJUSTIFICATIVA"), FRAESTORNAR);
        TXTJUSTIFICATIVA = new ui::TextBox(QStringLiteral("TXTJUSTIFICATIVA"), FRAESTORNAR);
        TXTJUSTIFICATIVA->setMaxLength(255);
        CHKESTORNO = new ui::CheckBox(QStringLiteral("CHKESTORNO"), FRAESTORNAR, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"));
        auto* warn = new ui::Label(QStringLiteral("LBLMSGESTORNO"), FRAESTORNAR,
                                   QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"));
        warn->setWordWrap(true);
        g->addWidget(CMBJUSTIFICATIVA, 0, 0);
        g->addWidget(TXTJUSTIFICATIVA, 1, 0);
        g->addWidget(warn, 2, 0);
        g->addWidget(CHKESTORNO, 3, 0);
        g->setRowStretch(4, 1);
    }
    FRAESTORNAR->setVisible(false);

    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    CMBTIPO_RMR->Click = [this] { CMBTIPO_RMR_Click(); };
    CMBNOME_SETOR_CSTA->Click = [this] { CMBNOME_SETOR_CSTA_Click(); };
    LBLMSETOR->Click = [this] { LBLMSETOR_Click(); };
    LBLGRIDSEL->Click = [this] { LBLGRIDSEL_Click(); };
    CMBORDENAR->KeyPress = [this](int& k) { CMBORDENAR_KeyPress(k); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    CMBJUSTIFICATIVA->KeyPress = [](int& key) { key = 0; };
}

void VIZOR_FRMPSS_RMR::placeButtons() {
    // The step buttons share one row, the frame's beside the status at the foot.
    QList<Control> c;
    int slot = 0;
    for (const auto& [name, caption] : {std::pair{"BtConcluir", "Concluir"}, {"BTLIBERAR", "&Liberar "}, {"BTRECUSAR", "Recusar"},
                                        {"BTIMPRIMIR", "&Imprimir"}, {"BTREIMPRIMIR", "Reimprimir"}, {"BTIMPRELEST", "RELESTQ"},
                                        {"BTESTORNAR", "Estornar"}, {"BtAbortar", "ABORTAR"}}) {
        c << Control{K::Button, QString::fromLatin1(name), {}, 60 + slot * 1480, 7380, 1420, 420, QString::fromUtf8(caption)};
        ++slot;
    }
    c << Control{K::Existing, QStringLiteral("BTPESQUISAR"), {}, 60 + 7 * 1480, 7380, 1420, 420};
    setControls(c);
    BtConcluir = control<ui::CommandButton>(QStringLiteral("BtConcluir"));
    BTLIBERAR = control<ui::CommandButton>(QStringLiteral("BTLIBERAR"));
    BTRECUSAR = control<ui::CommandButton>(QStringLiteral("BTRECUSAR"));
    BTIMPRIMIR = control<ui::CommandButton>(QStringLiteral("BTIMPRIMIR"));
    BTREIMPRIMIR = control<ui::CommandButton>(QStringLiteral("BTREIMPRIMIR"));
    BTIMPRELEST = control<ui::CommandButton>(QStringLiteral("BTIMPRELEST"));
    BTESTORNAR = control<ui::CommandButton>(QStringLiteral("BTESTORNAR"));
    BtAbortar = control<ui::CommandButton>(QStringLiteral("BtAbortar"));
    BTLIBERAR->setToolTip(QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));
    BTREIMPRIMIR->setToolTip(QStringLiteral("REIMPRIMI O DOCUMENTO SELECIONADO"));
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTREIMPRIMIR->Click = [this] { BTREIMPRIMIR_Click(); };
    BTIMPRELEST->Click = [this] { BTIMPRELEST_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BTLIBERAR->Click = [this] { BTLIBERAR_Click(); };
    BTRECUSAR->Click = [this] { BTRECUSAR_Click(); };
    BTESTORNAR->Click = [this] { BTESTORNAR_Click(); };
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));

    setControls({
        {K::Button, QStringLiteral("BTCSTAR_RMR"), {}, 7440, 7920, 1380, 480, QStringLiteral("Detalhar RMR")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8880, 7920, 940, 480, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9880, 7920, 1000, 480},
        {K::Existing, QStringLiteral("BtSair"), {}, 10940, 7920, 1000, 480, QStringLiteral("&Sair")},
    });
    BTCSTAR_RMR = control<ui::CommandButton>(QStringLiteral("BTCSTAR_RMR"));

    BTCSTAR_RMR->Click = [this] { BTCSTAR_RMR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
}

// ---------------------------------------------------------------------------------------------
// The frame.

void VIZOR_FRMPSS_RMR::Form_Load() {
    // This screen's own mode words set its mode only for the visit that set them: left in the
    // caller context by an earlier visit, they do not choose the mode of this one.
    if (g::CONTEXTO_CHAMADOR == QLatin1String("DETALHAR") || g::CONTEXTO_CHAMADOR == QLatin1String("CMER")) g::CONTEXTO_CHAMADOR.clear();
    FormFrame::Form_Load();
}

bool VIZOR_FRMPSS_RMR::isRecordState(const QString& s) const { return s == S_SEL || s == S_SEL_DET; }

void VIZOR_FRMPSS_RMR::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        m_recordMissing = false;
        if (state() == S_INICIAR) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        if (isRecordState(state())) {
            MOSTRAR_DADOS();
            // A record the display cannot read is refused like a record the gate refuses:
            // the screen stays as it was.
            if (m_recordMissing) return;
        }
        MOSTRAR_OBJETOS();
    });
}

void VIZOR_FRMPSS_RMR::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (ui::TextBox* t : {TXTNUMERO, TXTOBS_ENVIO, TXTOBS_RNCP, nfe->TXTNR_NFE}) t->clear();
        for (const char* n : {"LBLcSetor", "LBLCRS", "LBLCMZ", "LBLIDtRS", "LBLIDtRMR"}) setCap(QString::fromLatin1(n), QString());
        LBLSPK_NEW->setCaption(QString());
        m_livre.clear();
    });
}

void VIZOR_FRMPSS_RMR::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("144"));
        const QString context = g::CONTEXTO_CHAMADOR;
        m_identifiedCmer = context == QLatin1String("CMER") ? LBLCMER->Caption() : QString();
        if (context == QLatin1String("DETALHAR")) {
            LBLPRC->setCaption(rmr::kDetail);
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(rmr::kDetail.toLongLong()));
        } else if (context == QLatin1String("CMER")) {
            LBLPRC->setCaption(rmr::kReversal);
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(rmr::kReversal.toLongLong()));
        } else {
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_MODULO(144, login::context().module));
            LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        }
        if (LBLPRC->Caption().isEmpty()) return;
        CMBSEL->Clear();
        const QString table = QStringLiteral("vantoris_doc_pke_processo");
        if (context == QLatin1String("CMER"))
            CARREGAR_COMBO_CMER(CMBSEL, table, QStringLiteral("SEL"), LBLCMER, QStringLiteral("PRC"), LBLPRC);
        else
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, table, QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void VIZOR_FRMPSS_RMR::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state(), pke = LBLPKE->Caption(), prc = LBLPRC->Caption();
        if (s == S_INFORMAR) {
            if (pke == QLatin1String("9236"))
                CARREGAR_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("PKE"), LBLPKE);
            party->loadKinds();
            CMBORDENAR->Clear();
            for (const char* o : {"Rmr", "Data de Emissão", "Data da NF Entrada", "Nr da NF Entrada", "Razão Social", "Nr Protocolo"})
                CMBORDENAR->AddItem(QString::fromUtf8(o));
            CMBORDENAR->setText_(QStringLiteral("Nr Protocolo"));
            period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
            // The RMR-type filter: the types whose flag is set for this view (or, at receiving, for the step).
            QString flag, department;
            if (const rmr::Procedure* p = rmr::procedure(prc)) {
                flag = p->flagByStep ? rmr::step(pke).typeFlag : p->typeFlag;
                department = p->flagByStep ? rmr::step(pke).department : p->department;
            }
            if (!flag.isEmpty())
                CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_RMR, QStringLiteral("VIZOR_RMR_IDTIPO"), QStringLiteral("TIPO_RMR"), flag, QStringLiteral("S"));
            if (!department.isEmpty()) {
                setCap(QStringLiteral("LBLcDepto"), department);
                CARREGAR_COMBO_FILTRO(CMBNOME_SETOR_CSTA, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"), QStringLiteral("NOME_SETOR"),
                                      QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto")));
            }
            return;
        }
        if (s != S_SEL) return;
        const rmr::Step& st = rmr::step(pke);
        if (!st.typeFlag.isEmpty()) {   // the send steps 176 to 180
            CMBDESTINO_PSS->setEnabled(true);
            if (pke == QLatin1String("176")) {
                CMBDESTINO_PSS->Clear();
                for (const char* d : {"2-CONTROLE PRODUÇÃO", "10-LABORATORIO", "11-FERRAMENTARIA"}) CMBDESTINO_PSS->AddItem(QString::fromUtf8(d));
            } else if (pke == QLatin1String("179")) {
                CMBDESTINO_PSS->setText_(QStringLiteral("2-CONTROLE PRODUÇÃO"));
                CMBDESTINO_PSS->setEnabled(false);
            } else {
                CARREGAR_COMBO_TABELA(CMBDESTINO_PSS, QStringLiteral("ztr_protocolo_destino"), QStringLiteral("DESTINO_PSS"));
            }
            CARREGAR_COMBO_TABELA(CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"), QStringLiteral("TIPO_ENTREGA"));
            CARREGAR_COMBO_TABELA(CMBTIPO_ENVIO, QStringLiteral("ztr_protocolo_envio"), QStringLiteral("TIPO_ENVIO"));
        } else if (st.dispatch == rmr::Step::Dispatch::TakeBack) {
            CARREGAR_COMBO_TABELA(CMBPOSICAO_PSS_RNCP, QStringLiteral("ztr_protocolo_posicao_rnc"), QStringLiteral("POSICAO_PSS_RNCP"));
        } else if (st.dispatch == rmr::Step::Dispatch::Release) {
            CARREGAR_COMBO_TABELA(CMBPOSICAO_LDP, QStringLiteral("ztr_protocolo_destino_posicao"), QStringLiteral("POSICAO_LDP"));
        }
    });
}

void VIZOR_FRMPSS_RMR::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // The reversal and reprint steps last until Cancelar (the end of their step cancels too):
        // the screen then starts again in its department. One chosen while a record was open
        // takes effect at this start instead.
        if (g::CONTEXTO_CHAMADOR == QLatin1String("CMER") && LBLCMER->Caption() == m_identifiedCmer) g::CONTEXTO_CHAMADOR.clear();
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Unload(); });
}

void VIZOR_FRMPSS_RMR::mouseReleaseEvent(QMouseEvent* e) {
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void VIZOR_FRMPSS_RMR::Form_MouseUp(int button) {
    proc(QStringLiteral("Form_MouseUp"), [this, button] {
        if (button == 2) MNU_RMR.popup();
    });
}

void VIZOR_FRMPSS_RMR::MNU_ESTORNAR_Click() {
    trap(QStringLiteral("D-0144-00172"), QStringLiteral("MNU_ESTORNAR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER");
        LBLCMER->setCaption(QStringLiteral("ESTORNAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::MNU_REIMPRIMIR_Click() {
    trap(QStringLiteral("D-0144-00086"), QStringLiteral("MNU_REIMPRIMIR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER");
        LBLCMER->setCaption(QStringLiteral("REIMPRIMIR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::LBL_Click(int) {
    trap(QStringLiteral("D-0144-00014"), QStringLiteral("LBL_Click"), [this] { m_livre = QStringLiteral("LIVRE"); });
}

// ---------------------------------------------------------------------------------------------
// The layout of each state.

void VIZOR_FRMPSS_RMR::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The frame's buttons and the state's from the table.
        FormFrame::MOSTRAR_BOTOES();
        BTDESMARCAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RMR::showTab(int tab, std::initializer_list<QWidget*> frames) {
    TABGERAL->setTabVisible_(tab, true);
    for (QWidget* f : frames) f->setVisible(true);
}

void VIZOR_FRMPSS_RMR::declareStates() {
    // Every tab and frame of a state is hidden until its state shows it; what a record or a
    // list left outside the tabs goes with the state that showed it.
    for (QWidget* f : std::initializer_list<QWidget*>{
             FRAOPCAO, TABGERAL, TABPRENOTA, TABFISCAL, FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_NFE,
             FRAPRENOTA_ENTRADAXML, FRAPRENOTA_REGNFE, FRAPRENOTA_TRANSPORTE, FRADESTINATARIO, FRADADOSPRODUTO, FRAENVIO_DETALHE,
             FRAPRENOTA_DESTINO, FRARECUSA, FRAESTORNAR, FRAPESQUISA, party->FRARAZAOSOCIAL, party->FRAMOSTRARRS, product->FRAPRODUTO,
             product->FRAPRODUTO_SELECIONADO, nfe->FRANOTAENTRADA, FRARESULTADO, FRARELESTOQUE, FRADevMerc, FRADADOS, FRAENVIO,
             FRASTATUS_VANTORIS, LBLITENSELECIONADOS})
        if (f) addPanel(f);
    for (QWidget* b : std::initializer_list<QWidget*>{BtConcluir, BtAbortar, BTRECUSAR, BTLIBERAR, BTCSTAR_RMR, BTIMPRELEST, BTPESQUISAR,
                                                      BTIMPRIMIR, BTESTORNAR, BTREIMPRIMIR, BTFECHAR})
        addActionButton(b);
    // The protocol's document tabs: the entry document on five, its transport on the last two.
    const QList<QWidget*> document{TABGERAL, TABPRENOTA, FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRAPRENOTA_PRENOTAFISCAL,
                                   FRAPRENOTA_NFE, TABFISCAL, FRAPRENOTA_ENTRADAXML, FRAPRENOTA_TRANSPORTE, FRADESTINATARIO,
                                   FRADADOSPRODUTO};
    const Tabs documentTabs{TABPRENOTA, Tabs::all(TABPRENOTA), 0};
    // A protocol being looked at in detail: its status and the history of its dispatches.
    const StateView detail{S_SEL_DET, {}, QList<QWidget*>(document) << FRASTATUS_VANTORIS << FRAENVIO, {}, QString(), nullptr,
                           {CMBSEL}, {}, {},
                           {{TABGERAL, {PRENOTA, DEST_EMIT, PRODUTOS, ENVIO}, PRENOTA}, documentTabs, {TABFISCAL, {0}, 0}}};
    // A protocol opened by a step.
    const StateView open{S_SEL, {}, QList<QWidget*>(document) << FRAOPCAO << FRAENVIO_DETALHE, {},
                         QStringLiteral("VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER"), nullptr, {CMBSEL}, {}, {},
                         {{TABGERAL, {PRENOTA, DEST_EMIT, PRODUTOS, ENVIO}}, documentTabs, {TABFISCAL, {0}}}};
    auto withButton = [](StateView v, const QString& pke, QWidget* button) {
        v.pke = pke;
        v.buttons << button;
        return v;
    };
    StateView closing = detail;
    closing.state = S_FECHAR;
    closing.tabs[0].current = ENVIO;
    // The start offers the detail (or, in the detail's own procedure, its close) and the legend.
    const StateView start{S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRADADOS}, {BTCSTAR_RMR}, QStringLiteral("SELECIONE UMA DAS OPÇOES"), CMBSEL,
                          {CMBSEL}, {}, {}, {{TABGERAL, {INFORMACAO}, INFORMACAO, {{INFORMACAO, QStringLiteral("Informação")}}}}};
    StateView detailStart = start;
    detailStart.buttons = {BTFECHAR};
    detailStart.prc = rmr::kDetail;
    setStates({
        detailStart,
        start,
        {S_INFORMAR, {}, {FRAOPCAO, TABGERAL, FRAPESQUISA, party->FRARAZAOSOCIAL, product->FRAPRODUTO, nfe->FRANOTAENTRADA},
         {},
         QStringLiteral("De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou Utilize a ABA PESQUISA "
                        ",INFORME O NUMERO TECLE ENTER OU UTILIZE NOVAS OPÇOES DE FILTRO E TECLE PESQUISAR"),
         TXTNUMERO, {CMBSEL}, {}, {}, {{TABGERAL, {PESQUISA}, PESQUISA}}},
        // The reprints and the cover print offer their print button.
        withButton(open, QStringLiteral("9410"), BTREIMPRIMIR),
        withButton(open, QStringLiteral("9411"), BTREIMPRIMIR),
        withButton(open, QStringLiteral("181"), BTIMPRIMIR),
        open,
        detail,
        closing,
    });
}

void VIZOR_FRMPSS_RMR::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        // Buttons, frames, tabs and help line from the state table; what the step or the
        // record decides, here.
        FormFrame::MOSTRAR_OBJETOS();
        const QString s = state(), pke = LBLPKE->Caption(), prc = LBLPRC->Caption(), type = cap(QStringLiteral("LBLIDtRMR"));
        if (s == S_INICIAR) return;
        if (s == S_INFORMAR) {
            product->OPTTIPO_SERVICO_Click();
            product->OPTBUSCA_PNCLIENTE_Click();
            TXTNUMERO->clear();
            LBLMSELECAO->setCaption(rmr::step(pke).dispatches ? QStringLiteral("ENVIO") : QStringLiteral("RMR"));
            for (const char* n : {"LBLIDtRMR", "LBLnENVIO", "LBLRMR", "LBLcSetor", "LBLCRS", "LBLIDtRS"}) setCap(QString::fromLatin1(n), QString());
            party->CMBRAZAOSOCIAL->setEditText(QString());
            // The type and sector filters lose their codes with the key fields: their texts go with them.
            CMBTIPO_RMR->setEditText(QString());
            CMBNOME_SETOR_CSTA->setEditText(QString());
            if (prc != rmr::kDetail) {
                showTab(RESULTADO, {FRARESULTADO});
                if (LBLMSELECAO->Caption() == QLatin1String("ENVIO")) CARREGAR_GRIDENVIO_RMR();
                else CARREGAR_GRIDRMR();
            }
            TABGERAL->setTab(PESQUISA);
            // The product panel's options take the focus to themselves: the number keeps it.
            TXTNUMERO->setFocus();
            return;
        }
        // A fiscal entry document of the register's own has its register tab.
        if (cap(QStringLiteral("LBLIDF_EM")) == QLatin1String("0") && (s == S_SEL || s == S_SEL_DET || s == S_FECHAR)) {
            TABFISCAL->setTabVisible_(1, true);
            FRAPRENOTA_REGNFE->setVisible(true);
        }
        auto itemsAndStock = [this, &type](bool inSel) {
            if (type == QLatin1String("8")) CARREGAR_GRIDLFPEDIDO();
            else CARREGAR_GRIDRELRMR();
            if (rmr::stockTabType(type)) {
                showTab(RELESTOQUE, {FRARELESTOQUE});
                if (inSel || cap(QStringLiteral("LBLTE")) != QLatin1String("2")) CARREGAR_GRIDRELESTOQUE();
            }
            if (type == QLatin1String("12")) showTab(DEVMERC, {FRADevMerc});
        };
        if (s == S_SEL) {
            const rmr::Step& st = rmr::step(pke);
            using D = rmr::Step::Dispatch;
            FRAENVIO_DETALHE->setEnabled(!st.readOnlyDispatch);
            if (st.dispatch == D::TakeBack) {
                setState(S_LIBERAR_RECUSA);
                // Receiving takes the refusal back now; who refused it stays as it was stored.
                setCap(QStringLiteral("LBLFC_DT_HR_LNCP"), newStageStamp());
            } else if (st.dispatch == D::Send) {
                if (!st.destination.isEmpty()) setCap(QStringLiteral("LBLdPSS"), st.destination);
                if (!cap(QStringLiteral("LBLdPSS")).isEmpty()) {
                    CMBDESTINO_PSS->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLdPSS")), QStringLiteral("ztr_protocolo_destino"),
                                                               QStringLiteral("dPSS"), QStringLiteral("DESTINO_PSS")));
                    CMBDESTINO_PSS_Click();
                }
                setCap(QStringLiteral("LBLIDtENTREGA"), QStringLiteral("2"));
                CMBTIPO_ENTREGA->setText_(QStringLiteral("2-ELEVADOR"));
                setCap(QStringLiteral("LBLIDtENVIO"), QStringLiteral("1"));
                CMBTIPO_ENVIO->setText_(QStringLiteral("1-NORMAL"));
                setCap(QStringLiteral("LBLnENVIO"), QStringLiteral("NOVO"));
                setCap(QStringLiteral("LBLFC_DT_HR_ENVIO"), newStageStamp());
                setState(S_ENVIAR);
            }
            if (st.dispatch == D::TakeBack) {
                showTab(DESTINO, {FRAPRENOTA_DESTINO});
                FRAPRENOTA_DESTINO->setEnabled(false);
                showTab(RECUSA, {FRARECUSA});
                FRARECUSA->setEnabled(true);
            } else if (st.dispatch == D::Release) {
                showTab(DESTINO, {FRAPRENOTA_DESTINO});
                FRAPRENOTA_DESTINO->setEnabled(true);
                setCap(QStringLiteral("LBLFC_DT_HR_EM_LDP"), newStageStamp());
                setState(S_LIBERAR);
            } else if (!type.isEmpty()) {
                VERIFICAR_RMR();
            }
            itemsAndStock(true);
            TABGERAL->setTab(st.currentTab);
            // The first thing the step asks of the user takes the keys.
            if (st.dispatch == D::Release) CMBPOSICAO_LDP->setFocus();
            else if (st.dispatch == D::TakeBack) CMBPOSICAO_PSS_RNCP->setFocus();
            else if (state() == S_ENVIAR && TABGERAL->Tab() == ENVIO)
                (CMBNOME_SETOR->isEnabled() && CMBNOME_SETOR->Text().isEmpty() ? static_cast<QWidget*>(CMBNOME_SETOR) : TXTOBS_ENVIO)->setFocus();
            return;
        }
        if (s == S_SEL_DET || s == S_FECHAR) {
            CARREGAR_GRIDRMR_POSICAO();
            itemsAndStock(false);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The record handed to the steps.

RmrRecord VIZOR_FRMPSS_RMR::record() const {
    RmrRecord r;
    const LoginContext& who = login::context();
    // The labels of the table by name; the frame keeps the user, step, procedure and statuses itself.
    step::fill(r, rmrLabels(), [&](const QString& name) {
        if (name == QLatin1String("LBLCUS")) return who.signedIn() ? QString::number(who.userCode) : QString();
        if (name == QLatin1String("LBLPKE")) return LBLPKE->Caption();
        if (name == QLatin1String("LBLPRC")) return LBLPRC->Caption();
        if (name == QLatin1String("LBLSPK")) return LBLSPK->Caption();
        if (name == QLatin1String("LBLSPK_NEW")) return LBLSPK_NEW->Caption();
        return cap(name);
    });
    r.LBLUSUARIO = who.userName;
    r.CMBSEL = CMBSEL->Text();
    r.LBLPROCESSO = state();
    r.LBLMSELECAO = LBLMSELECAO->Caption();
    r.CMBDESTINO_PSS = CMBDESTINO_PSS->Text();
    r.CMBNOME_DEPTO = CMBNOME_DEPTO->Text();
    r.CMBNOME_SETOR = CMBNOME_SETOR->Text();
    r.CMBTIPO_ENTREGA = CMBTIPO_ENTREGA->Text();
    r.CMBTIPO_ENVIO = CMBTIPO_ENVIO->Text();
    r.TXTOBS_ENVIO = TXTOBS_ENVIO->text();
    r.CMBPOSICAO_LDP = CMBPOSICAO_LDP->Text();
    r.TXTOBS_LDP = TXTOBS_LDP->text();
    r.CMBRECUSA = CMBRECUSA->Text();
    r.TXTOBS_RNCP = TXTOBS_RNCP->text();
    r.CMBPOSICAO_PSS_RNCP = CMBPOSICAO_PSS_RNCP->Text();
    r.TXTOBS_LRCNP = TXTOBS_LRCNP->text();
    r.CMBJUSTIFICATIVA = CMBJUSTIFICATIVA->Text();
    r.TXTJUSTIFICATIVA = TXTJUSTIFICATIVA->text();
    // The fiscal document's lines of a type 8 RMR carry their product in column 1.
    const bool fiscalLines = r.LBLIDtRMR == QLatin1String("8");
    for (int row = 1; row < GRIDRELDADOS->Rows(); ++row) {
        RmrRecord::Item i;
        auto cell = [&](int c) { return c < GRIDRELDADOS->Cols() ? GRIDRELDADOS->TextMatrix(row, c) : QString(); };
        i.marked = cell(0) == QLatin1String("SIM");
        if (fiscalLines) {
            i.key = cell(1);
            i.produto = cell(4);
            i.pnCliente = cell(5);
        } else {
            i.key = cell(3);
            i.item = cell(1);
            i.subitem = cell(2);
            i.ctrlInterno = cell(4);
            i.serie = cell(5);
            i.situacao = cell(7);
            i.pnCliente = cell(8);
            i.produto = cell(10);
            i.serialCliente = cell(12);
        }
        r.items << i;
    }
    return r;
}

void VIZOR_FRMPSS_RMR::takeBack(const RmrRecord& r) {
    LBLSPK_NEW->setCaption(r.LBLSPK_NEW);
    setCap(QStringLiteral("LBLnENVIO"), r.LBLnENVIO);
    setCap(QStringLiteral("LBLTE"), r.LBLTE);
}

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RMR)
