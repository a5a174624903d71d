#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/LoginContext.h"
#include "common/StageStamp.h"
#include "common/step/Parse.h"
#include "protocols/ProtocolChoices.h"
#include "protocols/StepScreen.h"
#include "protocols/rmr/RmrSteps.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <climits>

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

// A frame filling page `index` of a tab strip.
FormFrame::Control pageCell(const QString& strip, int index, const FormFrame::Name& name, const QString& caption = QString()) {
    return FormFrame::Control::inBox(K::Frame, name, strip + QLatin1Char('/') + QString::number(index), caption);
}

} // namespace

VIZOR_FRMPSS_RMR::VIZOR_FRMPSS_RMR()
    : FormFrame({.title = QStringLiteral("RMR RECBTO"), .formCode = 144, .copiesContext = false}), SearchHosted(this, Host::RmrRecbto) {
    setWindowTitle(QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    BTPESQUISAR = host.BTPESQUISAR();
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));

    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 60, 5300, 780, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5060, 315},
        {K::Field, TESRON_MEMBER(LBLCMER)},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 5480, 30, 6460, 840},
    });
    CMBSEL->KeyPress = [](int& key) { key = 0; };   // a step is picked, never typed

    buildTabs();
    placeButtons();

    declareStates();

    MNU_RMR.add(QStringLiteral("ESTORNAR"), [this] { MNU_ESTORNAR_Click(); });
    MNU_RMR.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_REIMPRIMIR_Click(); });

}

QList<FormFrame::Control> VIZOR_FRMPSS_RMR::fieldCells(const QString& frame, int row, int col, const QString& name, const QString& caption,
                                                       int span) {
    QList<Control> rows;
    if (!caption.isEmpty()) {
        const QString captionName = QStringLiteral("LBL_%1").arg(m_captionRows++);
        rows << Control::inCell(K::Label, captionName, frame, row, col, caption);
        m_pendingCaptions << captionName;
    }
    L(name);   // the record's label, made hidden on the form when no panel made it
    rows << Control::inCell(K::Existing, name, frame, row, col + 1, {}, span);
    m_pendingValues << name;
    return rows;
}

void VIZOR_FRMPSS_RMR::setFieldControls(const QList<Control>& rows) {
    setControls(rows);
    for (const QString& name : std::as_const(m_pendingCaptions)) {
        auto* c = control<ui::Label>(name);
        const int index = int(m_captions.size());
        c->Click = [this, index] { LBL_Click(index); };
        m_captions << c;
    }
    for (const QString& name : std::as_const(m_pendingValues)) {
        ui::Label* v = L(name);
        v->setVisible(true);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        v->setMinimumHeight(ui::twips(300));
        m_recordFields << v;
    }
    m_pendingCaptions.clear();
    m_pendingValues.clear();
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
    {
        const QString f = QStringLiteral("FRADESTINATARIO");
        setFieldControls(QList<Control>{pageCell(QStringLiteral("TABGERAL"), DEST_EMIT, Name(f, FRADESTINATARIO)),
                                        Control::inCell(K::Label, QStringLiteral("LBLT_EMITENTE"), f, 0, 0, QStringLiteral("EMITENTE "))} +
                         fieldCells(f, 1, -1, QStringLiteral("LBLTIPO_RS_EMIT"), QString()) + fieldCells(f, 1, 0, QStringLiteral("LBLEMITENTE"), QString(), 2) +
                         QList<Control>{Control::inCell(K::Button, TESRON_MEMBER(BTEMITENTE), f, 1, 3, QStringLiteral("Emit")),
                                        Control::inCell(K::Label, QStringLiteral("LBLT_DESTINATARIO"), f, 2, 0, QStringLiteral("DESTINATARIO"))} +
                         fieldCells(f, 3, -1, QStringLiteral("LBLTIPO_RS_Dest"), QString()) +
                         fieldCells(f, 3, 0, QStringLiteral("LBLDESTINATARIO"), QString(), 2) +
                         QList<Control>{Control::inCell(K::Button, TESRON_MEMBER(BTDESTINATARIO), f, 3, 3, QStringLiteral("Dest"))} +
                         // The party's code; the search panel's party filter writes the same label.
                         fieldCells(f, 4, 0, QStringLiteral("LBLCRS"), QStringLiteral("CÓDIGO")));
        for (const char* n : {"LBLTIPO_RS_EMIT", "LBLTIPO_RS_Dest"}) L(QString::fromLatin1(n))->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
        stretchGrid(f, 5, 1);
        stretchGrid(f, -1, 2, 3);
        // The two buttons carry no action of this screen.
        BTEMITENTE->setEnabled(false);
        BTDESTINATARIO->setEnabled(false);
    }

    // "Produto(s)": the items and their marks.
    {
        const QString f = QStringLiteral("FRADADOSPRODUTO");
        setControls({pageCell(QStringLiteral("TABGERAL"), PRODUTOS, Name(f, FRADADOSPRODUTO))});
        GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), FRADADOSPRODUTO, 1, 1);
        for (const char* n : {"LBLQTDEITENS", "LBLQTDEITENS_SEL"}) L(QString::fromLatin1(n));
        Control partNumber = Control::inCell(K::TextBox, TESRON_MEMBER(TXTPARTNUMBER, KeyPress), f, 1, 6, {}, 2);
        partNumber.length = 60;
        setControls({
            Control::inCell(K::Existing, TESRON_MEMBER(GRIDRELDADOS, Click), f, 0, 0, {}, 8),
            Control::inCell(K::Label, QStringLiteral("LBLT_QTDEITENS"), f, 1, 0, QStringLiteral("QTDE ITEMS .:")),
            Control::inCell(K::Existing, QStringLiteral("LBLQTDEITENS"), f, 1, 1),
            Control::inCell(K::Label, QStringLiteral("LBLT_QTDEITENS_SEL"), f, 1, 2, QStringLiteral("QTDE ITEMS SEL.:")),
            Control::inCell(K::Existing, QStringLiteral("LBLQTDEITENS_SEL"), f, 1, 3),
            Control::inCell(K::Button, TESRON_MEMBER(BTDESMARCAR, Click), f, 1, 4, QStringLiteral("Desmarcar Todos")),
            Control::inCell(K::Label, TESRON_MEMBER(LBLMFILTROPNCLIENTE, Click), f, 1, 5, QStringLiteral("FILTRAR PN CLIENTE .:")),
            partNumber,
        });
        for (const char* n : {"LBLQTDEITENS", "LBLQTDEITENS_SEL"}) {
            ui::Label* l = L(QString::fromLatin1(n));
            l->setVisible(true);
            l->setFrameShape(QFrame::Panel);
            l->setMinimumWidth(ui::twips(700));
        }
        LBLMFILTROPNCLIENTE->setBackColor(12648384);
        LBLMFILTROPNCLIENTE->setToolTip(QStringLiteral(
            "Informe o PN CLIENTE e Tecle Enter Para Filtrar ,Tecle Sobre o LABEL VERDE -Para Cancelar o Filtro"));
        stretchGrid(f, 0, -1);
    }

    buildDispatchTab();

    // "Destino": the destination's decision.
    {
        const QString f = QStringLiteral("FRAPRENOTA_DESTINO");
        setFieldControls(QList<Control>{pageCell(QStringLiteral("TABGERAL"), DESTINO, Name(f, FRAPRENOTA_DESTINO), QStringLiteral("LIBERAÇÃO NO DESTINO")),
                                        Control::inCell(K::Label, QStringLiteral("LBLT_POSICAO_LDP"), f, 0, 0, QStringLiteral("POSIÇÃO DO MATERIAL")),
                                        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBPOSICAO_LDP, Click), f, 0, 1, {}, 2)} +
                         fieldCells(f, 0, 2, QStringLiteral("LBLSIT_LDP"), QString()) +
                         fieldCells(f, 1, 0, QStringLiteral("LBLFC_DT_HR_EM_LDP"), QStringLiteral("LIBERADO POR -DATA E HORA"), 3) +
                         QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_OBS_LDP"), f, 2, 0, QStringLiteral("OBSERVAÇÃO")),
                                        Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_LDP), f, 2, 1, {}, 3)});
        L(QStringLiteral("LBLSIT_LDP"))->setMinimumWidth(ui::twips(800));
        stretchGrid(f, 3, 1, 3);
        m_recordFields << CMBPOSICAO_LDP << TXTOBS_LDP;
    }

    // "Recusa": the refusal, and its reception back at receiving.
    {
        const QString f = QStringLiteral("FRARECUSA"), r = QStringLiteral("FRARECUSA_RECEBE");
        setFieldControls(QList<Control>{pageCell(QStringLiteral("TABGERAL"), RECUSA, Name(f, FRARECUSA), QStringLiteral("NC"))} +
                         fieldCells(f, 0, 0, QStringLiteral("LBLFC_DT_HR_RNCP"), QStringLiteral("RECUSADO POR -DATA E HORA"), 3) +
                         QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_RECUSA"), f, 1, 0, QStringLiteral("MOTIVO DA RECUSA")),
                                        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBRECUSA, Click), f, 1, 1, {}, 2)} +
                         fieldCells(f, 1, 2, QStringLiteral("LBLsRNCP"), QString()) +
                         QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_OBS_RNCP"), f, 2, 0, QStringLiteral("OBSERVAÇÃO DA RECUSA")),
                                        Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_RNCP), f, 2, 1, {}, 3),
                                        Control::inCell(K::Frame, Name(r, FRARECUSA_RECEBE), f, 3, 0, QStringLiteral("RECEBIMENTO DA RECUSA"), 4),
                                        Control::inCell(K::Label, QStringLiteral("LBLT_POSICAO_RNCP"), r, 0, 0, QStringLiteral("POSIÇÃO DO RECEBIMENTO")),
                                        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBPOSICAO_PSS_RNCP, Click), r, 0, 1)} +
                         fieldCells(r, 0, 1, QStringLiteral("LBLSIT_RNCP"), QString()) +
                         QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_OBS_LRCNP"), r, 1, 0, QStringLiteral("OBSERVAÇÃO DE RECUSA")),
                                        Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_LRCNP), r, 1, 1, {}, 2)} +
                         fieldCells(r, 2, 0, QStringLiteral("LBLFC_DT_HR_LNCP"), QStringLiteral("RECEBIDO POR -DATA E HORA"), 2));
        for (const char* n : {"LBLsRNCP", "LBLSIT_RNCP"}) L(QString::fromLatin1(n))->setMinimumWidth(ui::twips(800));
        stretchGrid(r, -1, 1, 3);
        stretchGrid(f, 4, 1, 3);
        m_recordFields << CMBRECUSA << TXTOBS_RNCP << CMBPOSICAO_PSS_RNCP << TXTOBS_LRCNP;
    }

    buildSearchTab();

    // "Resultado": the work list of the step.
    {
        const QString f = QStringLiteral("FRARESULTADO");
        setControls({pageCell(QStringLiteral("TABGERAL"), RESULTADO, Name(f, FRARESULTADO))});
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 1);
        // The quantity total of the dispatch list, with its caption; the pending list has none.
        setControls({
            Control::inCell(K::Existing, QStringLiteral("GRIDDADOS"), f, 0, 0, {}, 4),
            Control::inCell(K::Label, TESRON_MEMBER(LBLT_QTDE_REG), f, 1, 2, QStringLiteral("QTDE  TOTAL .:")),
            Control::inCell(K::Box, TESRON_MEMBER(LBLQTDE_REG), f, 1, 3),
        });
        LBLQTDE_REG->setMinimumWidth(ui::twips(1200));
        LBLT_QTDE_REG->setVisible(false);
        LBLQTDE_REG->setVisible(false);
        stretchGrid(f, 0, 0);
        // As the help line says, a double click opens the record (a single one only points at it).
        GRIDDADOS->DblClick = [this] { GRIDDADOS_Click(); };
    }

    // "RelEstoque": the stock units the RMR brought in.
    setControls({pageCell(QStringLiteral("TABGERAL"), RELESTOQUE, TESRON_MEMBER(FRARELESTOQUE))});
    GRIDRELESTOQUE = new ui::FlexGrid(QStringLiteral("GRIDRELESTOQUE"), FRARELESTOQUE, 1, 1);
    setControls({Control::inBox(K::Existing, TESRON_MEMBER(GRIDRELESTOQUE, Click), QStringLiteral("FRARELESTOQUE"))});

    // "DevMerc": the goods return of a type 12 RMR.
    {
        const QString f = QStringLiteral("FRADevMerc");
        QList<Control> rows{pageCell(QStringLiteral("TABGERAL"), DEVMERC, Name(f, FRADevMerc), QStringLiteral("DevMerc-DFR-Devolução de Documento Fiscal"))};
        int row = 0;
        for (const auto& [name, caption] : {std::pair{"LBLnDevMerc", "nDevMerc"}, {"LBLTIPO_DEVMERC", "IDtDEV-TIPO DE DEVOLUÇÃO DE MERCADORIA"},
                                            {"LBLESPECIE_DEVMERC", "ESPECIE DE DEVMERC.:"}, {"LBLTIPO_DEV", "TIPO DEV"},
                                            {"LBLSITUACAO_EMBDevMerc", "SITUAÇÃO DA EMBALAGEM DA MERCADORIA"},
                                            {"LBLMOTIVO_DevMerc", "MOTIVO DA DEVOLUÇÃO"}, {"LBLACAO_DevMerc", "AÇÃO  TOMADA"},
                                            {"LBLNOME_ESTOQUE", "ESTOQUE.:"}})
            rows += fieldCells(f, row++, 0, QString::fromLatin1(name), QString::fromUtf8(caption), 2);
        L(QStringLiteral("LBLTE"));
        // The stock type goes with the return, unseen.
        rows << Control{K::Existing, QStringLiteral("LBLTE"), f};
        setFieldControls(rows);
        ui::Label* te = L(QStringLiteral("LBLTE"));
        te->setVisible(false);
        m_recordFields << te;
        stretchGrid(f, row, 1);
    }

    // "Estatistica", shown as "Informação": the protocol's legend.
    {
        QList<Control> rows{pageCell(QStringLiteral("TABGERAL"), INFORMACAO, TESRON_MEMBER(FRADADOS), QStringLiteral("PROTOCOLO RMR"))};
        int i = 0;
        for (const char* line : kLegend)
            rows << Control::inBox(K::Label, QStringLiteral("LBLLEGENDA_%1").arg(i++), QStringLiteral("FRADADOS"), QString::fromUtf8(line));
        setControls(rows);
        for (int k = 0; k < i; ++k) control<ui::Label>(QStringLiteral("LBLLEGENDA_%1").arg(k))->setWordWrap(true);
        layoutOf<QVBoxLayout>(QStringLiteral("FRADADOS"))->addStretch(1);
    }

    for (ui::TextBox* t : {TXTOBS_ENVIO, TXTOBS_LDP, TXTOBS_RNCP, TXTOBS_LRCNP}) t->setMaxLength(255);

    // Outside the tabs: the record's status and the count of the list on screen.
    L(QStringLiteral("LBLSTATUS_VANTORIS"));
    setControls({
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 60, 7860, 5600, 660, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        Control::inCell(K::Existing, QStringLiteral("LBLSPK"), QStringLiteral("FRASTATUS_VANTORIS"), 0, 0),
        Control::inCell(K::Existing, QStringLiteral("LBLSTATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 0, 1),
        Control::inCell(K::Existing, QStringLiteral("LBLSPK_NEW"), QStringLiteral("FRASTATUS_VANTORIS"), 0, 2),
    });
    LBLSTATUS_VANTORIS = L(QStringLiteral("LBLSTATUS_VANTORIS"));
    for (ui::Label* l : {LBLSPK, LBLSPK_NEW, LBLSTATUS_VANTORIS}) {
        l->setVisible(true);
        l->setFrameShape(QFrame::Panel);
        if (l != LBLSTATUS_VANTORIS) l->setMinimumWidth(ui::twips(600));
    }
    layoutOf<QGridLayout>(QStringLiteral("FRASTATUS_VANTORIS"))->setContentsMargins(4, 2, 4, 2);
    stretchGrid(QStringLiteral("FRASTATUS_VANTORIS"), -1, 1);
    m_recordFields << LBLSPK << LBLSPK_NEW << LBLSTATUS_VANTORIS;
    FRASTATUS_VANTORIS->setVisible(false);
    setControls({{K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), {}, 4560, 7980, 4260, 300}});
    LBLITENSELECIONADOS->setVisible(false);
    LBLMSELECAO = L(QStringLiteral("LBLMSELECAO"));
}

void VIZOR_FRMPSS_RMR::buildDocumentTabs() {
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(PRENOTA),
                                  {QStringLiteral("RMR"), QStringLiteral("RMERC"), QStringLiteral("Prenota Fiscal"), QStringLiteral("Nota Entrada"),
                                   QStringLiteral("Fiscal"), QStringLiteral("ArqLF"), QStringLiteral("Transporte")});
    setControls({Control::inBox(K::Existing, QStringLiteral("TABPRENOTA"), QStringLiteral("TABGERAL/%1").arg(PRENOTA))});

    // A code and the texts beside it, on one row; the codes keep their width.
    QStringList codes;
    auto pair = [this, &codes](const QString& f, int row, const char* code, const char* text, const char* caption) {
        QList<Control> rows = fieldCells(f, row, 0, QString::fromLatin1(code), QString::fromUtf8(caption));
        codes << QString::fromLatin1(code);
        if (text) rows += fieldCells(f, row, 1, QString::fromLatin1(text), QString());
        return rows;
    };
    // Each frame's grid: the texts' column stretches.
    auto place = [this](const QString& f, const QList<Control>& rows, int lastRow) {
        setFieldControls(rows);
        stretchGrid(f, lastRow, 2);
    };

    const QString rmr = QStringLiteral("FRAPRENOTA_RMR");
    place(rmr,
          QList<Control>{pageCell(QStringLiteral("TABPRENOTA"), 0, Name(rmr, FRAPRENOTA_RMR))} + pair(rmr, 0, "LBLRMR", nullptr, "RMR") +
              pair(rmr, 1, "LBLIDtRMR", "LBLTIPO_RMR", "TIPO DE RMR") + pair(rmr, 2, "LBLIDtPSS", "LBLTIPO_PROTOCOLO", "PROTOCOLO DE ENTRADA") +
              fieldCells(rmr, 3, 0, QStringLiteral("LBLFC_DT_HR_EM_RMR"), QStringLiteral("EMITIDO POR -DATA E HORA"), 2),
          4);
    const QString rmerc = QStringLiteral("FRAPRENOTA_RMERC");
    place(rmerc,
          QList<Control>{pageCell(QStringLiteral("TABPRENOTA"), 1, Name(rmerc, FRAPRENOTA_RMERC))} + pair(rmerc, 0, "LBLIDtRMERC", "LBLTIPO_RMERC", "TIPO DE RMERC") +
              pair(rmerc, 1, "LBLSitRMERC", "LBLSITUACAO_RMERC", "SITUAÇÃO DO RMERC") +
              fieldCells(rmerc, 2, 0, QStringLiteral("LBLDT_HR_EM_RMERC"), QStringLiteral("DATA E HORA -RECEBIMENTO DA MERCADORIA"), 2),
          3);
    const QString prenota = QStringLiteral("FRAPRENOTA_PRENOTAFISCAL");
    place(prenota,
          QList<Control>{pageCell(QStringLiteral("TABPRENOTA"), 2, Name(prenota, FRAPRENOTA_PRENOTAFISCAL))} + pair(prenota, 0, "LBLNR_FISCAL", nullptr, "NR FISCAL") +
              pair(prenota, 1, "LBLPRNF", "LBLNOME_PRENOTA", "PRENOTA") + pair(prenota, 2, "LBLIDtPRNF", "LBLTIPO_PRENOTA", "TIPO DE PRENOTA") +
              pair(prenota, 3, "LBLCNOP", "LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO"),
          4);
    const QString nfeFrame = QStringLiteral("FRAPRENOTA_NFE");
    place(nfeFrame,
          QList<Control>{pageCell(QStringLiteral("TABPRENOTA"), 3, Name(nfeFrame, FRAPRENOTA_NFE))} + pair(nfeFrame, 0, "LBLNR_NFE", nullptr, "NOTA FISCAL") +
              pair(nfeFrame, 1, "LBLDT_NFE", nullptr, "DATA DA NOTA") + pair(nfeFrame, 2, "LBLtpNF", nullptr, "TIPO DE OPERAÇÃO"),
          3);
    TABFISCAL = new ui::TabStrip(QStringLiteral("TABFISCAL"), TABPRENOTA->page(4),
                                 {QStringLiteral("Entrada do Arquivo XML"), QStringLiteral("Registro NFe")});
    setControls({Control::inBox(K::Existing, QStringLiteral("TABFISCAL"), QStringLiteral("TABPRENOTA/4"))});
    const QString xml = QStringLiteral("FRAPRENOTA_ENTRADAXML");
    place(xml,
          QList<Control>{pageCell(QStringLiteral("TABFISCAL"), 0, Name(xml, FRAPRENOTA_ENTRADAXML))} + pair(xml, 0, "LBLVNRXML", nullptr, "XML") +
              fieldCells(xml, 1, 0, QStringLiteral("LBLFC_DT_HR_XML"), QStringLiteral("EMITIDO  POR - DATA E HORA  "), 2),
          2);
    const QString reg = QStringLiteral("FRAPRENOTA_REGNFE");
    place(reg,
          QList<Control>{pageCell(QStringLiteral("TABFISCAL"), 1, Name(reg, FRAPRENOTA_REGNFE))} + pair(reg, 0, "LBLDATA_EMISSAO", nullptr, "DATA DE EMISSÃO") +
              pair(reg, 1, "LBLHORA_EMISSAO", nullptr, "HORA DE EMISSÃO"),
          2);
    const QString book = QStringLiteral("FRAPRENOTA_ESCRITAFISCAL");
    {
        QList<Control> rows{pageCell(QStringLiteral("TABPRENOTA"), 5, Name(book, FRAPRENOTA_ESCRITAFISCAL))};
        rows += pair(book, 0, "LBLIDF_EM", "LBLIDENTIFICAO_EMISSOR", "EMISSOR");
        rows += pair(book, 1, "LBLOFE", "LBLOPERACAO_ESPECIFICA", "OPERAÇÃO");
        rows += pair(book, 2, "LBLIDtOFE", "LBLTIPO_OFE", "TIPO DE OPERAÇÃO");
        rows += pair(book, 3, "LBLTLDF", "LBLLDF", "LIVRO FISCAL");
        rows += pair(book, 4, "LBLIDsitdf", "LBLSITUACAODOCFISCAL", "SITUAÇÃO");
        rows += pair(book, 5, "LBLIDmDF", "LBLMODELO_FISCAL", "MODELO");
        rows += fieldCells(book, 5, 2, QStringLiteral("LBLMDF"), QString());
        // The document's dates, two to a row.
        rows << Control::inCell(K::GridLayout, QStringLiteral("LAYDATAS_ESCRITA"), book, 6, 0, {}, 4);
        int c = 0;
        for (const auto& [name, caption] : {std::pair{"LBLDT_LDF", "DATA LANÇAMENTO"}, {"LBLDT_VDF", "DATA VALIDAÇÃO"},
                                            {"LBLdSaiEnt", "DATA SAIDA/ENTRADA"}, {"LBLhSaiEnt", "HORA SAIDA/ENTRADA"}}) {
            rows += fieldCells(QStringLiteral("LAYDATAS_ESCRITA"), c / 2, (c % 2) * 2, QString::fromLatin1(name), QString::fromUtf8(caption));
            ++c;
        }
        place(book, rows, 7);
        layoutOf<QGridLayout>(book)->setColumnStretch(3, 0);
    }
    const QString transport = QStringLiteral("FRAPRENOTA_TRANSPORTE");
    place(transport,
          QList<Control>{pageCell(QStringLiteral("TABPRENOTA"), 6, Name(transport, FRAPRENOTA_TRANSPORTE))} + pair(transport, 0, "LBLIDtransp", nullptr, "ID TRANSP") +
              pair(transport, 1, "LBLMODFRETE", "LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE") +
              pair(transport, 2, "LBLcFRETE", "LBLNOME_FRETE", "FRETE") + pair(transport, 3, "LBLcTP", "LBLTRANSPORTADORA", "TRANSPORTADORA"),
          4);
    for (const QString& code : codes) L(code)->setMinimumWidth(ui::twips(900));
    // The party of the document: hidden labels the search panel shares.
    for (const char* n : {"LBLIDtRS", "LBLCMZ"}) m_recordFields << L(QString::fromLatin1(n));
}

void VIZOR_FRMPSS_RMR::buildDispatchTab() {
    const QString page = QStringLiteral("TABGERAL/%1").arg(ENVIO), f = QStringLiteral("FRAENVIO_DETALHE");
    // A choice: its caption, its list and the code the list sets.
    QStringList combos, codes;
    auto choice = [&](int row, int col, const char* caption, const Name& name, const char* code) {
        combos << name;
        codes << QString::fromLatin1(code);
        return QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_") + name.mid(3), f, row, col, QString::fromUtf8(caption)),
                              Control::inCell(K::ComboBox, name, f, row, col + 1)} +
               fieldCells(f, row, col + 1, QString::fromLatin1(code), QString());
    };
    setFieldControls(QList<Control>{Control::inBox(K::Frame, Name(f, FRAENVIO_DETALHE), page, QStringLiteral("OBSERVAÇÃO RECEBIMENTO"))} +
                     choice(0, 0, "DESTINO", TESRON_MEMBER(CMBDESTINO_PSS, Click), "LBLdPSS") + choice(1, 0, "DEPARTAMENTO", TESRON_MEMBER(CMBNOME_DEPTO, Click), "LBLcDepto") +
                     choice(2, 0, "SETOR", TESRON_MEMBER(CMBNOME_SETOR, Click), "LBLcSetor") + choice(0, 3, "TIPO ENTREGA", TESRON_MEMBER(CMBTIPO_ENTREGA, Click), "LBLIDtENTREGA") +
                     choice(1, 3, "TIPO ENVIO", TESRON_MEMBER(CMBTIPO_ENVIO, Click), "LBLIDtENVIO") + fieldCells(f, 2, 3, QStringLiteral("LBLnENVIO"), QStringLiteral("ENVIO")) +
                     fieldCells(f, 3, 0, QStringLiteral("LBLFC_DT_HR_ENVIO"), QStringLiteral("ENVIADO POR "), 4) +
                     QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLT_OBS_ENVIO"), f, 4, 0, QStringLiteral("OBSERVAÇÃO")),
                                    Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_ENVIO), f, 4, 1, {}, 4),
                                    Control::inCell(K::Button, TESRON_MEMBER(BTFECHAR, Click), f, 4, 5, QStringLiteral("Fechar Detalhe")),
                                    Control::inBox(K::Frame, TESRON_MEMBER(FRAENVIO), page, QStringLiteral("HISTÓRICO DE ENVIOS"), 1)});
    for (const QString& code : codes) L(code)->setMinimumWidth(ui::twips(800));
    for (const QString& combo : combos) m_recordFields << control<ui::ComboBox>(combo);
    stretchGrid(f, 5, 1, 2);
    stretchGrid(f, -1, 4, 2);
    m_recordFields << TXTOBS_ENVIO;

    GRIDPOSICAO = new ui::FlexGrid(QStringLiteral("GRIDPOSICAO"), FRAENVIO, 1, 1);
    setControls({Control::inBox(K::Existing, QStringLiteral("GRIDPOSICAO"), QStringLiteral("FRAENVIO"))});
    FRAENVIO->setVisible(false);

}

void VIZOR_FRMPSS_RMR::buildSearchTab() {
    const QString pesquisa = QStringLiteral("FRAPESQUISA");
    setControls({{K::Frame, Name(pesquisa, FRAPESQUISA), QStringLiteral("TABGERAL/%1").arg(PESQUISA), 60, 60, 11640, 5880, QStringLiteral("PESQUISA DETALHADA")}});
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
      << Control{K::Frame, TESRON_MEMBER(FRATIPO_RMR), pesquisa, 7260, 1560, 4260, 660, QStringLiteral("Tipo de RMR")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBTIPO_RMR, Click), QStringLiteral("FRATIPO_RMR"), 120, 260, 4000, 315}
      << Control{K::Frame, TESRON_MEMBER(FRASETOR), pesquisa, 7260, 2340, 4260, 660, QStringLiteral("Setor")}
      << Control{K::Label, TESRON_MEMBER(LBLMSETOR, Click), QStringLiteral("FRASETOR"), 120, 290, 700, 255, QStringLiteral("Setor .:")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBNOME_SETOR_CSTA, Click), QStringLiteral("FRASETOR"), 900, 260, 3220, 315}
      << Control{K::Frame, TESRON_MEMBER(FRAOPCOES_CONSULTA), pesquisa, 7260, 3120, 4260, 1000, QStringLiteral("Opcoes de Consulta")}
      << Control{K::Label, QStringLiteral("LBLT_ORDENAR"), QStringLiteral("FRAOPCOES_CONSULTA"), 120, 290, 1200, 255, QStringLiteral("Ordenar Por")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBORDENAR, KeyPress, Click), QStringLiteral("FRAOPCOES_CONSULTA"), 1380, 260, 2740, 315}
      << Control{K::Label, TESRON_MEMBER(LBLGRIDSEL, Click), QStringLiteral("FRAOPCOES_CONSULTA"), 120, 640, 1200, 255, QStringLiteral("Grid Sel")}
      << Control{K::Frame, TESRON_MEMBER(FRACONTROLE), pesquisa, 7260, 4240, 4260, 1000, QStringLiteral("NUMERO")}
      << Control{K::Existing, L(QStringLiteral("LBLMSELECAO"))->objectName(), QStringLiteral("FRACONTROLE"), 120, 300, 1200, 255}
      << Control{K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRACONTROLE"), 1380, 260, 2740, 315}
      // The reversal's justification, its reason and the terms box (the reversal of a release).
      << Control{K::Frame, TESRON_MEMBER(FRAESTORNAR), QStringLiteral("TABGERAL/%1").arg(PESQUISA), 60, 60, 11640, 5880,
                 QStringLiteral("JUSTIFICATIVA DO ESTORNO")};
    setControls(c);
    LBLMSETOR->setBackColor(12648384);
    LBLMSETOR->setToolTip(QStringLiteral("CLIQUE PARA LIMPAR O FILTRO DE SETOR"));
    LBLGRIDSEL->setBackColor(kColouringOff);
    LBLGRIDSEL->setToolTip(QStringLiteral("COLORE OS ITENS MARCADOS E NÃO MARCADOS DA GRADE DE PRODUTOS"));
    LBLGRIDSEL->setAlignment(Qt::AlignCenter);
    LBLMSELECAO = L(QStringLiteral("LBLMSELECAO"));
    LBLMSELECAO->setVisible(true);
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NUMERO E TECLE ENTER"));

    {
        const QString f = QStringLiteral("FRAESTORNAR");
        Control reason = Control::inCell(K::TextBox, TESRON_MEMBER(TXTJUSTIFICATIVA), f, 1, 1);
        reason.length = 255;
        setControls({
            Control::inCell(K::Label, QStringLiteral("LBLT_MOTIVO_ESTORNO"), f, 0, 0, QStringLiteral("MOTIVO")),
            Control::inCell(K::ComboBox, TESRON_MEMBER(CMBJUSTIFICATIVA), f, 0, 1),
            Control::inCell(K::Label, QStringLiteral("LBLT_JUSTIFICATIVA"), f, 1, 0, QStringLiteral("JUSTIFICATIVA")),
            reason,
            Control::inCell(K::Check, TESRON_MEMBER(CHKESTORNO, Click), f, 3, 0, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), 2),
            Control::inCell(K::Label, QStringLiteral("LBLMSGESTORNO"), f, 2, 0,
                            QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"),
                            2),
        });
        control<ui::Label>(QStringLiteral("LBLMSGESTORNO"))->setWordWrap(true);
        stretchGrid(f, 4, 1);
    }
    FRAESTORNAR->setVisible(false);

    CMBJUSTIFICATIVA->KeyPress = [](int& key) { key = 0; };
}

void VIZOR_FRMPSS_RMR::placeButtons() {
    // The step buttons share one row, the frame's beside the status at the foot.
    QList<Control> c;
    int slot = 0;
    const std::pair<Name, const char*> buttons[] = {
        {TESRON_MEMBER(BtConcluir, Click), "Concluir"},     {TESRON_MEMBER(BTLIBERAR, Click), "&Liberar "},   {TESRON_MEMBER(BTRECUSAR, Click), "Recusar"},
        {TESRON_MEMBER(BTIMPRIMIR, Click), "&Imprimir"},    {TESRON_MEMBER(BTREIMPRIMIR, Click), "Reimprimir"}, {TESRON_MEMBER(BTIMPRELEST, Click), "RELESTQ"},
        {TESRON_MEMBER(BTESTORNAR, Click), "Estornar"},     {TESRON_MEMBER(BtAbortar), "ABORTAR"}};
    for (const auto& [name, caption] : buttons) {
        c << Control{K::Button, name, {}, 60 + slot * 1480, 7380, 1420, 420, QString::fromUtf8(caption)};
        ++slot;
    }
    c << Control{K::Existing, TESRON_MEMBER(BTPESQUISAR, Click), {}, 60 + 7 * 1480, 7380, 1420, 420};
    setControls(c);
    BTLIBERAR->setToolTip(QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));
    BTREIMPRIMIR->setToolTip(QStringLiteral("REIMPRIMI O DOCUMENTO SELECIONADO"));
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));

    setControls({
        {K::Button, TESRON_MEMBER(BTCSTAR_RMR, Click), {}, 7440, 7920, 1380, 480, QStringLiteral("Detalhar RMR")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8880, 7920, 940, 480, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9880, 7920, 1000, 480},
        {K::Existing, QStringLiteral("BtSair"), {}, 10940, 7920, 1000, 480, QStringLiteral("&Sair")},
    });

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
        if (context == QLatin1String("DETALHAR")) {
            LBLPRC->setCaption(rmr::codeOf(rmr::Proc::Detalhe));
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(int(rmr::Proc::Detalhe)));
        } else if (context == QLatin1String("CMER")) {
            LBLPRC->setCaption(rmr::codeOf(rmr::Proc::Estorno));
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(int(rmr::Proc::Estorno)));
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
        const QString s = state();
        const int pke = stepCode();
        if (s == S_INFORMAR) {
            if (pke == 9236)
                CARREGAR_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("PKE"), LBLPKE);
            party->loadKinds();
            CMBORDENAR->Clear();
            for (const char* o : {"Rmr", "Data de Emissão", "Data da NF Entrada", "Nr da NF Entrada", "Razão Social", "Nr Protocolo"})
                CMBORDENAR->AddItem(QString::fromUtf8(o));
            CMBORDENAR->setText_(QStringLiteral("Nr Protocolo"));
            period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
            // The RMR-type filter: the types whose flag is set for this view (or, at receiving, for the step).
            QString flag;
            std::optional<qint64> department;
            if (const rmr::Procedure* p = rmr::procedure(prc())) {
                flag = p->flagByStep ? rmr::step(pke).typeFlag : p->typeFlag;
                department = p->flagByStep ? rmr::step(pke).department : p->department;
            }
            if (!flag.isEmpty())
                CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_RMR, QStringLiteral("VIZOR_RMR_IDTIPO"), QStringLiteral("TIPO_RMR"), flag, QStringLiteral("S"));
            if (department) {
                setCap(QStringLiteral("LBLcDepto"), QString::number(*department));
                CARREGAR_COMBO_FILTRO(CMBNOME_SETOR_CSTA, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"), QStringLiteral("NOME_SETOR"),
                                      QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto")));
            }
            return;
        }
        if (s != S_SEL) return;
        const rmr::Step& st = rmr::step(pke);
        if (!st.typeFlag.isEmpty()) {   // the send steps 176 to 180
            CMBDESTINO_PSS->setEnabled(true);
            if (pke == 176) {
                CMBDESTINO_PSS->Clear();
                for (const char* d : {"2-CONTROLE PRODUÇÃO", "10-LABORATORIO", "11-FERRAMENTARIA"}) CMBDESTINO_PSS->AddItem(QString::fromUtf8(d));
            } else if (pke == 179) {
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
        } else if (st.dispatch == rmr::Step::Dispatch::Reversal) {
            CARREGAR_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("PKE"), LBLPKE);
        }
    });
}

void VIZOR_FRMPSS_RMR::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // The reversal and reprint mode lasts while the caller context holds it, Cancelar and the
        // end of its step included; one chosen while a record was open takes effect at this start.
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
    proc(QStringLiteral("MNU_ESTORNAR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER");
        LBLCMER->setCaption(QStringLiteral("ESTORNAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::MNU_REIMPRIMIR_Click() {
    proc(QStringLiteral("MNU_REIMPRIMIR_Click"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER");
        LBLCMER->setCaption(QStringLiteral("REIMPRIMIR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::LBL_Click(int) {
    proc(QStringLiteral("LBL_Click"), [this] { m_livre = QStringLiteral("LIVRE"); });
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
    // The reversal of a release: the dispatch as released, read only, and in front the reason,
    // the justification and the terms box; "Estornar" comes once the box is ticked.
    StateView reversing = open;
    reversing.pke = QStringLiteral("9407");
    reversing.show << FRAPRENOTA_DESTINO << FRAESTORNAR;
    reversing.disabled << FRAPRENOTA_DESTINO;
    reversing.tabs[0].shown << DESTINO << PESQUISA;
    reversing.tabs[0].captions = {{PESQUISA, QStringLiteral("Estorno")}};
    reversing.help = QStringLiteral("INFORME O MOTIVO E A JUSTIFICATIVA, LEIA OS TERMOS, MARQUE QUE TEM CERTEZA E TECLE ESTORNAR");
    reversing.focus = CMBJUSTIFICATIVA;
    StateView closing = detail;
    closing.state = S_FECHAR;
    closing.tabs[0].current = ENVIO;
    // The start offers the detail (or, in the detail's own procedure, its close) and the legend.
    const StateView start{S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRADADOS}, {BTCSTAR_RMR}, QStringLiteral("SELECIONE UMA DAS OPÇOES"), CMBSEL,
                          {CMBSEL}, {}, {}, {{TABGERAL, {INFORMACAO}, INFORMACAO, {{INFORMACAO, QStringLiteral("Informação")}}}}};
    // The search, and outside the detail's own procedure the step's work list beside it.
    const StateView detailSearch{
        S_INFORMAR, {}, {FRAOPCAO, TABGERAL, FRAPESQUISA, party->FRARAZAOSOCIAL, product->FRAPRODUTO, nfe->FRANOTAENTRADA}, {},
        QStringLiteral("De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou Utilize a ABA PESQUISA "
                       ",INFORME O NUMERO TECLE ENTER OU UTILIZE NOVAS OPÇOES DE FILTRO E TECLE PESQUISAR"),
        TXTNUMERO, {CMBSEL}, {}, {}, {{TABGERAL, {PESQUISA}, PESQUISA}}, rmr::codeOf(rmr::Proc::Detalhe)};
    StateView search = detailSearch;
    search.prc.clear();
    search.show << FRARESULTADO;
    search.tabs[0].shown << RESULTADO;
    StateView detailStart = start;
    detailStart.buttons = {BTFECHAR};
    detailStart.prc = rmr::codeOf(rmr::Proc::Detalhe);
    setStates({
        detailStart,
        start,
        detailSearch,
        search,
        // The reprints and the cover print offer their print button.
        withButton(open, QStringLiteral("9410"), BTREIMPRIMIR),
        withButton(open, QStringLiteral("9411"), BTREIMPRIMIR),
        withButton(open, QStringLiteral("181"), BTIMPRIMIR),
        reversing,
        open,
        detail,
        closing,
    });
    // Buttons, frames, tabs and help line from the table; what the step or the record decides,
    // in the state's work.
    setStateWork({{S_INFORMAR, [this] { showSearchStep(); }},
                  {S_SEL, [this] { showStepRecord(); }},
                  {S_SEL_DET, [this] { showClosingRecord(); }},
                  {S_FECHAR, [this] { showClosingRecord(); }}});
}

void VIZOR_FRMPSS_RMR::showSearchStep() {
    const int pke = stepCode();
    product->OPTTIPO_SERVICO_Click();
    product->OPTBUSCA_PNCLIENTE_Click();
    TXTNUMERO->clear();
    LBLMSELECAO->setCaption(rmr::step(pke).dispatches ? QStringLiteral("ENVIO") : QStringLiteral("RMR"));
    for (const char* n : {"LBLIDtRMR", "LBLnENVIO", "LBLRMR", "LBLcSetor", "LBLCRS", "LBLIDtRS"}) setCap(QString::fromLatin1(n), QString());
    party->CMBRAZAOSOCIAL->setEditText(QString());
    // The type and sector filters lose their codes with the key fields: their texts go with them.
    CMBTIPO_RMR->setEditText(QString());
    CMBNOME_SETOR_CSTA->setEditText(QString());
    if (prc() != rmr::Proc::Detalhe) {
        if (LBLMSELECAO->Caption() == QLatin1String("ENVIO")) CARREGAR_GRIDENVIO_RMR();
        else CARREGAR_GRIDRMR();
    }
    TABGERAL->setTab(PESQUISA);
    // The product panel's options take the focus to themselves: the number keeps it.
    refocus();
}

// A fiscal entry document of the register's own has its register tab.
void VIZOR_FRMPSS_RMR::showRegisterTab() {
    if (codeIn(QStringLiteral("LBLIDF_EM")) != 0) return;
    TABFISCAL->setTabVisible_(1, true);
    FRAPRENOTA_REGNFE->setVisible(true);
}

void VIZOR_FRMPSS_RMR::showItemsAndStock(std::optional<qint64> type, bool inSel) {
    if (type == 8) CARREGAR_GRIDLFPEDIDO();
    else CARREGAR_GRIDRELRMR();
    if (rmr::stockTabType(type)) {
        showTab(RELESTOQUE, {FRARELESTOQUE});
        if (inSel || codeIn(QStringLiteral("LBLTE")) != 2) CARREGAR_GRIDRELESTOQUE();
    }
    if (type == 12) showTab(DEVMERC, {FRADevMerc});
}

void VIZOR_FRMPSS_RMR::showStepRecord() {
    const std::optional<qint64> type = codeIn(QStringLiteral("LBLIDtRMR"));
    showRegisterTab();
    const rmr::Step& st = rmr::step(stepCode());
    using D = rmr::Step::Dispatch;
    FRAENVIO_DETALHE->setEnabled(!st.readOnlyDispatch);
    if (st.dispatch == D::TakeBack) {
        setState(S_LIBERAR_RECUSA);
        // Receiving takes the refusal back now; who refused it stays as it was stored.
        setCap(QStringLiteral("LBLFC_DT_HR_LNCP"), newStageStamp());
    } else if (st.dispatch == D::Send) {
        if (st.destination) setCap(QStringLiteral("LBLdPSS"), QString::number(*st.destination));
        if (!cap(QStringLiteral("LBLdPSS")).isEmpty()) {
            CMBDESTINO_PSS->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLdPSS")), QStringLiteral("ztr_protocolo_destino"),
                                                       QStringLiteral("dPSS"), QStringLiteral("DESTINO_PSS")));
            CMBDESTINO_PSS_Click();
        }
        protocol::presetNewSending([this](const QString& l, const QString& t) { setCap(l, t); }, CMBTIPO_ENTREGA, CMBTIPO_ENVIO, newStageStamp());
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
    } else if (st.dispatch == D::Reversal) {
        // A dispatch opened for its reversal starts with no reason, no justification and the
        // terms not yet accepted.
        TXTJUSTIFICATIVA->clear();
        CHKESTORNO->setValue(0);
        BTESTORNAR->setVisible(false);
    } else if (!cap(QStringLiteral("LBLIDtRMR")).isEmpty()) {
        VERIFICAR_RMR();
    }
    showItemsAndStock(type, true);
    TABGERAL->setTab(st.currentTab);
    // The first thing the step asks of the user takes the keys.
    if (st.dispatch == D::Release) CMBPOSICAO_LDP->setFocus();
    else if (st.dispatch == D::TakeBack) CMBPOSICAO_PSS_RNCP->setFocus();
    else if (st.dispatch == D::Reversal) CMBJUSTIFICATIVA->setFocus();
    else if (state() == S_ENVIAR && TABGERAL->Tab() == ENVIO)
        (CMBNOME_SETOR->isEnabled() && CMBNOME_SETOR->Text().isEmpty() ? static_cast<QWidget*>(CMBNOME_SETOR) : TXTOBS_ENVIO)->setFocus();
}

void VIZOR_FRMPSS_RMR::showClosingRecord() {
    const std::optional<qint64> type = codeIn(QStringLiteral("LBLIDtRMR"));
    showRegisterTab();
    CARREGAR_GRIDRMR_POSICAO();
    showItemsAndStock(type, false);
}

// ---------------------------------------------------------------------------------------------
// The record handed to the steps.

QString VIZOR_FRMPSS_RMR::controlText(const QString& name) const {
    if (name == QLatin1String("LBLMSELECAO")) return LBLMSELECAO->Caption();
    return stepscreen::controlText(*this, name, [this](const QString& n) { return cap(n); });
}

step::Result<RmrRecord> VIZOR_FRMPSS_RMR::record() const {
    const QList<QStringList> rows = stepscreen::gridRows(GRIDRELDADOS);
    step::Result<RmrRecord> taken = rmr::taken([this](const QString& name) { return controlText(name); }, rows);
    if (taken.refused()) return taken;
    if (login::context().signedIn()) taken.value().user = login::context().userCode;
    if (taken.value().rmr == m_lastDispatch.rmr) taken.value().lastDispatch = m_lastDispatch.nEnvio;
    if (m_dispatchShown.nEnvio != 0 && taken.value().nEnvio == m_dispatchShown.nEnvio) taken.value().dispatchCount = m_dispatchShown.count;
    return taken;
}

void VIZOR_FRMPSS_RMR::takeBack(const RmrRecord& r) {
    // What the writers give back: the new status, the dispatch inserted, the stock type.
    LBLSPK_NEW->setCaption(rmr::shown(r, QStringLiteral("LBLSPK_NEW")));
    for (const char* n : {"LBLnENVIO", "LBLTE"}) setCap(QString::fromLatin1(n), rmr::shown(r, QString::fromLatin1(n)));
}

rmr::Proc VIZOR_FRMPSS_RMR::prc() const {
    const auto code = parse::whole(LBLPRC->Caption());
    return code && *code >= INT_MIN && *code <= INT_MAX ? rmr::Proc(int(*code)) : rmr::Proc::None;
}

int VIZOR_FRMPSS_RMR::stepCode() const {
    const auto code = parse::whole(LBLPKE->Caption());
    return code && *code >= INT_MIN && *code <= INT_MAX ? int(*code) : 0;
}

std::optional<qint64> VIZOR_FRMPSS_RMR::codeIn(const QString& label) const { return parse::whole(cap(label)); }

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RMR)
