#pragma once
#include "common/Money.h"
#include "common/step/Parse.h"
#include "protocols/RmxGrids.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <optional>

// One RMX as the expedition screen (VIZOR_FRMPSS_RMX) loaded and shows it, named after the
// labels that hold it there. The screen fills a fresh value for every RMX it shows, so
// nothing of an earlier RMX reaches the next; its labels show exactly these values. The
// closing, refusal, invoice and billing writers take it from the screen (record()) and put
// their own results (new status, document and billing numbers) back with takeBack().
//
// Texts are the labels' captions. Money is exact (never a double) and shows as
// "###,###,##0.00"; an empty optional is an empty caption.
struct RmxRecord {
    // What the invoice billing log shows before the closing writes one.
    static inline const QString kNew = QStringLiteral("NOVO");

    // The RMX (VIZOR_RMX) and its status when shown.
    QString LBLRMX;                 // number, also the key of every statement
    QString LBLIDtRMX, LBLTIPO_RMX;  // type code ("1" units, "3" remittance, "5" sale) and text
    QString LBLPROTOCOLO;           // protocol kind text
    QString LBLFC_DT_HR_EM_RMX;     // issuer " - " date " - " time
    QString LBLSTATUS_VANTORIS;     // status text
    std::optional<qint64> spk;      // status code when shown: the closing's check-then-write condition
    QString LBLSPK_NEW;             // the status the closing's step gives; the invoice rows take it

    // The outgoing fiscal record (FISCAL_ARQLF through the RMX's exit-book link).
    QString LBLNR_FISCAL;           // empty when the RMX has none
    QString LBLCNOP, LBLNATUREZA_OPERACAO;
    QString LBLPRNF, LBLNOME_PRENOTA, LBLIDtPRNF;   // pre-invoice type
    QString LBLOFE;                 // fiscal operation
    QString LBLIDtRS, LBLTIPO_RS_Dest, LBLCRS, LBLCMZ, LBLcPART;   // the recipient party
    QString LBLIBM;                 // customer's IBM flag, "N" without a row
    QString LBLNR_FAT;              // fiscal billing log
    QString LBLnFat = kNew;         // invoice billing log: "NOVO" until the closing writes it
    QString LBLNR_RECEITA;          // "NOVA" on the financial tabs until the closing writes it

    // Passages (VIZOR_RMX_POSICAO): who received (RPP) and who handed over (EPP), and the
    // stamp the step being recorded shows (RPP, EPP or LDP).
    QString LBLFC_DT_HR_EM_RPP, LBLFC_DT_HR_EM_EPP, LBLFC_DT_HR_EM_LDP;

    // What the RMX answers: "NFE" and the first unit's entry invoice ("000000000-DD/MM/YYYY",
    // split by position by the billing-log writer), "NR REMESSA" and the remittance, "VDA" and the sale.
    QString LBLCTRL, LBLNR_CTRL;

    // Transport of the outgoing document (its first transport row, volume and exit control).
    QString LBLIDtransp, LBLMODFRETE, LBLMODALIDADE_FRETE, LBLcFRETE, LBLNOME_FRETE;
    QString LBLMTIPOCTRL, LBLIDtCTRLS, LBLTIPO_CTRLS;
    QString LBLcTP, LBLTRANSPORTADORA;
    QString LBLTTCM, LBLTIPO_COLETA, LBLTIPO_EMB, LBLQTD_VOL;

    // The first unit of a type-1 RMX, its order, restriction, IBM backing and customer order.
    QString LBLNR_OCC, LBLOCC, LBLITEM_OCC;
    QString LBLRSTR, LBLPARTNDIVERGE, LBLCCSP, LBLStDev;
    QString LBLVEMIBM, LBLPSIBM, LBLCP_IBM;
    QString SPGIBM_RMX;                         // backing record's code for the additional data
    QString SELS_RMX = QStringLiteral("N");     // IBM process flag
    std::optional<Money> LBLvOCC, LBLvVDA, LBLvSERV;   // customer-order item; "0" when none
    QString LBLPNCLIENTE, LBLCODPROD, LBLCODIGO, LBLNCM, LBLORIG;

    // Emitter (the company) and recipient.
    QString LBLTIPO_RS_EMIT, LBLEMITENTE, LBLCNPJ_EMIT, LBLIE_EMIT, LBLUF_Orig, LBLcUF_Emit, LBLCCM, LBLcMunFG;
    QString LBLDESTINATARIO, LBLCLASSE, LBLIERG_Dest, LBLCNPJCPF_Dest, LBLUF_Dest, LBLPAIS;
    // A customer's billing profile and fiscal settings.
    QString LBLMFC, LBLTFC;                     // billing model and type ("FOC", "FFC", "FCL", ...)
    QString LBLOpfi, LBLOPERACAO_FINANCEIRA;    // financial operation
    QString LBLfOpfi, LBLFORMA_OPFI;            // payment form (also the term's name)
    QString LBLTOpfi, LBLTIPO_OPFI;             // payment type ("3"/"PARCELADO" divides)
    QString LBLTPAR;                            // instalments
    QString LBLDT_VCTO;                         // due date "DD/MM/YYYY"
    QString LBLPARTCOD, LBLCVL4, LBLIND;
    QString SERIAL_PROD = QStringLiteral("N"), TIPO_SERIAL_PROD = QStringLiteral("N");

    // The company's fiscal profile and the document's CFOP.
    QString LBLcRT_Emit, LBLcTF, LBLTFA_SN, LBLpIcms, LBLpPis, LBLpCofins, LBLCFOPS;

    // Billing definition: whether the closing makes a receivable and instalments, and the currency.
    QString LBLGERAR_RECEITA, LBLGERAR_FATURA;
    QString LBLcMO, LBLCFMO, LBLSIGLATOTPEDIDO, LBLSIGLATOTVENDA;
    // The fiscal operation kind of the contract behind the customer order (0: none).
    int OPERACAO_FISCAL_CONTRATO = 0;

    // Totals: the fiscal record's, replaced by the order lines' sums where those give one.
    std::optional<Money> LBLvTotPROD, LBLvTotNF, LBLvTotBCICMS, LBLvTotICMS, LBLvTotBCIST, LBLvTotIST,
        LBLvTotICMSDESON, LBLvTotFCP, LBLvTotFCPST, LBLvTotFCPSTRet, LBLvTotFCPUF_Dest, LBLvTotICMSUF_Dest,
        LBLvTotICMSUF_Rem, LBLvTotIPI, LBLvTotIPIdev, LBLvTotBCPIS, LBLvTotPIS, LBLvTotPISST, LBLvTotBCCOFINS,
        LBLvTotCOFINS, LBLvTotCOFINSST, LBLvTotIIMPORT, LBLvTotABTTRIB, LBLvTotTRIB, LBLvTotFRETE, LBLvTotSEGURO,
        LBLvTotOUTROS, LBLvTotDESC;
    // Billing totals and the receivable.
    std::optional<Money> LBLvTotFat, LBLvTotServ, LBLvTotVda, LBLvRECEITA;
    // The receivable's values on the financial tab (pre-invoice types 1, 4, 6, 7, 8).
    std::optional<Money> LBLvOrig, LBLvDesc, LBLvLiq, LBLvPag, LBLvTroco;
    QString LBLQTDEDEITEMS, LBLTOTALDEITEMS;   // order lines: quantity and count

    // The additional data of the outgoing document while its writer composes it (empty
    // before and after).
    QString LBLinfAdFisco, LBLinfAdCpl;

    // The grids as data: the order lines with their totals, and the units (service orders of
    // a type-1 RMX: units.numbers("OS_ADECLI"), in grid order).
    rmxgrids::OrderLines orderLines;
    rmxgrids::Units units;
    // The industry tab's labour and input lines (GRIDMAODEOBRA, GRIDINSUMO), as loaded when
    // the tab is shown; empty otherwise.
    gridtable::Load labourLines, inputLines;

    // The codes and marks the gates, writers and display compare, read from the texts the
    // record holds, so a writer that sets a text (or a test that does) reads its code at once;
    // nothing for an empty text or one that is no number.
    std::optional<qint64> idtRmx() const { return parse::whole(LBLIDtRMX); }   // 1 units, 3 remittance, 5 sale
    std::optional<qint64> prnf() const { return parse::whole(LBLPRNF); }       // pre-invoice type
    std::optional<qint64> ofe() const { return parse::whole(LBLOFE); }         // fiscal operation
    std::optional<qint64> opfi() const { return parse::whole(LBLOpfi); }       // financial operation
    std::optional<qint64> tOpfi() const { return parse::whole(LBLTOpfi); }     // payment type: 3 divides
    std::optional<qint64> stDev() const { return parse::whole(LBLStDev); }     // the unit's return status
    std::optional<qint64> crtEmit() const { return parse::whole(LBLcRT_Emit); }   // the company's tax regime
    std::optional<qint64> modFrete() const { return parse::whole(LBLMODFRETE); }  // freight mode: 9 no transport
    std::optional<qint64> cFrete() const { return parse::whole(LBLcFRETE); }
    std::optional<qint64> idtCtrls() const { return parse::whole(LBLIDtCTRLS); }  // exit control: 3 collection
    std::optional<qint64> nrFiscal() const { return parse::whole(LBLNR_FISCAL); }
    std::optional<qint64> nrOcc() const { return parse::whole(LBLNR_OCC); }
    bool ibm() const { return LBLIBM == QLatin1String("S"); }
    bool foc() const { return LBLTFC == QLatin1String("FOC"); }                // billed on the customer's order
    bool gerarReceita() const { return LBLGERAR_RECEITA == QLatin1String("SIM"); }
    bool gerarFatura() const { return LBLGERAR_FATURA == QLatin1String("SIM"); }
    bool partCod() const { return LBLPARTCOD == QLatin1String("S"); }
    // Marks that only a text tells (no code stands beside it), named here once.
    bool instalments() const { return LBLTIPO_OPFI == QLatin1String("PARCELADO"); }   // the payment divides
    bool individual() const { return LBLCLASSE == QLatin1String("F"); }   // the recipient is a person (CPF, RG)
    bool company() const { return LBLCLASSE == QLatin1String("J"); }      // or a company (CNPJ, IE)
    // The freight account that asks for a carrier.
    bool carriedFreight() const {
        return LBLNOME_FRETE == QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL") || LBLNOME_FRETE == QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA");
    }
    bool newBilling() const { return LBLnFat == kNew; }   // no invoice billing log written yet
    // The pre-invoice types whose closing makes a receivable.
    bool billedType() const { return among(prnf(), {1, 4, 6, 7, 8}); }
    // Whether a code is one of these.
    static bool among(std::optional<qint64> code, std::initializer_list<qint64> codes) {
        return code && std::find(codes.begin(), codes.end(), *code) != codes.end();
    }

    // A value by label name, as text (the caption it shows); empty for a name it has not.
    QString caption(const QString& label) const;
    // The amount a money label shows, by name; nullptr for a name that is not one.
    std::optional<Money>* amount(const QString& label);
    // Every label name this record fills.
    static const QStringList& labels();
};
