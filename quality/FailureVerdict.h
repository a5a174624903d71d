#pragma once
#include "quality/FailureRules.h"

#include <QString>
#include <QStringList>

// Everything the failure-analysis writers read of one inspected unit, named after the labels
// and inputs that hold it on the failure-analysis screen. The screen fills a fresh value for
// every verdict, so nothing of an earlier unit reaches the next one; the verdict puts its own
// results (new status, remapped account, the return mark on the order) back into it.
struct FailureUnit {
    // Login context, procedure and step.
    QString LBLCUS;
    QString LBLPRC;            // "14201" or "15899"
    QString LBLPKE;            // "204", "9305"
    QString CMBSEL;            // the step's text
    QString LBLCFS = QStringLiteral("161");

    // The order as the panel showed it.
    QString LBLOS, LBLRMR;
    QString LBLSPK;            // the position's status when the order was shown
    QString LBLCCSP, LBLCS, LBLDM, LBLSITITEM, LBLSITOS;
    QString LBLCODPROD, LBLPN_CLIENTE, LBLCTRLINTERNO, LBLSERIE;
    QString LBLNR_NFE, LBLDT_NFE;   // the entering NF-e; date "DD/MM/YYYY"
    QString LBLIDtRS, LBLCRS, LBLCMZ;
    QString LBLIBM = QStringLiteral("N");

    // The verdict panel.
    QString CMBINSPECAO;       // "OK-LIBERADO" or "NÃO"
    QString CMBMOTIVODEV;      // the return reason
    QString LBLSITITEM_SEL;    // "OK" or the reason's situation
    QString LBLRSTR;           // restriction kind chosen
    QString TXTPNCORRETO;      // correct part number (restriction kind 1)
    QString CMBACAO;           // action of a sale-warranty unit
    QString TXTOBSINSP;        // observation

    // Results.
    QString LBLSPK_NEW;
    bool moved = false;        // refused: the order moved on since it was shown
};

// The closing of a received note.
struct FailureClosing {
    QString LBLCUS;
    QString LBLRMR;            // the note's receipt protocol
    QString LBLNR_FISCAL;      // its fiscal record (empty: no fiscal row changes)
    QString LBLIBM = QStringLiteral("N");
    QStringList orders;        // the orders of the note's item grid, top to bottom
    QString TXTSPGIBM;         // week/year "SS/AA" of an IBM customer's units; empty: not written
    bool CHKDOA = false;
};

namespace falha {

// The longest observation the analysis record keeps.
constexpr int kObservacaoMax = 255;

// Status and account of the verdict (the engine and the remap), into the unit; false when no
// status follows the verdict.
bool ATUALIZAR_STATUS_VANTORIS(FailureUnit& u);

// Writers of one verdict, on the open main connection inside the verdict's transaction
// (GRAVAR_VEREDITO opens it); none commits.
void GRAVAR_MORVAN_OS_ANALISEFALHA(FailureUnit& u);
void GRAVAR_OS_DISPONIVEL(FailureUnit& u);
void GRAVAR_OS_ARQUIVO_POSICAO(FailureUnit& u);
void GRAVAR_FISCAL_LFRELRETORNO(FailureUnit& u);
void GRAVAR_OS_ARQUIVO_RESTRICAO(FailureUnit& u);
void GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(FailureUnit& u);
void GRAVAR_OS(FailureUnit& u);
void GRAVAR_FLUXO_TRABALHO(FailureUnit& u);
// The maintenance: the order's active restriction, restriction-position and release rows go.
void LIMPAR_MANUTENCAO(FailureUnit& u);

// Records the verdict of one unit, every write of its plan or none, as one transaction.
// Returns false (after showing why, with nothing written) when the verdict is refused; a
// database failure propagates to the caller's error trap with the verdict rolled back.
bool GRAVAR_VEREDITO(FailureUnit& u);

// Closes the note: its fiscal record to 505 and, for an IBM customer, the week and DOA mark
// on the analysis rows of its orders; one transaction. False after saying why it stayed open.
bool ENCERRAR_NOTA(const FailureClosing& c);

} // namespace falha
