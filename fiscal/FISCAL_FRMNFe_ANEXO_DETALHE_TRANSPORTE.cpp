/*
 * Builds the transport annex of a fiscal record and fills it from one joined database row. The
 * constructor lays out two nested tab strips, their frames and labels, and then a plan saying
 * which page shows which widgets. When data is due, MOSTRAR_DADOS reads the record number from a
 * label, checks it, and hands it to the viewer's loader with the shared description from record().
 * That description ties control names to column names, so a label and its binding meet only
 * through matching strings, which the compiler does not check.
 */
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "common/step/Parse.h"
#include "fiscal/CallerSwitch.h"
#include "fiscal/DetailControls.h"

TESRON_REGISTER_FORM(FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE)

namespace {

using namespace detailcontrols;
const QString kName = QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE");

// Runs in the constructor's base initializer, before any member of the form exists, so it may rely
// on file-level values only.
viewer::Member annexMember() {
    return callerswitch::member(kName, QStringLiteral("NFe-TRANSPORTE-DETALHE"), 694, QStringLiteral("X-Informaçoes do Transporte da NF-e"));
}

// Both names pass through fromLatin1, so they must stay within Latin-1; the accented captions
// elsewhere go through QStringLiteral instead. The three trailing fields stay empty, and a caller
// that needs more sets it on the returned copy, as the CPF/CNPJ binding does with compose.
viewer::Binding plain(const char* control, const char* column) {
    return {QString::fromLatin1(control), QString::fromLatin1(column), viewer::Format::Plain, {}, {}, {}};
}

} // namespace

// The inner lambda runs once, on the first call, and every later call returns the same object,
// which lives until the program ends. As all instances of the form share it, nothing in it may
// capture a particular form or record; the record number comes in at load time.
const viewer::Record& FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::record() {
    static const viewer::Record r = [] {
        // The carrier and the three description tables are LEFT JOINed, so a transport row still
        // comes back when its carrier is missing or a code has no description; those columns are
        // then null. The WHERE clause tests only columns of A for the same reason: a condition on
        // T there would drop transports without a carrier. The statement has a single placeholder,
        // the record number.
        viewer::Record r;
        // One row whatever the carrier rows: the first transport and carrier by key.
        r.sql = QStringLiteral(
            "SELECT A.IDTransp, A.MODfrete, A.cFRETE, A.cMTransp, A.vTotServ, A.vTotBC_RetIcms, A.pIcmsRet, A.vICMSRet, A.CFOP, A.UF_Ret,"
            " A.cMunFG, A.Placa, A.UF_Placa, A.RNTC, A.Vagao, A.balsa, T.CNPJ, T.CPF, T.Transportador, T.IE, T.ENDERECO, T.UF,"
            " D1.MODALIDADE_FRETE, D2.NOME_FRETE, D3.MODAL_TRANSPORTE"
            " FROM FISCAL_ARQLF_TRANSP A"
            " LEFT JOIN FISCAL_ARQLF_TRANSP_PORTADOR T ON T.IDTransp = A.IDTransp"
            " LEFT JOIN sis_transporte_MODfrete D1 ON D1.modfrete = A.modfrete"
            " LEFT JOIN sis_transporte_frete D2 ON D2.cfrete = A.cfrete"
            " LEFT JOIN sis_transporte_modal D3 ON D3.cMTransp = A.cMTransp"
            " WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ? ORDER BY A.IDTransp, T.ID LIMIT 1");
        r.bindings = {plain("LBLIDtransp", "IDTransp")};
        // Three codes are each paired with the text from their joined table, in the order code
        // control, code column, text control, text column. Swapping two of them still compiles,
        // since all are strings.
        r.bindings << viewer::codeText(QStringLiteral("LBLMODFRETE"), QStringLiteral("MODfrete"), QStringLiteral("LBLMODALIDADE_FRETE"),
                                       QStringLiteral("MODALIDADE_FRETE"))
                   << viewer::codeText(QStringLiteral("LBLcFRETE"), QStringLiteral("cFRETE"), QStringLiteral("LBLNOME_FRETE"), QStringLiteral("NOME_FRETE"))
                   << viewer::codeText(QStringLiteral("LBLcMTransp"), QStringLiteral("cMTransp"), QStringLiteral("LBLMODAL_TRANSPORTE"),
                                       QStringLiteral("MODAL_TRANSPORTE"));
        // The CPF, when the carrier has one, stands where the CNPJ would.
        viewer::Binding doc = plain("LBLCNPJ_CPF", "");
        // The binding names no column, since the value depends on two. Only a null CPF leads to
        // the CNPJ: a row with CPF null and a CNPJ shows the CNPJ, and a row with both filled
        // shows the CPF.
        doc.compose = [](const db::Recordset& row) {
            return row[QStringLiteral("CPF")].isNull() ? row[QStringLiteral("CNPJ")].toString() : row[QStringLiteral("CPF")].toString();
        };
        r.bindings << doc;
        // Three columns hold a state and must not be mixed up: UF is the carrier's, UF_Ret belongs
        // to the withheld ICMS and UF_Placa to the vehicle's plate. RNTC likewise goes to
        // LBLRNTC_veiculo on the vehicle page, not to LBLRNTC in the carrier frame.
        for (const auto& [c, col] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LBLTRANSPORTADORA", "Transportador"}, {"LBLRG_IE", "IE"}, {"LBLENDERECO", "ENDERECO"}, {"LBLUF_TRANSP", "UF"},
                 {"LBLvSERV", "vTotServ"}, {"LBLvBCRet", "vTotBC_RetIcms"}, {"LBLpICMSRet", "pIcmsRet"}, {"LBLvICMSRet", "vICMSRet"},
                 {"LBLCFOP", "CFOP"}, {"LBLUF_RET", "UF_Ret"}, {"LBLcMunFG", "cMunFG"}, {"LBLPLACA_VEICULO", "Placa"},
                 {"LBLUF_PLACA", "UF_Placa"}, {"LBLRNTC_veiculo", "RNTC"}, {"LBLVAGAO", "Vagao"}, {"LBLBALSA", "balsa"}})
            r.bindings << plain(c, col);
        // A record without a transport row leaves the transport id the opener handed over.
        r.keepsWhenMissing = true;
        return r;
    }();
    return r;
}

FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE() : viewer::RecordScreen(annexMember()) {
    // The order of these captions fixes the page numbers 0 to 4. The page names below, page(2) for
    // the nested strip and the plan all count on it, so a tab inserted in the middle means
    // renumbering them all.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Transportador"), QStringLiteral("Retenção Icms"), QStringLiteral("Veiculo"), QStringLiteral("Volume"),
                                 QStringLiteral("Volume Selecionado")});
    TABGERAL->setTwips(120, 1200, 11760, 7320);
    const QString t0 = QStringLiteral("TABGERAL/0"), t1 = QStringLiteral("TABGERAL/1"), t2 = QStringLiteral("TABGERAL/2"),
                  t3 = QStringLiteral("TABGERAL/3"), t4 = QStringLiteral("TABGERAL/4");
    // Each frame made here stands in the list before the controls placed inside it, as
    // FRATRANSPORTADOR before FRADADOS before CHKICMS. Positions are relative to the parent and in
    // twips. On the volume page the first frame ends at 120 + 6000 = 6120, so the second starts at
    // 6240, leaving a gap of 120.
    QList<Control> c = {
        {K::Label, QStringLiteral("LBLMIDtransp"), QStringLiteral("FRAOPCAO"), 6120, 600, 1200, 300, QStringLiteral("IDtransp .:")},
        {K::Box, QStringLiteral("LBLIDtransp"), QStringLiteral("FRAOPCAO"), 7340, 600, 1400, 300},
        {K::Frame, QStringLiteral("FRATRANSPORTADOR"), t0, 120, 120, 11400, 6600, QStringLiteral("X01 -Grupo de informaçoes do Transporte da NF-e")},
        {K::Frame, QStringLiteral("FRADADOS"), QStringLiteral("FRATRANSPORTADOR"), 120, 300, 11160, 6120, QStringLiteral("X03 - Transportador")},
        {K::Check, QStringLiteral("CHKICMS"), QStringLiteral("FRADADOS"), 8400, 5580, 2600, 300, QStringLiteral("Isento Do ICMS")},
        {K::Frame, QStringLiteral("FRARETENCAO"), t1, 120, 120, 11400, 6600, QStringLiteral("X11 - Retenção do ICMS do Transporte")},
        {K::Frame, QStringLiteral("FRAMODAL"), t2, 120, 120, 11400, 1000, QStringLiteral("Modal de Transporte")},
        {K::Frame, QStringLiteral("FRATRANSP_VOL"), t3, 120, 120, 11400, 6000, QStringLiteral("X26 - Volumes")},
        {K::Frame, QStringLiteral("FRAVOLAGRUPADO"), t3, 120, 6240, 11400, 360},
        {K::Frame, QStringLiteral("FRATRANSP_VOL_SELECIONADO"), t4, 120, 120, 11400, 6600, QStringLiteral("Volume Selecionado")},
    };
    const QString d = QStringLiteral("FRADADOS");
    // The last number is the width, and neighbours are 120 apart: 120 + 2000 + 120 = 2240 is where
    // the second field starts. All four lines end at 10980, inside the frame's 11160, and follow
    // each other every 720 twips (300, 1020, 1740, 2460). Widening a field therefore means moving
    // those to its right. Fields with an empty caption pass an extra LBLM_ name.
    c << captioned(d, QStringLiteral("Modalidade de Frete"), QStringLiteral("LBLMODFRETE"), 120, 300, 2000)
      << captioned(d, QString(), QStringLiteral("LBLMODALIDADE_FRETE"), 2240, 300, 3200, QStringLiteral("LBLM_MODALIDADE"))
      << captioned(d, QStringLiteral("Tipo de Frete"), QStringLiteral("LBLcFRETE"), 5560, 300, 1500)
      << captioned(d, QString(), QStringLiteral("LBLNOME_FRETE"), 7180, 300, 3800, QStringLiteral("LBLM_NOMEFRETE"))
      << captioned(d, QStringLiteral("X05-CPF"), QStringLiteral("LBLCNPJ_CPF"), 120, 1020, 2600)
      << captioned(d, QStringLiteral("X06 -xNome"), QStringLiteral("LBLTRANSPORTADORA"), 2840, 1020, 5400)
      << captioned(d, QStringLiteral("Classe"), QStringLiteral("LBLCLASSE"), 8360, 1020, 800)
      << captioned(d, QStringLiteral("X07- IE"), QStringLiteral("LBLRG_IE"), 9280, 1020, 1700)
      << captioned(d, QStringLiteral("X08 -xEnder"), QStringLiteral("LBLENDERECO"), 120, 1740, 7200)
      << captioned(d, QStringLiteral("X09 - xMun"), QStringLiteral("LBLCIDADE"), 7440, 1740, 2700)
      << captioned(d, QStringLiteral("X10-UF"), QStringLiteral("LBLUF_TRANSP"), 10260, 1740, 720)
      << captioned(d, QStringLiteral("RNTC"), QStringLiteral("LBLRNTC"), 120, 2460, 2600)
      << captioned(d, QStringLiteral("Transportadora"), QStringLiteral("LBLRAZAO_SOCIAL"), 2840, 2460, 7200)
      << captioned(d, QString(), QStringLiteral("LBLcTP"), 10160, 2460, 820, QStringLiteral("LBLM_cTP"));
    const QString r = QStringLiteral("FRARETENCAO");
    // Both rows use the same start of 120 and the same 2640, so their cells line up in columns
    // although the first has four and the second three.
    c << row(r, {{QStringLiteral("X12 -vServ"), QStringLiteral("LBLvSERV")}, {QStringLiteral("X13 - vBCRet"), QStringLiteral("LBLvBCRet")},
                 {QStringLiteral("X14 - pICMSRet"), QStringLiteral("LBLpICMSRet")}, {QStringLiteral("X15 - vICMSRet"), QStringLiteral("LBLvICMSRet")}},
             120, 300, 2640)
      << row(r, {{QStringLiteral("X16 - CFOP"), QStringLiteral("LBLCFOP")}, {QStringLiteral("UF"), QStringLiteral("LBLUF_RET")},
                 {QStringLiteral("X17 -cMunFGv"), QStringLiteral("LBLcMunFG")}},
             120, 1020, 2640)
      << captioned(r, QStringLiteral("Municpio (Cidade)"), QStringLiteral("LBLMUNICIPIO"), 120, 1740, 5400)
      << captioned(r, QStringLiteral("Natureza da Operação de Transporte"), QStringLiteral("LBLNATUREZA_OP"), 5640, 1740, 5520);
    c << captioned(QStringLiteral("FRAMODAL"), QString(), QStringLiteral("LBLcMTransp"), 120, 240, 900, QStringLiteral("LBLM_cMTransp"))
      << captioned(QStringLiteral("FRAMODAL"), QString(), QStringLiteral("LBLMODAL_TRANSPORTE"), 1140, 240, 6000, QStringLiteral("LBLM_MODAL"));
    setControls(c);

    // Sits inside page 2 of the outer strip, below FRAMODAL, which ends at 120 + 1000 = 1120;
    // hence the top of 1240. It has to exist before the second setControls call, because that list
    // names its pages as parents.
    TABMODAL = new ui::TabStrip(QStringLiteral("TABMODAL"), TABGERAL->page(2),
                                {QStringLiteral("VEICULO / REBOQUE"), QStringLiteral("AQUAVIARIO"), QStringLiteral("FERROVIARIO")});
    TABMODAL->setTwips(120, 1240, 11400, 5400);
    const QString m0 = QStringLiteral("TABMODAL/0"), m1 = QStringLiteral("TABMODAL/1"), m2 = QStringLiteral("TABMODAL/2");
    QList<Control> mc = {
        {K::Frame, QStringLiteral("FRAMODAL_VEICULO"), m0, 120, 120, 11100, 4800, QStringLiteral("X18 - Veiculo")},
        {K::Frame, QStringLiteral("FRAMODAL_AQUAVIARIO"), m1, 120, 120, 11100, 4800, QStringLiteral("Aquaviario")},
        {K::Frame, QStringLiteral("FRAMODAL_FERROVIARIO"), m2, 120, 120, 11100, 4800, QStringLiteral("Ferroviario")},
    };
    const QString v = QStringLiteral("FRAMODAL_VEICULO");
    mc << row(v, {{QStringLiteral("X19 -placa"), QStringLiteral("LBLPLACA_VEICULO")}, {QStringLiteral("X20 -UF"), QStringLiteral("LBLUF_PLACA")},
                  {QStringLiteral("X21 -RNTC"), QStringLiteral("LBLRNTC_veiculo")}},
              120, 300, 2400)
       << Control{K::Check, QStringLiteral("CHKREBOQUE"), v, 120, 1080, 4200, 300, QStringLiteral("INCLUIR REBOQUE MAXIMO 5")}
       << Control{K::Frame, QStringLiteral("FRAVEICULO_REBOQUE"), v, 120, 1440, 10860, 900}
       << Control{K::TextBox, QStringLiteral("TXTplaca_reboque"), QStringLiteral("FRAVEICULO_REBOQUE"), 120, 300, 2000, 315, QStringLiteral("placa do reboque")}
       << Control{K::ComboBox, QStringLiteral("CMBLUF_reboque"), QStringLiteral("FRAVEICULO_REBOQUE"), 2240, 300, 1000, 315, QStringLiteral("UF do reboque")}
       << Control{K::TextBox, QStringLiteral("TXTRNTC_reboque"), QStringLiteral("FRAVEICULO_REBOQUE"), 3360, 300, 2400, 315, QStringLiteral("RNTC do reboque")}
       << Control{K::Button, QStringLiteral("BTCONFIRMARDETPROD"), QStringLiteral("FRAVEICULO_REBOQUE"), 6000, 240, 1400, 420, QStringLiteral("Confirmar")}
       << Control{K::Button, QStringLiteral("BTCANCELARDETPROD"), QStringLiteral("FRAVEICULO_REBOQUE"), 7520, 240, 1400, 420, QStringLiteral("Cancelar")}
       << Control{K::Frame, QStringLiteral("FRAVEICULO_REBOQUE_GRID"), v, 120, 2460, 10860, 2200}
       << captioned(QStringLiteral("FRAMODAL_AQUAVIARIO"), QStringLiteral("X25b -balsa"), QStringLiteral("LBLBALSA"), 120, 300, 3000)
       << captioned(QStringLiteral("FRAMODAL_FERROVIARIO"), QStringLiteral("X25A -vagao"), QStringLiteral("LBLVAGAO"), 120, 300, 3000);
    setControls(mc);
    // Each grid's parent is looked up by name, so these lines must follow the setControls calls
    // that create the frames.
    GridReboque = new ui::FlexGrid(QStringLiteral("GridReboque"), control<ui::Frame>(QStringLiteral("FRAVEICULO_REBOQUE_GRID")), 1, 3);
    GridReboque->setTwips(120, 240, 10600, 1800);
    GRIDESPECIEVOL = new ui::FlexGrid(QStringLiteral("GRIDESPECIEVOL"), control<ui::Frame>(QStringLiteral("FRATRANSP_VOL")), 2, 2);
    GRIDESPECIEVOL->setTwips(120, 300, 11100, 5580);

    // Looks up a control already created, so the plan can be built only after both setControls
    // calls.
    auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    // Every tab is shown on every record; the selected volume never.
    const auto never = [] { return false; };
    // Each entry gives a strip, a page number, the widgets of that page and an optional condition.
    // Page 2 of the outer strip lists the inner strip itself as its widget, and the inner strip's
    // three pages have entries of their own. Only the selected volume, page 4, passes a condition,
    // and that one is constantly false.
    setPlan({
        {TABGERAL, 0, {f("FRATRANSPORTADOR"), f("FRADADOS")}, {}, {}},
        {TABGERAL, 1, {f("FRARETENCAO")}, {}, {}},
        {TABGERAL, 2, {TABMODAL}, {}, {}},
        {TABMODAL, 0, {f("FRAMODAL_VEICULO")}, {}, {}},
        {TABMODAL, 1, {f("FRAMODAL_AQUAVIARIO")}, {}, {}},
        {TABMODAL, 2, {f("FRAMODAL_FERROVIARIO")}, {}, {}},
        {TABGERAL, 3, {f("FRAVOLAGRUPADO"), f("FRATRANSP_VOL")}, {}, {}},
        {TABGERAL, 4, {f("FRATRANSP_VOL_SELECIONADO")}, never, {}},
    }, {}, {TABGERAL});
    setRecordFrames({TABGERAL});
}

// The base call is qualified on purpose: without RecordScreen:: the name would resolve to this
// same method and recurse without end.
void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        setShown(QStringLiteral("LBLMNOTAFISCAL"), false);
        RecordScreen::IDENTIFICAR_OUTROFORMULARIO();
    });
}

void FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE::MOSTRAR_DADOS() {
    // The number is read from the label at each call, so the label must be filled before this
    // runs.
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A number that is no record key reaches no statement.
        const auto nr = parse::key(cap(QStringLiteral("LBLNR_FISCAL")));
        // Leaves only the lambda; no load takes place, so the bound controls are not touched from
        // here.
        if (!nr) return;
        // The parsed key fills the statement's one placeholder, compared with NR_FISCAL.
        viewer::load(this, record(), *nr);
    });
}
