#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "rules/expedition/RmxGate.h"
#include "common/BusinessLookups.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridFill.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "panels/RmxItemGrid.h"
#include "panels/ScreenParts.h"
#include "panels/StageStrip.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <iterator>
#include <span>

namespace {

const QString S_INICIAR = QStringLiteral("INICIAR"), S_SEL = QStringLiteral("SEL");

using K = FormFrame::Kind;
using Control = FormFrame::Control;

// A caption over its value box on one line; a pair without a value name is a blank box.
struct Pair {
    const char* caption;
    const char* value;
};
using Pairs = std::span<const Pair>;

// The list's rows of the pairs on a frame: each caption (LBLM_<frame>_<n>, numbered on from
// `first` where several lists share a frame) before its value.
QList<Control> pairRows(const QString& frame, Pairs pairs, int first = 0) {
    QList<Control> rows;
    int n = first, blank = 0;
    for (const Pair& p : pairs) {
        rows << Control{K::Label, QStringLiteral("LBLM_%1_%2").arg(frame).arg(n++), frame, 0, 0, 0, 0, QString::fromUtf8(p.caption)}
             << Control{K::Label, p.value ? QString::fromLatin1(p.value) : QStringLiteral("LBLV_%1_%2").arg(frame).arg(++blank), frame};
    }
    return rows;
}

const Pair kProtocol[] = {{"RMX", "LBLRMX"}, {"TIPO DE RMX", "LBLTIPO_RMX"}};
const Pair kReceived[] = {{"RECEBIDO POR  -DATA E HORA", "LBLFCDTHR_EMISSAO"}, {"QTDE ITEMS", "LBLQTDE"}};
const Pair kPreInvoice[] = {{"NR FISCAL", "LBLNR_FISCAL"}, {"TIPO DE PRENOTA FISCAL", "LBLTIPO_PRENOTA"},
                            {"NATUREZA DE OPERAÇÃO FISCAL", "LBLNATUREZADEOPERACAO"}};
const Pair kTransport[] = {{"TRANSPORTADORA.:", "LBLTRANSPORTADORA"}, {"FRETE", "LBLFRETE"}, {"MODALIDADE DE FRETE", "LBLMODALIDADE"}};
const Pair kItems[] = {{"TOTAL DE ITEMS", "LBLTOTALITEMS"}, {"QTDE ITEMS", "LBLQTDEITEMS"}};
const Pair kStage[] = {{"RECEBIDO POR  -DATA E HORA", nullptr}, {"TEMPO DO PROCESSO .:", nullptr}};
const Pair kInvoice[] = {{"ERM", "LBLERM"}, {"CTRLS", "LBLCTRLS"}, {"NOTA FISCAL", "LBLNOTAFISCAL"}};
const Pair kExpedition[] = {{"RECEBIDO POR  -DATA E HORA", "LBLFCDTHR_RXEXPED"}, {"TEMPO DO PROCESSO .:", nullptr}};
const Pair kStatistics[] = {{"EMISSÃO-INICIO DO PROCESSO >> DATA", nullptr}, {"EMISSÃO-INICIO DO PROCESSO >> HORA", nullptr},
                            {"FIM- DO PROCESSO >> DATA", nullptr}, {"FIM- DO PROCESSO >> HORA", nullptr}, {"TEMPO DO PROCESSO .:", nullptr}};

} // namespace

ui::Label* VIZOR_FRMPSS_RMX_DETALHE::L(const QString& name) const { return screenparts::labelOf(this, name); }

ui::Frame* VIZOR_FRMPSS_RMX_DETALHE::onPage(const QString& name) {
    auto* f = screenparts::fillPage(control<ui::Frame>(name));
    m_tabFrames << f;
    return f;
}

VIZOR_FRMPSS_RMX_DETALHE::VIZOR_FRMPSS_RMX_DETALHE()
    : FormFrame({.title = QStringLiteral("CSTAR RMX"), .formCode = 556, .helpLine = false /* it has no help line */}) {
    setObjectName(QStringLiteral("VIZOR_FRMPSS_RMX_DETALHE"));
    setWindowTitle(QStringLiteral("CONSULTAR PROTOCOLO - RMX"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    BtSair->setText(QStringLiteral("&Sair"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    // Caption and value pairs one to a line, from row `row` of the grid, the rest of it left free.
    const auto lines = [this](QGridLayout* g, int row, const QString& frame, Pairs pairs, int first = 0) {
        int n = 0, blank = 0;
        for (const Pair& p : pairs) {
            g->addWidget(L(QStringLiteral("LBLM_%1_%2").arg(frame).arg(first + n)), row + n, 0);
            ui::Label* v = L(p.value ? QString::fromLatin1(p.value) : QStringLiteral("LBLV_%1_%2").arg(frame).arg(++blank));
            v->setFrameShape(QFrame::Panel);
            v->setFrameShadow(QFrame::Sunken);
            g->addWidget(v, row + n, 1);
            ++n;
        }
        g->setColumnStretch(1, 1);
        g->setRowStretch(row + n, 1);
    };

    // The step's name across the top, the step and the number, the screen's own help.
    QList<Control> top{
        {K::Existing, QStringLiteral("LBLSELECAO"), {}, 120, 60, 11760, 285},
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 420, 5700, 780, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5460, 330},
        {K::Frame, TESRON_MEMBER(FRACONTROLE), {}, 5940, 420, 5940, 780, QStringLiteral("INFORME O PROTOCOLO RMX  E TECLE ENTER")},
        {K::Label, QStringLiteral("LBLMSELECAO"), QStringLiteral("FRACONTROLE"), 120, 330, 600, 285, QStringLiteral("RMX")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRACONTROLE"), 780, 300, 3000, 330, {}, 0, 10},
        {K::Frame, TESRON_MEMBER(FRADADOS), {}, 120, 1320, 11760, 3000},
    };
    int n = 0;
    for (const char* line : {"CONSULTAR - DETALHAR - RMX", "1-PERMITE CONSULTAR OS PROTOCOLOS RMX - EMITIDOS ",
                             "2-DETALHIA CADA ETAPA DO PROCESSO - DESDE O ENVIO ATE O TERMINO DO PROCESSO",
                             "3-DISPONIBILIZA ESTATISTICA DE TEMPOS DOS PROCESSOS", "4-INFORME O NUMERO DO PROTOCOLO  E TECLE ENTER",
                             "5-INFORMAÇOES DISPONIVEIS EM TEMPO REAL", "6-NAVEGUE PELAS ABAS DE CONSULTA "})
        top << Control{K::Label, QStringLiteral("LBLAJUDA_%1").arg(++n), QStringLiteral("FRADADOS"), 0, 0, 0, 0, QString::fromUtf8(line)};
    top << Control{K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 60, 420, 11880, 1380, QStringLiteral("STATUS DO PROCESSO")};
    setControls(top);
    LBLSELECAO->setVisible(true);
    {
        auto* v = new QVBoxLayout(FRADADOS);
        for (int i = 1; i <= n; ++i) v->addWidget(L(QStringLiteral("LBLAJUDA_%1").arg(i)));
        v->addStretch(1);
    }

    stagestrip::build(FRASTATUS_VANTORIS, stagestrip::rmxQuery());
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("RMX"), QStringLiteral("Produto(s)"), QStringLiteral("Envio"), QStringLiteral("Estoque"),
                                 QStringLiteral("Garvo"), QStringLiteral("Veldo"), QStringLiteral("Embalagem"), QStringLiteral("Expedição"),
                                 QStringLiteral("Estatistica")});
    setControls({
        // The status the strip shows, kept hidden in its frame.
        {K::Existing, QStringLiteral("LBLSPK"), QStringLiteral("FRASTATUS_VANTORIS")},
        {K::Existing, QStringLiteral("TABGERAL"), {}, 60, 1860, 11880, 5580},
    });
    LBLSPK->setVisible(false);

    // Tab 0: protocol, pre-invoice and transport.
    TABRMX = new ui::TabStrip(QStringLiteral("TABRMX"), TABGERAL->page(0), {QStringLiteral("PROTOCOLO"), QStringLiteral("PRENOTA"), QStringLiteral("TRANSPORTE")});
    screenparts::pageLayout(TABGERAL->page(0))->addWidget(TABRMX);
    {
        const QString frame = QStringLiteral("FRAPROTOCOLO"), rs = QStringLiteral("FRAMOSTRARRS");
        setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABRMX"), 0, frame)} + pairRows(frame, kProtocol) +
                    QList<Control>{{K::Frame, rs, frame, 0, 0, 0, 0, QStringLiteral("RAZAO SOCIAL ")},
                                   {K::Label, QStringLiteral("LBLTIPORS"), rs, 0, 0, 0, 0, QStringLiteral("FORNECEDOR")},
                                   {K::Label, QStringLiteral("LBLRAZAOSOCIAL"), rs}} +
                    pairRows(frame, kReceived, int(std::size(kProtocol))));
        ui::Frame* f = onPage(frame);
        auto* g = new QGridLayout(f);
        lines(g, 0, frame, kProtocol);
        auto* party = control<ui::Frame>(rs);
        auto* h = new QHBoxLayout(party);
        ui::Label* tipo = L(QStringLiteral("LBLTIPORS"));
        ui::Label* razao = L(QStringLiteral("LBLRAZAOSOCIAL"));
        for (ui::Label* l : {tipo, razao}) {
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
        }
        tipo->setMinimumWidth(ui::twips(1500));
        h->addWidget(tipo);
        h->addWidget(razao, 1);
        party->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        g->addWidget(party, 2, 0, 1, 2);
        auto* more = new QGridLayout;
        lines(more, 0, frame, kReceived, int(std::size(kProtocol)));
        g->addLayout(more, 3, 0, 1, 2);
        g->setRowStretch(3, 1);
    }
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABRMX"), 1, QStringLiteral("FRAPRENOTA"))} + pairRows(QStringLiteral("FRAPRENOTA"), kPreInvoice) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABRMX"), 2, QStringLiteral("FRATRANSPORTE"))} + pairRows(QStringLiteral("FRATRANSPORTE"), kTransport));
    lines(new QGridLayout(onPage(QStringLiteral("FRAPRENOTA"))), 0, QStringLiteral("FRAPRENOTA"), kPreInvoice);
    lines(new QGridLayout(onPage(QStringLiteral("FRATRANSPORTE"))), 0, QStringLiteral("FRATRANSPORTE"), kTransport);

    // Tab 1: the items.
    setControls({screenparts::pageRow(QStringLiteral("TABGERAL"), 1, QStringLiteral("FRAPRODUTO_CSTA"))});
    {
        ui::Frame* f = onPage(QStringLiteral("FRAPRODUTO_CSTA"));
        auto* v = new QVBoxLayout(f);
        GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), f, 1, 1);
        v->addWidget(GRIDPEDIDO, 1);
        setControls(pairRows(f->objectName(), kItems));
        auto* g = new QGridLayout;
        lines(g, 0, f->objectName(), kItems);
        v->addLayout(g);
    }
    setControls({screenparts::pageRow(QStringLiteral("TABGERAL"), 2, QStringLiteral("FRAENVIO"), QStringLiteral("RMX"))});
    onPage(QStringLiteral("FRAENVIO"));
    // Tab 3: the stock's three stages; then the stages of tabs 4 to 6, and the expedition's.
    TABESTOQUE = new ui::TabStrip(QStringLiteral("TABESTOQUE"), TABGERAL->page(3),
                                  {QStringLiteral("SEPARAR PEDIDO"), QStringLiteral("EMISSÃO NF"), QStringLiteral(" LIBERAÇÃO DO RMX")});
    screenparts::pageLayout(TABGERAL->page(3))->addWidget(TABESTOQUE);
    const struct {
        const char* strip;
        int index;
        const char* frame;
        const char* caption;
    } stages[] = {{"TABESTOQUE", 0, "FRASEPARAR", "EMBALAGEM"}, {"TABESTOQUE", 1, "FRAEMISSAONF", "EMBALAGEM"},
                  {"TABESTOQUE", 2, "FRALIBERARRMX", "EMBALAGEM"}, {"TABGERAL", 4, "FRAGARVO", "EMBALAGEM"},
                  {"TABGERAL", 5, "FRAVELDO", "CONTROLE DE QUALIDADE"}, {"TABGERAL", 6, "FRAEMBALAGEM", "EMBALAGEM"}};
    for (const auto& s : stages) {
        const QString frame = QString::fromLatin1(s.frame);
        setControls(QList<Control>{screenparts::pageRow(QString::fromLatin1(s.strip), s.index, frame, QString::fromUtf8(s.caption))} + pairRows(frame, kStage));
        lines(new QGridLayout(onPage(frame)), 0, frame, kStage);
    }
    {
        const QString frame = QStringLiteral("FRAEXPEDIÇÃO"), invoice = QStringLiteral("FRANOTAFISCAL");
        setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABGERAL"), 7, frame, QStringLiteral("EXPEDIÇÃO")), {K::Frame, invoice, frame}} +
                    pairRows(invoice, kInvoice) + pairRows(frame, kExpedition));
        auto* v = new QVBoxLayout(onPage(frame));
        auto* nf = control<ui::Frame>(invoice);
        lines(new QGridLayout(nf), 0, invoice, kInvoice);
        v->addWidget(nf);
        auto* g = new QGridLayout;
        lines(g, 0, frame, kExpedition);
        v->addLayout(g, 1);
    }
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABGERAL"), 8, QStringLiteral("FRAESTATISTICA"), QStringLiteral("EXPEDIÇÃO"))} +
                pairRows(QStringLiteral("FRAESTATISTICA"), kStatistics));
    lines(new QGridLayout(onPage(QStringLiteral("FRAESTATISTICA"))), 0, QStringLiteral("FRAESTATISTICA"), kStatistics);

    // The labels no tab shows, hidden, for the steps that read them.
    {
        QList<Control> hidden;
        for (const char* nm : {"LBLRMX", "LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLIBM", "LBLIDtRMX", "LBLIDpRMX", "LBLPRINTER", "LBLPRNF", "LBLCNOP"})
            if (!control<QWidget>(QString::fromLatin1(nm))) hidden << Control{K::Field, QString::fromLatin1(nm)};
        setControls(hidden);
    }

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
    // The query has one step of its own.
    setStateWork({{S_INICIAR, [this] {
                       LBLPKE->setCaption(QStringLiteral("5320"));
                       CMBSEL->setText_(OBTER_SEL_PROCESSO(5320));
                   }}});

    CMBSEL->KeyPress = [](int& key) { key = 0; };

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
        // Exit always, cancel past the start, as the frame shows them; the help hub does not
        // open from this screen.
        FormFrame::MOSTRAR_BOTOES();
        ui::rest(BTAJUDA, ui::kNotYetAvailable);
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

step::InputCheck VIZOR_FRMPSS_RMX_DETALHE::validate() {
    // Only digits within the 32 bits of a protocol key name one; anything else is the
    // gate's not-found (no RMX has number 0).
    const QString t = TXTNUMERO->text().trimmed();
    bool ok = !t.isEmpty() && t.size() <= 10;
    for (const QChar c : t) ok = ok && c.isDigit();
    const qint64 n = ok ? t.toLongLong() : 0;
    if (rules::showRefusal(VALIDAR_PROCESSO_RMX(int(qint16(LBLPKE->Caption().toInt())), n <= 2147483647 ? n : 0))) {
        TXTNUMERO->clear();
        return step::InputCheck::refuse();
    }
    L(QStringLiteral("LBLRMX"))->setCaption(t);
    return step::InputCheck::admit();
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
        const auto crs = parse::whole(cap(QStringLiteral("LBLCRS")));
        const auto kind = parse::whole(cap(QStringLiteral("LBLIDtRS")));
        if (crs) L(QStringLiteral("LBLIBM"))->setCaption(OBTER_FLAG_CLIENTE_IBM(*crs));
        if (crs && kind) L(QStringLiteral("LBLRAZAOSOCIAL"))->setCaption(OBTER_RAZAO_POR_TIPO(*kind, *crs));
        MOSTRAR_STATUS();
        CARREGAR_GRIDPRODUTO();
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::MOSTRAR_STATUS() {
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        stagestrip::MOSTRAR_STATUS(FRASTATUS_VANTORIS, stagestrip::rmxQuery(), parse::whole32(LBLSPK->Caption()));
    });
}

void VIZOR_FRMPSS_RMX_DETALHE::AJUSTAR_GRIDPRODUTO() {
    proc(QStringLiteral("AJUSTAR_GRIDPRODUTO"), [this] { gridtable::layout(GRIDPEDIDO, rmxitems::columns()); });
}

void VIZOR_FRMPSS_RMX_DETALHE::CARREGAR_GRIDPRODUTO() {
    proc(QStringLiteral("CARREGAR_GRIDPRODUTO"), [this] {
        AJUSTAR_GRIDPRODUTO();
        const auto rmx = parse::whole(cap(QStringLiteral("LBLRMX")));
        if (!rmx) return;
        rmxitems::load(GRIDPEDIDO, *rmx);
        GRIDPEDIDO->setEnabled(true);
    });
}

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RMX_DETALHE)
