#pragma once
#include "panels/SearchHost.h"
#include "platform/MaskEdBox.h"

#include <QObject>

// The fiscal document filter: model, number and date of one document of the
// fiscal book, checked against the fiscal records when the number is left.
// The host reads TXTDOCFISCAL, MSKDTDOCFISCAL and LBLMDF when it searches.
class FiscalDocFilter : public QObject {
    Q_OBJECT
public:
    FiscalDocFilter(SearchHost& host, QWidget* container);

    ui::Frame* FRADOC;                 // FRADOC_PROPRIO, FRADOCUMENTOFISCAL on the fiscal management console
    ui::ComboBox* CMBMODELOFISCAL;
    ui::TextBox* TXTDOCFISCAL;
    ui::MaskEdBox* MSKDTDOCFISCAL;
    ui::Label* LBLMDOCUMENTO;
    // Direction options (QC report console and fiscal-pendency console).
    ui::OptionButton* OPTNF_SAIDA = nullptr;
    ui::OptionButton* OPTNF_ENTRADA = nullptr;
    // Origin and document-kind options (fiscal management console).
    ui::Frame* FRATIPOEMISSAO = nullptr;
    ui::OptionButton* OPTPROPRIO = nullptr;
    ui::OptionButton* OPTTERCEIROS = nullptr;
    ui::OptionButton* OPTDF_ENTRADA = nullptr;
    ui::OptionButton* OPTDF_SAIDA = nullptr;
    ui::OptionButton* OPTDF_COMPLEMENTO = nullptr;
    ui::OptionButton* OPTDF_SERVICO = nullptr;

    // The host's list loader part: the models, "Nota Fiscal Eletrônica-Nfe" preset.
    void loadModels();

    void CMBMODELOFISCAL_Click();
    void TXTDOCFISCAL_KeyPress(int& key);
    void TXTDOCFISCAL_LostFocus();
    void LBLMDOCUMENTO_Click();
    void OPTNF_ENTRADA_Click();
    void OPTNF_SAIDA_Click();
    void OPTPROPRIO_Click();
    void OPTTERCEIROS_Click();
    void OPTDF_ENTRADA_Click();
    void OPTDF_SAIDA_Click();
    void OPTDF_COMPLEMENTO_Click();
    void OPTDF_SERVICO_Click();
    void MSKDTDOCFISCAL_KeyPress(int& key);
    void MSKDTDOCFISCAL_LostFocus();

private:
    QString origin() const;
    void docKind(ui::OptionButton* o, const QString& kind, const QString& procedure);
    SearchHost& m_host;
};
