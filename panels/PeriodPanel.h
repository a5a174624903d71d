#pragma once
#include "common/step/InputCheck.h"
#include "panels/SearchHost.h"
#include "common/SqlText.h"
#include "platform/MaskEdBox.h"

#include <QObject>

// The period filter: date field, period mode and its inputs (a date, a range or a
// part of a year), the period check run by the host's validation, and the clear
// labels. It keeps its outcome in its own controls; values() gives them in the
// order the period filter builder takes them.
class PeriodPanel : public QObject {
    Q_OBJECT
public:
    PeriodPanel(SearchHost& host, QWidget* container);

    ui::Frame* FRADATAS;
    ui::Label* LBLMFILTRAR;
    ui::ComboBox* CMBFILTRO;
    ui::Label* LBLMSEL;
    ui::ComboBox* CMBDATA;
    ui::Label* LBLMDATA;
    ui::MaskEdBox* MSKDATA;
    ui::Label* LBLINICIO;
    ui::MaskEdBox* MSKDATAINICIO;
    ui::Label* LBLFIM;
    ui::MaskEdBox* MSKDATAFIM;
    ui::ComboBox* CMBPB;
    ui::ComboBox* CMBANO;

    // The host's date fields: the list emptied and refilled, the preset chosen.
    void loadDateFields(const QStringList& fields, const QString& preset);
    // No period chosen: the date boxes empty and hidden, as a new screen has them.
    void clearPeriod();

    void CMBFILTRO_Click();
    void CMBDATA_Click();
    void CMBPB_Click() {}
    void CMBANO_Click() {}
    void MSKDATA_KeyPress(int& key);
    void MSKDATAINICIO_KeyPress(int& key);
    void MSKDATAFIM_KeyPress(int& key);
    void MSKDATA_LostFocus();
    void MSKDATAINICIO_LostFocus();
    void MSKDATAFIM_LostFocus();
    void LBLMFILTRAR_Click();
    void LBLMSEL_Click();
    void LBLMDATA_Click();
    void LBLINICIO_Click();
    void LBLFIM_Click();

    // The period check: refused with its message and focus.
    step::InputCheck CONSISTE_TEMPO();
    // The host's condition for running the check: a date field other than
    // "NÃO FILTRAR" and a mode chosen (some hosts also want FRADATAS shown).
    bool checkApplies(bool needsFrameShown) const;

    struct Values {
        QString field, mode, date, start, end, year, part;
    };
    Values values() const;

    static QStringList modesOf(const QString& list);
    // Appends the period's date conditions (placeholders and bound values) to a
    // statement whose WHERE clause is open, through the period filter builder.
    int MONTAR_FILTRO_PERIODO(SqlText& sql) const;
    // The same on a column of the host's statement (its own code) that the host's date field names.
    int MONTAR_FILTRO_PERIODO(SqlText& sql, const QString& column) const;

private:
    using Modes = PeriodProfile::Modes;
    void hideInputs();
    void rearmOnMode();
    void dateKeys(int& key);
    void leaveRangeField(ui::MaskEdBox* box);
    void refusedOnLeaving(ui::MaskEdBox* box, bool empties);
    SearchHost& m_host;
    Modes m_modes;
};
