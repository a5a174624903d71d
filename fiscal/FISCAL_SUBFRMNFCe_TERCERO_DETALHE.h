#pragma once
#include "fiscal/NfceViewer.h"

// The viewer of an NFC-e received from another party ("DETALHE NFCe TERCEIRO", form 683): a row
// of the NFC-e viewers' variant table.
class FISCAL_SUBFRMNFCe_TERCERO_DETALHE : public NfceViewer {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFCe_TERCERO_DETALHE() : NfceViewer(NfceViewer::received()) {}
};
