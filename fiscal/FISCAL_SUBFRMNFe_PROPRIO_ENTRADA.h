#pragma once
#include "fiscal/NfeViewer.h"

// The own incoming NF-e viewer ("DETALHE NFe PROPRIO-ENTRADA", form 545): one NF-e the company
// issued for goods it receives, with the receipt protocol and goods receipt behind it, the
// purchase and its expense, the supplier orders, transport and parties. Reads only.
class FISCAL_SUBFRMNFe_PROPRIO_ENTRADA : public NfeViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_PROPRIO_ENTRADA();

    // The record statement, by the record's own number or, without one, by its NF-e number.
    static QString statement(bool byRecord);

    // Form values of the loaded record.
    QString CFOP_DOCUMENTO;
    QString AAMM_NOTA;   // the bookkeeping month, year first; empty without one
    qint32 IDBXOCF_DOCUMENTO = 0;
    qint32 IDTRANSP_DOCUMENTO = 0;
    qint32 IDTEMB_DOCUMENTO = 0;

    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETO_TRANSPORTE();
};
