#pragma once
#include "common/step/Record.h"

#include <QList>
#include <QString>
#include <optional>

// Everything the RMR steps' checks, status rules, writers and printouts read of the RMR or
// dispatch on screen, named after the labels and controls that hold it there. The screen
// fills a fresh value from its controls for every step (VIZOR_FRMPSS_RMR::record()), so a
// writer never reads the screen nor the database for the record again; a writer puts its
// results (the new status, the number of a dispatch it inserted) back into it and the
// screen takes them back (VIZOR_FRMPSS_RMR::takeBack()).
struct RmrRecord {
    // Who and which step.
    QString LBLCUS;           // signed-in user code
    QString LBLUSUARIO;       // signed-in user's name (stamps, sheets)
    QString LBLPKE, LBLPRC;   // step and procedure codes
    QString CMBSEL;           // the step's text
    QString LBLPROCESSO;      // screen state: "ENVIAR", "LIBERAR", "LIBERAR RECUSA", ...
    QString LBLMSELECAO;      // "ENVIO" (a dispatch is open) or "RMR"

    // The RMR.
    QString LBLRMR;
    QString LBLIDtRMR, LBLTIPO_RMR;   // RMR type code and text
    QString LBLTIPO_RMERC;
    QString LBLSPK, LBLSPK_NEW;       // status of the record; the next one (the status rules write it)
    QString LBLQTDEITENS;             // item rows the grid loaded
    QString LBLQTDEITENS_SEL;         // rows marked "SIM"
    QString LBLFC_DT_HR_EM_RMR;       // who issued the RMR and when

    // Its entry fiscal document and party.
    QString LBLNR_FISCAL, LBLIDF_EM, LBLNR_NFE, LBLDT_NFE;
    QString LBLIDtRS, LBLCRS, LBLCMZ;
    QString LBLEMITENTE, LBLDESTINATARIO;
    QString LBLTE;                    // stock type (purchase or goods return)
    QString LBLnDevMerc;              // goods return of a type 12 RMR

    // The dispatch: the one open, or the one a send prepares ("NOVO" until it is inserted).
    QString LBLnENVIO;
    QString LBLdPSS, CMBDESTINO_PSS;          // destination code and text
    QString LBLcDepto, CMBNOME_DEPTO;
    QString LBLcSetor, CMBNOME_SETOR;
    QString LBLIDtENTREGA, CMBTIPO_ENTREGA;
    QString LBLIDtENVIO, CMBTIPO_ENVIO;
    QString TXTOBS_ENVIO;
    QString LBLFC_DT_HR_ENVIO;

    // The destination's decision and the refusal.
    QString LBLSIT_LDP, CMBPOSICAO_LDP, TXTOBS_LDP, LBLFC_DT_HR_EM_LDP;
    QString LBLsRNCP, CMBRECUSA, TXTOBS_RNCP, LBLFC_DT_HR_RNCP;
    QString LBLSIT_RNCP, CMBPOSICAO_PSS_RNCP, TXTOBS_LRCNP, LBLFC_DT_HR_LNCP;

    // The item grid, in grid order: the item's key is column 3 (a service order, or the stock
    // unit IDProd of types 5 and 12); a type 8 RMR lists its fiscal document's lines instead,
    // keyed by their product. Marked is column 0 reading "SIM".
    struct Item {
        QString key;
        bool marked = false;
        QString item, subitem, ctrlInterno, serie, situacao, pnCliente, produto, serialCliente;
    };
    QList<Item> items;
    QList<QString> markedKeys() const {
        QList<QString> out;
        for (const Item& i : items)
            if (i.marked) out << i.key;
        return out;
    }

    // The reversal's reason and justification.
    QString CMBJUSTIFICATIVA, TXTJUSTIFICATIVA;

    // What the writers leave: the unit being written and its service class, the central
    // stock entry of a release at stock, the repair position of the last outsourced-repair row
    // read (RMR type 3).
    QString LBLOS, LBLCCSP, LBLIDEstq;
    int SREP_ATUAL = 0;

    // The texts the writers take as numbers, read once through the label table (rmrLabels) when
    // a step starts: the RMR, its type, the step, the status loaded, the dispatch, the stock
    // type, the item count and the signed-in user.
    std::optional<qint64> rmr, tipoRmr, pke, spk, nEnvio, te, qtdeItens, cus;
};

// The RMR screen's labels a record takes, by name: each with its text and, for the ones the
// writers read as numbers, its typed field (step::fill, step::typeAll). The fields of the
// frame (LBLCUS, LBLPKE, LBLPRC, LBLSPK, LBLSPK_NEW) come first.
const step::Labels<RmrRecord>& rmrLabels();
