#pragma once
#include "fiscal/NfceViewer.h"

// The viewer of an NFC-e the company issued ("DETALHE NFCe PROPRIO", form 682): a row
// of the NFC-e viewers' variant table.
class FISCAL_SUBFRMNFCe_PROPRIO_DETALHE : public NfceViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFCe_PROPRIO_DETALHE() : NfceViewer(NfceViewer::own()) {}
};
