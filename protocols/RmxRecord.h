#pragma once
#include "common/Money.h"
#include "common/step/Record.h"
#include "protocols/RmxGrids.h"

#include <QDate>
#include <QList>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <optional>

// One RMX as the expedition screen (VIZOR_FRMPSS_RMX) loaded and shows it. The screen fills a
// fresh value for every RMX it shows, so nothing of an earlier RMX reaches the next; its labels
// show exactly these values, each through its row of rmxLabels() (the only place that names
// them). The closing, refusal, invoice and billing writers take it from the screen (record())
// and put their own results (new status, document and billing numbers) back with takeBack().
//
// Codes, keys and counts are numbers, amounts Money (exact), dates QDate: an empty optional is
// an empty label (or the text its row shows for none). Texts are what the registers hold as
// texts: names, descriptions, marks ("S", "SIM", "FOC") and codes kept as written (NCM, CFOP).
struct RmxRecord {
    // The RMX (VIZOR_RMX) and its status when shown.
    std::optional<qint64> rmx;        // the number, also the key of every statement
    std::optional<qint64> idtRmx;     // type: 1 units, 3 remittance, 5 sale
    QString tipoRmx;                  // the type's text
    QString protocolo;                // protocol kind text
    QString emissao;                  // issuer " - " date " - " time
    QString status;                   // status text
    std::optional<qint64> spk;        // status code when shown: the closing's check-then-write condition
    std::optional<qint64> spkNew;     // the status the closing's step gives; the invoice rows take it

    // The outgoing fiscal record (FISCAL_ARQLF through the RMX's exit-book link).
    std::optional<qint64> nrFiscal;   // none when the RMX has none
    std::optional<qint64> cnop;
    QString naturezaOperacao;
    std::optional<qint64> prnf, idtPrnf;   // pre-invoice type and its row
    QString nomePrenota;
    std::optional<qint64> ofe;        // fiscal operation
    std::optional<qint64> idtRs;      // the recipient party's kind, code, head office, participant
    QString tipoRsDest;
    std::optional<qint64> crs, cmz, cPart;
    QString ibmMark;                  // the customer's IBM mark, "N" without a row
    std::optional<qint64> nrFat;      // fiscal billing log
    std::optional<qint64> nFat;       // invoice billing log: none ("NOVO") until the closing writes it
    std::optional<qint64> nrReceita;  // the receivable
    bool newReceivable = false;       // the financial tabs show "NOVA" for a receivable not yet written

    // Passages (VIZOR_RMX_POSICAO): who received (RPP) and who handed over (EPP), and the
    // stamp the step being recorded shows (RPP, EPP or LDP).
    QString stampRpp, stampEpp, stampLdp;

    // What the RMX answers: "NFE" and the first unit's entry invoice (its number and date),
    // "NR REMESSA" and the remittance (0 for none), "VDA" and the sale.
    QString ctrl;
    std::optional<qint64> nrNfe;
    std::optional<QDate> dtNfe;
    std::optional<qint64> nrCtrl;     // the remittance or the sale
    // The control number as its label shows it: an entry invoice as "000012345-DD/MM/YYYY".
    QString controlText() const;

    // Transport of the outgoing document (its first transport row, volume and exit control).
    std::optional<qint64> idTransp, modFrete, cFrete;   // freight mode: 9 no transport
    QString modalidadeFrete, nomeFrete;
    QString mTipoCtrl;
    std::optional<qint64> idtCtrls;   // exit control: 3 collection
    QString tipoCtrls;
    std::optional<qint64> cTp;        // carrier
    QString transportadora;
    std::optional<qint64> ttcm;       // collection kind, 0 without one
    QString tipoColeta, tipoEmb;
    std::optional<qint64> qtdVol;

    // The first unit of a type-1 RMX, its order, restriction, IBM backing and customer order.
    std::optional<qint64> nrOcc;      // the customer order's number
    QString occ;                      // and its code, as the customer wrote it
    std::optional<qint64> itemOcc;    // the order's item, shown in three digits
    QString rstr;                     // restriction, as the order's record states it
    QString partNDiverge;
    std::optional<qint64> ccsp, stDev;   // service account; the unit's return status
    QString vemIbm, psIbm;
    std::optional<qint64> cpIbm;      // IBM process
    QString spgIbm;                   // backing record's code for the additional data
    QString sels = QStringLiteral("N");   // IBM process flag
    std::optional<Money> vOcc, vVda, vServ;   // customer-order item; "0" when none
    QString pnCliente;
    std::optional<qint64> codProd;
    QString codigo, ncm, orig;        // as the product register writes them

    // Emitter (the company) and recipient.
    QString tipoRsEmit, emitente, cnpjEmit, ieEmit, ufOrig, cUfEmit, ccm, cMunFg;
    QString destinatario, classe, ieRgDest, cnpjCpfDest, ufDest, pais;
    // A customer's billing profile and fiscal settings.
    QString mfc, tfc;                 // billing model and type ("FOC", "FFC", "FCL", ...)
    std::optional<qint64> opfi;       // financial operation
    QString operacaoFinanceira;
    std::optional<qint64> fOpfi;      // payment form (also the term's name)
    QString formaOpfi;
    std::optional<qint64> tOpfi;      // payment type: 3 divides
    QString tipoOpfi;
    std::optional<qint64> tpar;       // instalments
    std::optional<QDate> dtVcto;      // due date
    QString partCodMark, cvl4, ind;
    QString serialProd = QStringLiteral("N"), tipoSerialProd = QStringLiteral("N");

    // The company's fiscal profile and the document's CFOP.
    std::optional<qint64> crtEmit, cTf, tfaSn;   // tax regime, tax code, Simples Nacional band
    // A rate of the profile: its value, and its text as the branch that read it shows it ("3,00"
    // for a band's, "7,6" by the rules, "0" for a band's rate left null).
    struct Rate {
        std::optional<Money> value;
        QString text;
        static Rate grouped(const std::optional<Money>& m, const QString& none);
        static Rate plain(const Money& m);
    };
    Rate pIcms, pPis, pCofins;
    QString cfops;

    // Billing definition: whether the closing makes a receivable and instalments ("SIM", "NAO";
    // none once the closing has run), and the currency.
    QString geraReceita, geraFatura;
    std::optional<qint64> cMo;
    std::optional<Money> cfmo;        // exchange rate
    QString siglaTotPedido, siglaTotVenda;
    // The fiscal operation kind of the contract behind the customer order (0: none).
    int operacaoFiscalContrato = 0;

    // Totals: the fiscal record's, replaced by the order lines' sums where those give one.
    std::optional<Money> vTotProd, vTotNf, vTotBcIcms, vTotIcms, vTotBcIst, vTotIst, vTotIcmsDeson, vTotFcp, vTotFcpSt,
        vTotFcpStRet, vTotFcpUfDest, vTotIcmsUfDest, vTotIcmsUfRem, vTotIpi, vTotIpiDev, vTotBcPis, vTotPis, vTotPisSt,
        vTotBcCofins, vTotCofins, vTotCofinsSt, vTotIImport, vTotAbtTrib, vTotTrib, vTotFrete, vTotSeguro, vTotOutros, vTotDesc;
    // Billing totals and the receivable.
    std::optional<Money> vTotFat, vTotServ, vTotVda, vReceita;
    // The receivable's values on the financial tab (pre-invoice types 1, 4, 6, 7, 8).
    std::optional<Money> vOrig, vDesc, vLiq, vPag, vTroco;
    std::optional<Money> qtdeItens;   // order lines: quantity
    std::optional<qint64> totalItens; // and count

    // The additional data of the outgoing document while its writer composes it (empty
    // before and after).
    QString infAdFisco, infAdCpl;

    // The grids as data: the order lines with their totals, and the units (service orders of
    // a type-1 RMX: units.numbers("OS_ADECLI"), in grid order).
    rmxgrids::OrderLines orderLines;
    rmxgrids::Units units;
    // The industry tab's labour and input lines (GRIDMAODEOBRA, GRIDINSUMO), as loaded when
    // the tab is shown; empty otherwise.
    gridtable::Load labourLines, inputLines;

    // The marks the gates, writers and display compare, named here once.
    bool ibm() const { return ibmMark == QLatin1String("S"); }
    bool foc() const { return tfc == QLatin1String("FOC"); }   // billed on the customer's order
    bool gerarReceita() const { return geraReceita == QLatin1String("SIM"); }
    bool gerarFatura() const { return geraFatura == QLatin1String("SIM"); }
    bool partCod() const { return partCodMark == QLatin1String("S"); }
    // Marks that only a text tells (no code stands beside it).
    bool instalments() const { return tipoOpfi == QLatin1String("PARCELADO"); }   // the payment divides
    bool individual() const { return classe == QLatin1String("F"); }   // the recipient is a person (CPF, RG)
    bool company() const { return classe == QLatin1String("J"); }      // or a company (CNPJ, IE)
    bool selsMarked() const { return sels == QLatin1String("S"); }     // an IBM process of its own
    // The IBM processes of the automatic pallet.
    bool palletProcess() const {
        return psIbm == QLatin1String("DOA REPARO - PALLET AUTOMATICO") || psIbm == QLatin1String("EARLY LIFE-PALLET AUTOMATICO");
    }
    // The freight account that asks for a carrier.
    bool carriedFreight() const {
        return nomeFrete == QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL") || nomeFrete == QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA");
    }
    bool newBilling() const { return !nFat; }   // no invoice billing log written yet
    // The pre-invoice types whose closing makes a receivable.
    bool billedType() const { return among(prnf, {1, 4, 6, 7, 8}); }
    // Whether a code is one of these.
    static bool among(std::optional<qint64> code, std::initializer_list<qint64> codes) {
        return code && std::find(codes.begin(), codes.end(), *code) != codes.end();
    }

    // A value by label name, as its label shows it; empty for a name it has not.
    QString caption(const QString& label) const;
    // The total stored in a column (FISCAL_ARQLF's vTotProd ..., the billing's vTotFAT ...,
    // vRECEITA; names match without regard to case), as its field; nullptr for a column that
    // holds none of the record's totals.
    static std::optional<Money> RmxRecord::*total(const QString& column);
    // A text as the label of that name would show it, into its field: the step refused, naming
    // the value, for a text that is not of the field's kind (nothing is written).
    void take(const QString& label, const QString& text);
    // Every label name this record fills.
    static const QStringList& labels();
};

// A total of the record: the column it is stored in, the label that shows it, its field and
// its name in a refusal.
struct RmxTotal {
    const char* column;
    const char* label;
    std::optional<Money> RmxRecord::*field;
    const char* what;
};
// Every total, in the order the record's table lists their labels.
const QList<RmxTotal>& rmxTotals();

// The record's labels: each label's name, its field and how it shows (the step kit's table).
const step::Fields<RmxRecord>& rmxLabels();
