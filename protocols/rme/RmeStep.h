#pragma once
#include "common/step/Record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Everything a step of the internal dispatch screen hands to the code that records it,
// named after the labels, boxes and lists that hold it there: the department and step,
// the RME with its choices and stage entries, the facts of the RME shown and its items.
// The screen fills a fresh value for each action (VIZOR_FRMPSS_RME::step()), so nothing of
// an earlier RME reaches the next one; the writers put their results (the new number, the
// new status, a stock entry's key) back into it and the screen takes them back
// (VIZOR_FRMPSS_RME::takeBack()).
struct RmeStep {
    // Department, step and state; the signed-in user.
    QString LBLPRC, LBLPKE, LBLPROCESSO;
    QString LBLCUS;

    // The RME: number ("Novo" while a new one is prepared), status now and the new status.
    QString LBLRME, LBLSPK, LBLSPK_NEW;
    // Its type, route, dispatch and delivery kinds, destination, department and sector (codes).
    QString LBLIDtRME, LBLIDtPSS, LBLIDtENVIO, LBLIDtENTREGA, LBLdPSS, LBLcDepto, LBLcSetor;
    QString LBLITEMS, LBLQTDEITEMS;   // item count and quantity total of the item grid
    QString TXTOBS_ENVIO;

    // Stage entries: passage receipt and hand-on, release at the destination, refusal.
    QString LBLSIT_RPP, CMBPOSICAO_RPP, TXTOBS_RPP, TXTOBS_EPP;
    QString LBLSIT_LDP, TXTOBS_LDP;
    QString CMBRECUSA, LBLsRNCP, LBLSIT_RNCP, TXTOBS_RNCP;
    // The decisions the stage row held when the RME was shown: a release or refusal another
    // workstation recorded since then makes this one's step moved, not a second decision.
    bool releasedWhenShown = false, refusedWhenShown = false;

    // Facts of the RME shown that the status rules read.
    QString LBLRSTR_RI, LBLGAR, LBLSITITEM;

    // Reversal: reason text and code, justification.
    QString CMBJUSTIFICATIVA, LBLCES, TXTJUSTIFICATIVA;

    // The party chosen in the search panel (stored by a stock entry).
    QString LBLIDtRS, LBLCRS, LBLIDcRS;
    // The key of the central stock entry a release made (kept apart from the party's LBLIDcRS).
    QString LBLIDEstq;

    // The items: the rows of GRIDRELDADOS under its header, every cell as shown. Column 6 is
    // the kind of unit ("OS" or "IDPROD"), 7 its key, 2 the product code, 4 the customer part
    // number, 5 the quantity, 8 the serial, 9 the internal control label, 13 the item
    // situation and, for a new RME, 14 the product key.
    QList<QStringList> items;

    // The texts the writers take as numbers, read once through the label table (rmeLabels):
    // the RME (none while "Novo"), its status as shown, the step and the RME type.
    std::optional<qint64> rme, spk, pke, tipoRme;

    static constexpr int kKind = 6, kKey = 7, kCode = 2, kPartNumber = 4, kQuantity = 5, kSerial = 8, kControlLabel = 9,
                         kSituation = 13, kProduct = 14;
};

// The RME screen's labels a step takes, by name: each with its text and, for the ones the
// writers read as numbers, its typed field (step::fill, step::typeAll).
const step::Labels<RmeStep>& rmeLabels();
