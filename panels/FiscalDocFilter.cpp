/*
 * Builds the filter for one fiscal document and checks its number against the fiscal records.
 * Picks are kept as text in labels on the host: the model, direction and kind clicks write them,
 * and the check made on leaving the number reads them back, so those labels must be filled before
 * it runs. The host's profile decides which option buttons exist and which handlers are connected.
 * Each handler's body goes through the host's run under the handler's name.
 */
#include "panels/FiscalDocFilter.h"
#include "forms/Refusals.h"
#include "forms/Handlers.h"
#include "rules/fiscal/FiscalLookups.h"
#include "forms/DateChecks.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ListControls.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace {

// What the ##/##/#### mask reads with nothing typed; the date handlers compare the whole text with
// it, so the two must change together.
const QString kEmptyDate = QStringLiteral("__/__/____");
// These captions are data too: origin() compares LBLMDOCUMENTO with them, and the lookups get the
// same text as their origin argument.
const QString kProprio = QStringLiteral("DOCUMENTO FISCAL - PROPRIO");
const QString kTerceiros = QStringLiteral("DOCUMENTO FISCAL - TERCEIROS");

} // namespace

// The profile's options choose one of two shapes: with OriginAndKind the direction buttons stay
// null, with Direction the origin and kind buttons do. Code that runs in both shapes has to test
// those pointers first.
FiscalDocFilter::FiscalDocFilter(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const FiscalDocProfile& p = host.profile().fiscalDoc;
    const bool gf = p.options == FiscalDocProfile::Options::OriginAndKind;
    FRADOC = new ui::Frame(gf ? QStringLiteral("FRADOCUMENTOFISCAL") : QStringLiteral("FRADOC_PROPRIO"), container,
                           gf ? QStringLiteral("DOCUMENTO FISCAL") : QStringLiteral("Documento Fiscal Proprio"));
    ui::placeTwips(FRADOC, 120, 4700, 7000, 1500);
    CMBMODELOFISCAL = new ui::ComboBox(QStringLiteral("CMBMODELOFISCAL"), FRADOC);
    TXTDOCFISCAL = new ui::TextBox(QStringLiteral("TXTDOCFISCAL"), FRADOC);
    MSKDTDOCFISCAL = new ui::MaskEdBox(QStringLiteral("MSKDTDOCFISCAL"), FRADOC, QStringLiteral("##/##/####"));
    // The model, number and date stand in one row under the frame's caption, none under one of its own.
    CMBMODELOFISCAL->setAccessibleName(QStringLiteral("MODELO DO DOCUMENTO FISCAL"));
    TXTDOCFISCAL->setAccessibleName(QStringLiteral("NUMERO DO DOCUMENTO FISCAL"));
    MSKDTDOCFISCAL->setAccessibleName(QStringLiteral("DATA DO DOCUMENTO FISCAL"));
    LBLMDOCUMENTO = new ui::Label(QStringLiteral("LBLMDOCUMENTO"), FRADOC, gf ? QStringLiteral("DOCUMENTO FISCAL") : kProprio);
    ui::placeTwips(LBLMDOCUMENTO, 120, 240, 3000, 255);
    // The model box holds the longest model's name ("Conhecimento de Transporte Eletrônico-CTe").
    ui::placeTwips(CMBMODELOFISCAL, 120, 800, 4440, 315);
    ui::placeTwips(TXTDOCFISCAL, 4620, 800, 980, 315);
    MSKDTDOCFISCAL->setTwips(5660, 800, 1260, 315);
    host.label(QStringLiteral("LBLMDF"));
    host.label(QStringLiteral("LBLIDmDF"));
    if (gf) {
        FRATIPOEMISSAO = new ui::Frame(QStringLiteral("FRATIPOEMISSAO"), FRADOC);
        ui::placeTwips(FRATIPOEMISSAO, 3200, 120, 3600, 500);
        OPTPROPRIO = new ui::OptionButton(QStringLiteral("OPTPROPRIO"), FRATIPOEMISSAO, QStringLiteral("Emissão Propria"));
        OPTTERCEIROS = new ui::OptionButton(QStringLiteral("OPTTERCEIROS"), FRATIPOEMISSAO, QStringLiteral("Emissão Terceiros"));
        OPTTERCEIROS->setValue(true);
        ui::placeTwips(OPTPROPRIO, 100, 150, 1600, 255);
        ui::placeTwips(OPTTERCEIROS, 1800, 150, 1700, 255);
        OPTDF_ENTRADA = new ui::OptionButton(QStringLiteral("OPTDF_ENTRADA"), FRADOC, QStringLiteral("Entrada"));
        OPTDF_SAIDA = new ui::OptionButton(QStringLiteral("OPTDF_SAIDA"), FRADOC, QStringLiteral("Saida"));
        OPTDF_COMPLEMENTO = new ui::OptionButton(QStringLiteral("OPTDF_COMPLEMENTO"), FRADOC, QStringLiteral("Complemento"));
        OPTDF_SERVICO = new ui::OptionButton(QStringLiteral("OPTDF_SERVICO"), FRADOC, QStringLiteral("Serviço"));
        OPTDF_ENTRADA->setValue(true);
        // Four rows: the origin's caption, the two origins, model, number and date, the kinds.
        ui::placeTwips(LBLMDOCUMENTO, 120, 240, 6700, 255);
        ui::placeTwips(FRATIPOEMISSAO, 120, 520, 6700, 400);
        ui::placeTwips(OPTPROPRIO, 100, 100, 3000, 255);
        ui::placeTwips(OPTTERCEIROS, 3300, 100, 3000, 255);
        ui::placeTwips(CMBMODELOFISCAL, 120, 960, 4440, 315);
        ui::placeTwips(TXTDOCFISCAL, 4620, 960, 980, 315);
        MSKDTDOCFISCAL->setTwips(5660, 960, 1260, 315);
        // The buttons start at 120, 1820, 3520 and 5220; the last, 1600 wide, ends at 6820 in a
        // frame of 7000, so the row has no room for a fifth.
        int x = 120;
        for (ui::OptionButton* o : {OPTDF_ENTRADA, OPTDF_SAIDA, OPTDF_COMPLEMENTO, OPTDF_SERVICO}) {
            ui::placeTwips(o, x, 1340, 1600, 255);
            x += 1700;
        }
        // The kind the preselected "Entrada" stands for; the host sets it again when it shows the frame.
        host.setCaption(QStringLiteral("LBLMODARQFISCAL"), QStringLiteral("ENTRADA"));
        // Connected after the presets, so the preselected options have not gone through their
        // handlers; hence the caption set by hand above and the fallback in origin().
        TESRON_ON(Click, OPTPROPRIO, OPTTERCEIROS, OPTDF_ENTRADA, OPTDF_SAIDA, OPTDF_COMPLEMENTO, OPTDF_SERVICO);
    } else {
        OPTNF_SAIDA = new ui::OptionButton(QStringLiteral("OPTNF_SAIDA"), FRADOC, QStringLiteral("Saida"));
        OPTNF_ENTRADA = new ui::OptionButton(QStringLiteral("OPTNF_ENTRADA"), FRADOC, QStringLiteral("Entrada"));
        OPTNF_SAIDA->setValue(true);
        ui::placeTwips(OPTNF_SAIDA, 3400, 240, 1200, 255);
        ui::placeTwips(OPTNF_ENTRADA, 4700, 240, 1200, 255);
        host.label(QStringLiteral("LBLIDF_EM"));
        host.label(QStringLiteral("LBLtpNF"));
        // Only this case connects the date field's handlers; elsewhere the panel leaves the date
        // for the host to read.
        if (p.directionHandlers) {
            // The direction the preselected "Saida" stands for, so a lookup never runs without one.
            host.setCaption(QStringLiteral("LBLIDF_EM"), QStringLiteral("0"));
            host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
            TESRON_ON(Click, OPTNF_ENTRADA, OPTNF_SAIDA);
            TESRON_ON(KeyPress, MSKDTDOCFISCAL);
            TESRON_ON(LostFocus, MSKDTDOCFISCAL);
        }
    }
    TESRON_ON(Click, CMBMODELOFISCAL, LBLMDOCUMENTO);
    TESRON_ON(KeyPress, TXTDOCFISCAL);
    TESRON_ON(LostFocus, TXTDOCFISCAL);
}

// A site an older version made may hold its own model row of a name the program's rows bring
// under another key: the list offers each active model's name once, and a name stands for the
// selectable row of it, the one the documents are filed under.
void FiscalDocFilter::loadModels() {
    shared::clearList(CMBMODELOFISCAL);
    {
        db::ConnectionScope c(QStringLiteral("VANTORIS"));
        shared::fillList(CMBMODELOFISCAL,
                         QStringLiteral("SELECT DISTINCT MODELO_FISCAL FROM FISCALZTR_MODELODOCFISCAL WHERE SIT_REG = 'E' ORDER BY MODELO_FISCAL"), {});
    }
    // The handler is called straight after the preset so that LBLMDF and LBLIDmDF hold its codes
    // before the user picks anything.
    CMBMODELOFISCAL->setText_(QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
    CMBMODELOFISCAL_Click();
}

// Turns the model's name into its two codes. An empty text leaves the labels as they were; a name
// without an active row writes "0" to both, so an earlier pick's codes do not linger.
void FiscalDocFilter::CMBMODELOFISCAL_Click() {
    m_host.run(QStringLiteral("CMBMODELOFISCAL_Click"), [this] {
        if (CMBMODELOFISCAL->Text().isEmpty()) return;
        qint64 code = 0, id = 0;
        {
            db::ConnectionScope c(QStringLiteral("VANTORIS"));
            // Several active rows may share a name. The selectable one sorts first, a null SEL
            // counting as 0, and the lowest IDmDF settles ties: of rows 3 (SEL null), 8 and 12
            // (both 'S'), 8 is taken.
            db::Recordset rs(QStringLiteral("SELECT mDF, IDmDF FROM FISCALZTR_MODELODOCFISCAL WHERE MODELO_FISCAL = ? AND SIT_REG = 'E'"
                                            " ORDER BY COALESCE(SEL = 'S', 0) DESC, IDmDF LIMIT 1"),
                             {CMBMODELOFISCAL->Text()});
            if (!rs.EOF_()) {
                code = rs[QStringLiteral("mDF")].toLong();
                id = rs[QStringLiteral("IDmDF")].toLong();
            }
        }
        m_host.setCaption(QStringLiteral("LBLMDF"), QString::number(code));
        m_host.setCaption(QStringLiteral("LBLIDmDF"), QString::number(id));
    });
}

// Setting key to 0 swallows it: '7' passes, 'A' does not. Enter re-arms the search without the
// lookup, which belongs to leaving the field.
void FiscalDocFilter::TXTDOCFISCAL_KeyPress(int& key) {
    m_host.run(QStringLiteral("TXTDOCFISCAL_KeyPress"), [&] {
        if (key == keys::Enter) {
            if (m_host.profile().fiscalDoc.rearmByHook) m_host.ATUALIZAR_PESQUISA();
            else m_host.showSearch();
        } else if (key != keys::Backspace && !keys::isDigit(key)) {
            key = 0;
        }
    });
}

// Gives the origin as one of the two caption texts. In the Direction shape OPTTERCEIROS is null
// and the caption, kProprio from the start, is returned. In the other shape the caption begins as
// "DOCUMENTO FISCAL", which matches neither text, so the buttons decide; untouched, they give
// kTerceiros.
QString FiscalDocFilter::origin() const {
    const QString caption = LBLMDOCUMENTO->Caption();
    // Until an origin option is clicked, the preselected one stands.
    if (OPTTERCEIROS && caption != kProprio && caption != kTerceiros) return OPTPROPRIO->Value() ? kProprio : kTerceiros;
    return caption;
}

void FiscalDocFilter::TXTDOCFISCAL_LostFocus() {
    m_host.run(QStringLiteral("TXTDOCFISCAL_LostFocus"), [this] {
        const QString kind = m_host.form()->findChild<ui::ComboBox*>(QStringLiteral("CMBTIPORAZAO"))
                                 ? m_host.form()->findChild<ui::ComboBox*>(QStringLiteral("CMBTIPORAZAO"))->Text()
                                 : QString();
        const QString number = TXTDOCFISCAL->Text();
        const QString crs = m_host.caption(QStringLiteral("LBLCRS"));
        const QString mdf = m_host.caption(QStringLiteral("LBLMDF"));
        // A kind alone is not a party. With "CLIENTE" picked and LBLCRS empty this is false and
        // the lookup goes by the document only, as it does on a host without CMBTIPORAZAO.
        const bool party = !kind.isEmpty() && kind != QLatin1String("TODOS") && !crs.isEmpty();
        const FiscalDocProfile& p = m_host.profile().fiscalDoc;
        // Such a host gets neither the lookup nor the re-arm below.
        if (p.modelCheckOnly) {
            if (party && !number.isEmpty() && mdf.isEmpty()) {
                ui::MsgBox(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                CMBMODELOFISCAL->setFocus();
            }
            return;
        }
        // The shapes pass different values: a word such as "ENTRADA" from LBLMODARQFISCAL, or "0"
        // for entry and "1" for exit from LBLtpNF.
        const QString direction = p.options == FiscalDocProfile::Options::OriginAndKind ? m_host.caption(QStringLiteral("LBLMODARQFISCAL"))
                                                                   : m_host.caption(QStringLiteral("LBLtpNF"));
        const int model = m_host.caption(QStringLiteral("LBLIDmDF")).toInt();
        QString from = origin();
        // Service invoices are found by the origin code.
        if (model == 99) from = from == kProprio ? QStringLiteral("0") : QStringLiteral("1");
        if (kind != QLatin1String("TODOS") && !number.isEmpty()) {
            if (party) {
                if (mdf.isEmpty()) {
                    ui::MsgBox(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                    CMBMODELOFISCAL->setFocus();
                } else if (rules::showRefusal(LOCALIZAR_DOC_FISCAL_NFE(from, model, direction, number.toLongLong(),
                                                                       m_host.caption(QStringLiteral("LBLIDtRS")).toInt(), crs.toLongLong()))) {
                    TXTDOCFISCAL->clear();
                    return;
                }
            } else if (!mdf.isEmpty() && rules::showRefusal(LOCALIZAR_DOC_FISCAL(from, model, direction, number.toLongLong()))) {
                ui::MsgBox(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
                TXTDOCFISCAL->clear();
                return;
            }
        }
        // An emptied number gets here too, so removing the number also re-arms the search.
        if (p.rearmByHook) m_host.ATUALIZAR_PESQUISA();
    });
}

void FiscalDocFilter::LBLMDOCUMENTO_Click() {
    m_host.run(QStringLiteral("LBLMDOCUMENTO_Click"), [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setText(kEmptyDate);
    });
}

// LBLtpNF tells the directions apart, "0" here and "1" in OPTNF_SAIDA_Click. The click does not
// check a number already typed; the next leave of that field reads the new value.
void FiscalDocFilter::OPTNF_ENTRADA_Click() {
    m_host.run(QStringLiteral("OPTNF_ENTRADA_Click"), [this] {
        OPTNF_ENTRADA->setValue(true);
        m_host.setCaption(QStringLiteral("LBLIDF_EM"), QStringLiteral("0"));
        m_host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("0"));
    });
}

void FiscalDocFilter::OPTNF_SAIDA_Click() {
    m_host.run(QStringLiteral("OPTNF_SAIDA_Click"), [this] {
        OPTNF_SAIDA->setValue(true);
        m_host.setCaption(QStringLiteral("LBLIDF_EM"), QStringLiteral("0"));
        m_host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
    });
}

// From here on origin() reads this caption. All four kinds are shown again because
// OPTTERCEIROS_Click hides two of them.
void FiscalDocFilter::OPTPROPRIO_Click() {
    m_host.run(QStringLiteral("OPTPROPRIO_Click"), [this] {
        OPTPROPRIO->setValue(true);
        LBLMDOCUMENTO->setCaption(kProprio);
        for (ui::OptionButton* o : {OPTDF_COMPLEMENTO, OPTDF_ENTRADA, OPTDF_SAIDA, OPTDF_SERVICO}) o->setVisible(true);
    });
}

void FiscalDocFilter::OPTTERCEIROS_Click() {
    m_host.run(QStringLiteral("OPTTERCEIROS_Click"), [this] {
        OPTTERCEIROS->setValue(true);
        LBLMDOCUMENTO->setCaption(kTerceiros);
        OPTDF_COMPLEMENTO->setVisible(true);
        OPTDF_ENTRADA->setVisible(true);
        OPTDF_SAIDA->setVisible(false);
        OPTDF_SERVICO->setVisible(false);
    });
}

// Shared body of the four kind handlers. The word in kind is what the lookup later gets as its
// direction, so it is not mere display text. The lambda holds it by reference and must not outlive
// this call.
void FiscalDocFilter::docKind(ui::OptionButton* o, const QString& kind, const QString& procedure) {
    m_host.run(procedure, [this, o, &kind] {
        o->setValue(true);
        if (o->Value()) m_host.setCaption(QStringLiteral("LBLMODARQFISCAL"), kind);
    });
}

void FiscalDocFilter::OPTDF_ENTRADA_Click() { docKind(OPTDF_ENTRADA, QStringLiteral("ENTRADA"), QStringLiteral("OPTDF_ENTRADA_Click")); }
void FiscalDocFilter::OPTDF_SAIDA_Click() { docKind(OPTDF_SAIDA, QStringLiteral("SAIDA"), QStringLiteral("OPTDF_SAIDA_Click")); }
void FiscalDocFilter::OPTDF_COMPLEMENTO_Click() {
    docKind(OPTDF_COMPLEMENTO, QStringLiteral("COMPLEMENTO"), QStringLiteral("OPTDF_COMPLEMENTO_Click"));
}
void FiscalDocFilter::OPTDF_SERVICO_Click() { docKind(OPTDF_SERVICO, QStringLiteral("SERVIÇO"), QStringLiteral("OPTDF_SERVICO_Click")); }

// Enter is swallowed here, unlike in the number field, and re-arms the search without checking the
// date.
void FiscalDocFilter::MSKDTDOCFISCAL_KeyPress(int& key) {
    m_host.run(QStringLiteral("MSKDTDOCFISCAL_KeyPress"), [&] {
        if (key == keys::Enter) {
            key = 0;
            m_host.ATUALIZAR_PESQUISA();
        } else if (key != keys::Backspace && !keys::isDigit(key)) {
            key = 0;
        }
    });
}

void FiscalDocFilter::MSKDTDOCFISCAL_LostFocus() {
    m_host.run(QStringLiteral("MSKDTDOCFISCAL_LostFocus"), [this] {
        // A blank date leaves quietly, so passing through the field neither complains nor re-arms
        // the search.
        if (MSKDTDOCFISCAL->Text() == kEmptyDate) return;
        if (VALIDAR_DATA(MSKDTDOCFISCAL->Text())) {
            m_host.ATUALIZAR_PESQUISA();
            return;
        }
        // Emptied before the focus returns, so the next leave meets the blank test above and the
        // user can move on without a date.
        MSKDTDOCFISCAL->setText(kEmptyDate);
        MSKDTDOCFISCAL->setFocus();
    });
}
