#pragma once
#include "forms/Frame.h"
#include "fiscal/DocumentKeys.h"
#include "panels/CodeListFilters.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/SearchHost.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/ResultList.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <QMap>
#include <memory>
#include <optional>

// The fiscal-document search ("CONSULTA - DOCUMENTO FISCAL", form 166, process 6270): a typed
// number of a chosen kind, or the documents the filters list, leads to the one document and
// the viewer of its model, issuer and direction. Reads only.
class FISCAL_FRMDETALHE_DOCFISCAL : public FormFrame {
    Q_OBJECT
public:
    FISCAL_FRMDETALHE_DOCFISCAL();

    // A viewer the search opens: its registered name, read from its class, and the typed call
    // that opens it in the search's place.
    struct Viewer {
        QString name;
        ui::Form* (*open)(ui::Form* opener, const viewer::HandOver& h, int modal) = nullptr;
        bool (*registered)() = nullptr;
    };
    template <class F>
    static Viewer viewerOf() {
        return {viewer::formName<F>(), &viewer::openInPlaceOf<F>, &viewer::registered<F>};
    }
    // One detail state: the caller context written, the viewer (by direction for own NF-e)
    // and the fields of the document's key the viewer reads (fiscalkeys::Document::Field).
    struct Dispatch {
        QString state, context;
        Viewer viewer, entryViewer;   // entryViewer: own NF-e with direction "0"
        unsigned reads = 0, entryReads = 0;
    };
    static const QList<Dispatch>& dispatches();

    ui::TabStrip* TABGERAL;
    ui::Frame* FRAOPCAO;
    // Tab 0: model, issuer, direction, number kind and number, access key.
    ui::Frame* FRADADOS;
    ui::ComboBox* CMBMODELOFISCAL;
    ui::ComboBox* CMBIDENTIFICAO_EMISSOR;
    ui::Label* LBLMTIPO_NF;
    ui::ComboBox* CMBTIPO_NF;
    ui::Frame* FRAPESQUISA;
    ui::ComboBox* CMBTIPODOC;
    ui::Label* LBLMNUMERO;
    ui::TextBox* TXTNUMERO;
    ui::Frame* FRACHAVE_ACESSO;
    ui::TextBox* TXTCHAVE_PESQUISA;
    // Tab 1: the attribute filters, the period, the ordering, the party.
    ui::Frame* FRAFILTRAR_DETALHES = nullptr;
    ui::Frame* FRAOPCAO_CSTA;
    ui::Label* LBLMORDENAR;
    ui::ComboBox* CMBORDENAR;
    ui::ComboBox* CMBGRID;
    // Tab 2: the result.
    ui::Frame* FRARESULTADO;
    ui::FlexGrid* GRIDDADOS;
    ui::Label* LBLITENSELECIONADOS;
    ui::CommandButton* BTPESQUISAR;
    ui::Label* LBLNOME_PKE;

    SearchHost host;
    PartySelector* party;
    PeriodPanel* period;
    CodeListFilters* codes;
    std::unique_ptr<viewer::ResultList> results;

    // Any label of the screen by name (the key and filter labels among them).
    ui::Label* L(const QString& name) const { return host.label(name); }
    QString cap(const QString& name) const { return host.caption(name); }
    QString lastViewer() const { return m_lastViewer; }

    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;
    void BTCANCELAR_Click() override;
    void BtSair_Click() override;
    void BTAJUDA_Click() override;

    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void CMBGRID_KeyPress(int& key);
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CMBTIPODOC_Click();
    void TXTNUMERO_KeyPress(int& key);
    void TXTCHAVE_PESQUISA_KeyPress(int& key);
    void CMBMODELOFISCAL_Click();
    void CMBIDENTIFICAO_EMISSOR_Click();
    void CMBTIPO_NF_Click();

    void AJUSTAR_GRIDDF_DETALHE();
    void CARREGAR_GRIDDF_DETALHE();
    void GRIDDADOS_Click();

private:
    bool isRecordState(const QString&) const override { return false; }
    void openViewer(const Dispatch& d);
    // The document the search has found, as its labels hold it.
    fiscalkeys::Document found() const;
    void stayOnSearch(const QString& why);
    bool resolvesOnEnter(int& key);
    void showNumber(bool shown);
    void focusNumber();
    // The resolution of a typed number; false when refused (its message said).
    bool resolveNumber(const QString& kind, qint64 number);
    bool resolveAccessKey();
    bool checkServiceInvoice();
    // The viewer the resolved record opens in; false when its candidates are listed instead.
    bool chooseViewer(const QString& kind);
    void showTabs(const QList<int>& tabs, int selected);
    viewer::ResultProfile resultProfile() const;
    QString documentColumns(const QStringList& more = {}) const;
    QString documentLookups() const;
    SqlText filterConditions() const;
    SqlText documentQuery(bool candidates) const;
    QList<keyset::Range> documentRanges() const;
    int recordsUpTo(int most) const;
    void loadList(bool candidates);
    QString m_lastViewer;
    // An own NF-e number that names no single record with the direction chosen: its records are listed.
    bool m_ownCandidates = false;
};
