/*
 * Shows one registered party, such as a customer, supplier or company, from a code and a kind
 * already standing in the screen's captions. MOSTRAR_DADOS turns the kind into a SELECT through
 * statement(), reads at most one row and gives it to showRow, which applies the shared bindings of
 * display() and then the rules by class and kind. Status lights and address tabs are set
 * afterwards. The captions are the shared state between these steps: later ones read what earlier
 * ones wrote, so the order of the calls has to be kept.
 */
#include "fiscal/FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "common/Lookups.h"
#include "common/PartyRegisters.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/CallerSwitch.h"
#include "fiscal/DetailControls.h"
#include "panels/StageStrip.h"
#include "platform/MaskEdBox.h"

#include <QDate>
#include <QSet>
#include <limits>

TESRON_REGISTER_FORM(FISCAL_SUBFRMDETALHE_RAZAO)

namespace {

using namespace detailcontrols;
const QString kName = QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO");
// What the document boxes show when there is no number: 14 open places for a CNPJ, 11 for a CPF.
// The separators must stand exactly where the masks in the constructor put them.
const QString kNoCnpj = QStringLiteral("__.___.___/____-__"), kNoCpf = QStringLiteral("___.___.___-__");

viewer::Member annexMember() {
    return callerswitch::member(kName, QStringLiteral("DETALHE RAZAO"), 346, QStringLiteral("DADOS DA RAZAO SOCIAL"),
                                // The load leaves the window where it is.
                                false);
}

// The columns the display reads; a kind whose register lacks one selects it as null.
const QStringList& shownColumns() {
    // These are the columns that depend on the kind. If showRow or display() starts to read
    // another column that some registers lack, it must be added here, or the statement for those
    // kinds will not contain it.
    static const QStringList c = {"CLISUB", "NOME_FILIAL", "CMZ", "CNPJ", "DT_UCTO", "RG", "IE", "indIEDest", "CPF", "COND", "DT_NIVER",
                                  "CE_E", "CE_F"};
    return c;
}

// Builds a one-control, one-column binding. Callers pass an empty column when the text comes from
// a compose function they set afterwards. Names go through Latin-1, so they have to be plain
// ASCII.
viewer::Binding plain(const char* control, const char* column, viewer::Format f = viewer::Format::Plain) {
    return {QString::fromLatin1(control), QString::fromLatin1(column), f, {}, {}, {}};
}

} // namespace

// Builds the SELECT for one kind of party. The kind only picks an entry of the register list and
// is never written into the SQL; the table and column names come from that entry, and the party
// code is the single bound parameter. An unknown kind gives an empty string, which the caller
// takes as nothing to read. A party whose SIT_REG is not 'E' is not found.
QString FISCAL_SUBFRMDETALHE_RAZAO::statement(const QString& kind) {
    const parties::Register* r = parties::byKindText(kind);
    if (!r) return QString();
    QStringList cols;
    for (const QString& c : parties::commonColumns()) cols << QStringLiteral("A.") + c;
    // Only the register's own columns are recorded, not the common ones. A name in shownColumns()
    // must therefore not be a common column too, or it would be selected a second time as NULL.
    QSet<QString> selected;
    for (const QString& c : r->columns) {
        cols << QStringLiteral("A.") + c;
        // Both sides are compared in lower case, so a register that spells a column "cnpj" still
        // counts as giving "CNPJ". For a customer register without CE_F, the statement gets "NULL
        // AS CE_F", and showRow then writes "N" for it.
        selected << c.toLower();
    }
    // What the display reads and this kind's register does not give counts as null.
    for (const QString& c : shownColumns())
        if (!selected.contains(c.toLower())) cols << QStringLiteral("NULL AS ") + c;
    cols << QStringLiteral("A.CUS, A.DT_ATUA, A.SPK, A.SIT_REG, E.IDcRS, E.CADASTRO, G.IDtRS, G.TIPO_RS");
    // The flag governs the columns only; the species table itself is joined for each kind. The
    // alias keeps this key apart from the IDeRS that display() binds to LBLIDeRS.
    if (r->speciesColumns) cols << QStringLiteral("H.IDeRS AS IDeRS_ESPECIE, H.ESPECIE_RS");
    // D.CCE is renamed for the same reason: the binding of LBLCCE asks for the plain name CCE.
    cols << QStringLiteral("C.IDcep, C.CEP, C.ENDERECO, D.CCE AS CCE_LISTA, D.NOME_CCE, W.CLG, W.LOGRADOURO, B.cBAIRRO, B.BAIRRO, R.cREGIAO,"
                           " R.REGIAO, S.cMun, S.CIDADE, S1.DDD, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS");
    // This loop does not test r->fiscal, while alias K is joined only under that flag. A register
    // that lists fiscal columns must therefore have the flag set, or the SELECT would name an
    // alias that is not joined.
    for (const QString& c : r->fiscalColumns) cols << QStringLiteral("K.") + c;
    if (r->fiscal)
        cols << QStringLiteral("K1.REGIME_TRIBUTARIO, K1.TICMS, K1.pSN, K1.pCSOCIAL, K1.pPIS, K1.pCOFINS, L.cPARTN, L.PARTN, L.TCPART, L.ICPART");
    cols << QStringLiteral("Z.STATUS");
    // All joins are LEFT joins, so a party with no postal code still gives its row. The address is
    // a chain: postal code to district, district to city, city to state, state to country. A
    // missing link leaves everything after it null, and each join uses an alias introduced
    // earlier, so they cannot be reordered freely.
    QString sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + r->table + QStringLiteral(" A") +
                  QStringLiteral(" LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS") +
                  QStringLiteral(" LEFT JOIN ") + r->species + QStringLiteral(" H ON H.IDeRS = A.IDeRS") +
                  QStringLiteral(" LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE"
                                 " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
                                 " LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
                                 " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
                                 " LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS");
    // L can match several rows for one party, which multiplies the result; the ordering and the
    // limit below bring it back to one.
    if (r->fiscal)
        sql += QStringLiteral(" LEFT JOIN ") + r->fiscalTable +
               QStringLiteral(" K ON K.CRS = A.CRS LEFT JOIN FISCALZTR_CRT K1 ON K1.CRT = K.CRT LEFT JOIN SIS_PRODUTO_PARTN L ON L.CRS = A.CRS");
    // One row whatever the part numbers: the first by key.
    sql += QStringLiteral(" LEFT JOIN ztr_status Z ON A.SPK = Z.SPK WHERE A.SIT_REG = 'E' AND A.CRS = ?");
    // Ordered only when L is joined, since the alias does not exist otherwise. A party with part
    // numbers 3 and 7 shows the row of 3.
    if (r->fiscal) sql += QStringLiteral(" ORDER BY L.cPARTN");
    return sql + QStringLiteral(" LIMIT 1");
}

// The binding list is built on the first call and then shared by all instances of the screen. That
// works because the compose functions capture nothing and get the row as an argument; one that
// captured a screen would keep pointing at the first.
const viewer::Record& FISCAL_SUBFRMDETALHE_RAZAO::display() {
    static const viewer::Record r = [] {
        viewer::Record r;
        r.bindings = {plain("LBLCRS", "CRS")};
        r.bindings << viewer::codeText(QStringLiteral("LBLIDcRS"), QStringLiteral("IDcRS"), QStringLiteral("LBLCADASTRO"), QStringLiteral("CADASTRO"))
                   << viewer::codeText(QStringLiteral("LBLIDtRS"), QStringLiteral("IDtRS"), QStringLiteral("LBLTIPO_RS"), QStringLiteral("TIPO_RS"));
        // A branch shows its branch name.
        viewer::Binding name = plain("LBLRAZAO_SOCIAL", "");
        // NOME_FILIAL can be asked for whatever the kind, because shownColumns() makes the
        // statement give it as NULL where the register has none.
        name.compose = [](const db::Recordset& row) {
            return row[QStringLiteral("CADASTRO")].toString() == QLatin1String("FILIAL") ? row[QStringLiteral("NOME_FILIAL")].toString()
                                                                                        : row[QStringLiteral("RAZAO_SOCIAL")].toString();
        };
        // The head office, but for companies, public service providers and a kind the list lacks.
        viewer::Binding head = plain("LBLCMZ", "");
        head.compose = [](const db::Recordset& row) {
            const db::Field k = row[QStringLiteral("IDtRS")];
            // Null is tested first, so that a missing kind is not judged by the number a null
            // converts to. Kinds 10 and 17 are the two that show no head office.
            if (k.isNull() || k.toInt() == 10 || k.toInt() == 17) return QString();
            return row[QStringLiteral("CMZ")].toString();
        };
        // The street kind and the street's name; no street kind, no address.
        viewer::Binding street = plain("LBLENDERECO", "LOGRADOURO");
        // Unlike the two bindings above, this one names a column, the street kind on which the
        // address depends. "RUA" and "DAS FLORES" give "RUA DAS FLORES".
        street.compose = [](const db::Recordset& row) {
            return row[QStringLiteral("LOGRADOURO")].toString() + QLatin1Char(' ') + row[QStringLiteral("ENDERECO")].toString();
        };
        r.bindings << name << head << street;
        // These go from the row to the control unchanged. LBLSPK matters beyond display, as
        // MOSTRAR_STATUS reads the status code back from it.
        for (const auto& [c, col] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LBLFANTASIA", "FANTASIA"}, {"LBLETIQUETA", "ETIQUETA"}, {"LBLCEP", "CEP"}, {"LBLIDcep", "IDcep"}, {"LBLCPAIS", "cPAIS"},
                 {"LBLPAIS", "PAIS"}, {"LBLCUF", "cUF"}, {"LBLUF", "UF"}, {"LBLESTADO", "ESTADO"}, {"LBLCMUN", "cMun"}, {"LBLCIDADE", "CIDADE"},
                 {"LBLcBAIRRO", "cBAIRRO"}, {"LBLBAIRRO", "BAIRRO"}, {"LBLREGIAOCIDADE", "REGIAO"}, {"LBLCLG", "CLG"}, {"TXTNUMERO", "NUMERO"},
                 {"LBLCCE", "CCE"}, {"CMBCOMPLEMENTO", "NOME_CCE"}, {"TXTCOMPLEMENTO", "COMPLEMENTO"}, {"LBLEMAIL", "EMAIL"},
                 {"LBLCONTATOPRINCIPAL", "CONTATO_PRINCIPAL"}, {"LBLIDeRS", "IDeRS"}, {"LBLSPK", "SPK"}})
            r.bindings << plain(c, col);
        r.bindings << plain("LblDtCadastro", "DT_EM", viewer::Format::Date) << plain("LblDtAtualizacao", "DT_ATUA", viewer::Format::Date);
        r.keepsWhenMissing = true;
        return r;
    }();
    return r;
}

// Builds the layout from the outside in. The strips come first because the controls name their
// pages as parents in the form "TABGERAL/0", strip name and page number; the masked boxes and
// contact grids come last because they look up frames that setControls creates.
FISCAL_SUBFRMDETALHE_RAZAO::FISCAL_SUBFRMDETALHE_RAZAO() : viewer::RecordScreen(annexMember()) {
    setTwips(0, 0, 12000, 9000);
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this, {QStringLiteral("Dados"), QStringLiteral("Endereço"), QStringLiteral("Outras Informaçoes")});
    TABGERAL->setTwips(120, 1200, 11760, 7320);
    // Placed on page 1 of the outer strip, "Endereço". Its own page numbers, 0 main, 1 delivery
    // and 2 billing, are what the two check box handlers show and hide, so the order of these
    // captions must not change alone.
    TABCADENDERECO = new ui::TabStrip(QStringLiteral("TABCADENDERECO"), TABGERAL->page(1),
                                      {QStringLiteral("Principal"), QStringLiteral("Entrega e Retira"), QStringLiteral("Faturamento e Cobrança")});
    TABCADENDERECO->setTwips(60, 60, 11520, 6720);
    TABINFO = new ui::TabStrip(QStringLiteral("TABINFO"), TABGERAL->page(2), {QStringLiteral("Contatos"), QStringLiteral("Relacionamento")});
    TABINFO->setTwips(60, 60, 11520, 6720);
    TABOUTROS = new ui::TabStrip(QStringLiteral("TABOUTROS"), TABINFO->page(1),
                                 {QStringLiteral("Pesquisa - Marketing"), QStringLiteral("Outras Informaçoes")});
    TABOUTROS->setTwips(60, 60, 11280, 6180);

    const QString d = QStringLiteral("FRACLIENTE");
    // Some boxes share one spot on purpose: TXTRG and TXTIE both stand at 2760, 1990, and so do
    // the two masked document boxes at 120, 1990. One of each pair may be visible at a time, and
    // showRow chooses which by the party's class.
    QList<Control> c = {
        {K::Frame, d, QStringLiteral("TABGERAL/0"), 60, 60, 11520, 6660, QStringLiteral("DADOS DO CLIENTE")},
        {K::Field, QStringLiteral("LBLIDcRS"), d}, {K::Field, QStringLiteral("LBLIDtRS"), d}, {K::Field, QStringLiteral("LBLCODIDIE"), d},
        {K::Label, QStringLiteral("LBLMCPFCNPJ"), d, 120, 1740, 2400, 240, QStringLiteral("CPF:")},
        {K::Label, QStringLiteral("LBLMRGIE"), d, 2760, 1740, 2400, 240, QStringLiteral("R.G.:")},
        {K::TextBox, QStringLiteral("TXTRG"), d, 2760, 1990, 2400, 315},
        {K::TextBox, QStringLiteral("TXTIE"), d, 2760, 1990, 2400, 315},
        {K::Option, QStringLiteral("OPTISENTO"), d, 5280, 1990, 1200, 315, QStringLiteral("ISENTO")},
        {K::Option, QStringLiteral("OPTIE"), d, 6600, 1990, 1500, 315, QStringLiteral("I.ESTADUAL")},
        {K::Label, QStringLiteral("LBLMINDICADORIE"), d, 120, 2460, 6000, 240, QStringLiteral("INDICADOR DA IE DO DESTINATARIO")},
        {K::ComboBox, QStringLiteral("CMBINDICADORIE"), d, 120, 2710, 6000, 315},
        {K::Label, QStringLiteral("LBLMCLASSE"), d, 8280, 1020, 3000, 240, QStringLiteral("CLASSE")},
        {K::ComboBox, QStringLiteral("CMBCLASSE"), d, 8280, 1270, 3000, 315},
        {K::Frame, QStringLiteral("FRAMATRIZ"), d, 120, 3240, 5520, 1200, QStringLiteral("MATRIZ")},
        {K::Frame, QStringLiteral("FRACLIENTEPRINCIPAL"), d, 5760, 3240, 5520, 1200, QStringLiteral("CLIENTE PRINCIPAL")},
    };
    c << captioned(d, QStringLiteral("CODIGO "), QStringLiteral("LBLCRS"), 120, 300, 1200)
      << captioned(d, QStringLiteral("RAZAO SOCIAL"), QStringLiteral("LBLRAZAO_SOCIAL"), 1440, 300, 6700)
      << captioned(d, QStringLiteral("ETIQUETA"), QStringLiteral("LBLETIQUETA"), 8280, 300, 3000)
      << captioned(d, QStringLiteral("FANTASIA"), QStringLiteral("LBLFANTASIA"), 120, 1020, 4800)
      << captioned(d, QStringLiteral("CADASTRO"), QStringLiteral("LBLCADASTRO"), 5040, 1020, 1500)
      << captioned(d, QStringLiteral("TIPO"), QStringLiteral("LBLTIPO_RS"), 6660, 1020, 1500)
      << captioned(QStringLiteral("FRAMATRIZ"), QStringLiteral("CODIGO"), QStringLiteral("LBLCMZ"), 120, 300, 1200)
      << captioned(QStringLiteral("FRAMATRIZ"), QStringLiteral("MATRIZ"), QStringLiteral("LBLMATRIZ"), 1440, 300, 3960)
      << captioned(QStringLiteral("FRACLIENTEPRINCIPAL"), QStringLiteral("CODIGO"), QStringLiteral("LBLCRS_PRI"), 120, 300, 1200)
      << captioned(QStringLiteral("FRACLIENTEPRINCIPAL"), QStringLiteral("RAZAO SOCIAL"), QStringLiteral("LBLRAZAOPRINCIPAL"), 1440, 300, 3960);
    // The three address tabs.
    const QString p = QStringLiteral("FRAENDERECO_PRINCIPAL"), e = QStringLiteral("FRAENDERECO_PRINCIPAL_ENTREGA"),
                  f = QStringLiteral("FRAENDERECO_PRINCIPAL_FATURA");
    // LBLCADASTROENTREGA and LBLCADASTROFATURA are plain holders for the "same address" flags:
    // showRow writes them and MOSTRAR_DADOS reads them back to decide on the tabs.
    c << Control{K::Frame, p, QStringLiteral("TABCADENDERECO/0"), 60, 60, 11280, 6180}
      << Control{K::Frame, e, QStringLiteral("TABCADENDERECO/1"), 60, 60, 11280, 6180}
      << Control{K::Frame, f, QStringLiteral("TABCADENDERECO/2"), 60, 60, 11280, 6180}
      << Control{K::Field, QStringLiteral("LBLIDcep"), p} << Control{K::Field, QStringLiteral("LBLCADASTROENTREGA"), e}
      << Control{K::Field, QStringLiteral("LBLCADASTROFATURA"), f}
      << Control{K::Check, TESRON_MEMBER(CHKEND_ENTREGAIGUAL, Click), p, 120, 4680, 9000, 300,
                 QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL")}
      << Control{K::Check, TESRON_MEMBER(CHKEND_FATIGUAL, Click), p, 120, 5040, 9000, 300,
                 QStringLiteral("ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL")}
      << Control{K::Frame, QStringLiteral("FRACONDOMINIO"), p, 8400, 3600, 2760, 900, QStringLiteral("CONDOMINIO")};
    // An address block: the same boxes on the main and the delivery tab.
    auto address = [&c](const QString& frame, const QString& sfx, bool delivery) {
        // Two delivery boxes do not follow the suffix rule. Most names are the main one plus
        // "_EE", as in LBLBAIRRO_EE, but the postal code is LBLCEP_ENTREGARETIRA and the city code
        // LBLcMUN_EE, with a different letter case from LBLCMUN.
        const QString cep = delivery ? QStringLiteral("LBLCEP_ENTREGARETIRA") : QStringLiteral("LBLCEP");
        c << captioned(frame, QStringLiteral("CEP"), cep, 120, 240, 1400)
          << captioned(frame, QStringLiteral("ENDEREÇO"), QStringLiteral("LBLENDERECO") + sfx, 1640, 240, 6600)
          << captioned(frame, QStringLiteral("NUMERO"), QStringLiteral("TXTNUMERO") + sfx, 8360, 240, 1200)
          << captioned(frame, QStringLiteral("LOGRAD."), QStringLiteral("LBLCLG") + sfx, 9680, 240, 1400)
          << captioned(frame, QStringLiteral("COMPL."), QStringLiteral("LBLCCE") + sfx, 120, 960, 1000)
          << Control{K::ComboBox, QStringLiteral("CMBCOMPLEMENTO") + sfx, frame, 1240, 1210, 3000, 315, QStringLiteral("TIPO DE COMPLEMENTO")}
          << Control{K::TextBox, QStringLiteral("TXTCOMPLEMENTO") + sfx, frame, 4360, 1210, 6720, 315, QStringLiteral("COMPLEMENTO")}
          << captioned(frame, QStringLiteral("BAIRRO"), QStringLiteral("LBLBAIRRO") + sfx, 120, 1680, 5400)
          << captioned(frame, QStringLiteral("COD"), QStringLiteral("LBLcBAIRRO") + sfx, 5640, 1680, 1200)
          << captioned(frame, QStringLiteral("REGIÃO"), QStringLiteral("LBLREGIAOCIDADE") + sfx, 6960, 1680, 4120)
          << captioned(frame, QStringLiteral("CIDADE"), QStringLiteral("LBLCIDADE") + sfx, 120, 2400, 5400)
          << captioned(frame, QStringLiteral("COD"), delivery ? QStringLiteral("LBLcMUN_EE") : QStringLiteral("LBLCMUN"), 5640, 2400, 1200)
          << captioned(frame, QStringLiteral("ESTADO"), QStringLiteral("LBLESTADO") + sfx, 6960, 2400, 2400)
          << captioned(frame, QStringLiteral("UF"), QStringLiteral("LBLUF") + sfx, 9480, 2400, 700)
          << captioned(frame, QStringLiteral("COD"), QStringLiteral("LBLCUF") + sfx, 10300, 2400, 780)
          << captioned(frame, QStringLiteral("PAIS"), QStringLiteral("LBLPAIS") + sfx, 120, 3120, 5400)
          << captioned(frame, QStringLiteral("COD"), QStringLiteral("LBLCPAIS") + sfx, 5640, 3120, 1200);
    };
    // Without a suffix the names are those display() binds, so this block is filled from the row.
    // The "_EE" names of the next call have no binding there.
    address(p, QString(), false);
    address(e, QStringLiteral("_EE"), true);
    c << captioned(e, QStringLiteral("COD"), QStringLiteral("LBLIDcep_EE"), 6960, 3120, 1200)
      << captioned(e, QStringLiteral("REG"), QStringLiteral("LBLcRegiao_EE"), 8280, 3120, 1200)
      << Control{K::TextBox, QStringLiteral("TXTIE_EE"), e, 3720, 4090, 3000, 315, QStringLiteral("I.ESTADUAL DA ENTREGA")}
      << Control{K::Option, QStringLiteral("OPTISENTO_EE"), e, 6840, 4090, 1300, 315, QStringLiteral("ISENTO")}
      << captioned(QStringLiteral("FRACONDOMINIO"), QString(), QStringLiteral("LBLCODCONDOMINIO"), 120, 240, 2400, QStringLiteral("LBLMCONDOMINIO"));
    // Contacts, relationship and status.
    c << Control{K::Frame, QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("TABINFO/0"), 60, 60, 11280, 1680,
                 QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE")}
      << Control{K::Frame, QStringLiteral("FRACONTATOS_OUTROS"), QStringLiteral("TABINFO/0"), 60, 1800, 11280, 4440, QStringLiteral("OUTROS")}
      << captioned(QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("CONTATO"), QStringLiteral("LBLCONTATOPRINCIPAL"), 120, 240, 5400)
      << captioned(QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("EMAIL"), QStringLiteral("LBLEMAIL"), 5640, 240, 5400)
      << captioned(QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("TELEFONE"), QStringLiteral("LBLTELEFONE"), 120, 960, 2700)
      << captioned(QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("FAX"), QStringLiteral("LBLFAX"), 2940, 960, 2700)
      << Control{K::Frame, QStringLiteral("FRAINDICADO"), QStringLiteral("TABOUTROS/0"), 60, 60, 11040, 2400, QStringLiteral("COMO VOCE NOS CONHECEU")}
      << Control{K::Check, QStringLiteral("CHKMPE"), QStringLiteral("TABOUTROS/0"), 120, 2580, 6000, 300, QStringLiteral("PERMITE EMAIL MARKETING")}
      << Control{K::Frame, QStringLiteral("FRAOUTROS"), QStringLiteral("TABOUTROS/1"), 30, 60, 11120, 5640, QStringLiteral("OUTROS")}
      << Control{K::Check, QStringLiteral("CHKRECARQ"), QStringLiteral("FRAOUTROS"), 120, 240, 3600, 300, QStringLiteral("RECORTAR O ARQUIVO")}
      << Control{K::Frame, QStringLiteral("FRADESTINO"), QStringLiteral("FRAOUTROS"), 3840, 180, 3000, 600}
      << Control{K::Button, QStringLiteral("BTDESTINO"), QStringLiteral("FRADESTINO"), 120, 180, 2760, 360, QStringLiteral("DESTINO DO ARQUIVO")}
      << captioned(QStringLiteral("FRAOUTROS"), QStringLiteral("ESPECIE"), QStringLiteral("LBLIDeRS"), 120, 900, 1000)
      << captioned(QStringLiteral("FRAOUTROS"), QString(), QStringLiteral("LBLESPECIE"), 1240, 900, 3600, QStringLiteral("LBLMESPECIE"))
      << captioned(QStringLiteral("FRAOUTROS"), QStringLiteral("ANIVERSARIO"), QStringLiteral("LBLMNIVER_BOX"), 4960, 900, 1600, QStringLiteral("LBLMNIVER"))
      << captioned(QStringLiteral("FRAOUTROS"), QStringLiteral("DATA CADASTRO"), QStringLiteral("LblDtCadastro"), 120, 1620, 1800)
      << captioned(QStringLiteral("FRAOUTROS"), QStringLiteral("DATA ATUALIZAÇÃO"), QStringLiteral("LblDtAtualizacao"), 2040, 1620, 1800)
      << captioned(QStringLiteral("FRAOUTROS"), QStringLiteral("ULTIMO CONTATO"), QStringLiteral("LBLDTULTIMOCONTATO"), 3960, 1620, 1800)
      << Control{K::Frame, TESRON_MEMBER(FRAMOSTRA), QStringLiteral("FRAOUTROS"), 30, 2400, 11040, 1260, QStringLiteral("STATUS DO CLIENTE")};
    // Must come before everything below that asks for a frame by name or uses FRAMOSTRA: the
    // masks, the contact strip and the status lights.
    setControls(c);
    // The masked document boxes stand where the design puts them.
    auto mask = [this](const char* name, const char* parent, const QString& m, int l, int t, int w) {
        auto* b = new ui::MaskEdBox(QString::fromLatin1(name), control<QWidget>(QString::fromLatin1(parent)), m);
        ui::placeTwips(b, l, t, w, 315);
        return b;
    };
    mask("MSKCPF", "FRACLIENTE", QStringLiteral("###.###.###-##"), 120, 1990, 2400);
    mask("MSKCNPJ", "FRACLIENTE", QStringLiteral("##.###.###/####-##"), 120, 1990, 2400);
    // The delivery's document box stands under no caption of its own.
    mask("MSKCNPJ_EE", "FRAENDERECO_PRINCIPAL_ENTREGA", QStringLiteral("##.###.###/####-##"), 120, 4090, 3480)
        ->setAccessibleName(QStringLiteral("CNPJ DA ENTREGA"));
    // Stands over the box of LBLMNIVER_BOX, which is hidden a few lines below so that the masked
    // one is seen in its place.
    mask("MSKNIVER", "FRAOUTROS", QStringLiteral("##/##/####"), 4960, 1150, 1600);
    // A natural person's documents by design; a legal person's take their place.
    setShown(QStringLiteral("MSKCNPJ"), false);
    setShown(QStringLiteral("TXTIE"), false);
    setShown(QStringLiteral("LBLMNIVER_BOX"), false);
    // The order of these captions must match the contacts array below, because one index picks
    // both the page and the array entry.
    TABCONTATO = new ui::TabStrip(QStringLiteral("TABCONTATO"), control<QWidget>(QStringLiteral("FRACONTATOS_OUTROS")),
                                  {QStringLiteral("CONTATOS"), QStringLiteral("TELEFONE"), QStringLiteral("OUTROS MEIOS DE COMUNICAÇÃO")});
    TABCONTATO->setTwips(120, 240, 11040, 4080);
    const struct {
        const char* grid;
        const char* button;
        const char* caption;
    } contacts[] = {{"GRIDCONTATO", "BTCONTATO", " CONTATOS"}, {"GRIDFONE", "BTTELEFONE", "TELEFONE"}, {"GRIDCOM", "BTCOMUNICAÇÃO", "MEIOS CONUNICAÇÃO"}};
    // Each page gets a grid, a button and a counter label named by the index, LBLQTDE_0 to
    // LBLQTDE_2. The names are read as UTF-8 because one of the buttons has accented letters in
    // its name.
    for (int i = 0; i < 3; ++i) {
        auto* g = new ui::FlexGrid(QString::fromUtf8(contacts[i].grid), TABCONTATO->page(i), 1, 3);
        g->setTwips(120, 120, 8400, 3300);
        auto* b = new ui::CommandButton(QString::fromUtf8(contacts[i].button), TABCONTATO->page(i), QString::fromUtf8(contacts[i].caption));
        ui::placeTwips(b, 8640, 120, 2160, 480);
        auto* n = new ui::Label(QStringLiteral("LBLQTDE_%1").arg(i), TABCONTATO->page(i), QStringLiteral("QTDE DE ITENS SELECIONADOS"));
        ui::placeTwips(n, 8640, 720, 2160, 480);
        n->setWordWrap(true);
    }
    // The label serves as a store for the status code, not as something to look at. Hiding it
    // explicitly after the move keeps it hidden when Qt shows its new parent.
    LBLSPK->setParent(FRAMOSTRA);
    LBLSPK->setVisible(false);
    // The lights are built from partyStatus(), and MOSTRAR_STATUS paints them from the same
    // definition. Giving the two calls different ones would paint lights that were not built.
    stagestrip::build(FRAMOSTRA, stagestrip::partyStatus());
    // The party's screen shows the document number's caption from the start.
    setShown(QStringLiteral("LBLMNOTAFISCAL"), true);
    // The inner strips and the party's frames all sit inside this strip, so hiding it hides the
    // whole record.
    TABGERAL->setVisible(false);
    setPlan({}, {}, {TABGERAL});
    setRecordFrames({TABGERAL});
}

// Reads the party named by LBLCRS and LBLIDtRS and shows it. Both captions must be set before the
// call. When no row comes back, it leaves before the status and the address tabs are touched.
void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // An empty or impossible code, or a kind the list lacks ("01", " 1", "50"), reads nothing:
        // the screen opens empty, its lights as designed.
        const auto crs = parse::key(cap(QStringLiteral("LBLCRS")));
        const QString sql = statement(cap(QStringLiteral("LBLIDtRS")));
        if (!crs || sql.isEmpty()) return;
        bool found = false;
        {
            // The braces bound the life of the connection. The recordset is declared after the
            // scope object and so is destroyed before it, and showRow runs inside because it reads
            // from the open row. Only the found flag leaves the block.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            const db::Recordset rs(sql, {*crs});
            if (!rs.EOF_()) {
                found = true;
                showRow(rs);
            }
        }
        if (!found) return;
        // Has to follow showRow, which puts the status code into LBLSPK through the bindings.
        MOSTRAR_STATUS();
        // Only "S" acts here; with "N" or an empty flag neither the box nor the tab is changed.
        // The value is set before the handler is called because the handler reads it: with "S" it
        // finds 1 and hides the delivery tab.
        if (cap(QStringLiteral("LBLCADASTROENTREGA")) == QLatin1String("S")) {
            CHKEND_ENTREGAIGUAL->setValueQuiet(1);
            CHKEND_ENTREGAIGUAL_Click();
        }
        // The same for billing and its tab. A null CE_F arrives here as "N", so the tab is left as
        // it is.
        if (cap(QStringLiteral("LBLCADASTROFATURA")) == QLatin1String("S")) {
            CHKEND_FATIGUAL->setValueQuiet(1);
            CHKEND_FATIGUAL_Click();
        }
    });
}

// Puts one row on the screen in layers: first the plain bindings, then the rules by class (F or
// J), then those by kind of party. Later layers may overwrite earlier ones, so their order is part
// of the result.
void FISCAL_SUBFRMDETALHE_RAZAO::showRow(const db::Recordset& row) {
    // Must come first, since the next steps read the kind back from LBLIDtRS, which this call
    // fills.
    viewer::fill(this, display(), row);
    auto text = [&row](const char* c) { return row[QString::fromLatin1(c)].toString(); };
    auto isNull = [&row](const char* c) { return row[QString::fromLatin1(c)].isNull(); };
    // A caption that is no number converts to 0, which matches none of the kinds tested below, so
    // the rules by kind are then skipped.
    const int kind = cap(QStringLiteral("LBLIDtRS")).toInt();
    // The person's class names its documents.
    const QString klass = text("CLASSE");
    // With no class there is no telling which documents apply, so both pairs of boxes and their
    // captions are hidden.
    if (isNull("CLASSE")) {
        for (const char* n : {"LBLMCPFCNPJ", "LBLMRGIE", "MSKCNPJ", "TXTIE", "MSKCPF", "TXTRG"}) setShown(QString::fromLatin1(n), false);
    } else if (klass == QLatin1String("F")) {
        // The exempt indicator is only a starting value for a natural person. For customers and
        // suppliers the block below replaces it: an indIEDest of 9 shows the text for 9, and a
        // null one clears both the code and the combo.
        setMemberText(QStringLiteral("CMBINDICADORIE"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        setMemberText(QStringLiteral("LBLCODIDIE"), QStringLiteral("2"));
        setMemberText(QStringLiteral("CMBCLASSE"), QStringLiteral("PESSOA FISICA"));
        setMemberText(QStringLiteral("LBLMCPFCNPJ"), QStringLiteral("CPF:"));
        setMemberText(QStringLiteral("LBLMRGIE"), QStringLiteral("R.G.:"));
        for (const char* n : {"LBLMCPFCNPJ", "LBLMRGIE", "MSKCPF", "TXTRG"}) setShown(QString::fromLatin1(n), true);
        for (const char* n : {"MSKCNPJ", "TXTIE"}) setShown(QString::fromLatin1(n), false);
    } else if (klass == QLatin1String("J")) {
        setMemberText(QStringLiteral("CMBCLASSE"), QStringLiteral("PESSOA JURIDICA"));
        setMemberText(QStringLiteral("LBLMCPFCNPJ"), QStringLiteral("CNPJ:"));
        setMemberText(QStringLiteral("LBLMRGIE"), QStringLiteral("I.ESTADUAL:"));
        for (const char* n : {"LBLMCPFCNPJ", "LBLMRGIE", "MSKCNPJ", "TXTIE"}) setShown(QString::fromLatin1(n), true);
        for (const char* n : {"MSKCPF", "TXTRG"}) setShown(QString::fromLatin1(n), false);
    }
    // The recipient's state-registration indicator, customers and suppliers only.
    if (kind == 1 || kind == 4) {
        static const QHash<QString, QString> indicator = {{QStringLiteral("1"), QStringLiteral("1-CONTRIBUINTE DO ICMS")},
                                                          {QStringLiteral("2"), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS")},
                                                          {QStringLiteral("9"), QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE")}};
        // Null clears both controls, including the "2" that the class F branch may just have
        // written.
        if (isNull("indIEDest")) {
            setMemberText(QStringLiteral("CMBINDICADORIE"), QString());
            setMemberText(QStringLiteral("LBLCODIDIE"), QString());
        } else {
            setMemberText(QStringLiteral("LBLCODIDIE"), text("indIEDest"));
            setShown(QStringLiteral("CMBINDICADORIE"), true);
            // Only 1, 2 and 9 have a text. With another code LBLCODIDIE shows that code, while the
            // combo keeps the text it had.
            if (indicator.contains(text("indIEDest"))) setMemberText(QStringLiteral("CMBINDICADORIE"), indicator.value(text("indIEDest")));
        }
    }
    // Documents.
    if (klass == QLatin1String("J")) {
        setShown(QStringLiteral("OPTISENTO"), true);
        setShown(QStringLiteral("OPTIE"), true);
        // An empty number is replaced by the open mask, so that the box shows its places and
        // separators.
        setMemberText(QStringLiteral("MSKCNPJ"), text("CNPJ").isEmpty() ? kNoCnpj : text("CNPJ"));
        // The register keeps exemption as the word "ISENTO" in the IE column itself. That word
        // selects OPTISENTO and is still written to TXTIE; a number or a null selects OPTIE.
        const bool exempt = text("IE") == QLatin1String("ISENTO");
        setMemberText(QStringLiteral("TXTIE"), isNull("IE") ? QString() : text("IE"));
        control<ui::OptionButton>(exempt ? QStringLiteral("OPTISENTO") : QStringLiteral("OPTIE"))->setChecked(true);
    } else {
        // Taken for each class other than "J", a null one included. In the null case the texts go
        // into boxes that were hidden above.
        setShown(QStringLiteral("OPTISENTO"), false);
        setShown(QStringLiteral("OPTIE"), false);
        setMemberText(QStringLiteral("MSKCPF"), text("CPF").isEmpty() ? kNoCpf : text("CPF"));
        setMemberText(QStringLiteral("TXTRG"), text("RG"));
    }
    // The condominium of a customer.
    if (kind == 1) {
        // There are three cases: null clears the box, "0" writes nothing, and another code, say
        // 12, is shown.
        if (isNull("COND")) setMemberText(QStringLiteral("LBLCODCONDOMINIO"), QString());
        else if (text("COND") != QLatin1String("0")) setMemberText(QStringLiteral("LBLCODCONDOMINIO"), text("COND"));
    }
    // Whether the delivery and billing addresses are the main one (customers, suppliers, companies).
    if (kind == 1 || kind == 4 || kind == 10) {
        // The flag is only stored here. The tabs change later, when MOSTRAR_DADOS reads it back,
        // so writing it after that point would have no effect on them. Other kinds leave both
        // flags as they were.
        setMemberText(QStringLiteral("LBLCADASTROENTREGA"), text("CE_E"));
        if (text("CE_E") == QLatin1String("N")) {
            // The delivery address has no source of its own: its boxes show as from an empty record.
            setMemberText(QStringLiteral("LBLcMUN_EE"), QStringLiteral("0"));
            setMemberText(QStringLiteral("MSKCNPJ_EE"), kNoCnpj);
            setShown(QStringLiteral("TXTCOMPLEMENTO_EE"), false);
        }
        // A null billing flag counts as a separate address, so the billing tab is not hidden on
        // the strength of a missing value.
        setMemberText(QStringLiteral("LBLCADASTROFATURA"), isNull("CE_F") ? QStringLiteral("N") : text("CE_F"));
    }
    if (kind == 1) {
        // A null or impossible date becomes the open mask of eight places. 5 March 1980 is written
        // "05/03/1980", with leading zeros, because the mask has two places each for day and
        // month.
        const QDate born = row[QStringLiteral("DT_NIVER")].toDate();
        setMemberText(QStringLiteral("MSKNIVER"), born.isValid() ? born.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("__/__/____"));
    }
}

// Paints the status lights from the code in LBLSPK. It takes the code from the caption and not
// from a row, so it needs showRow to have run but no open recordset.
void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_STATUS() {
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        const QString text = LBLSPK->Caption();
        // Stays empty when the caption is empty, and the strip is still called with that. This
        // differs from an unreadable code, which returns before the strip is reached.
        std::optional<int> spk;
        if (!text.isEmpty()) {
            // A code that is not a 16-bit number paints nothing.
            const auto n = parse::whole(text);
            // The missing value is tested before it is dereferenced, and the range before the
            // conversion below: 32767 goes on, 32768 returns.
            if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max()) return;
            spk = int(*n);
            // The description is looked up only when there is a code; with an empty caption
            // LBLSTATUSVANTORIS keeps its text.
            setMemberText(QStringLiteral("LBLSTATUSVANTORIS"), OBTER_DESCRICAO_STATUS(QStringLiteral("VANTORIS"), *spk).toString());
        }
        stagestrip::MOSTRAR_STATUS(FRAMOSTRA, stagestrip::partyStatus(), spk);
    });
}

// Runs on the user's click and also directly from MOSTRAR_DADOS. It works from the current value
// of the box, so repeating it does no harm: 1 hides the delivery tab, anything else shows it
// again. The main address tab is shown in both cases.
void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_ENTREGAIGUAL_Click() {
    proc(QStringLiteral("CHKEND_ENTREGAIGUAL_Click"), [this] {
        TABCADENDERECO->setTabVisible_(0, true);
        TABCADENDERECO->setTabVisible_(1, CHKEND_ENTREGAIGUAL->Value() != 1);
    });
}

// The counterpart for billing, acting on page 2. The two handlers touch different tabs apart from
// the main one, so the order in which they run does not matter.
void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_FATIGUAL_Click() {
    proc(QStringLiteral("CHKEND_FATIGUAL_Click"), [this] {
        TABCADENDERECO->setTabVisible_(0, true);
        TABCADENDERECO->setTabVisible_(2, CHKEND_FATIGUAL->Value() != 1);
    });
}
