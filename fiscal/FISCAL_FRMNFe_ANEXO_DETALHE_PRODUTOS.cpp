/*
 * Shows one item of a fiscal note on a read-only screen of nested tab strips. One table of value
 * labels drives both the layout, built in the constructor, and the bindings of a single joined
 * statement. EXIBIR_PEDIDO_SELECIONADO reads the item by the key held in a label, keeps its flags
 * in the form and fills the labels. afterPlan then hides the pages and brings back those the flags
 * call for, while arrange applies the itemtax rules to the tax frames. Flags and captions must
 * therefore be set before afterPlan runs, since it reads them and not the database. Two grids, for
 * import and medicine rows, load separately by another key.
 */
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"
#include "common/SqlText.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/CallerSwitch.h"
#include "fiscal/DetailControls.h"
#include "fiscal/ItemTaxRules.h"

#include <QSet>

TESRON_REGISTER_FORM(FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS)

namespace {

using namespace detailcontrols;
using gridtable::Fmt;
const QString kName = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS");

// A free function, because the base class is constructed from its result before any member of the
// form exists.
viewer::Member annexMember() {
    return callerswitch::member(kName, QStringLiteral("DETALHE-NFe-PRODUTOS"), 704, QStringLiteral("DETALHES DE PRODUTOS E SERVIÇOS -NFe"));
}

// A value label of the item: its column, its mask (money and rates "##,##0.00", quantities
// "##,####0.0000", unit values "##,##0.0000000000", else as stored), the frame it sits in, and
// the code column without which it stays empty (the text of a code).
struct Value {
    // Used both as the name of the control to create and as the target of the binding, so a
    // misspelling would part the box from its value.
    const char* label;
    // Read as UTF-8, unlike the other texts here, which are read as Latin-1. It is empty for a
    // label whose caption comes from an itemtax pair or that has none.
    const char* caption;
    // Null for a box that is laid out but bound to no column; record() skips it, so the statement
    // never writes to it.
    const char* column;
    // Turned into a grid format by maskOf, where a letter it does not know falls back to plain
    // text.
    char mask;   // 'M', 'Q', 'U' or ' '
    // The frame also chooses how many boxes go in a row and how wide they are, through the grid
    // table in the constructor.
    const char* frame;
    // Names a column of the same row, not a label. Null means the value depends on no code.
    const char* code = nullptr;
};

// The order of the rows is part of the layout: the constructor hands out places in each frame in
// this order, so moving a row moves its box and those after it. LBLxProd reads the joined
// product's NOME_PRODUTO, not the item's own xProd.
const QList<Value>& values() {
    static const QList<Value> t = {
        {"LBLnItem", "ITEM", "ITEM", ' ', "FRAPRODUTO_NOTA"}, {"LBLCODPROD", "CODPROD", "CODPROD", ' ', "FRAPRODUTO_NOTA"},
        {"LBLPN_CLIENTE", "PN CLIENTE", "PN_CLIENTE", ' ', "FRAPRODUTO_NOTA"}, {"LBLcPROD", "cProd", "cProd", ' ', "FRAPRODUTO_NOTA"},
        {"LBLxProd", "xProd", "NOME_PRODUTO", ' ', "FRAPRODUTO_NOTA"}, {"LBLcEAN", "cEAN", "cEAN", ' ', "FRAPRODUTO_NOTA"},
        {"LBLcEANTrib", "cEANTrib", "cEANTrib", ' ', "FRAPRODUTO_NOTA"}, {"LBLCFOP", "CFOP", "CFOP", ' ', "FRAPRODUTO_NOTA"},
        {"LBLuCom", "uCom", "uCOM", ' ', "FRAPRODUTO_NOTA"}, {"LBLuTrib", "uTrib", "uTRIB", ' ', "FRAPRODUTO_NOTA"},
        {"LBLindTot", "indTot", "INDTOT", ' ', "FRAPRODUTO_NOTA"}, {"LBLxPed", "xPed", "XPED", ' ', "FRAPRODUTO_NOTA"},
        {"LBLnItemPed", "nItemPed", "NitemPed", ' ', "FRAPRODUTO_NOTA"},
        {"LBLqCom", "qCom", "qCom", 'Q', "FRADADOS_MVE"}, {"LBLqTrib", "qTrib", "qTrib", 'Q', "FRADADOS_MVE"},
        {"LBLvUnCom", "vUnCom", "vUnCom", 'U', "FRADADOS_MVE"}, {"LBLvUnTrib", "vUnTrib", "vUnTrib", 'U', "FRADADOS_MVE"},
        {"LBLvProd", "vProd", "vProd", 'M', "FRADADOS_MVE"}, {"LBLvFrete", "vFrete", "vFRETE", 'M', "FRADADOS_MVE"},
        {"LBLvSeg", "vSeg", "vSeguro", 'M', "FRADADOS_MVE"}, {"LBLvDesc", "vDesc", "vDESC", 'M', "FRADADOS_MVE"},
        {"LBLvOutro", "vOutro", "vOUTROS", 'M', "FRADADOS_MVE"},
        {"LBLNCM", "NCM", "NCM", ' ', "FRADADOS_NCM"}, {"LBLEXTIPI", "EXTIPI", "EXTIPI", ' ', "FRADADOS_NCM"},
        {"LBLCEST", "CEST", "CEST", ' ', "FRADADOS_NCM"}, {"LBLindEscala", "indEscala", "indEscala", ' ', "FRADADOS_NCM"},
        {"LBLCNPJFab", "CNPJFab", "CNPJFab", ' ', "FRADADOS_NCM"}, {"LBLcBenef", "cBenef", "cBenef", ' ', "FRADADOS_NCM"},
        {"LBLGENERO", "GENERO", "GENERO", ' ', "FRADADOS_NCM"},
        {"LBLvTrib", "vTrib", "vTrib", 'M', "FRATOTAIS"}, {"LBLvAbtTrib", "vAbtTrib", "vAbtTrib", 'M', "FRATOTAIS"},
        {"LBLvAbtNTrib", "vAbtNTrib", "vAbtNTrib", 'M', "FRATOTAIS"},
        {"LBLIDcstICMS", "ID", "IDcstICMS", ' ', "FRACST_ICMS"}, {"LBLCST_ICMS", "CST ICMS", "CST_ICMS", ' ', "FRACST_ICMS", "IDcstICMS"},
        {"LBLNOME_CSTICMS", "", "NOME_CSTICMS", ' ', "FRACST_ICMS", "IDcstICMS"}, {"LBLORIG", "ORIGEM", "orig", ' ', "FRACST_ICMS"},
        {"LBLORIGEM_MERCADORIA", "", "ORIGEM_MERCADORIA", ' ', "FRACST_ICMS", "orig"},
        {"LBLmodBC", "", "modBC_ICMS", ' ', "FRAICMS"}, {"LBLMODALIDADE_BC", "", "MODALIDADE_BC", ' ', "FRAICMS", "modBC_ICMS"},
        {"LBLpIcms", "", "pICMS", 'M', "FRAICMS"}, {"LBLpRedBC_ICMS", "", "pRedBC_ICMS", 'M', "FRAICMS"},
        {"LBLpDiferimento", "", nullptr, ' ', "FRAICMS"}, {"LBLMOTIVO_DesonICMS", "", "MOTIVO_DesonICMS", ' ', "FRAICMS", "motDesonICMS"},
        {"LBLMOTDESICMS", "", "motDesonICMS", ' ', "FRAICMS"}, {"LBLmotDesonICMS", "", nullptr, ' ', "FRAICMS"},
        {"LBLvBC_ICMS", "", "vBC_ICMS", 'M', "FRAICMS"}, {"LBLvICMS", "", "vICMS", 'M', "FRAICMS"}, {"LBLvBCRedICMS", "", nullptr, ' ', "FRAICMS"},
        {"LBLvICMSDif", "", "vICMSDif", 'M', "FRAICMS"}, {"LBLpICMSDif", "", "pICMSDIF", 'M', "FRAICMS"},
        {"LBLvCredIcmsSN", "", "vCredIcmsSN", 'M', "FRAICMS"}, {"LBLpCredSN", "", "pCredSN", 'M', "FRAICMS"},
        {"LBLpST", "", "pST", 'M', "FRAICMS"}, {"LBLpRedBC_IcmsEfet", "", "pRedBC_IcmsEfet", 'M', "FRAICMS"},
        {"LBLpBCOp", "", "pBCop", ' ', "FRAICMS"}, {"LBLvIcmsOp", "", "vICMSOp", 'M', "FRAICMS"}, {"LBLvIcmsEfet", "", "vICMSEfet", 'M', "FRAICMS"},
        {"LBLvBC_FCP", "vBC FCP", "vBC_FCP", 'M', "FRAICMS_FCP"}, {"LBLpFCP", "pFCP", "pFCP", 'M', "FRAICMS_FCP"},
        {"LBLvFCP", "vFCP", "vFCP", 'M', "FRAICMS_FCP"},
        {"LBLPMVAST", "", "pMVAST", ' ', "FRAICMSST"}, {"LBLmodBC_IST", "", "modBC_IST", ' ', "FRAICMSST"},
        {"LBLpIST", "", "pIST", 'M', "FRAICMSST"}, {"LBLPMVASTST", "", nullptr, ' ', "FRAICMSST"},
        {"LBLMODALIDADE_BCST", "", "MODALIDADE_BCST", ' ', "FRAICMSST", "modBC_IST"}, {"LBLpRedBC_IST", "", "pRedBC_IST", 'M', "FRAICMSST"},
        {"LBLvBC_FCPST", "vBC FCPST", "vBC_FCPST", 'M', "FRAICMSST"}, {"LBLpFCPST", "pFCPST", "pFCPST", 'M', "FRAICMSST"},
        {"LBLvFCPST", "vFCPST", "vFCPST", 'M', "FRAICMSST"},
        {"LBLUF_ST", "", "UF_ST", ' ', "FRAICMSST"}, {"LBLvBC_IST", "", "vBC_IST", 'M', "FRAICMSST"},
        {"LBLpIcmsEfet", "", "pICMSEfet", 'M', "FRAICMSST"}, {"LBLvIST", "", "vIST", 'M', "FRAICMSST"},
        {"LBLvBC_IcmsEfet", "", "vBC_ICMSEfet", 'M', "FRAICMSST"}, {"LBLvISTRet", "", "vISTRet", 'M', "FRAICMSST"},
        {"LBLvBC_ISTRet", "", "vBC_ISTRet", 'M', "FRAICMSST"},
        {"LBLvBC_FCPSTRet", "vBCFCPSTRet", "vBC_FCPSTRet", 'M', "FRAICMSST_FCPRet"},
        {"LBLpFCPSTRet", "pFCPSTRet", "pFCPSTRet", 'M', "FRAICMSST_FCPRet"}, {"LBLvFCPSTRet", "vFCPSTRet", "vFCPSTRet", 'M', "FRAICMSST_FCPRet"},
        {"LBLvBC_UFDest", "vBCUFDest", "vBC_UFDest", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLpICMSUFDest", "pICMSUFDest", "pICMSUFDest", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLvICMSUFDest", "vICMSUFDest", "vICMSUFDest", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLvBC_FCPUFDest", "vBCFCPUFDest", "vBC_FCPUFDest", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLpFCPUFDest", "pFCPUFDest", "pFCPUFDest", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLvFCPUFDEST", "vFCPUFDest", "vFCPUFDest", ' ', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLpICMSinter", "pICMSInter", "pICMSinter", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLpICMSinterPart", "pICMSInterPart", "pICMSinterPart", 'M', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLvICMSUFRem", "vICMSUFRemet", "vICMSUFRem", ' ', "FRATRIBUTOS_ICMSINTERESTADUAL"},
        {"LBLIDcstIPI", "ID", "IDcstIPI", ' ', "FRACST_IPI"}, {"LBLCST_IPI", "CST IPI", "CST_IPI", ' ', "FRACST_IPI", "IDcstIPI"},
        {"LBLNOME_CSTIPI", "", "NOME_CSTIPI", ' ', "FRACST_IPI", "IDcstIPI"},
        {"LBLclENQ", "", "clEnq", ' ', "FRAIPI"}, {"LBLCNPJPROD", "", "CNPJprod", ' ', "FRAIPI"}, {"LBLcENQ", "", "cEnq", ' ', "FRAIPI"},
        {"LBLcSELO", "", "cSelo", ' ', "FRAIPI"}, {"LBLqSELO", "", "qSelo", ' ', "FRAIPI"}, {"LBLCALC_IPI", "", nullptr, ' ', "FRAIPI"},
        {"LBLvIPI", "", "vIPI", 'M', "FRAIPI"},
        {"LBLvBC_IPI", "vBC", "vBC_IPI", 'M', "FRAIPI_PERCENTUAL"}, {"LBLpIPI", "pIPI", "pIPI", 'M', "FRAIPI_PERCENTUAL"},
        {"LBLvUnid", "vUnid", "vUnid", ' ', "FRAIPI_VALOR"}, {"LBLqUnid", "qUnid", "qUnid", ' ', "FRAIPI_VALOR"},
        {"LBLvIpiDev", "vIPIDevol", "vIPIDev", 'M', "FRATRIBUTOS_IPIDEV"}, {"LBLpIpiDev", "pDevol", "pIPIDev", 'M', "FRATRIBUTOS_IPIDEV"},
        {"LBLIDcstPIS", "ID", "IDcstPIS", ' ', "FRACST_PIS"}, {"LBLCST_PIS", "CST PIS", "CST_PIS", ' ', "FRACST_PIS", "IDcstPIS"},
        {"LBLNOME_CSTPIS", "", "NOME_CSTPIS", ' ', "FRACST_PIS", "IDcstPIS"},
        {"LBLCALC_PIS", "", "CALC_PIS", ' ', "FRAPIS"}, {"LBLvBC_PIS", "", "vBC_PIS", 'M', "FRAPIS"}, {"LBLpPis", "", "pPIS", 'M', "FRAPIS"},
        {"LBLvPIS", "", "vPIS", 'M', "FRAPIS"}, {"LBLqBCprod_PIS", "", "qBCProd_PIS", ' ', "FRAPIS"},
        {"LBLvAliqProd_Pis", "", "VAliqProd_PIS", ' ', "FRAPIS"},
        {"LBLCALC_PISST", "TIPO DE CALCULO", "CALC_PisST", ' ', "FRAPISST"}, {"LBLvBC_PISST", "vBC", "vBC_PISST", 'M', "FRAPISST"},
        {"LBLpPISST", "pPIS", "pPISST", 'M', "FRAPISST"}, {"LBLvPISST", "vPIS", "vPISST", 'M', "FRAPISST"},
        {"LBLqBCprod_PISST", "qBCProd", "qBCProd_PISST", ' ', "FRAPISST"}, {"LBLvAliqProd_PisST", "vAliqProd", "VAliqProd_PISST", ' ', "FRAPISST"},
        {"LBLIDcstCOFINS", "ID", "IDcstCOFINS", ' ', "FRACST_COFINS"},
        {"LBLCST_COFINS", "CST COFINS", "CST_COFINS", ' ', "FRACST_COFINS", "IDcstCOFINS"},
        {"LBLNOME_CSTCOFINS", "", "NOME_CSTCOFINS", ' ', "FRACST_COFINS", "IDcstCOFINS"},
        {"LBLCALC_Cofins", "", "CALC_COFINS", ' ', "FRACOFINS"}, {"LBLvBC_COFINS", "", "vBC_COFINS", 'M', "FRACOFINS"},
        {"LBLpCofins", "", "pCOFINS", 'M', "FRACOFINS"}, {"LBLvCOFINS", "", "vCOFINS", 'M', "FRACOFINS"},
        {"LBLqBCprod_Cofins", "", "qBCProd_COFINS", ' ', "FRACOFINS"}, {"LBLvAliqProd_Cofins", "", "VAliqProd_COFINS", 'M', "FRACOFINS"},
        {"LBLCALC_CofinsST", "TIPO DE CALCULO", "CALC_COFINSST", ' ', "FRACOFINSST"},
        {"LBLvBC_CofinsST", "vBC", "vBC_COFINSST", 'M', "FRACOFINSST"}, {"LBLpCofinsST", "pCOFINS", "pCOFINSST", 'M', "FRACOFINSST"},
        {"LBLvCofinsST", "vCOFINS", "vCOFINSST", 'M', "FRACOFINSST"}, {"LBLqBCprod_CofinsST", "qBCProd", "qBCProd_COFINSST", 'M', "FRACOFINSST"},
        {"LBLvAliqProd_CofinsST", "vAliqProd", "VAliqProd_COFINSST", 'M', "FRACOFINSST"},
        {"LBLvBC_IImport", "vBC", "vBC_IImport", 'M', "FRAIMPOSTO_IMPORTACAO"}, {"LBLvDespAdu", "vDespAdu", "vDespAdu", 'M', "FRAIMPOSTO_IMPORTACAO"},
        {"LBLvIimport", "vII", "vIimport", 'M', "FRAIMPOSTO_IMPORTACAO"}, {"LBLvIOF", "vIOF", "vIOF", 'M', "FRAIMPOSTO_IMPORTACAO"},
        {"LBLinfAdProd", "infAdProd", "infAdProd", ' ', "FRADADOSADICIONAIS"},
    };
    return t;
}

// The tab strips' pages and the frames on each, as the design lays them out.
struct Page {
    // Looked up with findChild in afterPlan, so it must be the name of a strip the constructor
    // makes.
    const char* strip;
    // Counted from 0 and tied to the order of the captions given to the strip.
    int page;
    // Entries not given are null and are skipped. The specific-product page uses all seven, so an
    // eighth frame there needs a larger array.
    const char* frames[7];
};
// Serves to clear the screen before the flags are applied. A frame put directly on one of these
// pages but left out of this table would keep the visibility it had. Frames inside a listed frame,
// such as FRAICMSST in FRACST_ICMS, vanish with their parent and need no row.
const Page kPages[] = {
    {"TABPRODUTO", 0, {"FRADADOS", "FRADADOS_MVE", "FRADADOS_NCM"}},
    {"TABPRODUTO", 1, {"FRATOTAIS"}},
    {"TABTRIBUTOS", 0, {"FRACST_ICMS"}},
    {"TABTRIBUTOS", 1, {"FRACST_IPI"}},
    {"TABTRIBUTOS", 2, {"FRACST_PIS"}},
    {"TABTRIBUTOS", 3, {"FRACST_COFINS"}},
    {"TABTRIBUTOS", 4, {"FRAIMPOSTO_IMPORTACAO"}},
    {"TABTRIBUTOS", 5, {"FRAISSQN"}},
    {"TABTRIBUTOS", 6, {"FRATRIBUTOS_IPIDEV"}},
    {"TABTRIBUTOS", 7, {"FRATRIBUTOS_ICMSINTERESTADUAL"}},
    {"TABDETPROD", 0, {"FRADADOSADICIONAIS"}},
    {"TABDETPROD", 1, {"FRAIMPORTACAO", "FRAIMPORTACAO_ADUANEIRO", "FRAIMPORTACAO_DESMB", "FRAIMPORTACAO_INCLUIR"}},
    {"TABDETPROD", 2, {"FRAEXPORTACAO"}},
    {"TABDETPROD", 3, {"FRARASTRO"}},
    {"TABDETPROD", 4, {"FRAESPECIFICO_ARMA", "FRAESPECIFICO_ARMA_INCLUIR", "FRAESPECIFICO_COMBUSTIVEL", "FRAESPECIFICO_COMBUSTIVEL_ANP",
                       "FRAESPECIFICO_COMBUSTIVEL_CIDE", "FRAESPECIFICO_MEDICAMENTO", "FRAESPECIFICO_MEDICAMENTO_INCLUIR"}},
};

// The specific-product frames by kind.
const QHash<QString, QStringList>& specificFrames() {
    // The main frames of the three kinds lie at the same position on their page, so only one kind
    // may be shown at a time. A letter not listed here yields an empty list, hence no frame.
    static const QHash<QString, QStringList> t = {
        {QStringLiteral("A"), {QStringLiteral("FRAESPECIFICO_ARMA"), QStringLiteral("FRAESPECIFICO_ARMA_INCLUIR")}},
        {QStringLiteral("C"), {QStringLiteral("FRAESPECIFICO_COMBUSTIVEL"), QStringLiteral("FRAESPECIFICO_COMBUSTIVEL_ANP"),
                               QStringLiteral("FRAESPECIFICO_COMBUSTIVEL_CIDE")}},
        {QStringLiteral("M"), {QStringLiteral("FRAESPECIFICO_MEDICAMENTO"), QStringLiteral("FRAESPECIFICO_MEDICAMENTO_INCLUIR")}},
    };
    return t;
}

// The blank mask, like any letter other than M, Q and U, leaves the value as text.
Fmt maskOf(char m) { return m == 'M' ? Fmt::Grouped2 : m == 'Q' ? Fmt::Grouped4 : m == 'U' ? Fmt::Grouped10 : Fmt::Text; }

// One list serves the headings, the select list and the filling of the grid, which keeps the data
// under the right heading. Its twelve entries match the twelve columns GRIDIMPORTA is created
// with, and the X prefix is the alias used in CARREGAR_GRIDIMPORTACAO. cDesemb names no source
// column.
const gridtable::Columns& importColumns() {
    static const gridtable::Columns c = {
        {QStringLiteral("nDI"), 800, 4, QStringLiteral("X.nDI"), Fmt::Text, {}, {}},
        {QStringLiteral("dDI"), 500, gridtable::kAlignNotSet, QStringLiteral("X.dDI"), Fmt::Text, {}, {}},
        {QStringLiteral("xLocDesemb"), 800, 4, QStringLiteral("X.xLocDesemb"), Fmt::Text, {}, {}},
        {QStringLiteral("UFDesemb"), 3000, gridtable::kAlignNotSet, QStringLiteral("X.UFDesemb"), Fmt::Text, {}, {}},
        {QStringLiteral("cDesemb"), 4000, gridtable::kAlignNotSet, QString(), Fmt::Text, {}, {}},
        {QStringLiteral("cExportador"), 1000, 4, QStringLiteral("X.cExportador"), Fmt::Text, {}, {}},
        {QStringLiteral("nAdicao"), 1000, 1, QStringLiteral("X.nAdicao"), Fmt::Text, {}, {}},
        {QStringLiteral("nSeqAdic"), 1000, 1, QStringLiteral("X.nSeqAdic"), Fmt::Text, {}, {}},
        {QStringLiteral("cFabricante"), 1000, 1, QStringLiteral("X.cFabricante"), Fmt::Text, {}, {}},
        {QStringLiteral("vDescDI"), 700, 1, QStringLiteral("X.vDescDI"), Fmt::Text, {}, {}},
        {QStringLiteral("xPed"), 700, 1, QStringLiteral("X.xPed"), Fmt::Text, {}, {}},
        {QStringLiteral("nItemPed"), 1500, 1, QStringLiteral("X.nItemPed"), Fmt::Text, {}, {}},
    };
    return c;
}

// Works as importColumns does, for GRIDMEDICAMENTO: six entries for its six columns, read through
// the alias M of CARREGAR_GRIDMEDICAMENTO.
const gridtable::Columns& medicineColumns() {
    static const gridtable::Columns c = {
        {QStringLiteral("ITEM"), 800, 4, QStringLiteral("M.ITEM"), Fmt::Text, {}, {}},
        {QStringLiteral("NUMERO DO LOTE"), 500, gridtable::kAlignNotSet, QStringLiteral("M.nLote"), Fmt::Text, {}, {}},
        {QStringLiteral("QTDE LOTE"), 800, 4, QStringLiteral("M.qLote"), Fmt::Text, {}, {}},
        {QStringLiteral("FABRICAÇÃO"), 3000, gridtable::kAlignNotSet, QStringLiteral("M.dFab"), Fmt::Text, {}, {}},
        {QStringLiteral("VALIDADE"), 4000, gridtable::kAlignNotSet, QStringLiteral("M.dVal"), Fmt::Text, {}, {}},
        {QStringLiteral("PRECO MAXIMO"), 1000, 4, QStringLiteral("M.vMPC"), Fmt::Text, {}, {}},
    };
    return c;
}

} // namespace

// Builds the bindings from values() and pairs them with a statement that takes one parameter,
// IDpRnf. Only a row with SIT_REG 'E' counts, so an item in another state is treated as missing.
// The lookups are left joins: an item whose tax code or product has no match still comes back,
// with nulls for those texts.
const viewer::Record& FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::record() {
    // Built on the first call and shared by later openings, so nothing that belongs to one item
    // may be stored in it.
    static const viewer::Record r = [] {
        viewer::Record r;
        QStringList cols;
        for (const Value& v : values()) {
            // A label without a column is drawn by the constructor but gets no binding.
            if (!v.column) continue;
            viewer::Binding b{QString::fromLatin1(v.label), QString::fromLatin1(v.column), viewer::Format::Grid, {}, {}, {}};
            // Carries the code column along, so that a description is not shown for an item that
            // lacks the code itself.
            b.code = v.code ? QString::fromLatin1(v.code) : QString();
            b.grid = maskOf(v.mask);
            r.bindings << b;
        }
        // One row whatever the product's part numbers: the item's own columns first (a name the
        // statement selects twice reads the item's), the first part number by key.
        r.sql = QStringLiteral(
            "SELECT A.*, A1.vBC_IImport, A1.vDespAdu, A1.vIimport, A1.vIOF, B.CST_ICMS, B.NOME_CSTICMS, B1.CST_IPI, B1.NOME_CSTIPI,"
            " B2.CST_PIS, B2.NOME_CSTPIS, B3.CST_COFINS, B3.NOME_CSTCOFINS, B4.ORIGEM_MERCADORIA, B5.MODALIDADE_BC, B6.MODALIDADE_BCST,"
            " B7.MOTIVO_DesonICMS, B8.CALC_PIS AS CALC_PIS, B9.CALC_PisST AS CALC_PisST, B10.CALC_COFINS AS CALC_COFINS,"
            " B11.CALC_COFINSST AS CALC_COFINSST, P.NOME_PRODUTO"
            " FROM (SELECT IDpRnf, NR_FISCAL, ITEM, OP_CTRL, infAdProd, CODPROD, PN_CLIENTE, cProd, xProd, cEAN, cEANTrib, NCM, EXTIPI, NVE,"
            " CEST, indEscala, CNPJFab, cBenef, GENERO, IdTITEN, Rastro, CFOP, uCOM, qCom, vUnCom, vProd, uTRIB, qTrib, vUnTrib, vFRETE,"
            " vSeguro, vDESC, vOUTROS, INDTOT, XPED, NitemPed, orig, OP_ICMS, IDcstICMS, modBC_ICMS, pRedBC_ICMS, vBC_ICMS, pICMS, vICMS,"
            " vBC_FCP, pFCP, vFCP, OP_IST, pMVAST, modBC_IST, pRedBC_IST, vBC_IST, pIST, vIST, UF_ST, FCP, vBC_FCPST, pFCPST, vFCPST,"
            " vISTRet, vBC_ISTRet, vBC_FCPSTRet, pFCPSTRet, vFCPSTRet, pRedBC_IcmsEfet, vBC_ICMSEfet, pICMSEfet, vICMSEfet, motDesonICMS,"
            " vDesonICMS, vICMSDif, pICMSDIF, vICMSOp, pBCop, vBC_UFDest, pICMSUFDest, vICMSUFDest, vBC_FCPUFDest, pFCPUFDest, vFCPUFDest,"
            " pICMSinter, pICMSinterPart, vICMSUFRem, pCredSN, vCredIcmsSN, pST, OP_IPI, IDcstIPI, vIPI, vBC_IPI, pIPI, clEnq, CNPJprod,"
            " cSelo, qSelo, cEnq, vUnid, qUnid, vIPIDev, pIPIDev, CALC_IPI, Tipo_IPI, OP_PIS, IDcstPIS, vBC_PIS, pPIS, vPIS, qBCProd_PIS,"
            " VAliqProd_PIS, modBC_Pis, vBC_PISST, vPISST, pPISST, modBC_PisST, qBCProd_PISST, VAliqProd_PISST, OP_COFINS, IDcstCOFINS,"
            " vBC_COFINS, pCOFINS, vCOFINS, qBCProd_COFINS, VAliqProd_COFINS, modBC_Cofins, vBC_COFINSST, vCOFINSST, pCOFINSST,"
            " modBC_CofinsST, qBCProd_COFINSST, VAliqProd_COFINSST, vAbtTrib, vTrib, vAbtNTrib, EnfAMCV"
            " FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'E' AND IDpRnf = ?) A"
            " LEFT JOIN fiscal_arqlf_relnota_import A1 ON A1.IDpRnf = A.IDpRnf"
            " LEFT JOIN FISCALZTR_CST_ICMS B ON B.IDcstICMS = A.IDcstICMS"
            " LEFT JOIN fiscalztr_cst_ipi B1 ON B1.IDcstIPI = A.IDcstIPI"
            " LEFT JOIN fiscalztr_cst_pis B2 ON B2.IDcstPIS = A.IDcstPIS"
            " LEFT JOIN fiscalztr_cst_cofins B3 ON B3.IDcstCOFINS = A.IDcstCOFINS"
            " LEFT JOIN fiscalztr_origem B4 ON B4.orig = A.orig"
            " LEFT JOIN fiscalztr_cst_icms_modbc B5 ON B5.modBC_ICMS = A.modBC_ICMS"
            " LEFT JOIN fiscalztr_cst_icms_modbcst B6 ON B6.modBC_IST = A.modBC_IST"
            " LEFT JOIN fiscalztr_cst_icms_motdesicms B7 ON B7.motDesonICMS = A.motDesonICMS"
            " LEFT JOIN fiscalztr_cst_pis_modbc B8 ON B8.modBC_Pis = A.modBC_Pis"
            " LEFT JOIN fiscalztr_cst_pis_modbcst B9 ON B9.modBC_PisST = A.modBC_PisST"
            " LEFT JOIN fiscalztr_cst_cofins_modbc B10 ON B10.modBC_Cofins = A.modBC_Cofins"
            " LEFT JOIN fiscalztr_cst_cofins_modbcst B11 ON B11.modBC_CofinsST = A.modBC_CofinsST"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
            " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.CODPROD = A.CODPROD"
            " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
            " ORDER BY P1.cPNCLIENTE LIMIT 1");
        // The screen opens afresh every time: a key without a row leaves the design's captions.
        r.keepsWhenMissing = true;
        return r;
    }();
    return r;
}

// Collects the controls in one list, creates them with setControls and then adds what needs them
// as parents. The strips come first because the list refers to their pages by name and number, as
// in TABPRODUTO/0.
FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS() : viewer::RecordScreen(annexMember()) {
    // The item only shows: its confirmation stands in the design, never on screen.
    BTCONFIRMAR = new ui::CommandButton(QStringLiteral("BTCONFIRMAR"), widget(QStringLiteral("FRAOPCAO")), QStringLiteral("Confirmar"));
    ui::placeTwips(BTCONFIRMAR, 9120, 180, 1200, 720);
    BTCONFIRMAR->setVisible(false);

    // The order of the captions fixes the page numbers that kPages, the control list and afterPlan
    // use: 0 for the data, 1 for the taxes, 2 for the details. A new tab in the middle would shift
    // them all.
    TABPRODUTO = new ui::TabStrip(QStringLiteral("TABPRODUTO"), this, {QStringLiteral("DADOS"), QStringLiteral("TRIBUTOS"), QStringLiteral("+DETALHES")});
    TABPRODUTO->setTwips(120, 1200, 11760, 7320);
    // The page numbers here must agree with the tab number of each itemtax entry, which places the
    // tax's frame and later switches its page on. ICMS must stay at 0, as afterPlan treats that
    // page by number.
    TABTRIBUTOS = new ui::TabStrip(QStringLiteral("TABTRIBUTOS"), TABPRODUTO->page(1),
                                   {QStringLiteral("ICMS"), QStringLiteral("IPI"), QStringLiteral("PIS"), QStringLiteral("COFINS"),
                                    QStringLiteral("I Importação"), QStringLiteral("ISSQN"), QStringLiteral("Ipi Devolvido"), QStringLiteral("I.IntEstadual")});
    // Starts at 960 to clear the totals frame on the same page, which begins at 60 and is 860
    // high, so it ends at 920.
    TABTRIBUTOS->setTwips(60, 960, 11520, 5880);
    TABDETPROD = new ui::TabStrip(QStringLiteral("TABDETPROD"), TABPRODUTO->page(2),
                                  {QStringLiteral("DADOS ADICIONAIS"), QStringLiteral("IMPORTAÇÃO"), QStringLiteral("EXPORTAÇÃO"),
                                   QStringLiteral("RASTREABILIDADE"), QStringLiteral("ESPECIFICO")});
    // Has its page to itself, so it starts higher than the tax strip; both end at 6840 (120 + 6720
    // here, 960 + 5880 there).
    TABDETPROD->setTwips(60, 120, 11520, 6720);

    // The four numbers are left, top, width and height in twips, and a parent is listed ahead of
    // the frames inside it. Stacked frames keep a gap of 60: FRADADOS ends at 60 + 2940 = 3000 and
    // the next begins at 3060. LBLIDpRNF holds the key that EXIBIR_PEDIDO_SELECIONADO reads.
    QList<Control> c = {
        {K::Field, QStringLiteral("LBLIDpRNF"), QStringLiteral("FRAOPCAO")},
        // Product data.
        {K::Frame, QStringLiteral("FRADADOS"), QStringLiteral("TABPRODUTO/0"), 60, 60, 11520, 2940, QStringLiteral("PRODUTO")},
        {K::Frame, QStringLiteral("FRAPRODUTO_NOTA"), QStringLiteral("FRADADOS"), 60, 240, 11400, 2640},
        {K::Frame, QStringLiteral("FRADADOS_MVE"), QStringLiteral("TABPRODUTO/0"), 60, 3060, 11520, 2040, QStringLiteral("QUANTIDADES E VALORES")},
        {K::Frame, QStringLiteral("FRADADOS_NCM"), QStringLiteral("TABPRODUTO/0"), 60, 5160, 11520, 1460, QStringLiteral("CLASSIFICAÇÃO")},
        {K::Frame, QStringLiteral("FRATOTAIS"), QStringLiteral("TABPRODUTO/1"), 60, 60, 11520, 860},
    };
    // Each tax's page: its situation codes' frame filling it, the tax's own frame under the codes
    // (ICMS half the width, beside its FCP and substitution; PIS and COFINS half the height, over
    // their substitution).
    for (const itemtax::Tax& t : itemtax::taxes()) {
        // Only ICMS and IPI get the full height, 900 + 4440 = 5340 within 5400. PIS and COFINS
        // stop at 900 + 2200 = 3100, which leaves room for their substitution frame at 3160.
        const bool icms = t.name == QLatin1String("ICMS"), tall = icms || t.name == QLatin1String("IPI");
        // The tax's own frame is a child of its code frame, so hiding the code frame hides the
        // whole tax. The top 900 twips stay free for the row of situation codes.
        c << Control{K::Frame, t.codeFrame, QStringLiteral("TABTRIBUTOS/%1").arg(t.tab), 60, 60, 11340, 5400}
          << Control{K::Frame, t.mainFrame, t.codeFrame, 60, 900, icms ? 5600 : 11220, tall ? 4440 : 2200, t.name};
    }
    // These fit around the frames just added, so the sizes depend on each other. In ICMS the main
    // frame ends at 60 + 5600 = 5660 and the right-hand column starts at 5720, where FCP ends at
    // 1760, substitution runs from 1800 to 4420 and the retained FCP from 4460 to 5320.
    c << QList<Control>{
        {K::Frame, QStringLiteral("FRAICMS_FCP"), QStringLiteral("FRACST_ICMS"), 5720, 900, 5560, 860, QStringLiteral("FCP")},
        {K::Frame, QStringLiteral("FRAICMSST"), QStringLiteral("FRACST_ICMS"), 5720, 1800, 5560, 2620, QStringLiteral("ICMSST")},
        {K::Frame, QStringLiteral("FRAICMSST_FCPRet"), QStringLiteral("FRACST_ICMS"), 5720, 4460, 5560, 860, QStringLiteral("FCPSTRetido")},
        {K::Frame, QStringLiteral("FRAIPI_PERCENTUAL"), QStringLiteral("FRAIPI"), 60, 2500, 5500, 900, QStringLiteral("CALCULO POR PERCENTUAL")},
        {K::Frame, QStringLiteral("FRAIPI_VALOR"), QStringLiteral("FRAIPI"), 5640, 2500, 5500, 900, QStringLiteral("CALCULO POR VALOR")},
        {K::Frame, QStringLiteral("FRAPISST"), QStringLiteral("FRACST_PIS"), 60, 3160, 11220, 2200, QStringLiteral("PISST")},
        {K::Frame, QStringLiteral("FRACOFINSST"), QStringLiteral("FRACST_COFINS"), 60, 3160, 11220, 2200, QStringLiteral("COFINSST")},
        {K::Frame, QStringLiteral("FRAIMPOSTO_IMPORTACAO"), QStringLiteral("TABTRIBUTOS/4"), 60, 60, 11340, 1400, QStringLiteral("IMPOSTO DE IMPORTAÇÃO")},
        {K::Frame, QStringLiteral("FRAISSQN"), QStringLiteral("TABTRIBUTOS/5"), 60, 60, 11340, 1400, QStringLiteral("ISSQN")},
        {K::Frame, QStringLiteral("FRATRIBUTOS_IPIDEV"), QStringLiteral("TABTRIBUTOS/6"), 60, 60, 11340, 1400, QStringLiteral("IPI DEVOLVIDO")},
        {K::Frame, QStringLiteral("FRATRIBUTOS_ICMSINTERESTADUAL"), QStringLiteral("TABTRIBUTOS/7"), 60, 60, 11340, 2200,
         QStringLiteral("ICMS INTERESTADUAL")},
        // Further details.
        {K::Frame, QStringLiteral("FRADADOSADICIONAIS"), QStringLiteral("TABDETPROD/0"), 60, 60, 11340, 2000, QStringLiteral("DADOS ADICIONAIS")},
        {K::Frame, QStringLiteral("FRAIMPORTACAO"), QStringLiteral("TABDETPROD/1"), 60, 60, 11340, 3200, QStringLiteral("DECLARAÇÃO DE IMPORTAÇÃO")},
        {K::Frame, QStringLiteral("FRAIMPORTACAO_ADUANEIRO"), QStringLiteral("TABDETPROD/1"), 60, 3300, 5600, 1000, QStringLiteral("ADUANEIRO")},
        {K::Frame, QStringLiteral("FRAIMPORTACAO_DESMB"), QStringLiteral("TABDETPROD/1"), 5720, 3300, 5680, 1000, QStringLiteral("DESEMBARAÇO")},
        {K::Frame, QStringLiteral("FRAIMPORTACAO_INCLUIR"), QStringLiteral("TABDETPROD/1"), 60, 4360, 11340, 1000},
        {K::Frame, QStringLiteral("FRAEXPORTACAO"), QStringLiteral("TABDETPROD/2"), 60, 60, 11340, 2000, QStringLiteral("EXPORTAÇÃO")},
        {K::Frame, QStringLiteral("FRARASTRO"), QStringLiteral("TABDETPROD/3"), 60, 60, 11340, 2000, QStringLiteral("RASTREABILIDADE")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_ARMA"), QStringLiteral("TABDETPROD/4"), 60, 60, 11340, 1600, QStringLiteral("ARMAMENTO")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_ARMA_INCLUIR"), QStringLiteral("TABDETPROD/4"), 60, 1700, 11340, 600},
        {K::Frame, QStringLiteral("FRAESPECIFICO_COMBUSTIVEL"), QStringLiteral("TABDETPROD/4"), 60, 60, 11340, 1600, QStringLiteral("COMBUSTIVEL")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_COMBUSTIVEL_ANP"), QStringLiteral("TABDETPROD/4"), 60, 1700, 5600, 1000, QStringLiteral("ANP")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_COMBUSTIVEL_CIDE"), QStringLiteral("TABDETPROD/4"), 5720, 1700, 5680, 1000, QStringLiteral("CIDE")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_MEDICAMENTO"), QStringLiteral("TABDETPROD/4"), 60, 60, 11340, 3600, QStringLiteral("MEDICAMENTO")},
        {K::Frame, QStringLiteral("FRAESPECIFICO_MEDICAMENTO_INCLUIR"), QStringLiteral("TABDETPROD/4"), 60, 3720, 11340, 600},
    };
    // The value labels, four to a row in their frames; a label of a caption array sits under its caption.
    QHash<QString, QString> arrayCaption;
    // A value may be listed by more than one pair; the first pair wins, because a later insert
    // would replace the caption already chosen.
    for (const itemtax::Pair& p : itemtax::pairs())
        for (const QString& v : p.values)
            if (!arrayCaption.contains(v)) arrayCaption.insert(v, p.name());
    // What no situation code ever shows is kept out of the rows, where it would only take room.
    QSet<QString> shownByARule, hiddenFirst;
    // Finds out from the rules which labels can ever appear. hiddenFirst gathers those that
    // arrange hides at the start and shownByARule those that some rule can bring back; a label in
    // the first set and not in the second needs no place in the rows.
    for (const itemtax::Tax& t : itemtax::taxes()) {
        // Only the hidden pairs count here. Labels that a tax hides one by one, through its hidden
        // list, keep their normal place.
        for (int i : t.hiddenPairs)
            if (const itemtax::Pair* p = itemtax::pair(QStringLiteral("LBLM") + t.name, i))
                for (const QString& v : p->values + p->alsoHidden) hiddenFirst.insert(v);
        for (const itemtax::Rule& r : t.rules) {
            for (const QString& s : r.show) shownByARule.insert(s);
            // The alsoHidden labels of a pair are left out on purpose: showing a pair in arrange
            // shows its values but not those.
            for (int i : r.pairs)
                if (const itemtax::Pair* p = itemtax::pair(QStringLiteral("LBLM") + t.name, i))
                    for (const QString& v : p->values) shownByARule.insert(v);
        }
    }
    // A code's text, or a value under a long caption, takes a row of its own.
    const QSet<QString> wide = {QStringLiteral("LBLMODALIDADE_BC"), QStringLiteral("LBLMODALIDADE_BCST"), QStringLiteral("LBLMOTIVO_DesonICMS"),
                                QStringLiteral("LBLUF_ST")};
    // Both count per frame and start at zero. placed is the next free slot of the regular grid;
    // packed is the next free left edge, in twips, in a row whose boxes have widths of their own.
    QHash<QString, int> placed, packed;
    // Pair captions that already have a control, so that each is created once even when several
    // values share it.
    QSet<QString> captions;
    // Each label takes one of three routes: packed by its own width, parked because no rule shows
    // it, or set in the regular grid, where it may take more than one slot.
    for (const Value& v : values()) {
        const QString frame = QString::fromLatin1(v.frame), name = QString::fromLatin1(v.label);
        // Boxes a row and their width, by frame: the half-width ICMS frames take three (the
        // substitution's four), the code rows five, the additional text the whole width.
        static const QHash<QString, std::pair<int, int>> grid = {
            {QStringLiteral("FRAICMS"), {3, 1680}},         {QStringLiteral("FRAICMS_FCP"), {3, 1680}},
            {QStringLiteral("FRAICMSST_FCPRet"), {3, 1680}}, {QStringLiteral("FRAICMSST"), {4, 1220}},
            {QStringLiteral("FRACST_ICMS"), {5, 2100}},     {QStringLiteral("FRACST_IPI"), {5, 2100}},
            {QStringLiteral("FRACST_PIS"), {5, 2100}},      {QStringLiteral("FRACST_COFINS"), {5, 2100}},
            {QStringLiteral("FRAIPI_PERCENTUAL"), {2, 2500}}, {QStringLiteral("FRAIPI_VALOR"), {2, 2500}},
            {QStringLiteral("FRADADOSADICIONAIS"), {1, 11000}},
        };
        // Copies, not references, because the branches below change them for a single label. A
        // frame not listed gets four boxes of 2640, which end at 120 + 4 * 2640 + 3 * 120 = 11040.
        auto [perRow, w] = grid.value(frame, {4, 2640});
        // A situation code's row: the code boxes as narrow as their captions, its description the
        // rest; the item's name two boxes wide.
        static const QHash<QString, int> ownWidth = {
            {QStringLiteral("LBLIDcstICMS"), 800},  {QStringLiteral("LBLCST_ICMS"), 900},  {QStringLiteral("LBLNOME_CSTICMS"), 4750},
            {QStringLiteral("LBLORIG"), 750},       {QStringLiteral("LBLORIGEM_MERCADORIA"), 3480},
            {QStringLiteral("LBLIDcstIPI"), 800},   {QStringLiteral("LBLCST_IPI"), 1200},  {QStringLiteral("LBLNOME_CSTIPI"), 8920},
            {QStringLiteral("LBLIDcstPIS"), 800},   {QStringLiteral("LBLCST_PIS"), 1200},  {QStringLiteral("LBLNOME_CSTPIS"), 8920},
            {QStringLiteral("LBLIDcstCOFINS"), 800}, {QStringLiteral("LBLCST_COFINS"), 1200}, {QStringLiteral("LBLNOME_CSTCOFINS"), 8920}};
        // A label without a width of its own yields 0 and goes on to the grid.
        if (const int own = ownWidth.value(name); own > 0) {
            int& x = packed[frame];
            // Zero means that nothing has been packed in this frame yet, so the row starts at the
            // left margin.
            if (x == 0) x = 120;
            c << captioned(frame, QString::fromUtf8(v.caption), name, x, 240, own);
            // In the ICMS row the boxes start at 120, 1040, 2060, 6930 and 7800, and the last ends
            // at 7800 + 3480 = 11280, just inside the frame's 11340. Widening one box means
            // narrowing another.
            x += own + 120;
            // Skips the grid without touching placed, so packed labels use up no slot there.
            continue;
        }
        int n = 0;
        if (hiddenFirst.contains(name) && !shownByARule.contains(name)) {
            // Row 6, at top 240 + 6 * 600 = 3840. placed is left alone, so no gap opens among the
            // visible boxes. Parked labels of one frame share this spot, which does no harm while
            // none of them is shown.
            n = 6 * perRow;   // parked on a row of its own, never on screen
        } else if (wide.contains(name)) {
            int& next = placed[frame];
            // Rounds up to the start of a row. In FRAICMS, with three to a row and one box placed,
            // (1 + 2) / 3 * 3 gives slot 3, so the rest of the first row stays empty.
            next = (next + perRow - 1) / perRow * perRow;
            n = next;
            // Takes the whole row, so the next label starts below.
            next += perRow;
            // Spans the row's boxes and the gaps between them: 3 * 1680 + 2 * 120 = 5280 in
            // FRAICMS. It must come before perRow is set to 1.
            w = perRow * w + (perRow - 1) * 120;
            perRow = 1;
            // With one box to a row the slot number has to become a row number. The table is asked
            // again because perRow no longer holds the frame's count: slot 3 divided by 3 gives
            // row 1.
            n /= grid.value(frame, {4, 2640}).first;
        } else {
            n = placed[frame]++;
            // The name takes two slots unless it falls in the last column, where the second would
            // lie on the next row. It lands on slot 4, the start of the second row, becomes 2 *
            // 2640 + 120 = 5400 wide, and the next label goes to slot 6. The left edge below is
            // reckoned from the widened w, which agrees with the grid because the name opens its
            // row.
            if (name == QLatin1String("LBLxProd") && n % perRow != perRow - 1) {
                w = 2 * w + 120;
                ++placed[frame];
            }
        }
        // Turns the slot into a position: in a frame of four, slot 5 is column 1 of row 1, at left
        // 120 + 2760 = 2880 and top 240 + 600 = 840.
        const int left = 120 + (n % perRow) * (w + 120), top = 240 + (n / perRow) * 600;
        const QString capName = arrayCaption.value(name);
        // A parked label that is the first under its pair's caption goes on instead, so that the
        // caption control is still created for arrange to address by name.
        if (n >= 6 * perRow && (capName.isEmpty() || captions.contains(capName))) {
            // A box no code shows, without a caption of its own to stand over it.
            c << Control{K::Box, name, frame, left, top + 250, w, 300, {}};
            continue;
        }
        // The first value of a pair carries the caption, created under the pair's name so that
        // arrange can show and hide it. Later values of the same pair fall to the other branch and
        // use their own caption from the table.
        if (!capName.isEmpty() && !captions.contains(capName)) {
            captions.insert(capName);
            // Cannot stay null after the loop: capName was taken from a pair of this same list.
            const itemtax::Pair* p = nullptr;
            for (const itemtax::Pair& q : itemtax::pairs())
                if (q.name() == capName) p = &q;
            c << captioned(frame, p->caption, name, left, top, w, capName);
        } else {
            c << captioned(frame, QString::fromUtf8(v.caption), name, left, top, w);
        }
    }
    // Captions of the arrays no value of the item fills stand in their frames too.
    for (const itemtax::Pair& p : itemtax::pairs())
        if (!captions.contains(p.name())) {
            // Recorded here as well, so that two pairs of the same name do not create the control
            // twice.
            captions.insert(p.name());
            // arrange shows and hides captions by name, so each pair gets a control even when no
            // value stands under it. These share one spot in their frame.
            c << Control{K::Label, p.name(), p.array == QLatin1String("LBLMIPI") ? QStringLiteral("FRAIPI") : QStringLiteral("FRAICMS"), 120, 4000, 1700,
                         240, p.caption};
        }
    // The controls exist only from here on; the lookups by name below would find nothing before
    // it.
    setControls(c);
    // The ICMS situation's official description runs longer than the row beside its codes.
    control<ui::Label>(QStringLiteral("LBLNOME_CSTICMS"))->setLongText(true);
    // Twelve columns, one for each entry of importColumns.
    GRIDIMPORTA = new ui::FlexGrid(QStringLiteral("GRIDIMPORTA"), control<ui::Frame>(QStringLiteral("FRAIMPORTACAO")), 1, 12);
    GRIDIMPORTA->setTwips(120, 300, 11100, 2700);
    // Six columns, one for each entry of medicineColumns.
    GRIDMEDICAMENTO = new ui::FlexGrid(QStringLiteral("GRIDMEDICAMENTO"), control<ui::Frame>(QStringLiteral("FRAESPECIFICO_MEDICAMENTO")), 1, 6);
    GRIDMEDICAMENTO->setTwips(120, 300, 11100, 3100);
    // The pages are the item's flags' (afterPlan), not a plan's.
    setPlan({}, {}, {TABDETPROD, TABPRODUTO});
    setRecordFrames({TABPRODUTO});
}

// Loads the item and leaves behind the two things afterPlan works from: the flags and the filled
// captions. Every early return leaves the flags at their "no" values, so the screen then shows
// only the pages common to all items.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::EXIBIR_PEDIDO_SELECIONADO() {
    proc(QStringLiteral("EXIBIR_PEDIDO_SELECIONADO"), [this] {
        // Each opening starts from no item: the flags of an earlier item arrange nothing.
        for (QString* f : {&FLAG_ICMS, &FLAG_FCP, &FLAG_IPI, &FLAG_PIS, &FLAG_COFINS, &FLAG_IMPORTACAO, &FLAG_ISSQN}) *f = QStringLiteral("N");
        // These two say no with NAO instead of N. afterPlan compares the specific-product flag
        // with that very word, so the default must match it.
        FLAG_RASTRO = FLAG_ESPECIFICO = QStringLiteral("NAO");
        // A key that is no item id (empty, not a whole number, out of range) reaches no statement.
        const auto key = parse::key(cap(QStringLiteral("LBLIDpRNF")));
        if (!key) return;
        // Declared before the recordset and therefore destroyed after it, so the connection
        // outlives the rows read through it.
        shared::ConnectionScope conn(record().connection);
        const db::Recordset rs(record().sql, {*key});
        // No row with this key in state 'E'. Nothing is filled and the captions stay as they were.
        if (rs.EOF_()) return;
        // Only a null takes the default; an empty text comes through unchanged.
        auto flag = [&rs](const char* column, const QString& ifNull) {
            const db::Field f = rs[QString::fromLatin1(column)];
            return f.isNull() ? ifNull : f.toString();
        };
        const QString n = QStringLiteral("N"), nao = QStringLiteral("NAO");
        FLAG_ICMS = flag("OP_ICMS", n);
        FLAG_FCP = flag("FCP", n);
        // IPI needs its situation code as well as its flag: with OP_IPI 'S' but a null IDcstIPI
        // the page stays off. The other taxes go by their flag alone.
        FLAG_IPI = rs[QStringLiteral("IDcstIPI")].isNull() ? n : flag("OP_IPI", n);
        FLAG_PIS = flag("OP_PIS", n);
        FLAG_COFINS = flag("OP_COFINS", n);
        FLAG_RASTRO = flag("Rastro", nao);
        FLAG_ESPECIFICO = flag("EnfAMCV", nao);
        // Writes the captions that arrange later reads back as the tax's code and texts, so it has
        // to run before the pages are arranged.
        viewer::fill(this, record(), rs);
    });
}

// Starts from a cleared screen and adds pages, so that nothing shown for one set of flags can
// linger under another. It queries nothing and works from the flags and captions of the last
// EXIBIR_PEDIDO_SELECIONADO.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::afterPlan() {
    // Everything off; the pages come back as the item's flags say.
    for (const Page& p : kPages) {
        // Used below without a null check, so a row of kPages must name a strip that the
        // constructor has made.
        auto* strip = findChild<ui::TabStrip*>(QString::fromLatin1(p.strip));
        for (const char* f : p.frames)
            if (f) setShown(QString::fromLatin1(f), false);
        // The first page of a strip is not switched off here, only its frames are hidden; for the
        // tax strip that is settled further down, once the other pages are known.
        if (p.page > 0) strip->setTabVisible_(p.page, false);
    }
    TABTRIBUTOS->setVisible(false);
    TABDETPROD->setVisible(false);
    // Product data and totals depend on no flag and appear for any item.
    for (const char* f : {"FRADADOS", "FRADADOS_MVE", "FRADADOS_NCM", "FRATOTAIS"}) setShown(QString::fromLatin1(f), true);
    // The loop above switched this tab off along with the others, and it carries both the totals
    // and the tax strip.
    TABPRODUTO->setTabVisible_(1, true);
    TABTRIBUTOS->setVisible(true);
    // A strip with no tax shows no page: its first is switched off once another is on, or on its own.
    bool anyTax = false;
    if (FLAG_ICMS == QLatin1String("S")) {
        MOSTRAR_OBJETOS_ICMS();
        anyTax = true;
    }
    // The comma puts both the call and the assignment under the one condition; a semicolon there
    // would set anyTax for every item.
    if (FLAG_IPI == QLatin1String("S")) MOSTRAR_OBJETOS_IPI(), anyTax = true;
    if (FLAG_PIS == QLatin1String("S")) MOSTRAR_OBJETOS_PIS(), anyTax = true;
    if (FLAG_COFINS == QLatin1String("S")) MOSTRAR_OBJETOS_COFINS(), anyTax = true;
    // Comes after the other taxes on purpose. With PIS and COFINS alone, their pages are already
    // on when page 0 goes off; with no tax at all the whole strip is hidden and only the totals
    // remain on the tab.
    if (FLAG_ICMS != QLatin1String("S")) {
        TABTRIBUTOS->setTabVisible_(0, false);
        if (!anyTax) TABTRIBUTOS->setVisible(false);
    } else {
        // Brings ICMS to the front, whichever other tax pages have been switched on since.
        TABTRIBUTOS->setTab(0);
    }
    // Every item has this tab, since the additional data on its first page depends on no flag.
    TABPRODUTO->setTabVisible_(2, true);
    TABDETPROD->setVisible(true);
    setShown(QStringLiteral("FRADADOSADICIONAIS"), true);
    if (FLAG_RASTRO == QLatin1String("S")) {
        TABDETPROD->setTabVisible_(3, true);
        setShown(QStringLiteral("FRARASTRO"), true);
    }
    // Anything other than NAO opens the page, and the letter then picks the frames: "M" shows the
    // medicine frame and the one below it. A letter that specificFrames does not list opens the
    // page without a frame.
    if (FLAG_ESPECIFICO != QLatin1String("NAO")) {
        TABDETPROD->setTabVisible_(4, true);
        for (const QString& f : specificFrames().value(FLAG_ESPECIFICO)) setShown(f, true);
    }
}

// Lays out one tax page from its itemtax entry: first the resting state, with the main frame and
// the listed pairs hidden, then the rules that hold for the item. The name must be one that
// itemtax knows, because it selects the entry and also forms the name of the caption array.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::arrange(const QString& name) {
    const itemtax::Tax& t = itemtax::tax(name);
    const QString array = QStringLiteral("LBLM") + t.name;
    // Switches a pair's caption and values together. Hiding also takes the alsoHidden labels away,
    // but showing does not bring them back; a rule has to name those itself. An index without a
    // pair is ignored.
    auto showPair = [this, &array](int i, bool on) {
        const itemtax::Pair* p = itemtax::pair(array, i);
        if (!p) return;
        setShown(p->name(), on);
        for (const QString& v : p->values) setShown(v, on);
        if (!on)
            for (const QString& v : p->alsoHidden) setShown(v, false);
    };
    TABTRIBUTOS->setTabVisible_(t.tab, true);
    setShown(t.codeFrame, true);
    // Hidden until a rule shows it, so an item whose code matches no rule has its codes on the
    // page and no value frame.
    setShown(t.mainFrame, false);
    // The resting state must come before the rules, or it would undo what they show.
    for (int i : t.hiddenPairs) showPair(i, false);
    for (const QString& h : t.hidden) setShown(h, false);
    // Taken from the captions on screen, not from the recordset, so the labels must already be
    // filled. The two ICMS texts are passed for every tax, as the rules share one item type.
    const itemtax::Item item{cap(t.codeLabel), cap(QStringLiteral("LBLNOME_CSTICMS")), cap(QStringLiteral("LBLMOTIVO_DesonICMS")),
                             FLAG_FCP == QLatin1String("S")};
    for (const itemtax::Rule& r : t.rules) {
        // The loop does not stop at the first match: all rules that hold are applied in table
        // order, and a later one can undo part of an earlier one.
        if (!itemtax::holds(r, item)) continue;
        for (const QString& s : r.show) {
            setShown(s, true);
            // A rule may name something that has no widget, hence the check before it is enabled.
            if (QWidget* w = widget(s)) w->setEnabled(true);
        }
        for (int i : r.pairs) showPair(i, true);
        // Runs last within the rule so that it can take out a single value of a pair just shown.
        for (const QString& h : r.hide) setShown(h, false);
    }
}

// Like the three methods after it, this only passes the tax's name to arrange; what differs
// between the taxes lies in the itemtax tables.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_ICMS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS_ICMS"), [this] { arrange(QStringLiteral("ICMS")); });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_IPI() {
    proc(QStringLiteral("MOSTRAR_OBJETOS_IPI"), [this] { arrange(QStringLiteral("IPI")); });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_PIS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS_PIS"), [this] { arrange(QStringLiteral("PIS")); });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::MOSTRAR_OBJETOS_COFINS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS_COFINS"), [this] { arrange(QStringLiteral("COFINS")); });
}

// Sets up the columns only. CARREGAR_GRIDIMPORTACAO calls it before filling, so it need not be
// called separately for a load.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::AJUSTAR_GRIDIMPORTACAO() {
    proc(QStringLiteral("AJUSTAR_GRIDIMPORTACAO"), [this] {
        gridtable::layout(GRIDIMPORTA, importColumns());
    });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::AJUSTAR_GRIDMEDICAMENTO() {
    proc(QStringLiteral("AJUSTAR_GRIDMEDICAMENTO"), [this] {
        gridtable::layout(GRIDMEDICAMENTO, medicineColumns());
    });
}

// Fills the import grid with the rows of one VNRXML, narrowed by product and item when these are
// given. Each condition is added together with its parameter, which keeps the question marks and
// the values in the same order.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::CARREGAR_GRIDIMPORTACAO(qint64 vnrxml, const QString& product, const QString& item) {
    proc(QStringLiteral("CARREGAR_GRIDIMPORTACAO"), [&] {
        AJUSTAR_GRIDIMPORTACAO();
        SqlText sql;
        // The select list follows the grid's columns; P.CODIGO is added after them, so it does not
        // shift their order.
        sql.add(QStringLiteral("SELECT ") + gridtable::selectList(importColumns()) +
                    QStringLiteral(", P.CODIGO FROM xml_relnota X LEFT JOIN SIS_PRODUTO P ON P.CODPROD = X.CODPROD WHERE X.VNRXML = ?"),
                {vnrxml});
        // The code 999999 stands for no product filter. Any other text, an empty one included, is
        // compared as it is, and the comparison drops rows whose left join found no product. Those
        // rows therefore appear only with 999999.
        if (product != QLatin1String("999999")) sql.add(QStringLiteral(" AND P.CODIGO = ?"), {product});
        // Here an empty text means no filter, unlike the product above.
        if (!item.isEmpty()) sql.add(QStringLiteral(" AND X.ITEM = ?"), {item});
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql.text, sql.params);
        gridtable::fill(GRIDIMPORTA, importColumns(), rs);
    });
}

// Filters by VNRXML alone, so the grid lists the medicine rows of all items under that key, not
// just those of the item on screen.
void FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS::CARREGAR_GRIDMEDICAMENTO(qint64 vnrxml) {
    proc(QStringLiteral("CARREGAR_GRIDMEDICAMENTO"), [&] {
        AJUSTAR_GRIDMEDICAMENTO();
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // Select list and filling both come from medicineColumns, so a column added there reaches
        // the statement without a change here; the grid's column count in the constructor has to
        // follow.
        db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(medicineColumns()) +
                             QStringLiteral(" FROM XML_MEDICAMENTO M WHERE M.VNRXML = ?"),
                         {vnrxml});
        gridtable::fill(GRIDMEDICAMENTO, medicineColumns(), rs);
    });
}
