#pragma once
#include "common/step/Record.h"

#include <QString>
#include <QStringList>
#include <optional>

// Everything the verdict writers read of one unit on the service-order quality-control
// workstation, named after the labels that hold it there. The workstation fills a fresh
// value for every unit, so nothing of an earlier unit can reach the next one; the writers
// put their own results (new status, keys, values) back into it.
struct VerdictUnit {
    // Login context and step.
    QString LBLCUS;        // signed-in user code
    QString LBLcRSS;       // registered company
    QString LBLPKE;        // "1186", "1187", "1188", "1189"; "9310" for the reversal
    QString LBLPRC;        // "14001" (quality control) or "15999" (reversal)
    QString LBLPROCESSO;   // "APROVAR" or "REPROVAR"; "AT.ESTOQUE" during the stock step
    int CONTADOR_LOTE = 0; // batch unit counter (1-based) under process 1187

    // Order.
    QString LBLOS;
    QString LBLSPK;        // status before the verdict
    QString LBLSPK_POSICAO; // status the position row must still hold when it differs (the block this screen wrote)
    QString LBLSPK_NEW;    // set by ATUALIZAR_STATUS_VANTORIS
    QString LBLSPROD, LBLSITOS, LBLStDev;
    QString LBLCS, LBLCCSP, LBLTPDEBITO;
    QString LBLCODPROD, LBLPN_CLIENTE, LBLCTRLINTERNO, LBLSERIE;
    QString LBLCODPROD_DIV, LBLPNCORRETO;
    QString LBLSITITEM, LBLDM, LBLSTS, LBLCTR;
    QString LBLRMR, LBLNFENTRADA, LBLDTNFENTRADA;   // entry document; date "DD/MM/YYYY"
    QString LBLIDtRS, LBLCRS, LBLCMZ;
    QString LBLCODTEC;     // technician who repaired the unit

    // Customer profile and IBM label.
    QString LBLIBM = QStringLiteral("N");
    QString LBLIBM52S;
    QString LBLSEMANA;     // week shown at lookup; the checklist writes the week of the write
    QString LBLTFOP, LBLTPL_OCC, LBLcTFC;
    QString LBLUF_Orig, LBLUF_Dest, LBLNCM, LBLORIG, LBLcRT;

    // Customer purchase-order line: the one the approval check found, or the one the unit took.
    QString LBLIDocc = QStringLiteral("0");
    // The customer whose free line the approval takes inside its own transaction (0: none to take).
    qint64 OCC_CLIENTE = 0;
    QString LBLcFamProd;
    QString LBLNR_OCC;     // set by GRAVAR_FISCAL_LFRELRETORNO_OCC of this unit only

    // Value labels (decimal text), written by the revenue-line writer.
    QString LBLvMAOBRA, LBLvLABO, LBLvCTRQ, LBLvPECA, LBLvPECAORCA, LBLvCOMSERV, LBLvTERZ;
    QString LBLvVDA, LBLvSERV, LBLvFAT;

    // Rates of the company's fiscal profile (percent, decimal text; empty counts 0).
    QString ALIQUOTA_ICMS, ALIQUOTA_IPI, ALIQUOTA_ISS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_IRPJ;
    double ALIQUOTA_CSLL = 0.0;

    // Approval and rejection frames.
    QString CMBEMBALAGEM;         // "DISPENSAR", "NORMAL", "URGENTE"
    QString TXTOBSVELDO;          // closing observation
    QString LBLCODMREPROVA;       // rejection reason code
    QString TXTOBSERVREPROVADO;   // rejection observation
    QStringList CMBCHK;           // check-up answers 1..9 (usually empty)

    // Results of the writers for this unit.
    QString LBLICQ;               // audit record number
    QString LBLSPR;               // repair situation written on the technician sheet
    QString LBLCHKLIST;           // checklist number
    qint64 ULTIMO_IDFAT = 0;      // revenue line key
    QString ANO_SEQ, SEQ_TEXTO, SEQ_LETRA;
    int SEQ_NUMERO = 0;
    // Set when the unit was refused because its status is no longer the one it was judged at.
    bool moved = false;

    // The texts the writers take as numbers, read through the label table (verdictLabels) when
    // the unit's step starts and again by the status rules (a step changes its state first):
    // the order, its service class and account, the step and procedure, the company.
    std::optional<qint64> os, cs, ccsp, pke, prc, crss;
};

// The workstation's labels a unit takes, by name: each with its text and, for the ones the
// writers read as numbers, its typed field (step::fill, step::typeAll). The frame's own
// (LBLCUS, LBLcRSS, LBLPKE, LBLPRC, LBLSPK, LBLSPK_NEW) come first.
const step::Labels<VerdictUnit>& verdictLabels();
