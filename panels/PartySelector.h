#pragma once
#include "panels/SearchHost.h"

#include <QObject>
#include <optional>

// The party selector: a kind list and a name list; the chosen party's code, kind,
// class, head office and name go into the host's result labels, and a head office
// with branches goes through the company chooser SIS_SUBFRMFILIAL.
class PartySelector : public QObject {
    Q_OBJECT
public:
    PartySelector(SearchHost& host, QWidget* container);
    // One of two selectors of a host (its entry and exit party), with a profile of its own.
    PartySelector(SearchHost& host, QWidget* container, const PartyProfile& own);

    ui::Frame* FRARAZAOSOCIAL;
    ui::Label* LBLTIPORS;
    ui::ComboBox* CMBTIPORAZAO;
    ui::ComboBox* CMBRAZAOSOCIAL;
    ui::Frame* FRAMOSTRARRS = nullptr;      // absent on the service-order quality-control form
    ui::Label* LBLRAZAOSOCIAL = nullptr;

    // The chosen party's name as the panel shows it; empty while no party is chosen (the name
    // label then holds its hint).
    QString chosenName() const;

    // The host's list loader part: the kinds of this host, "CLIENTE" preset.
    void loadKinds();
    QStringList kinds() const;

    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& key);
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();

    // A host whose profile says so keeps the chosen party's class here instead of LBLIDcRS.
    int classVariable = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const PartyProfile& profile() const;
    int partyClass() const;
    PartySelector(SearchHost& host, QWidget* container, const PartyProfile* own);
    SearchHost& m_host;
    std::optional<PartyProfile> m_own;
};
