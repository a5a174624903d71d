#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"
#include "rules/expedition/RmxGate.h"
#include "common/BusinessLookups.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "common/GridTable.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "panels/RmxItemGrid.h"
#include "panels/ScreenParts.h"
#include "panels/StageStrip.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const QString S_INICIAR = QStringLiteral("INICIAR"), S_SEL = QStringLiteral("SEL");
} // namespace

ui::Label* VIZOR_FRMPSS_RMX_DETALHE::L(const QString& name) const { return screenparts::labelOf(this, name); }

ui::Frame* VIZOR_FRMPSS_RMX_DETALHE::tabFrame(ui::TabStrip* strip, int index, const QString& name, const QString& caption) {
    QWidget* p = strip->page(index);
    if (!p->layout()) {
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
    }
    auto* f = new ui::Frame(name, p, caption);
    p->layout()->addWidget(f);
    m_tabFrames << f;
    return f;
}

// Caption and value rows; a value not named is a blank box under its caption.
static void rows(QWidget* frame, QGridLayout* g, int row, std::initializer_list<std::pair<const char*, const char*>> items) {
    int n = 0, blank = 0;
    for (const auto& [caption, value] : items) {
        g->addWidget(new ui::Label(QStringLiteral("LBLM_%1_%2").arg(frame->objectName()).arg(n), frame, QString::fromUtf8(caption)), row + n, 0);
        const QString name = value ? QString::fromLatin1(value) : QStringLiteral("LBLV_%1_%2").arg(frame->objectName()).arg(++blank);
        auto* v = new ui::Label(name, frame);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        g->addWidget(v, row + n, 1);
        ++n;
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(row + n, 1);
}

namespace {
FormFrame::Options queryOptions() {
    FormFrame::Options o{QStringLiteral("CSTAR RMX"), 556};
    o.helpLine = false;   // this screen has no help line
    return o;
}
} // namespace

VIZOR_FRMPSS_RMX_DETALHE::VIZOR_FRMPSS_RMX_DETALHE() : FormFrame(queryOptions()) {
    setObjectName(QStringLiteral("VIZOR_FRMPSS_RMX_DETALHE"));
    setWindowTitle(QStringLiteral("CONSULTAR PROTOCOLO - RMX"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    BtSair->setText(QStringLiteral("&Sair"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));

    LBLSELECAO->setVisible(true);
    LBLSELECAO->setParent(this);
    ui::placeTwips(LBLSELECAO, 120, 60, 11760, 285);

    FRAOPCAO = new ui::Frame(QStringLiteral("FRAOPCAO"), this, QStringLiteral("SELECIONE"));
    ui::placeTwips(FRAOPCAO, 120, 420, 5700, 780);
    CMBSEL->setParent(FRAOPCAO);
    ui::placeTwips(CMBSEL, 120, 300, 5460, 330);
    FRACONTROLE = new ui::Frame(QStringLiteral("FRACONTROLE"), this, QStringLiteral("INFORME O PROTOCOLO RMX  E TECLE ENTER"));
    ui::placeTwips(FRACONTROLE, 5940, 420, 5940, 780);
    ui::placeTwips(new ui::Label(QStringLiteral("LBLMSELECAO"), FRACONTROLE, QStringLiteral("RMX")), 120, 330, 600, 285);
    TXTNUMERO = new ui::TextBox(QStringLiteral("TXTNUMERO"), FRACONTROLE);
    TXTNUMERO->setMaxLength(10);
    ui::placeTwips(TXTNUMERO, 780, 300, 3000, 330);
    FRADADOS = new ui::Frame(QStringLiteral("FRADADOS"), this, QString());
    ui::placeTwips(FRADADOS, 120, 1320, 11760, 3000);
    {
        auto* v = new QVBoxLayout(FRADADOS);
        int n = 0;
        for (const char* line : {"CONSULTAR - DETALHAR - RMX", "1-PERMITE CONSULTAR OS PROTOCOLOS RMX - EMITIDOS ",
                                 "2-DETALHIA CADA ETAPA DO PROCESSO - DESDE O ENVIO ATE O TERMINO DO PROCESSO",
                                 "3-DISPONIBILIZA ESTATISTICA DE TEMPOS DOS PROCESSOS", "4-INFORME O NUMERO DO PROTOCOLO  E TECLE ENTER",
                                 "5-INFORMAÇOES DISPONIVEIS EM TEMPO REAL", "6-NAVEGUE PELAS ABAS DE CONSULTA "})
            v->addWidget(new ui::Label(QStringLiteral("LBLAJUDA_%1").arg(++n), FRADADOS, QString::fromUtf8(line)));
        v->addStretch(1);
    }

    FRASTATUS_VANTORIS = new ui::Frame(QStringLiteral("FRASTATUS_VANTORIS"), this, QStringLiteral("STATUS DO PROCESSO"));
    ui::placeTwips(FRASTATUS_VANTORIS, 60, 420, 11880, 1380);
    stagestrip::build(FRASTATUS_VANTORIS, stagestrip::rmxQuery());
    LBLSPK->setParent(FRASTATUS_VANTORIS);
    LBLSPK->setVisible(false);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("RMX"), QStringLiteral("Produto(s)"), QStringLiteral("Envio"), QStringLiteral("Estoque"),
                                 QStringLiteral("Garvo"), QStringLiteral("Veldo"), QStringLiteral("Embalagem"), QStringLiteral("Expedição"),
                                 QStringLiteral("Estatistica")});
    TABGERAL->setTwips(60, 1860, 11880, 5580);

    // Tab 0: protocol, pre-invoice and transport.
    {
        QWidget* p = TABGERAL->page(0);
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
        TABRMX = new ui::TabStrip(QStringLiteral("TABRMX"), p, {QStringLiteral("PROTOCOLO"), QStringLiteral("PRENOTA"), QStringLiteral("TRANSPORTE")});
        v->addWidget(TABRMX);
    }
    {
        ui::Frame* f = tabFrame(TABRMX, 0, QStringLiteral("FRAPROTOCOLO"), QString());
        auto* g = new QGridLayout(f);
        rows(f, g, 0, {{"RMX", "LBLRMX"}, {"TIPO DE RMX", "LBLTIPO_RMX"}});
        auto* rs = new ui::Frame(QStringLiteral("FRAMOSTRARRS"), f, QStringLiteral("RAZAO SOCIAL "));
        auto* h = new QHBoxLayout(rs);
        auto* tipo = new ui::Label(QStringLiteral("LBLTIPORS"), rs, QStringLiteral("FORNECEDOR"));
        auto* razao = new ui::Label(QStringLiteral("LBLRAZAOSOCIAL"), rs);
        for (ui::Label* l : {tipo, razao}) {
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
        }
        tipo->setMinimumWidth(ui::twips(1500));
        h->addWidget(tipo);
        h->addWidget(razao, 1);
        rs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        g->addWidget(rs, 2, 0, 1, 2);
        auto* more = new QGridLayout;
        rows(f, more, 0, {{"RECEBIDO POR  -DATA E HORA", "LBLFCDTHR_EMISSAO"}, {"QTDE ITEMS", "LBLQTDE"}});
        g->addLayout(more, 3, 0, 1, 2);
        g->setRowStretch(3, 1);
    }
    {
        ui::Frame* f = tabFrame(TABRMX, 1, QStringLiteral("FRAPRENOTA"), QString());
        rows(f, new QGridLayout(f), 0,
             {{"NR FISCAL", "LBLNR_FISCAL"}, {"TIPO DE PRENOTA FISCAL", "LBLTIPO_PRENOTA"}, {"NATUREZA DE OPERAÇÃO FISCAL", "LBLNATUREZADEOPERACAO"}});
    }
    {
        ui::Frame* f = tabFrame(TABRMX, 2, QStringLiteral("FRATRANSPORTE"), QString());
        rows(f, new QGridLayout(f), 0,
             {{"TRANSPORTADORA.:", "LBLTRANSPORTADORA"}, {"FRETE", "LBLFRETE"}, {"MODALIDADE DE FRETE", "LBLMODALIDADE"}});
    }

    // Tab 1: the items.
    {
        ui::Frame* f = tabFrame(TABGERAL, 1, QStringLiteral("FRAPRODUTO_CSTA"), QString());
        auto* v = new QVBoxLayout(f);
        GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), f, 1, 1);
        v->addWidget(GRIDPEDIDO, 1);
        auto* g = new QGridLayout;
        rows(f, g, 0, {{"TOTAL DE ITEMS", "LBLTOTALITEMS"}, {"QTDE ITEMS", "LBLQTDEITEMS"}});
        v->addLayout(g);
    }
    tabFrame(TABGERAL, 2, QStringLiteral("FRAENVIO"), QStringLiteral("RMX"));
    {
        QWidget* p = TABGERAL->page(3);
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
        TABESTOQUE = new ui::TabStrip(QStringLiteral("TABESTOQUE"), p,
                                      {QStringLiteral("SEPARAR PEDIDO"), QStringLiteral("EMISSÃO NF"), QStringLiteral(" LIBERAÇÃO DO RMX")});
        v->addWidget(TABESTOQUE);
        const char* const frames[] = {"FRASEPARAR", "FRAEMISSAONF", "FRALIBERARRMX"};
        for (int i = 0; i < 3; ++i) {
            ui::Frame* f = tabFrame(TABESTOQUE, i, QString::fromLatin1(frames[i]), QStringLiteral("EMBALAGEM"));
            rows(f, new QGridLayout(f), 0, {{"RECEBIDO POR  -DATA E HORA", nullptr}, {"TEMPO DO PROCESSO .:", nullptr}});
        }
    }
    const std::pair<const char*, const char*> stages[] = {{"FRAGARVO", "EMBALAGEM"}, {"FRAVELDO", "CONTROLE DE QUALIDADE"}, {"FRAEMBALAGEM", "EMBALAGEM"}};
    for (int i = 0; i < 3; ++i) {
        ui::Frame* f = tabFrame(TABGERAL, 4 + i, QString::fromLatin1(stages[i].first), QString::fromUtf8(stages[i].second));
        rows(f, new QGridLayout(f), 0, {{"RECEBIDO POR  -DATA E HORA", nullptr}, {"TEMPO DO PROCESSO .:", nullptr}});
    }
    {
        ui::Frame* f = tabFrame(TABGERAL, 7, QStringLiteral("FRAEXPEDIÇÃO"), QStringLiteral("EXPEDIÇÃO"));
        auto* v = new QVBoxLayout(f);
        auto* nf = new ui::Frame(QStringLiteral("FRANOTAFISCAL"), f, QString());
        rows(nf, new QGridLayout(nf), 0, {{"ERM", "LBLERM"}, {"CTRLS", "LBLCTRLS"}, {"NOTA FISCAL", "LBLNOTAFISCAL"}});
        v->addWidget(nf);
        auto* g = new QGridLayout;
        rows(f, g, 0, {{"RECEBIDO POR  -DATA E HORA", "LBLFCDTHR_RXEXPED"}, {"TEMPO DO PROCESSO .:", nullptr}});
        v->addLayout(g, 1);
    }
    {
        ui::Frame* f = tabFrame(TABGERAL, 8, QStringLiteral("FRAESTATISTICA"), QStringLiteral("EXPEDIÇÃO"));
        rows(f, new QGridLayout(f), 0,
             {{"EMISSÃO-INICIO DO PROCESSO >> DATA", nullptr}, {"EMISSÃO-INICIO DO PROCESSO >> HORA", nullptr},
              {"FIM- DO PROCESSO >> DATA", nullptr}, {"FIM- DO PROCESSO >> HORA", nullptr}, {"TEMPO DO PROCESSO .:", nullptr}});
    }

    // The labels no tab shows, hidden, for the steps that read them.
    for (const char* nm : {"LBLRMX", "LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLIBM", "LBLIDtRMX", "LBLIDpRMX", "LBLPRINTER", "LBLPRNF", "LBLCNOP"})
        if (!findChild<ui::Label*>(QString::fromLatin1(nm))) new ui::Label(QString::fromLatin1(nm), this, QString(), false);

    // The states: the key of the protocol, then the protocol on every tab.
    for (QWidget* w : {static_cast<QWidget*>(FRASTATUS_VANTORIS), static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(FRACONTROLE),
                       static_cast<QWidget*>(FRADADOS), static_cast<QWidget*>(TABGERAL)})
        addPanel(w);
    for (QWidget* f : m_tabFrames) addPanel(f);
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, FRACONTROLE, FRADADOS}, {}, QString(), TXTNUMERO, {}, {CMBSEL}, {},
         {{TABGERAL, {}}, {TABRMX, {}}, {TABESTOQUE, {}}}},
        {S_SEL, {}, QList<QWidget*>{FRASTATUS_VANTORIS, TABGERAL} + m_tabFrames, {}, QString(), TABGERAL, {}, {}, {},
         {{TABGERAL, Tabs::all(TABGERAL), 0}, {TABRMX, Tabs::all(TABRMX), 0}, {TABESTOQUE, Tabs::all(TABESTOQUE)}}},
    });

    CMBSEL->KeyPress = [](int& key) { key = 0; };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };

    auto code = [](const char* c, const char* n) { return TrapCode{QString::fromLatin1(c), QString::fromLatin1(n)}; };
    setTrapCodes({
        {QStringLiteral("Form_Load"), code("D-0556-00000", "Form_Load")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), code("D-0556-00001", "IDENTIFICAR_FORMULARIO")},
        {QStringLiteral("INICIAR_TELA"), code("D-0556-00002", "INICIAR_TELA")},
        {QStringLiteral("LIMPAR_CAMPOS"), code("D-0556-00003", "LIMPAR_CAMPOS")},
        {QStringLiteral("CARREGAR_COMBO"), code("D-0556-00004", "CARREGAR_COMBO")},
        {QStringLiteral("MOSTRAR_BOTOES"), code("D-0556-00005", "MOSTRAR_BOTOES")},
        {QStringLiteral("TXTNUMERO_KeyPress"), code("D-0556-00901", "TXTNUMERO_KeyPress")},
        {QStringLiteral("MOSTRAR_OBJETOS"), code("D-0556-00006", "MOSTRAR_OBJETOS")},
        {QStringLiteral("CONSISTE"), code("D-0556-00007", "CONSISTE")},
        {QStringLiteral("CMBSEL_Click"), code("D-0556-00009", "CMBSEL_Click")},
        {QStringLiteral("MOSTRAR_DADOS"), code("D-0556-00012", "MOSTRAR_DADOS")},
        {QStringLiteral("CARREGAR_GRIDPRODUTO"), code("D-0556-00013", "CARREGAR_GRIDPRODUTO")},
        {QStringLiteral("AJUSTAR_GRIDPRODUTO"), code("D-0556-00014", "AJUSTAR_GRIDPRODUTO")},
        {QStringLiteral("MOSTRAR_STATUS"), code("D-0556-00015", "MOSTRAR_STATUS")},
        {QStringLiteral("BTAJUDA_Click"), code("D-0556-00100", "BTAJUDA_Click ")},
        {QStringLiteral("BTCANCELAR_Click"), code("D-0556-00101", "BTCancelar_Click")},
        {QStringLiteral("BtSair_Click"), code("D-0556-00102", "BTSAIR_Click")},
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::Form_Load() { FormFrame::Form_Load(); }

void VIZOR_FRMPSS_RMX_DETALHE::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        L(QStringLiteral("LBLIBM"))->setCaption(QString());
        TXTNUMERO->clear();
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("556"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(556));
        const qint64 prc = OBTER_PRC(LBLSELECAO->Caption());
        LBLPRC->setCaption(prc ? QString::number(prc) : QString());
        CMBSEL->Clear();
        if (!LBLPRC->Caption().isEmpty())
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BTAJUDA->setVisible(true);
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(state() != S_INICIAR);
        // The help hub does not open from this screen.
        ui::rest(BTAJUDA, ui::kNotYetAvailable);
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        FormFrame::MOSTRAR_OBJETOS();
        // The query has one step of its own.
        if (state() != S_INICIAR) return;
        LBLPKE->setCaption(QStringLiteral("5320"));
        CMBSEL->setText_(OBTER_SEL_PROCESSO(5320));
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            key = 0;
            if (TXTNUMERO->text().isEmpty()) return;
            setState(S_SEL);
            if (check().admitted()) {
                INICIAR_TELA();
            } else {
                TXTNUMERO->clear();
                TXTNUMERO->setFocus();
            }
            return;
        }
        if (key == 8 || (key >= '0' && key <= '9')) return;
        key = 0;
    });
}

step::Verdict VIZOR_FRMPSS_RMX_DETALHE::validate() {
    // Only digits within the 32 bits of a protocol key name one; anything else is the
    // gate's not-found (no RMX has number 0).
    const QString t = TXTNUMERO->text().trimmed();
    bool ok = !t.isEmpty() && t.size() <= 10;
    for (const QChar c : t) ok = ok && c.isDigit();
    const qint64 n = ok ? t.toLongLong() : 0;
    if (rules::showRefusal(VALIDAR_PROCESSO_RMX(int(qint16(LBLPKE->Caption().toInt())), n <= 2147483647 ? n : 0))) {
        TXTNUMERO->clear();
        return step::Verdict::refuse();
    }
    L(QStringLiteral("LBLRMX"))->setCaption(t);
    return step::Verdict::admit();
}

void VIZOR_FRMPSS_RMX_DETALHE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const QString key = cap(QStringLiteral("LBLRMX"));
        if (key.isEmpty()) return;
        // Nothing of the protocol shown before stays.
        for (const char* nm : {"LBLNR_FISCAL", "LBLIDtRMX", "LBLTIPO_RMX", "LBLIDtRS", "LBLTIPORS", "LBLCRS", "LBLCMZ", "LBLNOTAFISCAL",
                               "LBLSTATUS", "LBLIBM", "LBLRAZAOSOCIAL"})
            L(QString::fromLatin1(nm))->setCaption(QString());
        LBLSPK->setCaption(QString());
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // One row per protocol: its first active exit-book link and that document's NF-e.
            db::Recordset rs(QStringLiteral("SELECT A.RMX, A.IDtRMX, A.SPK, F.NR_FISCAL, FL.IDtRS, FL.CRS, FL.CMZ, FN.NR_DF, FN.DT_EM AS DT_DF,"
                                            " T.TIPO_RS, A1.TIPO_RMX, S.STATUS FROM VIZOR_RMX A"
                                            " LEFT JOIN FISCAL_ARQLF_ARQSAIDA F ON F.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQSAIDA X"
                                            " WHERE X.RMX = A.RMX AND X.SIT_REG = 'E')"
                                            " LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL"
                                            " LEFT JOIN fiscal_arqlf_nfe_proprio FN ON FN.ID = (SELECT MIN(X.ID) FROM fiscal_arqlf_nfe_proprio X"
                                            " WHERE X.NR_FISCAL = F.NR_FISCAL AND X.SIT_REG = 'E')"
                                            " LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = FL.IDtRS"
                                            " LEFT JOIN VIZOR_RMX_IDTIPO A1 ON A1.IDtRMX = A.IDtRMX"
                                            " LEFT JOIN ZTR_STATUS S ON S.SPK = A.SPK"
                                            " WHERE A.SIT_REG = 'E' AND A.RMX = ?"),
                             {key.toLongLong()});
            if (!rs.EOF_()) {
                auto set = [&](const char* label, const char* column) { L(QString::fromLatin1(label))->setCaption(rs[QString::fromLatin1(column)].toString()); };
                set("LBLRMX", "RMX");
                set("LBLNR_FISCAL", "NR_FISCAL");
                set("LBLIDtRMX", "IDtRMX");
                set("LBLTIPO_RMX", "TIPO_RMX");
                if (!rs[QStringLiteral("IDtRS")].isNull()) {
                    set("LBLIDtRS", "IDtRS");
                    set("LBLTIPORS", "TIPO_RS");
                }
                set("LBLCRS", "CRS");
                set("LBLCMZ", "CMZ");
                const db::Field nr = rs[QStringLiteral("NR_DF")], dt = rs[QStringLiteral("DT_DF")];
                if (!nr.isNull()) {
                    QString t = QString::number(nr.toLong()).rightJustified(9, QLatin1Char('0'));
                    if (!dt.isNull()) t += QLatin1Char('-') + dt.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                    L(QStringLiteral("LBLNOTAFISCAL"))->setCaption(t);
                }
                if (!rs[QStringLiteral("SPK")].isNull()) {
                    LBLSPK->setCaption(rs[QStringLiteral("SPK")].toString());
                    set("LBLSTATUS", "STATUS");
                }
            }
        }
        // A document without a party names no customer and no flag.
        bool okCrs = false, okKind = false;
        const qint64 crs = cap(QStringLiteral("LBLCRS")).toLongLong(&okCrs);
        const qint64 kind = cap(QStringLiteral("LBLIDtRS")).toLongLong(&okKind);
        if (okCrs) L(QStringLiteral("LBLIBM"))->setCaption(OBTER_FLAG_CLIENTE_IBM(crs));
        if (okCrs && okKind) L(QStringLiteral("LBLRAZAOSOCIAL"))->setCaption(OBTER_RAZAO_POR_TIPO(kind, crs));
        MOSTRAR_STATUS();
        CARREGAR_GRIDPRODUTO();
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::MOSTRAR_STATUS() {
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        bool ok = false;
        const int spk = LBLSPK->Caption().toInt(&ok);
        stagestrip::MOSTRAR_STATUS(FRASTATUS_VANTORIS, stagestrip::rmxQuery(), ok ? std::optional<int>(spk) : std::nullopt);
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::AJUSTAR_GRIDPRODUTO() {
    proc(QStringLiteral("AJUSTAR_GRIDPRODUTO"), [this] { gridtable::layout(GRIDPEDIDO, rmxitems::columns()); });
}

void VIZOR_FRMPSS_RMX_DETALHE::CARREGAR_GRIDPRODUTO() {
    proc(QStringLiteral("CARREGAR_GRIDPRODUTO"), [this] {
        AJUSTAR_GRIDPRODUTO();
        bool ok = false;
        const qint64 rmx = cap(QStringLiteral("LBLRMX")).toLongLong(&ok);
        if (!ok) return;
        rmxitems::load(GRIDPEDIDO, rmx);
        GRIDPEDIDO->setEnabled(true);
    });
}

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RMX_DETALHE)
