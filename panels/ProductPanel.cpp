#include "panels/ProductPanel.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QFont>

namespace {

struct ProductProfile {
    bool focusOnCode;          // the code key moves the focus instead of setting the tab index
    bool fullStopSwallowed;    // in TXTPNCLIENTE
    bool showsKindFrame;
    bool service;              // designed with OPTTIPO_SERVICO selected
    bool family;               // the lookup also reads cFamProd
    bool missHidesSearch, hitShowsSearch, hitHidesGrouping;
    bool lookupOnLeave;
    QString kindFrame;
    // BTCSTPRODUTO, LBLMCSTCODIGO, TXTCODPECA_KeyPress, TXTPNCLIENTE_KeyPress, OPTBUSCA_CODIGO, OPTBUSCA_NOME,
    // OPTBUSCA_PNCLIENTE, OPTTIPO_COMERCIO, OPTTIPO_SERVICO, BTAPAGADOR, EXIBIR_TELA_PRODUTO
    QStringList codes;
};

enum { cPicker, cHint, cCodKey, cPnKey, cOptCod, cOptNome, cOptPn, cOptCom, cOptServ, cClear, cLookup };

const QString FRATIPO = QStringLiteral("FRATIPODEESTOQUE"), FRACOM = QStringLiteral("FRACOMSERV");

const QStringList kSharedCodes = {
    QStringLiteral("D-0147-00570"), QStringLiteral("D-0147-00571"), QStringLiteral("D-0147-00572"), QStringLiteral("D-0147-00573"),
    QStringLiteral("D-0147-00575"), QStringLiteral("D-0147-00576"), QStringLiteral("D-0147-00577"), QStringLiteral("D-0147-00578"),
    QStringLiteral("D-0147-000579"), QStringLiteral("D-0147-00580"), QStringLiteral("D-0147-00574")};

ProductProfile profileFor(Host h) {
    switch (h) {
    case Host::VeldoOs:
        return {false, false, true, true, true, true, true, false, true, FRATIPO,
                {QStringLiteral("Q-0152-00079"), QStringLiteral("Q-0152-00080"), QStringLiteral("Q-0152-00081"), QStringLiteral("Q-0152-00082"),
                 QStringLiteral("Q-0152-00084"), QStringLiteral("Q-0152-00085"), QStringLiteral("Q-0152-00086"), QStringLiteral("Q-0152-00087"),
                 QStringLiteral("Q-0152-000088"), QStringLiteral("Q-0152-00089"), QStringLiteral("Q-0152-00083")}};
    case Host::RelatorioVeldo:
        return {true, true, true, false, false, false, false, false, false, FRATIPO,
                {QStringLiteral("Q-0078-000089"), QStringLiteral("Q-0078-000090"), QStringLiteral("Q-0078-00091"), QStringLiteral("Q-0078-00092"),
                 QStringLiteral("Q-0078-00094"), QStringLiteral("Q-0078-00095"), QStringLiteral("Q-0078-000096"), QStringLiteral("Q-0078-000097"),
                 QStringLiteral("Q-0078-000098"), QStringLiteral("Q-0078-000099"), QStringLiteral("Q-0078-00093")}};
    case Host::GerenciaFiscal:
        return {true, true, true, false, false, false, true, false, false, FRATIPO,
                {QStringLiteral("D-0140-00047"), QStringLiteral("D-0140-00048"), QStringLiteral("D-0140-00049"), QStringLiteral("D-0140-00051"),
                 QStringLiteral("D-0140-00053"), QStringLiteral("D-0140-00054"), QStringLiteral("D-0140-00055"), QStringLiteral("D-0140-00056"),
                 QStringLiteral("D-0140-00057"), QStringLiteral("D-0140-00058"), QStringLiteral("D-0140-00052")}};
    case Host::RelatorioVizor: return {false, false, true, false, false, false, true, true, false, FRATIPO, kSharedCodes};
    case Host::AnaliseFalha: return {false, false, true, true, false, false, true, false, false, FRATIPO, kSharedCodes};
    case Host::RmrRecbto: return {false, false, true, false, false, false, true, false, false, FRACOM, kSharedCodes};
    case Host::VizorRme: return {false, false, false, false, false, false, true, false, false, FRACOM, kSharedCodes};
    }
    return {};
}

int nameFont(int n) { return n <= 10 ? 24 : n <= 20 ? 20 : n <= 30 ? 18 : 8; }
int pnFont(int n) { return n <= 8 ? 24 : n <= 12 ? 18 : n <= 30 ? 10 : 0; }

void setFontSize(QWidget* w, int points) {
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

} // namespace

QList<FormFrame::TrapCode> ProductPanel::trapCodes(Host host) {
    static const char* const names[] = {"BTCSTPRODUTO_Click", "LBLMCSTCODIGO_Click", "TXTCODPECA_KeyPress", "TXTPNCLIENTE_KeyPress",
                                        "OPTBUSCA_CODIGO_Click", "OPTBUSCA_NOME_Click", "OPTBUSCA_PNCLIENTE_Click", "OPTTIPO_COMERCIO_Click",
                                        "OPTTIPO_SERVICO_Click", "BTAPAGADOR_Click", "EXIBIR_TELA_PRODUTO"};
    const QStringList codes = profileFor(host).codes;
    QList<FormFrame::TrapCode> out;
    for (int i = 0; i < codes.size() && i < int(std::size(names)); ++i) out.append({codes[i], QString::fromLatin1(names[i])});
    return out;
}

ProductPanel::ProductPanel(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const ProductProfile p = profileFor(host.host());
    FRAPRODUTO = new ui::Frame(QStringLiteral("FRAPRODUTO"), container, p.service ? QStringLiteral("PRODUTO") : QStringLiteral("ESTOQUE"));
    ui::placeTwips(FRAPRODUTO, 120, 3100, 7000, 1500);
    OPTBUSCA_CODIGO = new ui::OptionButton(QStringLiteral("OPTBUSCA_CODIGO"), FRAPRODUTO, QStringLiteral("CODIGO"));
    OPTBUSCA_PNCLIENTE = new ui::OptionButton(QStringLiteral("OPTBUSCA_PNCLIENTE"), FRAPRODUTO, QStringLiteral("PN CLIENTE"));
    OPTBUSCA_NOME = new ui::OptionButton(QStringLiteral("OPTBUSCA_NOME"), FRAPRODUTO, QStringLiteral("NOME DO PRODUTO"));
    OPTBUSCA_CODIGO->setValue(true);
    TXTCODPECA = new ui::TextBox(QStringLiteral("TXTCODPECA"), FRAPRODUTO);
    TXTPNCLIENTE = new ui::TextBox(QStringLiteral("TXTPNCLIENTE"), FRAPRODUTO);
    LBLMCSTCODIGO = new ui::Label(QStringLiteral("LBLMCSTCODIGO"), FRAPRODUTO,
                                  QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"));
    LBLMCSTPNPRODUTO = new ui::Label(QStringLiteral("LBLMCSTPNPRODUTO"), FRAPRODUTO, QStringLiteral("PRODUTO"));
    FRATIPODEESTOQUE = new ui::Frame(p.kindFrame, FRAPRODUTO);
    OPTTIPO_COMERCIO = new ui::OptionButton(QStringLiteral("OPTTIPO_COMERCIO"), FRATIPODEESTOQUE, QStringLiteral("COMERCIO"));
    OPTTIPO_SERVICO = new ui::OptionButton(QStringLiteral("OPTTIPO_SERVICO"), FRATIPODEESTOQUE, QStringLiteral("SERVIÇO"));
    (p.service ? OPTTIPO_SERVICO : OPTTIPO_COMERCIO)->setValue(true);
    BTCSTPRODUTO = new ui::CommandButton(QStringLiteral("BTCSTPRODUTO"), FRAPRODUTO);
    BTCSTPRODUTO->setToolTip(QStringLiteral("BUSCA DETALHADA DE PRODUTO"));
    BTCSTPRODUTO->setEnabled(ui::Forms::hasFactory(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO")));
    ui::placeTwips(OPTBUSCA_CODIGO, 120, 240, 1200, 255);
    ui::placeTwips(OPTBUSCA_PNCLIENTE, 1400, 240, 1400, 255);
    ui::placeTwips(OPTBUSCA_NOME, 2900, 240, 2000, 255);
    ui::placeTwips(LBLMCSTCODIGO, 120, 560, 5000, 400);
    ui::placeTwips(LBLMCSTPNPRODUTO, 120, 560, 1500, 255);
    ui::placeTwips(TXTCODPECA, 120, 1000, 3000, 315);
    ui::placeTwips(TXTPNCLIENTE, 120, 1000, 4000, 315);
    ui::placeTwips(FRATIPODEESTOQUE, 5000, 160, 1800, 800);
    ui::placeTwips(OPTTIPO_COMERCIO, 100, 150, 1600, 255);
    ui::placeTwips(OPTTIPO_SERVICO, 100, 450, 1600, 255);
    ui::placeTwips(BTCSTPRODUTO, 6200, 1000, 600, 400);
    LBLMCSTPNPRODUTO->setVisible(false);
    TXTPNCLIENTE->setVisible(false);

    FRAPRODUTO_SELECIONADO = new ui::Frame(QStringLiteral("FRAPRODUTO_SELECIONADO"), container);
    ui::placeTwips(FRAPRODUTO_SELECIONADO, 120, 3100, 7000, 1500);
    FRAPRODUTO_SELECIONADO->setVisible(false);
    LBLCABECALHO = new ui::Label(QStringLiteral("LBLCABECALHO"), FRAPRODUTO_SELECIONADO,
                                 QString(5, QLatin1Char(' ')) + QStringLiteral("CODIGO") + QString(14, QLatin1Char(' ')) + QStringLiteral("PN CLIENTE")
                                     + QString(46, QLatin1Char(' ')) + QStringLiteral("NOME DO PRODUTO"));
    LBLCODIGO = new ui::Label(QStringLiteral("LBLCODIGO"), FRAPRODUTO_SELECIONADO);
    LBLPNCLIENTE = new ui::Label(QStringLiteral("LBLPNCLIENTE"), FRAPRODUTO_SELECIONADO);
    LBLPRODUTO = new ui::Label(QStringLiteral("LBLPRODUTO"), FRAPRODUTO_SELECIONADO);
    BTAPAGADOR = new ui::CommandButton(QStringLiteral("BTAPAGADOR"), FRAPRODUTO_SELECIONADO);
    BTAPAGADOR->setToolTip(QStringLiteral("LIMPAR O PRODUTO SELECIONADO"));
    ui::placeTwips(LBLCABECALHO, 120, 200, 6500, 255);
    ui::placeTwips(LBLCODIGO, 120, 500, 1500, 600);
    ui::placeTwips(LBLPNCLIENTE, 1700, 500, 1800, 600);
    ui::placeTwips(LBLPRODUTO, 3600, 500, 2600, 600);
    ui::placeTwips(BTAPAGADOR, 6300, 500, 500, 500);
    LBLCODPROD = host.label(QStringLiteral("LBLCODPROD"));
    if (p.family) host.label(QStringLiteral("LBLcFamProd"));

    OPTBUSCA_CODIGO->Click = [this] { OPTBUSCA_CODIGO_Click(); };
    OPTBUSCA_PNCLIENTE->Click = [this] { OPTBUSCA_PNCLIENTE_Click(); };
    OPTBUSCA_NOME->Click = [this] { OPTBUSCA_NOME_Click(); };
    OPTTIPO_COMERCIO->Click = [this] { OPTTIPO_COMERCIO_Click(); };
    OPTTIPO_SERVICO->Click = [this] { OPTTIPO_SERVICO_Click(); };
    TXTCODPECA->KeyPress = [this](int& k) { TXTCODPECA_KeyPress(k); };
    TXTPNCLIENTE->KeyPress = [this](int& k) { TXTPNCLIENTE_KeyPress(k); };
    LBLMCSTCODIGO->Click = [this] { LBLMCSTCODIGO_Click(); };
    BTCSTPRODUTO->Click = [this] { BTCSTPRODUTO_Click(); };
    BTAPAGADOR->Click = [this] { BTAPAGADOR_Click(); };
    if (p.lookupOnLeave) {
        TXTCODPECA->LostFocus = [this] {
            if (FRAPRODUTO->isVisibleTo(m_host.form())) EXIBIR_TELA_PRODUTO();
        };
        TXTPNCLIENTE->LostFocus = [this] {
            if (FRAPRODUTO->isVisibleTo(m_host.form()) && !TXTPNCLIENTE->Text().isEmpty()) EXIBIR_TELA_PRODUTO();
        };
    }
}

void ProductPanel::keyOption(ui::OptionButton* own, bool code, const QString& caption) {
    own->setValue(true);
    if (profileFor(m_host.host()).showsKindFrame) FRATIPODEESTOQUE->setVisible(true);
    LBLMCSTCODIGO->setVisible(code);
    LBLMCSTPNPRODUTO->setVisible(!code);
    if (!code) LBLMCSTPNPRODUTO->setCaption(caption);
    TXTCODPECA->setVisible(code);
    TXTPNCLIENTE->setVisible(!code);
    TXTPNCLIENTE->clear();
    TXTCODPECA->clear();
}

void ProductPanel::presetCodeKey() { keyOption(OPTBUSCA_CODIGO, true, QString()); }

void ProductPanel::OPTBUSCA_CODIGO_Click() {
    m_host.run(profileFor(m_host.host()).codes[cOptCod], QStringLiteral("OPTBUSCA_CODIGO_Click"), [this] {
        keyOption(OPTBUSCA_CODIGO, true, QString());
        if (profileFor(m_host.host()).focusOnCode) TXTCODPECA->setFocus();
        else TXTCODPECA->setProperty("TabIndex", 0);
    });
}

void ProductPanel::OPTBUSCA_PNCLIENTE_Click() {
    m_host.run(profileFor(m_host.host()).codes[cOptPn], QStringLiteral("OPTBUSCA_PNCLIENTE_Click"), [this] {
        keyOption(OPTBUSCA_PNCLIENTE, false, QStringLiteral("PN CLIENTE"));
        TXTPNCLIENTE->setFocus();
    });
}

void ProductPanel::OPTBUSCA_NOME_Click() {
    m_host.run(profileFor(m_host.host()).codes[cOptNome], QStringLiteral("OPTBUSCA_NOME_Click"), [this] {
        keyOption(OPTBUSCA_NOME, false, QStringLiteral("PRODUTO"));
        TXTPNCLIENTE->setFocus();
    });
}

void ProductPanel::OPTTIPO_COMERCIO_Click() {
    m_host.run(profileFor(m_host.host()).codes[cOptCom], QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] {
        OPTTIPO_COMERCIO->setValue(true);
        FRAPRODUTO->setCaption(QStringLiteral("ESTOQUE"));
    });
}

void ProductPanel::OPTTIPO_SERVICO_Click() {
    m_host.run(profileFor(m_host.host()).codes[cOptServ], QStringLiteral("OPTTIPO_SERVICO_Click"), [this] {
        OPTTIPO_SERVICO->setValue(true);
        FRAPRODUTO->setCaption(QStringLiteral("PRODUTO"));
    });
}

void ProductPanel::TXTCODPECA_KeyPress(int& key) {
    m_host.run(profileFor(m_host.host()).codes[cCodKey], QStringLiteral("TXTCODPECA_KeyPress"), [&] {
        if (key == keys::Enter) EXIBIR_TELA_PRODUTO();
        else if (key == keys::Comma || key == keys::FullStop) key = 0;
    });
}

void ProductPanel::TXTPNCLIENTE_KeyPress(int& key) {
    const ProductProfile p = profileFor(m_host.host());
    m_host.run(p.codes[cPnKey], QStringLiteral("TXTPNCLIENTE_KeyPress"), [&] {
        if (key == keys::Enter) EXIBIR_TELA_PRODUTO();
        else if (key == keys::Comma || (key == keys::FullStop && p.fullStopSwallowed)) key = 0;
    });
}

void ProductPanel::LBLMCSTCODIGO_Click() {
    m_host.run(profileFor(m_host.host()).codes[cHint], QStringLiteral("LBLMCSTCODIGO_Click"), [this] { TXTCODPECA->clear(); });
}

void ProductPanel::BTCSTPRODUTO_Click() {
    m_host.run(profileFor(m_host.host()).codes[cPicker], QStringLiteral("BTCSTPRODUTO_Click"), [this] {
        // The caller context first: touching the picker loads it, and its start-up reads it.
        g::CONTEXTO_CHAMADOR = m_host.form()->LBLFORMULARIO->Caption();
        ui::Form* picker = ui::Forms::byName(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"));
        if (!picker) return;
        picker->setMemberText(QStringLiteral("LBLPROCESSO"), QStringLiteral("INICIAR"));
        if (auto* frame = dynamic_cast<FormFrame*>(picker)) frame->INICIAR_TELA();
        picker->Show(ui::Form::vbModal);
    });
}

void ProductPanel::BTAPAGADOR_Click() {
    m_host.run(profileFor(m_host.host()).codes[cClear], QStringLiteral("BTAPAGADOR_Click"), [this] {
        LBLCODPROD->setCaption(QString());
        LBLCODIGO->setCaption(QString());
        LBLPNCLIENTE->setCaption(QString());
        LBLPRODUTO->setCaption(QString());
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        FRAPRODUTO->setVisible(true);
        FRAPRODUTO_SELECIONADO->setVisible(false);
        if (m_host.is(Host::RelatorioVizor))
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_PRODUTO"))) chk->setVisible(true);
    });
}

void ProductPanel::EXIBIR_TELA_PRODUTO() {
    const ProductProfile p = profileFor(m_host.host());
    m_host.run(p.codes[cLookup], QStringLiteral("EXIBIR_TELA_PRODUTO"), [this, &p] {
        QString sql = QStringLiteral("SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, ");
        if (p.family) sql += QStringLiteral("A.cFamProd, ");
        sql += QStringLiteral("B.PN_CLIENTE FROM SIS_PRODUTO AS A LEFT JOIN SIS_PRODUTO_PNCLIENTE AS B ON B.CODPROD = A.CODPROD "
                              "WHERE A.SIT_REG = 'E'");
        db::Params params;
        QString miss;
        if (OPTBUSCA_CODIGO->Value()) {
            sql += QStringLiteral(" AND A.CODIGO = ?");
            params << TXTCODPECA->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS");
        } else if (OPTBUSCA_NOME->Value()) {
            sql += QStringLiteral(" AND A.NOME_PRODUTO = ?");
            params << TXTPNCLIENTE->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS");
        } else if (OPTBUSCA_PNCLIENTE->Value()) {
            sql += QStringLiteral(" AND B.PN_CLIENTE = ?");
            params << TXTPNCLIENTE->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS");
        }
        if (OPTTIPO_COMERCIO->Value()) sql += QStringLiteral(" AND A.TC = 'E'");
        else if (OPTTIPO_SERVICO->Value()) sql += QStringLiteral(" AND A.TC = 'S'");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        struct Closer { ~Closer() { db::FECHAR_CONEXAO(); } } closer;
        db::Recordset rs(sql, params);
        if (rs.EOF_()) {
            FRAPRODUTO->setVisible(true);
            FRAPRODUTO_SELECIONADO->setVisible(false);
            // A miss leaves no earlier product behind to narrow the next search.
            LBLCODPROD->setCaption(QString());
            LBLCODIGO->setCaption(QString());
            LBLPRODUTO->setCaption(QString());
            LBLPNCLIENTE->setCaption(QString());
            if (p.family) m_host.setCaption(QStringLiteral("LBLcFamProd"), QString());
            if (!miss.isEmpty()) ui::MsgBox(miss);
            if (p.missHidesSearch) m_host.BTPESQUISAR()->setVisible(false);
            return;
        }
        FRAPRODUTO->setVisible(false);
        FRAPRODUTO_SELECIONADO->setVisible(true);
        LBLCODPROD->setCaption(rs[QStringLiteral("CODPROD")].toString());
        LBLCODIGO->setCaption(rs[QStringLiteral("CODIGO")].toString());
        if (p.family) m_host.setCaption(QStringLiteral("LBLcFamProd"), rs[QStringLiteral("cFamProd")].toString());
        const db::Field name = rs[QStringLiteral("NOME_PRODUTO")];
        LBLPRODUTO->setCaption(name.toString());
        if (!name.isNull()) setFontSize(LBLPRODUTO, nameFont(int(name.toString().size())));
        const db::Field pn = rs[QStringLiteral("PN_CLIENTE")];
        LBLPNCLIENTE->setCaption(pn.toString());
        if (!pn.isNull()) setFontSize(LBLPNCLIENTE, pnFont(int(pn.toString().size())));
        if (p.hitShowsSearch) m_host.showSearch();
        if (p.hitHidesGrouping)
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_PRODUTO"))) {
                chk->setVisible(false);
                chk->setValueQuiet(0);
            }
    });
}
