#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "rules/dispatch/ProcessRulesDispatch.h"
#include "common/StageStamp.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/HostProcedures.h"
#include "panels/WorkQueues.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "protocols/ProtocolChoices.h"
#include "protocols/StepScreen.h"
#include "protocols/rme/RmeLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <climits>

using namespace rme;

namespace {

using K = FormFrame::Kind;

// The help line of a new RME's dispatch: what its "Envio" tab asks for before it is released.
const QString kAjudaEnvio = QStringLiteral("INFORME O TIPO DE ENTREGA, O DESTINO, O DEPARTAMENTO E O SETOR DO ENVIO E TECLE LIBERAR");
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_CONCLUIR = QStringLiteral("CONCLUIR"), S_CONFIRMAR = QStringLiteral("CONFIRMAR"), S_ENVIAR = QStringLiteral("ENVIAR"),
              S_ESTORNAR = QStringLiteral("ESTORNAR");
const QString kNadaParaLiberar = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
const QString kMarcarTodos = QStringLiteral("MARCAR TODOS"), kDesmarcarTodos = QStringLiteral("DESMARCAR TODOS");
const QString kTodosOsTipos = QStringLiteral("TODOS OS TIPOS DE RME");
// The label button has no action of its own: it rests, saying why.
const QString kGravacaoIndisponivel = QStringLiteral("GRAVAÇÃO AINDA NÃO DISPONÍVEL NESTA VERSÃO");

const QString T_TIPO = QStringLiteral("VIZOR_RME_IDTIPO"), T_DESTINO = QStringLiteral("ztr_protocolo_destino"),
              T_DEPTO = QStringLiteral("sis_rs_empresa_diretoria_depto"), T_SETOR = QStringLiteral("sis_rs_empresa_diretoria_depto_setor");

QVariant valueOf(const db::Recordset& rs, const char* column) { return rs[QString::fromLatin1(column)].value(); }

// A text box row taking at most `length` characters.
FormFrame::Control withLength(FormFrame::Control c, int length) {
    c.length = length;
    return c;
}

} // namespace

// ---- building the screen ----

// A caption and the value label it names, on a grid row.
QList<FormFrame::Control> VIZOR_FRMPSS_RME::fieldCells(const QString& frame, int row, int col, const QString& name, const QString& caption,
                                                       int span) {
    const QString t = QStringLiteral("LBLT_") + name.mid(3);
    m_pendingCaptions << t;
    m_pendingValues << name;
    return {Control::inCell(K::Label, t, frame, row, col, caption), Control::inCell(K::Box, name, frame, row, col + 1, {}, span)};
}

// A caption and the list or box it names, across the rest of a grid row.
QList<FormFrame::Control> VIZOR_FRMPSS_RME::inputCells(K kind, const QString& frame, int row, const Name& name, const QString& caption,
                                                       bool listedCaption) {
    const QString t = QStringLiteral("LBLT_") + name.mid(3);
    if (listedCaption) m_listedCaptions << t;
    m_pendingInputs << name;
    Control input = Control::inCell(kind, name, frame, row, 1, {}, 3);
    if (kind == K::TextBox) input.length = 255;
    return {Control::inCell(K::Label, t, frame, row, 0, caption), input};
}

void VIZOR_FRMPSS_RME::setFieldControls(const QList<Control>& rows) {
    setControls(rows);
    for (const Control& row : rows) {
        if (m_pendingCaptions.contains(row.name)) {
            auto* t = control<ui::Label>(row.name);
            const int index = int(m_captions.size());
            t->Click = [this, index] { LBL_Click(index); };
            m_captions << t;
        } else if (m_listedCaptions.contains(row.name)) {
            m_captions << control<ui::Label>(row.name);
        } else if (m_pendingValues.contains(row.name)) {
            auto* v = control<ui::Label>(row.name);
            v->setMinimumWidth(ui::twips(900));
            m_shown << v;
        } else if (m_pendingInputs.contains(row.name)) {
            QWidget* w = control<QWidget>(row.name);
            if (qobject_cast<ui::ComboBox*>(w)) w->setMinimumWidth(ui::twips(4000));
            m_shown << w;
        }
    }
    m_pendingCaptions.clear();
    m_listedCaptions.clear();
    m_pendingValues.clear();
    m_pendingInputs.clear();
}

// A frame on a page of the tabs, shown by the state table.
FormFrame::Control VIZOR_FRMPSS_RME::pageCell(const QString& strip, int tab, const Name& name, const QString& caption) const {
    return Control::inBox(K::Frame, name, strip + QLatin1Char('/') + QString::number(tab), caption);
}

VIZOR_FRMPSS_RME::VIZOR_FRMPSS_RME()
    : FormFrame({.title = QStringLiteral("VIZOR-RME"), .formCode = 141, .stopsIdle = true,
                 .contextToLabel = true, .enablesPanels = true}), SearchHosted(this, Host::VizorRme) {
    setWindowTitle(QStringLiteral("PROTOCOLO RME"));

    // The step and type choice, and the record's status beside them.
    const QString opcao = QStringLiteral("FRAOPCAO"), status = QStringLiteral("FRASTATUS_VANTORIS");
    setControls({
        {K::Frame, Name(opcao, FRAOPCAO), {}, 60, 60, 8100, 1100, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), opcao, 120, 270, 7860, 330},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_RME, Click), opcao, 120, 680, 7860, 330, QStringLiteral("TIPO DE RME")},
        {K::Frame, Name(status, FRASTATUS_VANTORIS), {}, 8220, 60, 3720, 1100, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Existing, QStringLiteral("LBLSPK"), status, 120, 270, 600, 720},
        {K::Box, TESRON_MEMBER(LBLSTATUS_VANTORIS), status, 780, 270, 2820, 720},
    });
    CMBTIPO_RME->setToolTip(QStringLiteral("TIPO DE RME"));
    LBLSPK->setVisible(true);
    LBLSPK->setFrameShape(QFrame::Panel);
    LBLSTATUS_VANTORIS->setWordWrap(true);
    m_shown << LBLSPK << LBLSTATUS_VANTORIS;

    buildTabs();
    placeButtons();

    // The hidden code and working labels.
    for (const char* n : {"LBLIDtRME", "LBLIDtPSS", "LBLIDtENTREGA", "LBLIDtENVIO", "LBLdPSS", "LBLcDepto", "LBLcSetor", "LBLSIT_RPP",
                          "LBLSIT_LDP", "LBLSIT_RNCP", "LBLsRNCP", "LBLCES", "LBLRSTR_RI", "LBLGAR", "LBLSITITEM", "LBLOS", "LBLIDPROD",
                          "LBLcDepto_csta", "LBLcSetor_csta", "LBLIDEstq"})
        L(QString::fromLatin1(n));
    for (const char* n : {"LBLIDtRME", "LBLIDtPSS", "LBLIDtENTREGA", "LBLIDtENVIO", "LBLdPSS", "LBLcDepto", "LBLcSetor", "LBLSIT_RPP",
                          "LBLSIT_LDP", "LBLSIT_RNCP", "LBLsRNCP", "LBLRSTR_RI", "LBLGAR", "LBLSITITEM"})
        m_shown << L(QString::fromLatin1(n));

    MNU_RME_EB.add(QStringLiteral("ESTORNAR"), [this] { MNU_ESTORNAR_Click(); });
    MNU_RME_EB.add(QStringLiteral("MANUTENÇÃO"), [this] { MNU_REPARO_Click(); });
    MNU_RME_EB.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_REIMPRIMIR_Click(); });

    TESRON_ON(Click, GRIDDADOS);

    declareStates();

}

void VIZOR_FRMPSS_RME::buildTabs() {
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral(" RME"), QStringLiteral("Envio"), QStringLiteral("Depto/Setor"), QStringLiteral("Produto(s)"),
                                 QStringLiteral("Recusa"), QStringLiteral("Passagem"), QStringLiteral("Destino"), QStringLiteral("Resultado"),
                                 QStringLiteral("Pesquisa")});
    TABGERAL->setTwips(60, 1200, 11880, 6060);
    for (int i = 0; i < TABGERAL->Tabs(); ++i) new QVBoxLayout(TABGERAL->page(i));
    const QString tabs = QStringLiteral("TABGERAL");
    // A stage's position list and its note.
    const auto positionCells = [this](const QString& f, int row, const Name& name) {
        return inputCells(K::ComboBox, f, row, name, QStringLiteral("POSIÇÃO"));
    };
    const auto noteCells = [this](const QString& f, int row, const Name& name) {
        return inputCells(K::TextBox, f, row, name, QStringLiteral("OBSERVAÇÃO"));
    };

    // Tab 0: the RME, its type, route and issuer.
    {
        const QString f = QStringLiteral("FRAPRENOTA_RME");
        setFieldControls(QList<Control>{pageCell(tabs, 0, Name(f, FRAPRENOTA_RME), QStringLiteral("PROTOCOLO RME"))} + fieldCells(f, 0, 0, QStringLiteral("LBLRME"), QStringLiteral("RME")) +
                         fieldCells(f, 1, 0, QStringLiteral("LBLTIPO_RME"), QStringLiteral("TIPO DE RME"), 3) +
                         fieldCells(f, 2, 0, QStringLiteral("LBLTIPO_PROTOCOLO"), QStringLiteral("PROTOCOLO"), 3) +
                         fieldCells(f, 3, 0, QStringLiteral("LBLFC_DT_HR_EM_RME"), QStringLiteral("EMITIDO POR"), 3));
        addPanel(FRAPRENOTA_RME);
        stretchGrid(f, 4, 3);
        m_shown.removeAll(L(QStringLiteral("LBLRME")));   // the key of the RME to show
    }

    // Tab 1: delivery, dispatch, destination, department, sector and note.
    {
        const QString f = QStringLiteral("FRAENVIO_DETALHE");
        setFieldControls(QList<Control>{pageCell(tabs, 1, Name(f, FRAENVIO_DETALHE), QStringLiteral("ENVIO DO PROTOCOLO"))} +
                         fieldCells(f, 0, 0, QStringLiteral("LBLFC_DT_HR_ENVIO"), QStringLiteral("ENVIADO POR"), 3) +
                         fieldCells(f, 1, 0, QStringLiteral("LBLnENVIO"), QStringLiteral("NR ENVIO")) +
                         inputCells(K::ComboBox, f, 2, TESRON_MEMBER(CMBTIPO_ENTREGA, Click), QStringLiteral("TIPO DE ENTREGA"), true) +
                         inputCells(K::ComboBox, f, 3, TESRON_MEMBER(CMBTIPO_ENVIO, Click), QStringLiteral("TIPO DE ENVIO"), true) +
                         inputCells(K::ComboBox, f, 4, TESRON_MEMBER(CMBDESTINO_PSS, Click), QStringLiteral("DESTINO"), true) +
                         inputCells(K::ComboBox, f, 5, TESRON_MEMBER(CMBNOME_DEPTO, Click), QStringLiteral("DEPARTAMENTO"), true) +
                         inputCells(K::ComboBox, f, 6, TESRON_MEMBER(CMBNOME_SETOR, Click), QStringLiteral("SETOR"), true) +
                         inputCells(K::TextBox, f, 7, TESRON_MEMBER(TXTOBS_ENVIO), QStringLiteral("OBSERVAÇÃO")) +
                         QList<Control>{Control::inCell(K::Label, TESRON_MEMBER(LBLMSG_ENVIO), f, 8, 0,
                                                        QStringLiteral("CONFIRA O DESTINO, O DEPARTAMENTO E O SETOR ANTES DE LIBERAR O RME"), 4)});
        addPanel(FRAENVIO_DETALHE);
        LBLMSG_ENVIO->setWordWrap(true);
        LBLMSG_ENVIO->setBackColor(12648447);
        stretchGrid(f, 9, 3);
    }

    // Tab 2: the route's departments and sectors.
    {
        const QString f = QStringLiteral("FRADEPTO_SETOR");
        setFieldControls(QList<Control>{pageCell(tabs, 2, Name(f, FRADEPTO_SETOR), QStringLiteral("DEPARTAMENTO E SETOR"))} +
                         fieldCells(f, 0, 0, QStringLiteral("LBLEMISSOR_DEPTO_SETOR"), QStringLiteral("EMISSOR"), 3) +
                         fieldCells(f, 1, 0, QStringLiteral("LBLPASSAGEM_DEPTO_SETOR"), QStringLiteral("PASSAGEM"), 3) +
                         fieldCells(f, 2, 0, QStringLiteral("LBLDESTINO_DEPTO_SETOR"), QStringLiteral("DESTINO"), 3));
        addPanel(FRADEPTO_SETOR);
        stretchGrid(f, 3, 3);
    }

    // Tab 3: the items.
    {
        const QString f = QStringLiteral("FRAPRODUTOS");
        setControls({pageCell(tabs, 3, Name(f, FRAPRODUTOS), QStringLiteral("ITENS DO RME"))});
        addPanel(FRAPRODUTOS);
        GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), FRAPRODUTOS, 1, 19);
        setControls({
            Control::inCell(K::Existing, QStringLiteral("GRIDRELDADOS"), f, 0, 0, {}, 5),
            Control::inCell(K::Label, QStringLiteral("LBLT_ITEMS"), f, 1, 1, QStringLiteral("ITENS")),
            Control::inCell(K::Box, TESRON_MEMBER(LBLITEMS), f, 1, 2),
            Control::inCell(K::Label, QStringLiteral("LBLT_QTDEITEMS"), f, 1, 3, QStringLiteral("QUANTIDADE")),
            Control::inCell(K::Box, TESRON_MEMBER(LBLQTDEITEMS), f, 1, 4),
        });
        for (ui::Label* l : {LBLITEMS, LBLQTDEITEMS}) l->setMinimumWidth(ui::twips(1200));
        stretchGrid(f, 0, 0);
    }

    // Tab 4: the refusal, and the position at the receipt of a refused protocol.
    {
        const QString f = QStringLiteral("FRARECUSA"), nc = QStringLiteral("FRARECUSA_NC"), back = QStringLiteral("FRARECUSA_RECEBE");
        setFieldControls(QList<Control>{pageCell(tabs, 4, Name(f, FRARECUSA), QStringLiteral("RECUSA DO PROTOCOLO")),
                                        Control::inBox(K::Frame, Name(nc, FRARECUSA_NC), f, QStringLiteral("NÃO CONFORMIDADE"))} +
                         fieldCells(nc, 0, 0, QStringLiteral("LBLFC_DT_HR_RNCP"), QStringLiteral("RECUSADO POR"), 3) +
                         inputCells(K::ComboBox, nc, 1, TESRON_MEMBER(CMBRECUSA, Click), QStringLiteral("MOTIVO DA RECUSA")) +
                         inputCells(K::TextBox, nc, 2, TESRON_MEMBER(TXTOBS_RNCP), QStringLiteral("OBSERVAÇÃO")) +
                         QList<Control>{Control::inBox(K::Frame, Name(back, FRARECUSA_RECEBE), f, QStringLiteral("RECEBIMENTO DA RECUSA")),
                                        {K::RowLayout, QStringLiteral("LAYRECUSA_RECEBE"), back},
                                        Control::inBox(K::Label, QStringLiteral("LBLT_POSICAO_PSS_RNCP"), QStringLiteral("LAYRECUSA_RECEBE"), QStringLiteral("POSIÇÃO")),
                                        Control::inBox(K::ComboBox, TESRON_MEMBER(CMBPOSICAO_PSS_RNCP, Click), QStringLiteral("LAYRECUSA_RECEBE"))});
        addPanel(FRARECUSA);
        CMBPOSICAO_PSS_RNCP->setMinimumWidth(ui::twips(4000));
        // The reason spans the rest of its row, with no minimum of its own.
        CMBRECUSA->setMinimumWidth(0);
        stretchGrid(nc, -1, 3);
        layoutOf<QHBoxLayout>(QStringLiteral("LAYRECUSA_RECEBE"))->addStretch(1);
        layoutOf<QVBoxLayout>(f)->addStretch(1);
        addPanel(FRARECUSA_RECEBE);
        m_shown << CMBPOSICAO_PSS_RNCP;
    }

    // Tab 5: the passage, its receipt and its hand-on.
    TABPASSAGEM = new ui::TabStrip(QStringLiteral("TABPASSAGEM"), TABGERAL->page(5),
                                   {QStringLiteral("Recebimento do Protocolo/Origem"), QStringLiteral("Liberação do Protocolo -P/Destino")});
    TABGERAL->page(5)->layout()->addWidget(TABPASSAGEM);
    addPanel(TABPASSAGEM);
    for (int i = 0; i < 2; ++i) new QVBoxLayout(TABPASSAGEM->page(i));
    {
        const QString passage = QStringLiteral("FRAPRENOTA_PASSAGEM"), handOn = QStringLiteral("FRAPRENOTA_PASSAGEM_RECEBER_OK");
        setFieldControls(QList<Control>{pageCell(QStringLiteral("TABPASSAGEM"), 0, Name(passage, FRAPRENOTA_PASSAGEM), QStringLiteral("RECEBIMENTO DO PROTOCOLO"))} +
                         fieldCells(passage, 0, 0, QStringLiteral("LBLFC_DT_HR_EM_RPP"), QStringLiteral("RECEBIDO POR"), 3) +
                         positionCells(passage, 1, TESRON_MEMBER(CMBPOSICAO_RPP, Click)) + noteCells(passage, 2, TESRON_MEMBER(TXTOBS_RPP)) +
                         QList<Control>{pageCell(QStringLiteral("TABPASSAGEM"), 1, Name(handOn, FRAPRENOTA_PASSAGEM_RECEBER_OK), QStringLiteral("LIBERAÇÃO DO PROTOCOLO"))} +
                         fieldCells(handOn, 0, 0, QStringLiteral("LBLFC_DT_HR_EM_EPP"), QStringLiteral("LIBERADO POR"), 3) +
                         noteCells(handOn, 1, TESRON_MEMBER(TXTOBS_EPP)) +
                         QList<Control>{Control::inCell(K::Check, TESRON_MEMBER(CHKOK, Click), handOn, 2, 1, QStringLiteral("TODOS OS ITEMS FORAM CERTIFICADOS"), 3)});
        addPanel(FRAPRENOTA_PASSAGEM);
        stretchGrid(passage, 3, 3);
        addPanel(FRAPRENOTA_PASSAGEM_RECEBER_OK);
        stretchGrid(handOn, 3, 3);
    }

    // Tab 6: the release at the destination.
    {
        const QString f = QStringLiteral("FRAPRENOTA_DESTINO");
        setFieldControls(QList<Control>{pageCell(tabs, 6, Name(f, FRAPRENOTA_DESTINO), QStringLiteral("LIBERAÇÃO NO DESTINO"))} +
                         fieldCells(f, 0, 0, QStringLiteral("LBLFC_DT_HR_EM_LDP"), QStringLiteral("LIBERADO POR"), 3) +
                         positionCells(f, 1, TESRON_MEMBER(CMBPOSICAO_LDP, Click)) + noteCells(f, 2, TESRON_MEMBER(TXTOBS_LDP)));
        addPanel(FRAPRENOTA_DESTINO);
        stretchGrid(f, 3, 3);
    }

    // Tab 7: the result grid; the reversal.
    {
        const QString f = QStringLiteral("FRARESULTADO");
        setControls({pageCell(tabs, 7, Name(f, FRARESULTADO), QStringLiteral("RESULTADO DA PESQUISA"))});
        addPanel(FRARESULTADO);
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 8);
        setControls({
            Control::inCell(K::Existing, QStringLiteral("GRIDDADOS"), f, 0, 0, {}, 3),
            Control::inCell(K::Button, TESRON_MEMBER(BTMARCAR, Click), f, 1, 0, kMarcarTodos),
            Control::inCell(K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), f, 1, 1),
        });
        BTMARCAR->setMinimumWidth(ui::twips(2200));
        BTMARCAR->setVisible(false);
        LBLITENSELECIONADOS->setVisible(false);
        stretchGrid(f, 0, 2);
    }
    {
        const QString f = QStringLiteral("FRAESTORNAR");
        setFieldControls(QList<Control>{pageCell(tabs, 7, Name(f, FRAESTORNAR), QStringLiteral("ESTORNAR RME")),
                                        Control::inCell(K::Label, QStringLiteral("LBLMSG_ESTORNO"), f, 0, 0,
                                                        QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE ,"
                                                                       "EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,"
                                                                       "PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"),
                                                        4)} +
                         inputCells(K::ComboBox, f, 1, TESRON_MEMBER(CMBJUSTIFICATIVA, Click), QStringLiteral("MOTIVO DO ESTORNO")) +
                         QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_TXTJUSTIFICATIVA"), f, 2, 0, QStringLiteral("JUSTIFICATIVA")),
                                        withLength(Control::inCell(K::TextBox, TESRON_MEMBER(TXTJUSTIFICATIVA), f, 2, 1, {}, 3), 255),
                                        Control::inCell(K::Check, TESRON_MEMBER(CHKESTORNO, Click), f, 3, 1, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), 3)});
        addPanel(FRAESTORNAR);
        auto* warning = control<ui::Label>(QStringLiteral("LBLMSG_ESTORNO"));
        warning->setWordWrap(true);
        warning->setBackColor(12648447);
        stretchGrid(f, 4, 3);
        m_shown << TXTJUSTIFICATIVA;
    }

    // Tab 8: the search panel.
    setControls({pageCell(tabs, 8, TESRON_MEMBER(FRAPESQUISA), QStringLiteral("PESQUISA"))});
    addPanel(FRAPESQUISA);
    buildSearchTab(FRAPESQUISA);
}

void VIZOR_FRMPSS_RME::buildSearchTab(QWidget* f) {
    const QString pesquisa = f->objectName();
    setControls({
        {K::Label, TESRON_MEMBER(LBLMSELECAO), pesquisa, 120, 360, 600, 255, QStringLiteral("RME")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), pesquisa, 780, 300, 2000, 330, QString(), 0, 30},
        {K::Label, QStringLiteral("LBLT_NUMERO"), pesquisa, 2880, 360, 3600, 255, QStringLiteral("INFORME O NUMERO E TECLE ENTER")},
    });

    party = new PartySelector(host, f);
    nfe = new ReceivedNfeFilter(host, f);
    product = new ProductPanel(host, f);
    period = new PeriodPanel(host, f);
    // The panels' frames, then the screen's own filters beside them.
    QList<Control> c{
        // Wide enough for the party names the list holds.
        {K::Existing, party->FRARAZAOSOCIAL->objectName(), pesquisa, 120, 800, 7000, 1000},
    };
    if (party->FRAMOSTRARRS) c << Control{K::Existing, party->FRAMOSTRARRS->objectName(), pesquisa, 120, 800, 7000, 1000};
    c << Control{K::Existing, nfe->FRANOTAENTRADA->objectName(), pesquisa, 7240, 800, 4200, 1200}
      << Control{K::Existing, product->FRAPRODUTO->objectName(), pesquisa, 120, 2160, 7000, 1500}
      << Control{K::Existing, product->FRAPRODUTO_SELECIONADO->objectName(), pesquisa, 120, 2160, 7000, 1500}
      << Control{K::Existing, period->FRADATAS->objectName(), pesquisa, 120, 3780, 5400, 1800}
      << Control{K::Frame, TESRON_MEMBER(FRASETOR_CSTA), pesquisa, 7240, 2160, 4300, 720, QStringLiteral("SETOR")}
      << Control{K::Label, TESRON_MEMBER(LBLMSETOR, Click), QStringLiteral("FRASETOR_CSTA"), 120, 330, 700, 255, QStringLiteral("Setor .:")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBNOME_SETOR_CSTA, Click), QStringLiteral("FRASETOR_CSTA"), 900, 270, 3280, 330}
      << Control{K::Frame, TESRON_MEMBER(FRAORDENAR), pesquisa, 7240, 2940, 4300, 720, QStringLiteral("ORDENAR")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBORDENAR), QStringLiteral("FRAORDENAR"), 120, 270, 4060, 330};
    setControls(c);
    LBLMSETOR->setToolTip(QStringLiteral("LIMPA O FILTRO DE SETOR"));

    for (QWidget* w : std::initializer_list<QWidget*>{party->FRARAZAOSOCIAL, party->FRAMOSTRARRS, nfe->FRANOTAENTRADA, product->FRAPRODUTO,
                                                      product->FRAPRODUTO_SELECIONADO, period->FRADATAS})
        if (w) addPanel(w);
    // The search re-arms itself when a filter changes.
    host.extraRearm = [] {};
}

ui::CommandButton* VIZOR_FRMPSS_RME::button(const QString& name) const { return findChild<ui::CommandButton*>(name); }

void VIZOR_FRMPSS_RME::placeButtons() {
    // The department buttons show only at the start; the step buttons never then: they share the row.
    QList<Control> c;
    int left = 60;
    for (const DeptButton& d : rme::departmentButtons()) {
        c << Control{K::Button, d.name, {}, left, 7320, 1260, 450, d.caption};
        left += 1320;
    }
    const std::tuple<Name, const char*, int, int> steps[] = {
        {TESRON_MEMBER(BTCSTAR_RME, Click), "Detalhar RME", 8040, 1500}, {TESRON_MEMBER(BTLIBERAR, Click), "&Liberar ", 60, 1260},
        {TESRON_MEMBER(BTRECUSAR, Click), "Recusar", 1380, 1260},        {TESRON_MEMBER(BTESTORNAR, Click), "Estornar", 2700, 1260},
        {TESRON_MEMBER(BTCONFIRMAR, Click), "&Confirmar", 4020, 1260},   {"BTPESQUISAR", nullptr, 5340, 1260},
        {TESRON_MEMBER(BTREIMPRIMIR, Click), "Reimprimir", 6660, 1260},  {TESRON_MEMBER(BTABORTAR2, Click), "Ab&ortar", 9660, 1140},
        {TESRON_MEMBER(BtAbortar, Click), "ABORTAR", 10860, 1080},       {TESRON_MEMBER(BTETIQUETA), "Etiqueta", 9660, 1140}};
    // The search panel made the search button: it takes its place in the row.
    for (const auto& [name, caption, x, width] : steps)
        c << Control{caption ? K::Button : K::Existing, name, {}, x, 7320, width, 450,
                     caption ? QString::fromUtf8(caption) : QStringLiteral("&Pesquisar")};
    c << Control{K::Existing, QStringLiteral("LBLAJUDA"), {}, 60, 7860, 7740, 600}
      << Control{K::Existing, QStringLiteral("BTAJUDA"), {}, 7920, 7860, 1260, 600, QStringLiteral("AJUDA")}
      << Control{K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 7860, 1260, 600, QStringLiteral("Cancelar")}
      << Control{K::Existing, QStringLiteral("BtSair"), {}, 10560, 7860, 1380, 600, QStringLiteral("&Sair")};
    BTPESQUISAR = host.BTPESQUISAR();
    setControls(c);
    for (const DeptButton& d : rme::departmentButtons()) {
        auto* b = control<ui::CommandButton>(d.name);
        const int step = d.step;
        b->Click = [this, step] { departmentButton_Click(step); };
        departmentButtons << b;
    }
    QList<ui::CommandButton*> actions = departmentButtons;
    actions << BTCSTAR_RME << BTLIBERAR << BTRECUSAR << BTESTORNAR << BTCONFIRMAR << BTPESQUISAR << BTREIMPRIMIR << BTABORTAR2 << BtAbortar
            << BTETIQUETA;
    for (ui::CommandButton* b : actions) {
        addActionButton(b);
        b->setVisible(false);
    }
    BTLIBERAR->setToolTip(QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));
    ui::rest(BTETIQUETA, kGravacaoIndisponivel);

    TESRON_ON(Click, BTPESQUISAR);
}

// ---- the step handed to its writers ----

QString VIZOR_FRMPSS_RME::controlText(const QString& name) const {
    return stepscreen::controlText(*this, name, [this](const QString& n) { return cap(n); });
}

step::Result<RmeStep> VIZOR_FRMPSS_RME::step() const {
    const QList<QStringList> rows = stepscreen::gridRows(GRIDRELDADOS);
    step::Result<RmeStep> taken = rme::taken([this](const QString& name) { return controlText(name); }, rows);
    if (taken.refused()) return taken;
    RmeStep& s = taken.value();
    if (login::context().signedIn()) s.user = login::context().userCode;
    s.releasedWhenShown = m_releasedShown;
    s.refusedWhenShown = m_refusedShown;
    return taken;
}

void VIZOR_FRMPSS_RME::takeBack(const RmeStep& s) {
    // What the writers give back: the RME's number, its new status, its type, the stock entry.
    for (const char* n : {"LBLRME", "LBLSPK_NEW", "LBLIDtRME", "LBLIDcRS", "LBLIDEstq"}) {
        const QString name = QString::fromLatin1(n);
        const QString text = step::shown(s, *step::row(rmeLabels(), name));
        if (name == QLatin1String("LBLSPK_NEW")) LBLSPK_NEW->setCaption(text);
        else setCap(name, text);
    }
}

rme::Dept VIZOR_FRMPSS_RME::dept() const {
    const auto code = parse::whole(LBLPRC->Caption());
    return code ? rme::Dept(int(*code)) : rme::Dept::None;
}

int VIZOR_FRMPSS_RME::stepCode() const {
    const auto code = parse::whole(LBLPKE->Caption());
    return code && *code >= INT_MIN && *code <= INT_MAX ? int(*code) : 0;
}

std::optional<qint64> VIZOR_FRMPSS_RME::codeIn(const QString& label) const { return parse::whole(cap(label)); }

// ---- frame ----

QString VIZOR_FRMPSS_RME::openerContext() {
    // The product picker and the company chooser leave this screen's own title in the
    // caller context; that names no mode, so the screen keeps the one it had.
    const QString ctx = g::CONTEXTO_CHAMADOR;
    if (ctx == options().title && !m_opener.isNull()) return m_opener;
    m_opener = ctx.isNull() ? QString(QLatin1String("")) : ctx;
    return ctx;
}

void VIZOR_FRMPSS_RME::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("141"));
        const QString ctx = openerContext();
        if (m_openedAs.isNull()) m_openedAs = m_opener;
        m_identifiedAs = m_opener;
        const Dept prc = procedureOf(ctx);
        LBLPRC->setCaption(QString::number(int(prc)));
        if (prc == Dept::Outro) LBLENTRFORM->setCaption(ctx);
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(int(prc)));
        CMBSEL->Clear();
        const QString table = QStringLiteral("vantoris_doc_pke_processo");
        if (prc == Dept::Outro) CARREGAR_COMBO_CMER(CMBSEL, table, QStringLiteral("SEL"), LBLENTRFORM, QStringLiteral("PRC"), LBLPRC);
        else CARREGAR_COMBO_DOC_FILTRO(CMBSEL, table, QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void VIZOR_FRMPSS_RME::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // A reversal, reprint or maintenance chosen from the menu lasts until Cancelar (the end
        // of its step cancels too): the screen then starts again in the mode it was opened in.
        // One chosen while a record was open takes effect at this start instead.
        const QString now = g::CONTEXTO_CHAMADOR == options().title ? m_opener : g::CONTEXTO_CHAMADOR;
        const bool menuMode = now == QLatin1String("ESTORNAR") || now == QLatin1String("REIMPRIMIR") || now == QLatin1String("REPARO");
        if (menuMode && now == m_identifiedAs && now != m_openedAs) g::CONTEXTO_CHAMADOR = m_openedAs;
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RME::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTNUMERO->clear();
        CMBTIPO_RME->setText_(QString());   // the type of the RME shown last
        product->TXTCODPECA->clear();
        for (const char* n : {"LBLCODPROD", "LBLPNCLIENTE", "LBLDESTINO_DEPTO_SETOR", "LBLIDtRME", "LBLCMZ", "LBLCRS", "LBLcDepto",
                              "LBLcDepto_csta", "LBLcSetor", "LBLcSetor_csta"})
            setCap(QString::fromLatin1(n), QString());
        // A new start has no step: a click on the work queue opens nothing.
        LBLPKE->setCaption(QString());
        m_captionClicked.clear();
    });
}

void VIZOR_FRMPSS_RME::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

void VIZOR_FRMPSS_RME::departmentButton_Click(int step) {
    proc(QStringLiteral("departmentButton_Click"), [this, step] {
        if (dept() == Dept::Producao) CMBSEL->setText_(OBTER_SEL_PROCESSO(step));
        CMBSEL_Click();
    });
}

void VIZOR_FRMPSS_RME::MOSTRAR_DEPTO_SETOR() {
    proc(QStringLiteral("MOSTRAR_DEPTO_SETOR"), [this] {
        if (const auto r = routeOfType(codeIn(QStringLiteral("LBLIDtRME")))) showRoute(*r);
    });
}

void VIZOR_FRMPSS_RME::showRoute(const Route& r) {
    if (!r.issuer.isNull()) setCap(QStringLiteral("LBLEMISSOR_DEPTO_SETOR"), r.issuer);
    if (!r.passage.isNull()) setCap(QStringLiteral("LBLPASSAGEM_DEPTO_SETOR"), r.passage);
    if (!r.destination.isNull()) setCap(QStringLiteral("LBLDESTINO_DEPTO_SETOR"), r.destination);
}

void VIZOR_FRMPSS_RME::Form_MouseUp(int b) {
    if (b == Qt::RightButton) MNU_RME_EB.popup();
}

void VIZOR_FRMPSS_RME::mouseReleaseEvent(QMouseEvent* e) {
    FormFrame::mouseReleaseEvent(e);
    Form_MouseUp(int(e->button()));
}

QString VIZOR_FRMPSS_RME::signature() const { return newStageStamp(); }

// ---- lists ----

void VIZOR_FRMPSS_RME::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        const Dept prc = dept();
        const int pke = stepCode();
        if (s == S_INFORMAR) {
            party->loadKinds();
            CMBORDENAR->Clear();
            for (const QString& o : sortChoices()) CMBORDENAR->AddItem(o);
            CMBORDENAR->setText_(sortChoices().last());
            period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
            if (listsQuerySectors(prc)) {
                setCap(QStringLiteral("LBLcDepto_csta"), QStringLiteral("4"));
                CARREGAR_COMBO_FILTRO(CMBNOME_SETOR_CSTA, T_SETOR, QStringLiteral("NOME_SETOR"), QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto_csta")));
            }
            const TypeList t = typeListOf(prc, pke);
            const QString column = QStringLiteral("TIPO_RME");
            if (t.kind == TypeList::ByDestination || t.kind == TypeList::ByPassage)
                CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_RME, T_TIPO, column, t.keyColumn, t.key);
            else if (t.kind == TypeList::ByFlag)
                CARREGAR_COMBO_DESTINO(CMBTIPO_RME, T_TIPO, column, t.keyColumn, t.key, t.destination);
            if (prc == Dept::Qualidade && pke == 5952) {
                setCap(QStringLiteral("LBLcDepto"), QStringLiteral("15"));
                CARREGAR_COMBO_FILTRO(CMBNOME_SETOR_CSTA, T_SETOR, QStringLiteral("NOME_SETOR"), QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto")));
            }
        } else if (s == S_CONFIRMAR || s == S_SEL) {
            switch (stageListOf(prc, pke)) {
            case StageList::DestinationPosition:
                CARREGAR_COMBO_TABELA(CMBPOSICAO_LDP, QStringLiteral("ztr_protocolo_destino_posicao"), QStringLiteral("POSICAO_LDP"));
                break;
            case StageList::PassagePosition:
                CARREGAR_COMBO_TABELA(CMBPOSICAO_RPP, QStringLiteral("ztr_protocolo_passagem_posicao"), QStringLiteral("POSICAO_RPP"));
                break;
            case StageList::RefusalSituation:
                CARREGAR_COMBO_TABELA(CMBPOSICAO_PSS_RNCP, QStringLiteral("ztr_protocolo_posicao_rnc"), QStringLiteral("POSICAO_PSS_RNCP"));
                break;
            case StageList::ReversalReasons:
                CARREGAR_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("PKE"), LBLPKE);
                break;
            case StageList::DeliveryAndDispatch:
                CARREGAR_COMBO_TABELA(CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"), QStringLiteral("TIPO_ENTREGA"));
                CARREGAR_COMBO_TABELA(CMBTIPO_ENVIO, QStringLiteral("ztr_protocolo_envio"), QStringLiteral("TIPO_ENVIO"));
                break;
            }
        }
    });
}

// ---- display ----

void VIZOR_FRMPSS_RME::clearShown() {
    for (QObject* o : m_shown) {
        if (auto* c = qobject_cast<ui::ComboBox*>(o)) c->setText_(QString());
        else ui::setTextOf(o, QString());
    }
    CHKESTORNO->setValueQuiet(0);
    m_releasedShown = m_refusedShown = false;
}

void VIZOR_FRMPSS_RME::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Nothing of the RME shown before stays beside the next one.
        clearShown();
        const QString number = cap(QStringLiteral("LBLRME"));
        if (parse::whole(number)) {
            db::ConnectionScope c(QStringLiteral("VANTORIS"));
            db::Recordset rs(QStringLiteral(
                                 "SELECT A.RME, A.IDtRME, A.IDtPSS, A.CUS, A.DT_EM, A.HR_EM, A.SPK, A.RSTR_RI, A.GAR,"
                                 " B.IDtENTREGA, B.IDtENVIO, B.nEnvio, B.dPSS, B.cDepto, B.cSetor,"
                                 " B.DT_EVP, B.HR_EVP, B.OBS_EVP, B.DT_RPP, B.HR_RPP, B.OBS_RPP, B.SIT_RPP, B.DT_EPP, B.HR_EPP, B.OBS_EPP,"
                                 " B.DT_LDP, B.HR_LDP, B.OBS_LDP, B.SIT_LDP, B.DT_RNCP, B.HR_RNCP, B.OBS_RNCP, B.SIT_RNCP,"
                                 " C.TIPO_ENTREGA, D.TIPO_ENVIO, E.TIPO_RME, P.TIPO_PROTOCOLO, G.DESTINO_PSS, E1.NOME_DEPTO, E2.NOME_SETOR,"
                                 " E3.POSICAO_RPP, E4.POSICAO_LDP, E5.POSICAO_PSS_RNCP, U.NOME, U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP,"
                                 " U3.NOME AS USUARIO_EPP, U4.NOME AS USUARIO_LDP, U5.NOME AS USUARIO_RNCP, Z.STATUS"
                                 " FROM VIZOR_RME A"
                                 " LEFT JOIN VIZOR_RME_POSICAO B ON B.RME = A.RME"
                                 " LEFT JOIN ztr_protocolo_envio_tipoentrega C ON C.IDtENTREGA = B.IDtENTREGA"
                                 " LEFT JOIN ztr_protocolo_envio D ON D.IDtENVIO = B.IDtENVIO"
                                 " LEFT JOIN VIZOR_RME_IDTIPO E ON E.IDtRME = A.IDtRME"
                                 " LEFT JOIN ztr_protocolo_idtipo P ON P.IDtPSS = A.IDtPSS"
                                 " LEFT JOIN ztr_protocolo_destino G ON G.dPSS = B.dPSS"
                                 " LEFT JOIN sis_rs_empresa_diretoria_depto E1 ON E1.cDepto = B.cDepto"
                                 " LEFT JOIN sis_rs_empresa_diretoria_depto_setor E2 ON E2.SETOR ="
                                 " (SELECT MIN(S0.SETOR) FROM sis_rs_empresa_diretoria_depto_setor S0 WHERE S0.cSetor = B.cSetor)"
                                 " LEFT JOIN ztr_protocolo_passagem_posicao E3 ON E3.SIT_RPP = B.SIT_RPP"
                                 " LEFT JOIN ztr_protocolo_destino_posicao E4 ON E4.SIT_LDP = B.SIT_LDP"
                                 " LEFT JOIN ztr_protocolo_posicao_rnc E5 ON E5.SIT_RNCP = B.SIT_RNCP"
                                 " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
                                 " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = B.CF_EVP"
                                 " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = B.CF_RPP"
                                 " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = B.CF_EPP"
                                 " LEFT JOIN SIS_SRS_USUARIO U4 ON U4.CUS = B.CF_LDP"
                                 " LEFT JOIN SIS_SRS_USUARIO U5 ON U5.CUS = B.CF_RNCP"
                                 " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                 " WHERE A.SIT_REG = 'E' AND A.RME = ?"),
                             {number.toLongLong()});
            if (!rs.EOF_()) {
                using protocol::showPair;
                setCap(QStringLiteral("LBLRME"), rs["RME"].toString());
                showPair(L(QStringLiteral("LBLIDtRME")), valueOf(rs, "IDtRME"), QString(), {{L(QStringLiteral("LBLTIPO_RME")), valueOf(rs, "TIPO_RME")}});
                if (!rs["IDtRME"].isNull()) CMBTIPO_RME->setText_(cap(QStringLiteral("LBLTIPO_RME")));
                showPair(L(QStringLiteral("LBLIDtPSS")), valueOf(rs, "IDtPSS"), QString(), {{L(QStringLiteral("LBLTIPO_PROTOCOLO")), valueOf(rs, "TIPO_PROTOCOLO")}});
                setCap(QStringLiteral("LBLFC_DT_HR_EM_RME"), stageStamp(valueOf(rs, "NOME"), valueOf(rs, "DT_EM"), valueOf(rs, "HR_EM")));
                setCap(QStringLiteral("LBLFC_DT_HR_ENVIO"), stageStamp(valueOf(rs, "USUARIO_EVP"), valueOf(rs, "DT_EVP"), valueOf(rs, "HR_EVP")));
                setCap(QStringLiteral("LBLnENVIO"), rs["nEnvio"].toString());
                showPair(L(QStringLiteral("LBLIDtENTREGA")), valueOf(rs, "IDtENTREGA"), QString(), {{CMBTIPO_ENTREGA, valueOf(rs, "TIPO_ENTREGA")}});
                showPair(L(QStringLiteral("LBLIDtENVIO")), valueOf(rs, "IDtENVIO"), QString(), {{CMBTIPO_ENVIO, valueOf(rs, "TIPO_ENVIO")}});
                showPair(L(QStringLiteral("LBLdPSS")), valueOf(rs, "dPSS"), QString(), {{CMBDESTINO_PSS, valueOf(rs, "DESTINO_PSS")}});
                showPair(L(QStringLiteral("LBLcSetor")), valueOf(rs, "cSetor"), QString(), {{CMBNOME_SETOR, valueOf(rs, "NOME_SETOR")}});
                showPair(L(QStringLiteral("LBLcDepto")), valueOf(rs, "cDepto"), QString(), {{CMBNOME_DEPTO, valueOf(rs, "NOME_DEPTO")}});
                TXTOBS_ENVIO->setText(rs["OBS_EVP"].toString());
                if (stepCode() == 217) {
                    setCap(QStringLiteral("LBLFC_DT_HR_RNCP"), stageStamp(valueOf(rs, "USUARIO_RNCP"), valueOf(rs, "DT_RNCP"), valueOf(rs, "HR_RNCP")));
                    showPair(L(QStringLiteral("LBLSIT_RNCP")), valueOf(rs, "SIT_RNCP"), QString(), {{CMBPOSICAO_PSS_RNCP, valueOf(rs, "POSICAO_PSS_RNCP")}});
                    TXTOBS_RNCP->setText(rs["OBS_RNCP"].toString());
                }
                setCap(QStringLiteral("LBLFC_DT_HR_EM_RPP"), stageStamp(valueOf(rs, "USUARIO_RPP"), valueOf(rs, "DT_RPP"), valueOf(rs, "HR_RPP")));
                showPair(L(QStringLiteral("LBLSIT_RPP")), valueOf(rs, "SIT_RPP"), QString(), {{CMBPOSICAO_RPP, valueOf(rs, "POSICAO_RPP")}});
                TXTOBS_RPP->setText(rs["OBS_RPP"].toString());
                setCap(QStringLiteral("LBLFC_DT_HR_EM_EPP"), stageStamp(valueOf(rs, "USUARIO_EPP"), valueOf(rs, "DT_EPP"), valueOf(rs, "HR_EPP")));
                TXTOBS_EPP->setText(rs["OBS_EPP"].toString());
                setCap(QStringLiteral("LBLFC_DT_HR_EM_LDP"), stageStamp(valueOf(rs, "USUARIO_LDP"), valueOf(rs, "DT_LDP"), valueOf(rs, "HR_LDP")));
                showPair(L(QStringLiteral("LBLSIT_LDP")), valueOf(rs, "SIT_LDP"), QString(), {{CMBPOSICAO_LDP, valueOf(rs, "POSICAO_LDP")}});
                TXTOBS_LDP->setText(rs["OBS_LDP"].toString());
                showPair(LBLSPK, valueOf(rs, "SPK"), QString(), {{LBLSTATUS_VANTORIS, valueOf(rs, "STATUS")}});
                m_releasedShown = !rs["DT_LDP"].isNull();
                m_refusedShown = !rs["DT_RNCP"].isNull();
                setCap(QStringLiteral("LBLRSTR_RI"), rs["RSTR_RI"].toString());
                setCap(QStringLiteral("LBLGAR"), rs["GAR"].toString());
            }
            if (codeIn(QStringLiteral("LBLIDtRME")) == 1) {
                const QVariant first = db::scalar(QStringLiteral("SELECT SIT_ITEM FROM VIZOR_RME_RELDADOS WHERE RME = ? ORDER BY ITEM, ID LIMIT 1"),
                                                  {number.toLongLong()});
                setCap(QStringLiteral("LBLSITITEM"), first.isNull() ? QString() : first.toString());
            }
        }
        if (const auto type = codeIn(QStringLiteral("LBLIDtRME")); type == 6)
            if (const auto r = routeOfType(type)) showRoute(*r);
        if (const auto r = routeOfShownStep(dept(), stepCode())) showRoute(*r);
        CARREGAR_GRIDRME_RELDADOS();
    });
}

// ---- layout ----

void VIZOR_FRMPSS_RME::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The frame's buttons and the state's from the table.
        FormFrame::MOSTRAR_BOTOES();
    });
}

void VIZOR_FRMPSS_RME::showTab(int tab, std::initializer_list<QWidget*> frames) {
    TABGERAL->setTabVisible_(tab, true);
    for (QWidget* f : frames) f->setVisible(true);
}

void VIZOR_FRMPSS_RME::declareStates() {
    // Every rebuild starts from the bare screen: what a list or a record left outside the
    // tabs goes with the state that showed it.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBTIPO_RME, FRASTATUS_VANTORIS, TABGERAL, LBLMSG_ENVIO, BTMARCAR,
                                                      LBLITENSELECIONADOS})
        addPanel(w);
    // The RME on its first four tabs; a step may add its stage's tabs.
    const QList<QWidget*> rme{TABGERAL, FRAPRENOTA_RME, FRAENVIO_DETALHE, FRADEPTO_SETOR, FRAPRODUTOS};
    const Tabs rmeTabs{TABGERAL, {0, 1, 2, 3}, 0};
    // A step under way (its stage recorded, a dispatch or a reversal) rebuilds bare.
    // An opened RME and a step under way have no help of their own: the help band stays out of sight.
    auto underWay = [this](const QString& state) {
        StateView v{state, {}, {TABGERAL}, {}, QString(), nullptr, {CMBSEL}};
        v.helpLine = false;
        return v;
    };
    StateView open{S_SEL, {}, QList<QWidget*>(rme) << FRASTATUS_VANTORIS, {}, QString(), TABGERAL, {CMBSEL},
                   {FRAPRENOTA_RME, FRAENVIO_DETALHE, FRADEPTO_SETOR}, {}, {rmeTabs, {TABPASSAGEM, {}}}};
    open.helpLine = false;
    // The reprints offer their button.
    auto reprint = [&](const char* pke) {
        StateView v = open;
        v.pke = QString::fromLatin1(pke);
        v.buttons << BTREIMPRIMIR;
        return v;
    };
    // Under the procedure of the other modules' steps (reversal, reprint, maintenance) an opened RME
    // also offers the reversal, on tab 7 captioned "Estornar".
    auto withReversal = [&](StateView v) {
        v.prc = QString::number(int(Dept::Outro));
        v.show << FRAESTORNAR;
        v.tabs[0].shown << 7;
        v.tabs[0].captions << TabCaption{7, QStringLiteral("Estornar")};
        return v;
    };
    // The detail's step opens on the search; every other step on its work list, the search beside it.
    const StateView detailSearch{S_INFORMAR, QString::number(kStepDetalhe), {FRAOPCAO, CMBTIPO_RME, TABGERAL, FRAPESQUISA, party->FRARAZAOSOCIAL, product->FRAPRODUTO},
                                 {}, QString(), TXTNUMERO, {CMBSEL}, {}, {}, {{TABGERAL, {8}, 8}}};
    StateView search = detailSearch;
    search.pke.clear();
    search.show << FRARESULTADO;
    search.focus = GRIDDADOS;
    search.tabs[0] = {TABGERAL, {7, 8}, 7};
    const StateView start{S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, {BTCSTAR_RME}, QStringLiteral("SELECIONE UMA DAS OPÇOES"),
                          CMBSEL, {CMBSEL}, {}, {}, {{TABGERAL, {7}, 7}}};
    // Production starts with its departments' buttons too.
    StateView productionStart = start;
    productionStart.prc = QString::number(int(Dept::Producao));
    for (int i = 0; i < departmentButtons.size(); ++i)
        if (rme::departmentButtons().at(i).shownAtStart) productionStart.buttons << departmentButtons.at(i);
    setStates({
        productionStart,
        start,
        detailSearch,
        search,
        withReversal(reprint("9415")),
        withReversal(reprint("9416")),
        withReversal(reprint("9417")),
        withReversal(reprint("9430")),
        withReversal(open),
        reprint("9415"),
        reprint("9416"),
        reprint("9417"),
        reprint("9430"),
        open,
        {S_CONFIRMAR, {}, QList<QWidget*>(rme) << FRAOPCAO << CMBTIPO_RME << LBLMSG_ENVIO, {}, kAjudaEnvio, TABGERAL, {CMBSEL}, {}, {},
         {rmeTabs}},
        underWay(S_CONCLUIR),
        underWay(S_ENVIAR),
        underWay(S_ESTORNAR),
    });
    // What the step or the record decides once the table has shown the state. The detail's
    // department opens straight on its search.
    setStateWork({
        {S_INICIAR, [this] {
             if (dept() != Dept::Detalhe) {
                 CARREGAR_GRIDFLUXO_TRABALHO();
                 return;
             }
             LBLPKE->setCaption(QString::number(kStepDetalhe));
             CMBSEL->setText_(OBTER_SEL_PROCESSO(kStepDetalhe));
             CMBSEL_Click();
         }},
        {S_INFORMAR, [this] { layoutInformar(); }},
        {S_SEL, [this] { layoutSel(); }},
        {S_CONFIRMAR, [this] { layoutConfirmar(); }},
    });
}

void VIZOR_FRMPSS_RME::layoutInformar() {
    const int pke = stepCode();
    const StepOffer o = offerOf(dept(), pke);
    if (pke != kStepDetalhe) {
        if (o.idtRme) setCap(QStringLiteral("LBLIDtRME"), QString::number(*o.idtRme));
        if (!o.typeText.isEmpty()) CMBTIPO_RME->setText_(o.typeText);
        else if (o.showTypeText && !cap(QStringLiteral("LBLIDtRME")).isEmpty())
            CMBTIPO_RME->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLIDtRME")), QStringLiteral("vizor_rme_idtipo"), QStringLiteral("IDtRME"), QStringLiteral("TIPO_RME")));
        if (!o.help.isEmpty()) LBLAJUDA->setCaption(o.help);
        switch (o.loader) {
        case Loader::Queue: CARREGAR_GRIDRME(); break;
        case Loader::Units: CARREGAR_GRIDMATERIAL(); break;
        case Loader::StockUnits: CARREGAR_GRIDMATERIAL_ESTOQUE(); break;
        case Loader::None: break;
        }
    }
    // The note number where the unit list reads it.
    if (o.loader == Loader::Units) nfe->FRANOTAENTRADA->setVisible(true);
    product->OPTTIPO_SERVICO_Click();
    product->OPTBUSCA_PNCLIENTE_Click();
    // The panels' options and the lists may have taken the focus: the state's own has it.
    refocus();
}

void VIZOR_FRMPSS_RME::layoutSel() {
    MOSTRAR_DEPTO_SETOR();
    const ShownTabs t = shownTabsOf(dept(), stepCode());
    if (t.passageBoth || t.passageReceipt || t.passageHandOn) showTab(5, {TABPASSAGEM});
    if (t.passageBoth) {
        for (int i = 0; i < 2; ++i) TABPASSAGEM->setTabVisible_(i, true);
        for (ui::Frame* f : {FRAPRENOTA_PASSAGEM, FRAPRENOTA_PASSAGEM_RECEBER_OK}) {
            f->setVisible(true);
            f->setEnabled(false);
        }
    }
    if (t.passageReceipt) {
        TABPASSAGEM->setTabVisible_(0, true);
        FRAPRENOTA_PASSAGEM->setVisible(true);
        setCap(QStringLiteral("LBLFC_DT_HR_EM_RPP"), signature());
        TABPASSAGEM->setTab(0);
    }
    if (t.passageHandOn) {
        TABPASSAGEM->setTabVisible_(0, true);
        FRAPRENOTA_PASSAGEM->setVisible(true);
        FRAPRENOTA_PASSAGEM->setEnabled(false);
        TABPASSAGEM->setTabVisible_(1, true);
        FRAPRENOTA_PASSAGEM_RECEBER_OK->setVisible(true);
        setCap(QStringLiteral("LBLFC_DT_HR_EM_EPP"), signature());
        CHKOK->setValueQuiet(0);
        TABPASSAGEM->setTab(1);
    }
    if (t.destination) {
        showTab(6, {FRAPRENOTA_DESTINO});
        setCap(QStringLiteral("LBLFC_DT_HR_EM_LDP"), signature());
    }
    setState(S_CONCLUIR);
    // The next key goes to the stage the step records, else to the tabs to read the RME.
    QWidget* focus = TABGERAL;
    if (t.passageReceipt) focus = CMBPOSICAO_RPP;
    else if (t.passageHandOn) focus = TXTOBS_EPP;
    if (focus->isVisibleTo(this)) focus->setFocus();
}

void VIZOR_FRMPSS_RME::layoutConfirmar() {
    setCap(QStringLiteral("LBLRME"), QStringLiteral("Novo"));
    setCap(QStringLiteral("LBLFC_DT_HR_EM_RME"), signature());
    const NewRme n = newRmeOf(dept(), stepCode());
    if (n.idtRme) {
        setCap(QStringLiteral("LBLIDtRME"), QString::number(*n.idtRme));
        CMBTIPO_RME->setText_(n.typeText);
    }
    if (n.idtPss) {
        setCap(QStringLiteral("LBLIDtPSS"), QString::number(*n.idtPss));
        setCap(QStringLiteral("LBLTIPO_PROTOCOLO"), n.protocolText);
    }
    if (n.typeLabelFromList) setCap(QStringLiteral("LBLTIPO_RME"), CMBTIPO_RME->Text());
    BTMARCAR->setText(kMarcarTodos);
    if (n.dPss) setCap(QStringLiteral("LBLdPSS"), QString::number(*n.dPss));
    // The destination has no list of its own: its text comes from the preset code.
    if (!cap(QStringLiteral("LBLdPSS")).isEmpty()) {
        CMBDESTINO_PSS->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLdPSS")), T_DESTINO, QStringLiteral("dPSS"), QStringLiteral("DESTINO_PSS")));
        CMBDESTINO_PSS_Click();
    }
    protocol::presetNewSending([this](const QString& l, const QString& t) { setCap(l, t); }, CMBTIPO_ENTREGA, CMBTIPO_ENVIO, signature());
    setState(S_ENVIAR);
    if (n.items == ItemCopy::StockUnits) CARREGAR_GRIDRELDADOS();
    else if (n.items == ItemCopy::ServiceUnits) CARREGAR_GRIDSERVICO_SELECIONADO();
}

// ---- validation ----

step::InputCheck VIZOR_FRMPSS_RME::validate() {
    const step::InputCheck admitted = step::InputCheck::admit();
    const QString s = state();
    const Dept prc = dept();
    const int pke = stepCode();
    // A refusal puts the focus on what is to be fixed.
    auto refused = [this](QWidget* w = nullptr) {
        if (w && w->isVisibleTo(this)) w->setFocus();
        return step::InputCheck::refuse();
    };
    if (s == S_SEL || s == S_INFORMAR) {
        const QString typed = TXTNUMERO->text().trimmed();
        if (typed.isEmpty()) return refused();
        if (LBLMSELECAO->Caption() != QLatin1String("RME")) return admitted;
        setCap(QStringLiteral("LBLRME"), TXTNUMERO->text());
        // A number that is no RME number (pasted text, beyond 32 bits) is an RME that does not exist.
        const qint64 rmeNumber = parse::key(typed).value_or(0);
        return rules::showRefusal(VALIDAR_PROCESSO_RME(pke, rmeNumber)) ? refused() : admitted;
    }
    if (s == S_CONCLUIR) {
        if (pke == 213) {
            return VALIDAR_CAMPO_OBRIGATORIO(CMBPOSICAO_RPP, QStringLiteral("Posição do Recebimento do Material")) ? admitted : refused();
        }
        if (pke == 218 || pke == 217) {
            if (!VALIDAR_CAMPO_OBRIGATORIO(CMBRECUSA, QStringLiteral("Situação da Recusa"))) return refused(CMBRECUSA);
            if (!VALIDAR_CAMPO_OBRIGATORIO(TXTOBS_RNCP, QStringLiteral("Observação da Recusa"))) return refused(TXTOBS_RNCP);
            return admitted;
        }
        if (pke == 225 || pke == 221 || pke == 206) {
            if (!VALIDAR_CAMPO_OBRIGATORIO(CMBPOSICAO_LDP, QStringLiteral("Posição do Destinatario"))) return refused(CMBPOSICAO_LDP);
            return admitted;
        }
        // A refused choice turns to the tab that holds it.
        auto onTab = [&](int tab, QWidget* w) {
            if (tab >= 0) TABGERAL->setTab(tab);
            return refused(w);
        };
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBTIPO_RME, L(QStringLiteral("LBLIDtRME")), QStringLiteral("Tipo de RME"))) return onTab(-1, CMBTIPO_RME);
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBTIPO_ENTREGA, L(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("Tipo de Entrega"))) return onTab(1, CMBTIPO_ENTREGA);
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBTIPO_ENVIO, L(QStringLiteral("LBLIDtENVIO")), QStringLiteral("Tipo de Envio"))) return onTab(1, CMBTIPO_ENVIO);
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBDESTINO_PSS, L(QStringLiteral("LBLdPSS")), QStringLiteral("Destino do Protocolo"))) return onTab(1, CMBDESTINO_PSS);
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBNOME_SETOR, L(QStringLiteral("LBLcSetor")), QStringLiteral("Setor do Departamento"))) {
            CMBNOME_SETOR->setText_(QString());
            CMBNOME_SETOR->setEnabled(true);
            return onTab(1, CMBNOME_SETOR);
        }
        if (CMBNOME_SETOR->Text() == QLatin1String("TODOS")) {
            ui::MsgBox(QStringLiteral("POR FAVOR SELECIONE UM DEPTO,SE  DESEJA ENVIAR"), ui::vbOKOnly | ui::vbInformation,
                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-INFORMAÇÃO OBRIGATORIA AUSENTE"));
            return onTab(1, CMBNOME_SETOR);
        }
        return admitted;
    }
    if (s == S_CONFIRMAR) {
        if (prc != Dept::Qualidade || pke != 5956) return admitted;
        // A marked unit of a customer whose units carry a 52S label must have it.
        for (int r = 1; r < GRIDDADOS->Rows() && GRIDDADOS->Cols() > 34; ++r) {
            if (GRIDDADOS->TextMatrix(r, 0) == QLatin1String("SIM") && GRIDDADOS->TextMatrix(r, 22) == QLatin1String("IBM") &&
                GRIDDADOS->TextMatrix(r, 34).isEmpty()) {
                ui::MsgBox(QStringLiteral("Por Favor Verifique a OS ") + GRIDDADOS->TextMatrix(r, 7) + QStringLiteral(" Esta sem 52S Informada"));
                return refused();
            }
        }
        return admitted;
    }
    if (s == S_ESTORNAR) {
        if (!VALIDAR_CAMPO_OBRIGATORIO(CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"))) return refused(CMBJUSTIFICATIVA);
        if (!VALIDAR_CAMPO_OBRIGATORIO(TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno"))) return refused(TXTJUSTIFICATIVA);
    }
    return admitted;
}

// ---- lists of the result grid ----

void VIZOR_FRMPSS_RME::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        workqueue::loadFlowSteps(GRIDDADOS, 430, 452, true);
    });
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDRME() {
    proc(QStringLiteral("CARREGAR_GRIDRME"), [this] {
        CONTADOR_ITENS = 0;
        TOTAL_QTDE = 0;
        std::optional<qint64> type;
        const QString code = cap(QStringLiteral("LBLIDtRME"));
        if (CMBTIPO_RME->Text() != kTodosOsTipos && !parse::blank(code)) type = parse::whole(code).value_or(-1);
        const QueueLoad l = rme::CARREGAR_GRIDRME(GRIDDADOS, dept(), stepCode(), type);
        CONTADOR_ITENS = l.count;
        TOTAL_QTDE = l.quantity;
        if (l.count == 0) {
            ui::MsgBox(CMBSEL->Text() == QStringLiteral("E03-ENVIAR MATERIAL P/EXPEDIÇÃO") ? QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA ENVIIAR PARA EXPEDIÇÃO")
                                                                                         : kNadaParaLiberar);
            LBLQTDEITEMS->setVisible(false);
            LBLITEMS->setVisible(false);
        } else {
            LBLQTDEITEMS->setVisible(true);
            LBLITEMS->setVisible(true);
            showTab(7, {FRARESULTADO});
            BTPESQUISAR->setVisible(false);
            TABGERAL->setTab(7);
            LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(CONTADOR_ITENS) + QStringLiteral(" Items"));
            LBLITENSELECIONADOS->setVisible(true);
        }
        LBLITEMS->setCaption(QString::number(CONTADOR_ITENS));
        LBLQTDEITEMS->setCaption(QString::number(TOTAL_QTDE));
    });
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDRME_RELDADOS() {
    proc(QStringLiteral("CARREGAR_GRIDRME_RELDADOS"), [this] {
        CONTADOR_ITENS = 0;
        const QString number = cap(QStringLiteral("LBLRME")).trimmed();
        const QueueLoad l = rme::CARREGAR_GRIDRME_RELDADOS(GRIDRELDADOS, parse::whole(number).value_or(0));
        CONTADOR_ITENS = l.count;
        if (l.count == 0) ui::MsgBox(kNadaParaLiberar);
        // The item count and total under the grid are the RME's own, not the queue's it was picked from.
        LBLITEMS->setCaption(QString::number(l.count));
        LBLQTDEITEMS->setCaption(QString::number(l.quantity));
        LBLITEMS->setVisible(true);
        LBLQTDEITEMS->setVisible(true);
    });
}

static rme::UnitFilters unitFiltersOf(const VIZOR_FRMPSS_RME& f) {
    rme::UnitFilters u;
    u.prc = f.dept();
    u.pke = f.stepCode();
    u.idtRme = f.codeIn(QStringLiteral("LBLIDtRME"));
    u.sector = f.codeIn(QStringLiteral("LBLcSetor_csta"));
    u.partyKind = f.codeIn(QStringLiteral("LBLIDtRS"));
    u.partyClass = f.codeIn(QStringLiteral("LBLIDcRS"));
    u.party = f.codeIn(QStringLiteral("LBLCRS"));
    u.headOffice = f.codeIn(QStringLiteral("LBLCMZ"));
    u.product = f.codeIn(QStringLiteral("LBLCODPROD"));
    u.controlLabel = f.TXTNUMERO->text();
    u.nfe = f.nfe->TXTNR_NFE->text().trimmed();
    u.order = f.CMBORDENAR->Text();
    return u;
}

void VIZOR_FRMPSS_RME::showUnitResult(int rows) {
    // A new list has no marks yet.
    BTMARCAR->setText(kMarcarTodos);
    BTCONFIRMAR->setVisible(false);
    if (rows > 0) {
        BTMARCAR->setVisible(true);
        LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(rows) + QStringLiteral(" Items"));
        LBLITENSELECIONADOS->setVisible(true);
    } else {
        ui::MsgBox(kNadaParaLiberar);
        BTMARCAR->setVisible(false);
        LBLITENSELECIONADOS->setVisible(false);
    }
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDMATERIAL() {
    proc(QStringLiteral("CARREGAR_GRIDMATERIAL"), [this] {
        CONTADOR_ITENS = 0;
        CONTADOR_ITENS = rme::CARREGAR_GRIDMATERIAL(GRIDDADOS, unitFiltersOf(*this));
        showUnitResult(int(CONTADOR_ITENS));
        showTab(7, {FRARESULTADO});
        if (CONTADOR_ITENS > 0) BTPESQUISAR->setVisible(false);
        TABGERAL->setTab(7);
    });
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDMATERIAL_ESTOQUE() {
    proc(QStringLiteral("CARREGAR_GRIDMATERIAL_ESTOQUE"), [this] {
        showUnitResult(rme::CARREGAR_GRIDMATERIAL_ESTOQUE(GRIDDADOS, stepCode()));
    });
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDRELDADOS() {
    proc(QStringLiteral("CARREGAR_GRIDRELDADOS"), [this] {
        showChosen(copyChosen(*GRIDDADOS, GRIDRELDADOS, ItemCopy::StockUnits));
    });
}

void VIZOR_FRMPSS_RME::CARREGAR_GRIDSERVICO_SELECIONADO() {
    proc(QStringLiteral("CARREGAR_GRIDSERVICO_SELECIONADO"), [this] {
        showChosen(copyChosen(*GRIDDADOS, GRIDRELDADOS, ItemCopy::ServiceUnits));
    });
}

void VIZOR_FRMPSS_RME::showChosen(const Chosen& c) {
    // No item count shows for none.
    LBLITEMS->setCaption(c.items > 0 ? QString::number(c.items) : QString());
    LBLQTDEITEMS->setCaption(QString::number(c.quantity));
}

void VIZOR_FRMPSS_RME::lookUp(const std::function<bool()>& admitted) {
    const QString before = state();
    // A refused RME leaves the screen in the state it was in.
    if (!admitted()) setState(before);
}

void VIZOR_FRMPSS_RME::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        const int row = GRIDDADOS->Row();
        // The header row names nothing; nothing opens before a step is chosen.
        if (row < 1 || row >= GRIDDADOS->Rows() || LBLPKE->Caption().isEmpty()) return;
        switch (clickOf(dept(), stepCode(), CMBSEL->Text())) {
        case Click::Nothing:
            return;
        case Click::Open:
            lookUp([this, row] {
                TXTNUMERO->setText(GRIDDADOS->TextMatrix(row, 0));
                setCap(QStringLiteral("LBLRME"), TXTNUMERO->text());
                setState(S_SEL);
                if (check().refused()) return false;
                INICIAR_TELA();
                return true;
            });
            return;
        case Click::NumberOnly:
            TXTNUMERO->setText(GRIDDADOS->TextMatrix(row, 0));
            if (check().admitted()) INICIAR_TELA();
            return;
        case Click::Mark: {
            const bool mark = GRIDDADOS->TextMatrix(row, 0).isEmpty();
            GRIDDADOS->setTextMatrix(row, 0, mark ? QStringLiteral("SIM") : QString());
            bool any = false;
            for (int r = 1; r < GRIDDADOS->Rows() && !any; ++r) any = GRIDDADOS->TextMatrix(r, 0) == QLatin1String("SIM");
            BTCONFIRMAR->setVisible(any);
            return;
        }
        }
    });
}

void VIZOR_FRMPSS_RME::TXTNUMERO_KeyPress(int& key) {
    if (key == 13) lookUp([&] { return hostproc::TXTNUMERO_KeyPress_RME(*this, key); });
    else hostproc::TXTNUMERO_KeyPress_RME(*this, key);
}

void VIZOR_FRMPSS_RME::BTPESQUISAR_Click() {
    hostproc::BTPESQUISAR_Click_RME(*this, cap(QStringLiteral("LBLIDtRME")), [this](hostproc::RmeLoader l) {
        switch (l) {
        case hostproc::RmeLoader::Material: CARREGAR_GRIDMATERIAL(); break;
        case hostproc::RmeLoader::MaterialEstoque: CARREGAR_GRIDMATERIAL_ESTOQUE(); break;
        case hostproc::RmeLoader::Rme: CARREGAR_GRIDRME(); break;
        case hostproc::RmeLoader::None: break;
        }
    });
}

void VIZOR_FRMPSS_RME::LBL_Click(int) {
    proc(QStringLiteral("LBL_Click"), [this] { m_captionClicked = QStringLiteral("N"); });
}

// ---- entry choices ----

void VIZOR_FRMPSS_RME::CMBTIPO_RME_Click() {
    proc(QStringLiteral("CMBTIPO_RME_Click"), [this] {
        if (CMBTIPO_RME->Text().isEmpty()) return;
        protocol::takeChoice(CMBTIPO_RME, L(QStringLiteral("LBLIDtRME")), T_TIPO, QStringLiteral("TIPO_RME"), QStringLiteral("IDtRME"));
        setCap(QStringLiteral("LBLTIPO_RME"), CMBTIPO_RME->Text());
        host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMPSS_RME::CMBTIPO_ENTREGA_Click() {
    proc(QStringLiteral("CMBTIPO_ENTREGA_Click"), [this] {
        protocol::takeChoice(CMBTIPO_ENTREGA, L(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("ztr_protocolo_envio_tipoentrega"), QStringLiteral("TIPO_ENTREGA"),
                             QStringLiteral("IDtENTREGA"));
    });
}

void VIZOR_FRMPSS_RME::CMBTIPO_ENVIO_Click() {
    proc(QStringLiteral("CMBTIPO_ENVIO_Click"), [this] {
        protocol::takeChoice(CMBTIPO_ENVIO, L(QStringLiteral("LBLIDtENVIO")), QStringLiteral("ztr_protocolo_envio"), QStringLiteral("TIPO_ENVIO"), QStringLiteral("IDtENVIO"));
    });
}

void VIZOR_FRMPSS_RME::positionRule(ui::ComboBox* list, const QString& table, const QString& textColumn, const QString& codeColumn, const QString& label) {
    if (list->Text().isEmpty()) return;
    protocol::takeChoice(list, L(label), table, textColumn, codeColumn);
    TABGERAL->setTabVisible_(4, false);
    FRARECUSA->setVisible(false);
    FRARECUSA_RECEBE->setVisible(false);
    BTLIBERAR->setVisible(false);
    const QString code = cap(label);
    if (code == QLatin1String("1")) {
        BTLIBERAR->setVisible(true);
    } else if (code == QLatin1String("2")) {
        // A refusal: its tab, signed now, with the refusal reasons.
        TABGERAL->setTabVisible_(4, true);
        FRARECUSA->setVisible(true);
        FRARECUSA_NC->setVisible(true);
        setCap(QStringLiteral("LBLFC_DT_HR_RNCP"), signature());
        CARREGAR_COMBO_TABELA(CMBRECUSA, QStringLiteral("ztr_protocolo_motivo_recusa"), QStringLiteral("RECUSA"));
        TABGERAL->setTab(4);
    }
}

void VIZOR_FRMPSS_RME::CMBPOSICAO_RPP_Click() {
    proc(QStringLiteral("CMBPOSICAO_RPP_Click"), [this] {
        positionRule(CMBPOSICAO_RPP, QStringLiteral("ztr_protocolo_passagem_posicao"), QStringLiteral("POSICAO_RPP"), QStringLiteral("SIT_RPP"), QStringLiteral("LBLSIT_RPP"));
    });
}

void VIZOR_FRMPSS_RME::CMBPOSICAO_LDP_Click() {
    proc(QStringLiteral("CMBPOSICAO_LDP_Click"), [this] {
        positionRule(CMBPOSICAO_LDP, QStringLiteral("ztr_protocolo_destino_posicao"), QStringLiteral("POSICAO_LDP"), QStringLiteral("SIT_LDP"), QStringLiteral("LBLSIT_LDP"));
    });
}

void VIZOR_FRMPSS_RME::presetDepartment(int code) {
    setCap(QStringLiteral("LBLcDepto"), QString::number(code));
    CMBNOME_DEPTO->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLcDepto")), T_DEPTO, QStringLiteral("cDepto"), QStringLiteral("NOME_DEPTO")));
    CMBNOME_DEPTO_Click();
}

void VIZOR_FRMPSS_RME::CMBDESTINO_PSS_Click() {
    proc(QStringLiteral("CMBDESTINO_PSS_Click"), [this] {
        if (CMBDESTINO_PSS->Text().isEmpty()) return;
        auto emptyChoice = [this] {
            CMBNOME_DEPTO->setText_(QString());
            CMBNOME_SETOR->setText_(QString());
            setCap(QStringLiteral("LBLcDepto"), QString());
            setCap(QStringLiteral("LBLcSetor"), QString());
        };
        CMBNOME_DEPTO->setEnabled(true);
        CMBNOME_SETOR->setEnabled(true);
        emptyChoice();
        protocol::takeChoice(CMBDESTINO_PSS, L(QStringLiteral("LBLdPSS")), T_DESTINO, QStringLiteral("DESTINO_PSS"), QStringLiteral("dPSS"));
        CARREGAR_COMBO_FILTRO(CMBNOME_DEPTO, T_DEPTO, QStringLiteral("NOME_DEPTO"), QStringLiteral("dPSS"), L(QStringLiteral("LBLdPSS")));
        const DestinationEffect e = destinationEffectOf(dept(), stepCode(), codeIn(QStringLiteral("LBLdPSS")));
        if (e.disableDepartment) CMBNOME_DEPTO->setEnabled(false);
        if (e.presetDepartment) presetDepartment(*e.presetDepartment);
        if (e.emptyChoice) emptyChoice();
        if (e.enableSector) CMBNOME_SETOR->setEnabled(true);
        BTLIBERAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RME::CMBNOME_DEPTO_Click() {
    proc(QStringLiteral("CMBNOME_DEPTO_Click"), [this] {
        if (CMBNOME_DEPTO->Text().isEmpty()) return;
        CMBNOME_SETOR->setEnabled(true);
        protocol::takeChoice(CMBNOME_DEPTO, L(QStringLiteral("LBLcDepto")), T_DEPTO, QStringLiteral("NOME_DEPTO"), QStringLiteral("cDepto"));
        // The sector list is the department's: no sector of another department stays chosen.
        CARREGAR_COMBO_FILTRO(CMBNOME_SETOR, T_SETOR, QStringLiteral("NOME_SETOR"), QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto")));
        setCap(QStringLiteral("LBLcSetor"), QString());
        if (const auto r = routeOfDepartment(dept(), stepCode())) showRoute(*r);
    });
}

void VIZOR_FRMPSS_RME::CMBNOME_SETOR_Click() {
    proc(QStringLiteral("CMBNOME_SETOR_Click"), [this] {
        if (CMBNOME_SETOR->Text().isEmpty()) return;
        protocol::takeChoice(CMBNOME_SETOR, L(QStringLiteral("LBLcSetor")), T_SETOR, QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"));
        BTLIBERAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RME::CMBRECUSA_Click() {
    proc(QStringLiteral("CMBRECUSA_Click"), [this] {
        if (CMBRECUSA->Text().isEmpty()) return;
        protocol::takeChoice(CMBRECUSA, L(QStringLiteral("LBLsRNCP")), QStringLiteral("ztr_protocolo_motivo_recusa"), QStringLiteral("RECUSA"), QStringLiteral("sRNCP"));
        BTRECUSAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RME::CMBPOSICAO_PSS_RNCP_Click() {
    proc(QStringLiteral("CMBPOSICAO_PSS_RNCP_Click"), [this] {
        if (CMBPOSICAO_PSS_RNCP->Text().isEmpty()) return;
        protocol::takeChoice(CMBPOSICAO_PSS_RNCP, L(QStringLiteral("LBLSIT_RNCP")), QStringLiteral("ztr_protocolo_posicao_rnc"), QStringLiteral("POSICAO_PSS_RNCP"),
                             QStringLiteral("SIT_RNCP"));
        BTLIBERAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RME::BTCSTAR_RME_Click() {
    proc(QStringLiteral("BTCSTAR_RME_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("DETALHAR");
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RME::MNU_ESTORNAR_Click() {
    proc(QStringLiteral("MNU_ESTORNAR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("ESTORNAR");
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RME::MNU_REPARO_Click() {
    proc(QStringLiteral("MNU_REPARO_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("REPARO");
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RME::MNU_REIMPRIMIR_Click() {
    proc(QStringLiteral("MNU_REIMPRIMIR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("REIMPRIMIR");
        INICIAR_TELA();
    });
}

// ---- actions that write nothing ----

void VIZOR_FRMPSS_RME::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        lookUp([this] {
            setState(S_CONFIRMAR);
            if (check().refused()) return false;
            INICIAR_TELA();
            return true;
        });
    });
}

void VIZOR_FRMPSS_RME::BTMARCAR_Click() {
    proc(QStringLiteral("BTMARCAR_Click"), [this] {
        BTCONFIRMAR->setVisible(false);
        const bool marking = BTMARCAR->text() == kMarcarTodos;
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            if (marking) {
                if (GRIDDADOS->TextMatrix(r, 0).isEmpty()) GRIDDADOS->setTextMatrix(r, 0, QStringLiteral("SIM"));
                BTCONFIRMAR->setVisible(true);
            } else {
                if (GRIDDADOS->TextMatrix(r, 0) == QLatin1String("SIM")) GRIDDADOS->setTextMatrix(r, 0, QString());
                BTCONFIRMAR->setVisible(false);
            }
        }
        BTMARCAR->setText(marking ? kDesmarcarTodos : kMarcarTodos);
    });
}

void VIZOR_FRMPSS_RME::BtAbortar_Click() {
    // Acts only in a packaging state no step of this screen reaches.
    proc(QStringLiteral("BtAbortar_Click"), [] {});
}

void VIZOR_FRMPSS_RME::CMBNOME_SETOR_CSTA_Click() {
    proc(QStringLiteral("CMBNOME_SETOR_CSTA_Click"), [this] {
        if (CMBNOME_SETOR_CSTA->Text().isEmpty()) return;
        protocol::takeChoice(CMBNOME_SETOR_CSTA, L(QStringLiteral("LBLcSetor_csta")), T_SETOR, QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"));
        host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMPSS_RME::LBLMSETOR_Click() {
    proc(QStringLiteral("LBLMSETOR_Click"), [this] {
        CMBNOME_SETOR_CSTA->setText_(QString());
        setCap(QStringLiteral("LBLcSetor_csta"), QString());
    });
}

void VIZOR_FRMPSS_RME::CHKESTORNO_Click() {
    proc(QStringLiteral("CHKESTORNO_Click"), [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void VIZOR_FRMPSS_RME::CMBJUSTIFICATIVA_Click() {
    proc(QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] {
        if (CMBJUSTIFICATIVA->Text().isEmpty()) return;
        protocol::takeChoice(CMBJUSTIFICATIVA, L(QStringLiteral("LBLCES")), QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("CES"));
    });
}

// ---- actions that write ----

template <class T>
bool VIZOR_FRMPSS_RME::shownDone(const step::Result<T>& r) {
    if (r.ok()) return true;
    step::show(r.refusal());
    // An RME or unit another workstation moved: back to the step's list, read again.
    if (r.moved()) {
        setState(S_INFORMAR);
        INICIAR_TELA();
    }
    return false;
}

template <class T, class Action>
step::Result<T> VIZOR_FRMPSS_RME::record(Action&& action) {
    step::Result<RmeStep> s = step();
    if (s.refused()) return s.template refusedAs<T>();
    const step::Result<T> r = action(s.value());
    takeBack(s.value());
    return r;
}

void VIZOR_FRMPSS_RME::BTLIBERAR_Click() {
    proc(QStringLiteral("BTLIBERAR_Click"), [this] {
        setState(S_CONCLUIR);
        if (check().refused()) return;
        if (stepCode() == 212 && codeIn(QStringLiteral("LBLSIT_RPP")) == qint64(Passage::NotConforming) &&
            ui::MsgBox(QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?"), ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atenção")) != ui::vbYes)
            return;
        const step::Result<bool> print = record<bool>(rme::LIBERAR);
        if (!shownDone(print)) return;
        // The release is recorded: a refused print leaves the screen to go on as after a printed one.
        if (print.value() && printRelease) ui::printThenGoOn([this] { printRelease(*this); });
        BTCANCELAR_Click();
    });
}

void VIZOR_FRMPSS_RME::BTRECUSAR_Click() {
    proc(QStringLiteral("BTRECUSAR_Click"), [this] {
        if (check().refused()) return;
        if (!shownDone(record<step::Done>(rme::RECUSAR))) return;
        BTCANCELAR_Click();
    });
}

void VIZOR_FRMPSS_RME::BTESTORNAR_Click() {
    proc(QStringLiteral("BTESTORNAR_Click"), [this] {
        setState(S_ESTORNAR);
        if (check().refused()) return;
        if (ui::MsgBox(QStringLiteral("CONFIRMA O ESTORNO DO RME  ") + cap(QStringLiteral("LBLRME")), ui::vbYesNo | ui::vbQuestion,
                       QStringLiteral("ATENÇÃO")) != ui::vbYes) {
            BTCANCELAR_Click();
            return;
        }
        const step::Result<> done = record<step::Done>(rme::ESTORNAR);
        if (done.refused()) {
            step::show(done.refusal());
            // What was typed (the justification) stays to be mended; any other refusal sends the
            // user back to the start.
            if (!done.refusal().typed) BTCANCELAR_Click();
            return;
        }
        ui::MsgBox(QStringLiteral("RME -PROCESSO  ESTORNADO COM SUCESSO !!!!!!!! - EVITE ESTORNOS !!!! "));
        BTCANCELAR_Click();
    });
}

void VIZOR_FRMPSS_RME::BTABORTAR2_Click() {
    proc(QStringLiteral("BTABORTAR2_Click"), [this] {
        const step::Result<> done = record<step::Done>(rme::ABORTAR);
        if (done.refused()) step::show(done.refusal());
        BTCANCELAR_Click();
    });
}

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RME)
