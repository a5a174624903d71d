/*
 * Writes the item rows of an outgoing fiscal document into FISCAL_ARQLF_RELNOTA. Five constant
 * descriptions (Member) say where the columns of a kind of row come from and which tax rules
 * apply, and Run carries out one of them: it reads the source lines, splits a document total over
 * them, numbers the items, fills one Values per line and inserts them in batches. The public
 * functions lock the document's header first, since both the item numbers and the check for
 * earlier rows rest on what is read under that lock. The record is shared by reference, and a run
 * can change its cfops, inputLines and serialProd for whatever comes after.
 */
#include "protocols/invoice/ItemRows.h"
#include "rules/fiscal/FiscalItemRow.h"
#include "common/GridTable.h"
#include "forms/IndustryGrids.h"
#include "common/LoginContext.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"
#include "protocols/RmxGrids.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <vector>

namespace invoice {

using detail::refuse;

// ---- the item row ---------------------------------------------------------------------------

const QStringList& itemRowColumns() {
    // The order carries meaning: Values::clear empties a span of neighbouring columns, so a column
    // moved into or out of a span, such as IDcstICMS to vCredIcmsSN, changes what the tax steps
    // reset.
    static const QStringList c = QStringLiteral(
        "NR_FISCAL Item OP_CTRL infAdProd CODPROD PN_CLIENTE cPROD xPROD cEan cEanTrib NCM EXTIPI CEST GENERO IdTiten CFOP "
        "uCOM qCom vUnCom vProd uTRIB qTrib vUnTrib vFrete vSeguro vDesc vOutros INDTOT XPED NitemPed orig "
        "OP_ICMS IDcstICMS modBC_ICMS pRedBC_ICMS vBC_ICMS pICMS vICMS pFCP vFCP "
        "OP_IST pMVAST modBC_IST pRedBC_IST vBC_IST pIST vIST UF_ST vBC_FCPST pFCPST vFCPST vISTRet vBC_ISTRet pFCPSTRet vFCPSTRet "
        "motDesonICMS vDesonICMS vICMSDif pICMSDIF vICMSOp pBCop vBC_UFDest pICMSUFDest vICMSUFDest vBC_FCPUFDest pFCPUFDest "
        "vFCPUFDest pICMSinter pICMSinterPart vICMSUFRem pCredSN vCredIcmsSN "
        "OP_IPI IDcstIPI vIPI vBC_IPI pIPI clEnq CNPJprod cSelo qSelo cEnq vUnid qUnid vIPIDev "
        "OP_PIS IDcstPIS vBC_PIS pPIS vPIS qBCProd_PIS VAliqProd_PIS CALC_PIS vBC_PISST vPISST pPISST qBCProd_PISST VAliqProd_PISST "
        "OP_COFINS IDcstCOFINS vBC_COFINS pCOFINS vCOFINS qBCProd_COFINS VAliqProd_COFINS CALC_Cofins vBC_COFINSST vCOFINSST "
        "pCOFINSST qBCProd_COFINSST VAliqProd_COFINSST vNF SPK SIT_REG")
                                  .split(QLatin1Char(' '));
    return c;
}

namespace {

// The columns a row is written with: the item row's, the line it came from and its creation.
const QStringList& writtenColumns() {
    // The extra columns stand after the item row's, outside the spans that clear empties. The
    // INSERT takes its column list and its parameters from this same order.
    static const QStringList c = itemRowColumns() + QStringList{QStringLiteral("NR_IMO"), QStringLiteral("NR_INS"), QStringLiteral("ID_INSUMO"),
                                                                QStringLiteral("CUS"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM")};
    return c;
}

const QHash<QString, int>& columnIndex() {
    static const QHash<QString, int> i = [] {
        // Keys are in lower case because the names mix cases (VAliqProd_PIS, CALC_Cofins); set and
        // clear lower theirs before looking them up.
        QHash<QString, int> h;
        for (int k = 0; k < writtenColumns().size(); ++k) h.insert(writtenColumns()[k].toLower(), k);
        return h;
    }();
    return i;
}

// One row's values; a column not set is null.
class Values {
public:
    // One slot for each written column, all starting as invalid QVariants, which are bound as
    // null.
    Values() : m_v(writtenColumns().size()) {}
    void set(const QString& column, const QVariant& v) {
        const auto it = columnIndex().constFind(column.toLower());
        // A name outside the list raises an error instead of being dropped, so a misspelt column
        // in a member's description stops the writing before any row of that run is inserted.
        if (it == columnIndex().constEnd()) throw ui::RuntimeError(QStringLiteral("Coluna desconhecida: ") + column);
        m_v[*it] = v;
    }
    // Nulls from `first` to `last`, both included, in the item row's order.
    void clear(const QString& first, const QString& last) {
        // Both names have to be in the column list, with the first standing before the last; in
        // the opposite order the loop does nothing.
        for (int k = columnIndex().value(first.toLower()); k <= columnIndex().value(last.toLower()); ++k) m_v[k] = QVariant();
    }
    const QVector<QVariant>& all() const { return m_v; }
private:
    QVector<QVariant> m_v;
};

using K = itemline::Key;

// A line of a member's source, as it was loaded: a column of the source grid's layout, named by
// its key, gives the value the row holds as the database wrote it (a fixed column its text),
// never the text the grid shows, so a display format never changes a document. A missing line
// gives empty values.
struct Line {
    const gridtable::Columns* layout = nullptr;
    gridtable::DataRow row;
    const gridtable::Column& column(K key) const {
        // Needs a layout, which value, number and field test for before they call it. A key can
        // belong to one grid and not to another, so asking a line for a column its source lacks is
        // an error and not an empty value.
        if (const gridtable::Column* c = gridtable::columnOf(*layout, key)) return *c;
        throw ui::RuntimeError(QStringLiteral("Coluna desconhecida: ") + QString::number(int(key)));
    }
    QString value(K key) const {
        if (!layout) return QString();
        const gridtable::Column& c = column(key);
        if (c.fmt == gridtable::Fmt::Fixed) return c.text;
        const db::Field v = row.field(gridtable::resultName(c.source));
        // A database null falls back to the column's own text, so an empty result here means that
        // this text is empty too.
        return v.isNull() ? c.text : v.toString();
    }
    // The value as an amount: a decimal column exactly as the server wrote it, a fixed or text
    // column read as a number (refused, naming `field`, when it is none).
    std::optional<Money> number(K key, const QString& field) const {
        if (layout) {
            const gridtable::Column& c = column(key);
            if (c.fmt != gridtable::Fmt::Fixed) {
                const db::Field v = row.field(gridtable::resultName(c.source));
                // A null, an empty text or a field that Money cannot take falls through to the
                // parse below, which gives nothing for a blank and refuses text that is no number.
                if (!v.isNull() && !v.exactText().isEmpty())
                    if (const auto m = Money::fromField(v)) return m;
            }
        }
        return detail::numberOf(value(key), field);
    }
    // What a refusal calls the value of this line (the i-th): its column's heading and line.
    QString field(K key, int i) const {
        const QString name = layout ? column(key).title : QString();
        return name + QStringLiteral(" DA LINHA ") + QString::number(i + 1);
    }
};

QList<Line> linesOf(const gridtable::Load& load, const gridtable::Columns& layout) {
    QList<Line> out;
    // Each line keeps a pointer to the layout but its own DataRow, so the layout has to outlive
    // the lines.
    for (const gridtable::DataRow& r : load.rows) out << Line{&layout, r};
    return out;
}

// ---- value rules --------------------------------------------------------------------------

// How a line's value is written: as it is (null when empty); as a number
// (null when empty); a charge ("0,00" is null too); a total ("0,00" and empty are 0).
enum class Form { Text, Number, Charge, NumberOrZero };

// A line's value in a form, from its column of that key.
QVariant valueOf(const Line& line, K key, Form form, const QString& field) {
    // Text is settled before any parsing, so a code or a name is never refused for not being a
    // number.
    if (form == Form::Text) return detail::textOrNull(line.value(key));
    const std::optional<Money> v = line.number(key, field);
    switch (form) {
    case Form::Text: break;
    case Form::Number: return detail::bound(v);
    // The forms differ only on zero and empty. A cell of 0,00 gives 0 as Number, null as Charge
    // and 0 as NumberOrZero; an empty cell gives null, null and 0.
    case Form::Charge: return v && v->isZero() ? QVariant() : detail::bound(v);
    case Form::NumberOrZero: return v.value_or(Money()).toVariant();
    }
    return QVariant();
}

// An amount of the record where the document has none ("0").
using Amount = std::optional<Money> RmxRecord::*;

// A column's value in a member: null, a cell of the source line, a fixed text or an amount of
// the record.
struct ColumnSource {
    enum Kind { Null, Cell, Fixed, Record };
    const char* column;
    Kind kind;
    K key = K::LineNumber;        // the source line's column
    const char* text = nullptr;   // the fixed text
    Amount amount = nullptr;
    Form form = Form::Text;
};
ColumnSource null(const char* c) { return {c, ColumnSource::Null}; }
ColumnSource cell(const char* c, K key, Form f = Form::Text) { return {c, ColumnSource::Cell, key, nullptr, nullptr, f}; }
ColumnSource fixed(const char* c, const char* t) { return {c, ColumnSource::Fixed, K::LineNumber, t}; }
ColumnSource amount(const char* c, Amount a) { return {c, ColumnSource::Record, K::LineNumber, nullptr, a, Form::Number}; }

// The labour member's columns, which the other members take unless they say otherwise.
const std::vector<ColumnSource>& baseSources() {
    // A member's differences are matched against these entries by column name, so a column missing
    // here cannot be changed through differs. CFOP, the item number, the status and the tax groups
    // are absent because rowValues sets them itself after this list.
    static const std::vector<ColumnSource> s{
        null("infAdProd"), cell("CODPROD", K::ProductKey), cell("PN_CLIENTE", K::PartNumber), cell("cPROD", K::Code), fixed("xPROD", "MAO DE OBRA"),
        cell("cEan", K::Ean), cell("cEanTrib", K::EanTrib), cell("NCM", K::Ncm), cell("EXTIPI", K::ExTipi), cell("CEST", K::Cest), cell("GENERO", K::Genre),
        cell("IdTiten", K::ItemType), cell("uCOM", K::Unit), cell("qCom", K::Quantity, Form::Number), cell("vUnCom", K::UnitPrice, Form::Number),
        cell("vProd", K::Total, Form::Number), cell("uTRIB", K::TaxUnit), cell("qTrib", K::TaxQuantity, Form::Number), cell("vUnTrib", K::TaxUnitPrice, Form::Number),
        cell("vFrete", K::Freight, Form::Charge), cell("vSeguro", K::Insurance, Form::Charge), cell("vDesc", K::Discount, Form::Charge),
        cell("vOutros", K::Other, Form::Charge), fixed("INDTOT", "1"), null("XPED"), null("NitemPed"), fixed("orig", "0"),
        fixed("OP_ICMS", "S"), cell("vNF", K::DocumentTotal, Form::Number), fixed("SIT_REG", "E"),
    };
    return s;
}

// Where the lines come from; one source line becomes one item row.
enum class Source { Labour, Inputs, OrderLines };
// CFOP: 5.124 inside the state, 6.124 between states, also left in cfops; the same per
// row only; or the text of cfops (1 when it is empty).
enum class Cfop { ByStateIntoLabel, ByState, Label };
// Contract taxes only when operacaoFiscalContrato is 3, Regime and Sale only when crtEmit is 3,
// and Return chooses a situation from the operation, the pre-invoice type and the CFOP.
enum class Icms { Contract, Regime, Sale, Return };
// Cells copies the PIS and COFINS amounts the line already holds; the other three look up a table
// by CFOP and calculate them from a base and the record's rates.
enum class Taxes { Cells, Service, Sale, Return };
// cPROD: the code (CODIGO); the customer's part number when the customer uses them as codes;
// the return member's rule.
enum class Product { Code, PartCode, Return };
// infAdProd: none; the IBM customer's text; the return member's unit list or the line's own.
enum class Text { None, Customer, Serials };
// The document total a member's rows share in proportion to their totals (VL.TOTAL): the
// service total for the taxed labour base (and, in the service member, the product value too),
// or the sale total.
enum class Share { None, ServiceBase, Service, Sale };

// One kind of item row as constant data. Run branches on these fields and not on the name, so a
// new kind needs a new description and, at most, a new case in the steps that read the enums.
struct Member {
    const char* name;
    Source source;
    const char* opCtrl;
    std::vector<ColumnSource> differs;
    Cfop cfop;
    Icms icms;
    Taxes taxes;
    Product product;
    Text text;
    Share share;
    const char* once;   // the line's key column: the member writes a document's lines once
};

const Member& labourMember() {
    // ServiceBase shares the service total for the ICMS base alone: vProd stays the line's own
    // total. NR_IMO is the key that marks a document's labour rows as already written.
    static const Member m{"GRAVAR_RELNOTA_MAODEOBRA", Source::Labour, "SERVIÇO", {}, Cfop::ByStateIntoLabel, Icms::Contract,
                          Taxes::Cells, Product::Code, Text::None, Share::ServiceBase, "NR_IMO"};
    return m;
}
const Member& inputMember() {
    // With no share, all amounts are the input line's own. The customer's text goes on the last
    // row only, which write does after the rows are built.
    static const Member m{"GRAVAR_RELNOTA_INSUMO", Source::Inputs, "INSUMO", {cell("xPROD", K::Name), cell("orig", K::Origin)}, Cfop::ByState,
                          Icms::Regime, Taxes::Cells, Product::Code, Text::Customer, Share::None, "NR_INS"};
    return m;
}
const Member& serviceMember() {
    // The unit price is the record's vServ for each row, and vProd is the row's share of the
    // service total. With no key column there is no check for earlier rows, so a further call adds
    // a further set of items.
    static const Member m{"GRAVAR_RELNOTA_SERVICO", Source::OrderLines, "SERVIÇO",
                          {cell("uTRIB", K::Unit), cell("qTrib", K::Quantity, Form::Number), amount("vUnCom", &RmxRecord::vServ),
                           amount("vUnTrib", &RmxRecord::vServ),
                           null("vFrete"), null("vSeguro"), null("vDesc"), null("vOutros"), null("vNF")},
                          Cfop::ByStateIntoLabel, Icms::Contract, Taxes::Service, Product::PartCode, Text::None, Share::Service, nullptr};
    return m;
}
const Member& saleMember() {
    // Works like the service member on the sale amounts: vVda as unit price, and shares of vTotVda
    // as product value and tax base. The charges and vNF are null because the document total is
    // shared out without them.
    static const Member m{"GRAVAR_RELNOTA_VENDA", Source::OrderLines, "VENDA",
                          {fixed("xPROD", "Insumo Materia Prima Aplicada"), cell("orig", K::Origin), amount("vUnCom", &RmxRecord::vVda),
                           amount("vUnTrib", &RmxRecord::vVda), null("vFrete"), null("vSeguro"), null("vDesc"), null("vOutros"), null("vNF")},
                          Cfop::ByState, Icms::Sale, Taxes::Sale, Product::PartCode, Text::Customer, Share::Sale, nullptr};
    return m;
}
const Member& returnMember() {
    // Keeps the line's own prices and charges, takes the CFOP from the record's cfops and writes
    // vNF as 0 where the line has no total.
    static const Member m{"GRAVAR_RELNOTA_RETORNO", Source::OrderLines, "RETORNO",
                          {cell("xPROD", K::Name), cell("orig", K::Origin), cell("vNF", K::DocumentTotal, Form::NumberOrZero)},
                          Cfop::Label, Icms::Return, Taxes::Return, Product::Return, Text::Serials, Share::None, nullptr};
    return m;
}

// ---- CFOP tables of the order-line members ------------------------------------------------

// A PIS or COFINS group: its flag (nullptr: left empty), situation (1 fills base, rate and
// value; any other leaves them null) and id.
struct TaxGroup {
    const char* flag;
    int cst;
    const char* id;
};
// A line of a member's CFOP table: the codes it holds, the pre-invoice types it asks for
// (nullptr: any), the IPI flag (nullptr: left empty) and the two groups. "*" holds any code.
struct CfopLine {
    const char* cfops;
    const char* prnf;
    const char* ipi;
    TaxGroup pis, cofins;
};

// N0 and EMPTY0 share the id 0 and fill no amounts; they differ in the flag column, "N" for the
// first and null for the second.
constexpr TaxGroup S01{"S", 1, "1"}, S07{"S", 7, "7"}, S08{"S", 8, "8"}, N0{"N", 0, "0"}, EMPTY0{nullptr, 0, "0"};

const std::vector<CfopLine>& serviceTable() {
    // The first line that fits wins, so a line limited to certain types has to stand before the
    // open line with the same codes. With 5.949, type 9 stops at S08 while type 5 goes on to
    // EMPTY0.
    static const std::vector<CfopLine> t{
        {"5.101 6.101 5.102 6.102 5.124 6.124", nullptr, "N", S01, S01},
        {"5.405 6.405", nullptr, nullptr, S01, S01},
        {"5.902 6.902 5.903 6.903 5.916 6.916", nullptr, "N", S07, S07},
        {"5.949 6.949", "2 9 11 12 17", "S", S08, S08},
        {"5.949 6.949", nullptr, "S", EMPTY0, EMPTY0},
        {"*", nullptr, nullptr, N0, N0},
    };
    return t;
}
const std::vector<CfopLine>& saleTable() {
    static const std::vector<CfopLine> t{
        {"5.101 6.101 5.102 6.102 5.124 6.124 5.405 6.405", nullptr, "N", S01, S01},
        {"5.902 6.902 5.903 6.903 5.916 6.916", nullptr, "N", S07, S07},
        {"5.949 6.949", "2 9 11 12 17", "N", S08, S08},
        {"5.949 6.949", nullptr, "N", EMPTY0, EMPTY0},
        {"*", nullptr, "N", N0, N0},
    };
    return t;
}
const std::vector<CfopLine>& returnTable() {
    // Codes are compared as text, so the point matters: 5.903 gives S07 for both groups, while
    // 5903 gives S07 for PIS and N0 for COFINS. This list also lets type 55 reach S08.
    static const std::vector<CfopLine> t{
        {"5.101 6.101 5.102 6.102 5.124 6.124 5.405 6.405", nullptr, nullptr, S01, S01},
        {"5.902 6.902 5.903 6.903 5.916 6.916", nullptr, nullptr, S07, S07},
        {"5903 6903", nullptr, nullptr, S07, N0},
        {"5.949 6.949", "2 9 11 12 17 55", nullptr, S08, S08},
        {"5.949 6.949", nullptr, nullptr, EMPTY0, EMPTY0},
        {"*", nullptr, nullptr, N0, N0},
    };
    return t;
}
// The return member's IPI group: present for these codes, absent for any other.
const QStringList& returnIpiCodes() {
    static const QStringList c{QStringLiteral("5.902"), QStringLiteral("6.902"), QStringLiteral("5.949"), QStringLiteral("6.949")};
    return c;
}

// Searches by the record's cfops, not by the CFOP put on the row. The sale member shows the
// difference: its rows carry 5.124 or 6.124, while its tax line follows whatever cfops holds.
const CfopLine& lineFor(const std::vector<CfopLine>& table, const RmxRecord& r) {
    const auto type = r.prnf;
    for (const CfopLine& l : table) {
        const QString codes = QString::fromLatin1(l.cfops);
        // The list is split and compared code by code, so part of a code never matches, and an
        // empty cfops fits only the "*" line.
        if (codes != QLatin1String("*") && !codes.split(QLatin1Char(' ')).contains(r.cfops)) continue;
        if (l.prnf) {
            bool any = false;
            for (const QString& t : QString::fromLatin1(l.prnf).split(QLatin1Char(' ')))
                any = any || (type && *type == t.toLongLong());
            if (!any) continue;
        }
        return l;
    }
    // The tables end with a "*" line, so the loop returns before this; the fallback needs a table
    // that is not empty.
    return table.back();
}

// ---- a run of a member -------------------------------------------------------------------

QString byState(const RmxRecord& r) { return r.ufOrig == r.ufDest ? QStringLiteral("5.124") : QStringLiteral("6.124"); }

// A document total shared by the rows in proportion to their weights (equally when they
// weigh nothing), in cents; the last row takes what the others leave.
QList<Money> shares(const Money& total, const QList<Money>& weights) {
    QList<Money> out;
    const int n = int(weights.size());
    Money sum;
    for (const Money& w : weights) sum += w;
    Money given;
    for (int i = 0; i < n; ++i) {
        // Giving the remainder to the last row makes the shares add up to the total exactly,
        // whatever the rounding did. 100.00 over three equal weights gives 33.33, 33.33 and 33.34;
        // a single row gets the whole total.
        if (i == n - 1) {
            out << total - given;
            break;
        }
        // The extra factor of 100 in the divisor brings ten-thousandths down to whole cents, and
        // the next step scales them back up. For 100.00 with weight 1 of 3 that is 1000000 × 10000
        // ÷ 3000000 = 3333, then 333300, or 33.33.
        const Money s = sum.isZero() ? total.mulDiv(1, qint64(n) * 100) : total.mulDiv(weights[i].raw(), sum.raw() * 100);
        const Money cents = Money::fromRaw(s.raw() * 100);
        out << cents;
        given += cents;
    }
    return out;
}

// "## OCC = ... ## AMOUNT = ...": the item text of an IBM customer's documents.
QString customerText(const RmxRecord& r) {
    // The quantity uses the grid's number format, while price and amount use a point and no
    // trailing zeros. A missing quantity leaves its place empty and a missing price prints 0, but
    // a missing revenue refuses the whole writing.
    const QString quantity = r.qtdeItens ? gridtable::moneyText(*r.qtdeItens, gridtable::Fmt::Number) : QString();
    return QStringLiteral("## OCC = ") + r.occ + QStringLiteral(" ## QTD = ") + quantity + QStringLiteral(" ## UNIT PRICE = ") +
           detail::plainText(r.vOcc.value_or(Money())) +
           QStringLiteral(" ## AMOUNT = ") + detail::plainText(detail::required(r.vReceita, QStringLiteral("VALOR DA RECEITA (LBLvRECEITA)")));
}

// One execution of one member on one document. It holds references to the record and the member,
// so both must outlive it, and its lists are filled step by step by write, which makes the order
// of calls there binding.
class Run {
public:
    Run(RmxRecord& r, const Member& m, qint64 nr) : r(r), m(m), nr(nr) {}

    int write() {
        // Done before any early return, so cfops holds the state's code even when the run writes
        // nothing. The tax table is looked up by cfops later in this same run.
        if (m.cfop == Cfop::ByStateIntoLabel) r.cfops = byState(r);
        if (m.once && alreadyWritten()) return 0;
        source = sourceLines();
        if (source.isEmpty()) return 0;
        // The order lines are needed beside the source because the labour rows take their ICMS
        // rate from the order line at the same position.
        order = linesOf(r.orderLines, rmxgrids::orderLineLayout());
        spk = r.spkNew;
        // Needs the source lines for its weights, and has to come before the rows, which read
        // their shares.
        documentShares();
        const QVariant highest = db::scalar(QStringLiteral("SELECT MAX(ITEM) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ?"), {nr});
        // The highest number is taken over all rows of the document, whatever their SIT_REG, so
        // the number of an inactive row is not given out again. With 7 as the highest the first
        // new row is 8; with no rows it is 1.
        qint64 item = highest.isNull() ? 1 : db::Field(highest).toLong() + 1;
        const LoginContext& who = login::context();
        // Without a signed-in user the creator column is null.
        const QVariant user = who.signedIn() ? QVariant(who.userCode) : QVariant();
        // Read once, so that the rows of one run carry the same time.
        const QString time = ui::Now().time().toString(QStringLiteral("HH:mm:ss"));
        QList<Values> rows;
        for (int i = 0; i < source.size(); ++i) {
            Values v = rowValues(i, item++);
            v.set(QStringLiteral("CUS"), user);
            v.set(QStringLiteral("DT_EM"), login::workingDate());
            v.set(QStringLiteral("HR_EM"), time);
            rows << v;
        }
        // The IBM customer's text goes on the last input row.
        if (m.text == Text::Customer && m.source == Source::Inputs && r.ibm())
            rows.last().set(QStringLiteral("infAdProd"), customerText(r));
        insert(rows);
        return int(rows.size());
    }

private:
    bool alreadyWritten() {
        return !db::Recordset(QStringLiteral("SELECT IDpRNF FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ? AND SIT_REG = 'E' AND %1 IS NOT NULL LIMIT 1")
                                  .arg(QString::fromLatin1(m.once)),
                              {nr})
                    .EOF_();
    }

    QList<Line> sourceLines() {
        switch (m.source) {
        case Source::Labour: return linesOf(r.labourLines, industry::labourLayout());
        case Source::Inputs:
            // The input lines as they stand now, not as the screen loaded them.
            r.inputLines = industry::inputLines(nr);
            return linesOf(r.inputLines, industry::inputLayout());
        case Source::OrderLines: return linesOf(r.orderLines, rmxgrids::orderLineLayout());
        }
        return {};
    }

    // Lines are paired by position. Past the end an empty line is returned, whose values read as
    // empty, so a labour row without an order line counts as having no rate.
    Line orderLine(int i) const { return i < order.size() ? order[i] : Line{}; }

    QString field(const QString& column, int i) const { return column + QStringLiteral(" DA LINHA ") + QString::number(i + 1); }
    // The line's amount of that key, bound (null when it has none).
    static QVariant number(const Line& line, K key, int i) { return detail::bound(line.number(key, line.field(key, i))); }
    static Money requiredNumber(const Line& line, K key, int i) {
        const QString f = line.field(key, i);
        return detail::required(line.number(key, f), f);
    }
    // An amount of the document the member needs; a refusal names it.
    enum class Needed { SaleTotal, ServiceTotal, IcmsRate, PisRate, CofinsRate };
    // Called at the point of use, so a missing rate or total refuses the document only when one of
    // its rows depends on it.
    Money needed(Needed n) const {
        switch (n) {
        case Needed::SaleTotal: return detail::required(r.vTotVda, QStringLiteral("TOTAL DE VENDAS (LBLvTotVda)"));
        case Needed::ServiceTotal: return detail::required(r.vTotServ, QStringLiteral("TOTAL DE SERVIÇOS (LBLvTotServ)"));
        case Needed::IcmsRate: return detail::required(r.pIcms.value, QStringLiteral("ALIQUOTA ICMS (LBLpIcms)"));
        case Needed::PisRate: return detail::required(r.pPis.value, QStringLiteral("ALIQUOTA PIS (LBLpPis)"));
        case Needed::CofinsRate: return detail::required(r.pCofins.value, QStringLiteral("ALIQUOTA COFINS (LBLpCofins)"));
        }
        return Money();
    }

    void documentShares() {
        if (m.share == Share::None) return;
        const auto sum = m.share == Share::Sale ? r.vTotVda : r.vTotServ;
        // Without a document total the share list stays empty and shareOf gives nothing. The
        // labour member then writes a null ICMS base, while the steps that call needed refuse.
        if (!sum) return;
        QList<Money> weights;
        // A line without a total weighs nothing, so it gets a zero share unless it is the last one
        // or no line has any weight.
        for (int i = 0; i < source.size(); ++i) weights << source[i].number(K::Total, source[i].field(K::Total, i)).value_or(Money());
        share = shares(*sum, weights);
    }
    std::optional<Money> shareOf(int i) const { return i < share.size() ? std::optional<Money>(share[i]) : std::nullopt; }

    // Later steps overwrite earlier ones: first the column list, then cPROD, vProd and the item
    // text, and then the tax groups, which clear their spans before they fill them. Moving a step
    // up would let the base values win.
    Values rowValues(int i, qint64 item) {
        const Line& line = source[i];
        Values v;
        // A fresh copy for each row, since the member's differences are written into it.
        std::vector<ColumnSource> sources = baseSources();
        for (const ColumnSource& d : m.differs)
            for (ColumnSource& s : sources)
                if (QLatin1String(s.column) == QLatin1String(d.column)) s = d;
        for (const ColumnSource& s : sources) {
            const QString column = QString::fromLatin1(s.column);
            switch (s.kind) {
            case ColumnSource::Null: v.set(column, QVariant()); break;
            case ColumnSource::Fixed: v.set(column, QString::fromUtf8(s.text)); break;
            case ColumnSource::Cell: v.set(column, valueOf(line, s.key, s.form, field(column, i))); break;
            // An amount the record does not hold is written as 0 and not as null.
            case ColumnSource::Record: v.set(column, (r.*s.amount).value_or(Money()).toVariant()); break;
            }
        }
        v.set(QStringLiteral("NR_FISCAL"), nr);
        v.set(QStringLiteral("Item"), item);
        v.set(QStringLiteral("OP_CTRL"), QString::fromUtf8(m.opCtrl));
        v.set(QStringLiteral("SPK"), spk ? QVariant(*spk) : QVariant());
        v.set(QStringLiteral("CFOP"), cfop());
        product(v, line);
        // ServiceBase is left out on purpose of this test: labour rows keep the line's total as
        // vProd, and the share serves only as their ICMS base.
        if (m.share == Share::Service || m.share == Share::Sale) v.set(QStringLiteral("vProd"), detail::bound(shareOf(i)));
        itemText(v, line, i);
        icms(v, line, i);
        taxes(v, line, i);
        // Ties the row to its labour line. This is the column alreadyWritten looks at, so without
        // it a second closing would not recognise the rows.
        if (m.source == Source::Labour) v.set(QStringLiteral("NR_IMO"), line.row.field(QStringLiteral("NR_IMO")).value());
        if (m.source == Source::Inputs) {
            v.set(QStringLiteral("NR_INS"), line.row.field(QStringLiteral("NR_INS")).value());
            v.set(QStringLiteral("ID_INSUMO"), line.row.field(QStringLiteral("ID_INSUMO")).value());
        }
        return v;
    }

    QString cfop() const {
        // The return member does not work out a code from the states; it writes the record's label
        // and puts "1" when there is none.
        if (m.cfop == Cfop::Label) return r.cfops.isEmpty() ? QStringLiteral("1") : r.cfops;
        return byState(r);
    }

    void product(Values& v, const Line& line) const {
        const auto code = [&](K key) { v.set(QStringLiteral("cPROD"), detail::textOrNull(line.value(key))); };
        const K partOrCode = r.partCod() ? K::PartNumber : K::Code;
        switch (m.product) {
        // Leaves the code that the base sources have already put in.
        case Product::Code: break;
        case Product::PartCode: code(partOrCode); break;
        case Product::Return:
            // For type 7, and for type 4 with stDev 7, the own code is used even when the customer
            // works with part numbers.
            if (r.prnf == 7 || (r.prnf == 4 && r.stDev == 7)) code(K::Code);
            else code(partOrCode);
            break;
        }
    }

    void itemText(Values& v, const Line& line, int i) {
        // Here each order-line row gets the text; for the input member write puts it on the last
        // row alone.
        if (m.text == Text::Customer && m.source == Source::OrderLines)
            v.set(QStringLiteral("infAdProd"), r.ibm() ? QVariant(customerText(r)) : QVariant());
        if (m.text != Text::Serials) return;
        // Changes the record itself, so the setting stays for the rows that follow and for the
        // caller after the run.
        if (r.ibm() && RmxRecord::among(r.prnf, {2, 3, 4, 11})) r.serialProd = QStringLiteral("S");
        if (r.serialProd == QLatin1String("S")) {
            // The serial list is searched by product key, so a line whose key is blank or no whole
            // number refuses the document instead of going out without serials.
            const auto key = detail::wholeOf(line.value(K::ProductKey), line.field(K::ProductKey, i));
            if (!key) refuse(QStringLiteral("O CODPROD DA LINHA ") + QString::number(i + 1) + QStringLiteral(" NÃO FOI INFORMADO - NADA FOI GRAVADO"));
            v.set(QStringLiteral("infAdProd"), OBTER_SERIAL_PRODUTO(r, *key));
        } else {
            v.set(QStringLiteral("infAdProd"), detail::textOrNull(line.value(K::Info)));
        }
    }

    // The ICMS group, IDcstICMS to vCredIcmsSN, and its flag OP_IST.
    void icms(Values& v, const Line& line, int i) {
        // The span also holds OP_IST and the substitution, FCP and destination-state columns, so
        // whatever the chosen case does not set goes out as null.
        v.clear(QStringLiteral("IDcstICMS"), QStringLiteral("vCredIcmsSN"));
        const auto taxed = [&](const QVariant& base, const QVariant& rate, const QVariant& value) {
            v.set(QStringLiteral("IDcstICMS"), 1);
            v.set(QStringLiteral("modBC_ICMS"), 3);
            v.set(QStringLiteral("vBC_ICMS"), base);
            v.set(QStringLiteral("pICMS"), rate);
            v.set(QStringLiteral("vICMS"), value);
            v.set(QStringLiteral("OP_IST"), QStringLiteral("N"));
        };
        const auto without = [&](int id) {
            v.set(QStringLiteral("IDcstICMS"), id);
            v.set(QStringLiteral("OP_IST"), QStringLiteral("N"));
        };
        switch (m.icms) {
        case Icms::Contract: {
            if (r.operacaoFiscalContrato != 3) return without(17);
            // Each row's rate by its own order line: 18 when that line has an ICMS rate.
            const Line ol = orderLine(i);
            // Only the presence of a rate counts, not its size: any rate on the order line is
            // written as 18, and an empty one gives a null rate.
            const bool rated = !ol.value(K::RateIcms).isEmpty();
            const auto base = shareOf(i);
            QVariant value;
            // A rated row with a share of 1000.00 gets 180.00. An unrated one gets 0, and the
            // value stays null when there is no share or the order line has no total.
            if (base && !ol.value(K::Total).isEmpty()) value = detail::percentOf(*base, rated ? Money::fromUnits(18) : Money()).toVariant();
            return taxed(detail::bound(base), rated ? QVariant(Money::fromUnits(18).toVariant()) : QVariant(), value);
        }
        case Icms::Regime:
            if (r.crtEmit != 3) return without(3);
            return taxed(number(line, K::BaseIcms, i), number(line, K::RateIcms, i), number(line, K::Icms, i));
        case Icms::Sale: {
            if (r.crtEmit != 3) return without(3);
            // Called for its refusal alone; the base is the row's share of that total, which
            // exists once the total does.
            needed(Needed::SaleTotal);
            const Money rate = needed(Needed::IcmsRate);
            const Money base = shareOf(i).value_or(Money());
            return taxed(base.toVariant(), rate.toVariant(), detail::percentOf(base, rate).toVariant());
        }
        case Icms::Return: return returnIcms(v, line, i);
        }
    }

    int returnIcmsId(const Line& line, int i) const {
        static const QStringList zeroed{QStringLiteral("5949"), QStringLiteral("5.949")};
        static const QStringList suspended{QStringLiteral("5902"), QStringLiteral("5.902"), QStringLiteral("6902"), QStringLiteral("6.902")};
        // The order of the tests is the rule: the operation beats the type, so operation 30 with
        // type 7 gives 12, not 15. Type 4 gives 1 for 5.949, 15 for 5.902 or 6.902, and 12
        // otherwise.
        if (r.ofe == 36) return 15;
        if (r.ofe == 30) return 12;
        if (r.prnf == 7) return 15;
        if (RmxRecord::among(r.prnf, {2, 9, 12, 15, 17, 55})) return zeroed.contains(r.cfops) ? 1 : 12;
        if (r.prnf == 4) return zeroed.contains(r.cfops) ? 1 : suspended.contains(r.cfops) ? 15 : 12;
        const auto own = detail::wholeOf(line.value(K::CstIcms), line.field(K::CstIcms, i));
        // Only a record that none of the tests above caught uses the line's own situation, with 14
        // where the line has none.
        return own ? int(*own) : 14;
    }

    // Expects the ICMS span already cleared by icms. An id outside the cases below writes only the
    // situation and leaves the other columns null, OP_IST included.
    void returnIcms(Values& v, const Line& line, int i) {
        const int id = returnIcmsId(line, i);
        v.set(QStringLiteral("IDcstICMS"), id);
        if (id == 12 || id == 13 || id == 14 || id == 15) {
            v.set(QStringLiteral("OP_IST"), QStringLiteral("N"));
        } else if (id == 1) {
            v.set(QStringLiteral("modBC_ICMS"), 3);
            v.set(QStringLiteral("vBC_ICMS"), number(line, K::Total, i));
            v.set(QStringLiteral("pICMS"), number(line, K::RateIcms, i));
            // The value is calculated only when the line has both an ICMS base and a total; from
            // then on a missing rate is a refusal and not a null.
            if (!line.value(K::BaseIcms).isEmpty() && !line.value(K::Total).isEmpty()) {
                const Money total = requiredNumber(line, K::Total, i);
                const Money rate = requiredNumber(line, K::RateIcms, i);
                v.set(QStringLiteral("vICMS"), detail::percentOf(total, rate).toVariant());
            }
            v.set(QStringLiteral("OP_IST"), QStringLiteral("N"));
        } else if (id == 6) {
            const Money total = requiredNumber(line, K::Total, i);
            const Money reduction = requiredNumber(line, K::RateReductionIcms, i);
            const Money rate = requiredNumber(line, K::RateIcms, i);
            // The reduction is taken off the base, not off the rate: a total of 200.00 with a
            // reduction of 30 and a rate of 18 gives a base of 140.00 and a value of 25.20.
            const Money base = detail::percentOf(total, Money::fromUnits(100) - reduction);
            v.set(QStringLiteral("modBC_ICMS"), 1);
            v.set(QStringLiteral("pRedBC_ICMS"), reduction.toVariant());
            v.set(QStringLiteral("vBC_ICMS"), base.toVariant());
            v.set(QStringLiteral("pICMS"), rate.toVariant());
            v.set(QStringLiteral("vICMS"), detail::percentOf(base, rate).toVariant());
            v.set(QStringLiteral("OP_IST"), QStringLiteral("N"));
        }
    }

    // A PIS or COFINS group from its CFOP line: base, rate and value for situation 01.
    void taxGroup(Values& v, const TaxGroup& g, const char* flag, const char* id, const char* first, const char* last,
                  const char* baseCol, const char* rateCol, const char* valueCol, const std::function<Money()>& base, Needed rateOf) {
        // The flag and the situation stand just before the span in the column order, so clearing
        // it does not touch them and they are set separately.
        v.clear(QString::fromLatin1(first), QString::fromLatin1(last));
        v.set(QString::fromLatin1(flag), g.flag ? QVariant(QString::fromLatin1(g.flag)) : QVariant());
        v.set(QString::fromLatin1(id), g.id ? QVariant(QString::fromLatin1(g.id).toInt()) : QVariant());
        if (g.cst != 1 || !g.flag || QLatin1String(g.flag) != QLatin1String("S")) return;
        // The base comes as a function so that its refusals, such as a missing total, arise only
        // for rows that are taxed. With a base of 1000.00 and a rate of 1.65 the value is 16.50.
        const Money b = base();
        const Money rate = needed(rateOf);
        v.set(QString::fromLatin1(baseCol), b.toVariant());
        v.set(QString::fromLatin1(rateCol), rate.toVariant());
        v.set(QString::fromLatin1(valueCol), detail::percentOf(b, rate).toVariant());
    }

    void taxes(Values& v, const Line& line, int i) {
        // The three spans leave out the OP_ flags, which each path below sets for itself.
        v.clear(QStringLiteral("IDcstIPI"), QStringLiteral("vIPIDev"));
        v.clear(QStringLiteral("vBC_PIS"), QStringLiteral("VAliqProd_PISST"));
        v.clear(QStringLiteral("vBC_COFINS"), QStringLiteral("VAliqProd_COFINSST"));
        if (m.taxes == Taxes::Cells) {
            // These members take base, rate and value as the line holds them, with no table and no
            // calculation; an empty cell becomes null.
            v.set(QStringLiteral("OP_IPI"), QStringLiteral("N"));
            v.set(QStringLiteral("OP_PIS"), QStringLiteral("S"));
            v.set(QStringLiteral("IDcstPIS"), 1);
            v.set(QStringLiteral("vBC_PIS"), number(line, K::BasePis, i));
            v.set(QStringLiteral("pPIS"), number(line, K::RatePis, i));
            v.set(QStringLiteral("vPIS"), number(line, K::Pis, i));
            v.set(QStringLiteral("OP_COFINS"), QStringLiteral("S"));
            v.set(QStringLiteral("IDcstCOFINS"), 1);
            v.set(QStringLiteral("vBC_COFINS"), number(line, K::BaseCofins, i));
            v.set(QStringLiteral("pCOFINS"), number(line, K::RateCofins, i));
            v.set(QStringLiteral("vCOFINS"), number(line, K::Cofins, i));
            return;
        }
        const std::vector<CfopLine>& table =
            m.taxes == Taxes::Service ? serviceTable() : m.taxes == Taxes::Sale ? saleTable() : returnTable();
        const CfopLine& l = lineFor(table, r);
        std::function<Money()> base;
        if (m.taxes == Taxes::Return) {
            // A return is taxed on the line's own total; the service and sale rows below use their
            // share of the document total.
            base = [&] { return requiredNumber(line, K::Total, i); };
        } else {
            base = [&, i] {
                needed(m.taxes == Taxes::Service ? Needed::ServiceTotal : Needed::SaleTotal);
                return shareOf(i).value_or(Money());
            };
        }
        taxGroup(v, l.pis, "OP_PIS", "IDcstPIS", "vBC_PIS", "VAliqProd_PISST", "vBC_PIS", "pPIS", "vPIS", base, Needed::PisRate);
        taxGroup(v, l.cofins, "OP_COFINS", "IDcstCOFINS", "vBC_COFINS", "VAliqProd_COFINSST", "vBC_COFINS", "pCOFINS", "vCOFINS", base,
                 Needed::CofinsRate);
        if (m.taxes != Taxes::Return) {
            // Service and sale rows carry only the IPI flag from the table; the amounts of the
            // group stay null from the clearing above.
            v.set(QStringLiteral("OP_IPI"), l.ipi ? QVariant(QString::fromLatin1(l.ipi)) : QVariant());
            return;
        }
        // The return carries the IPI of its order line where the CFOP asks for the group;
        // without it the group's columns are null, its situation too.
        if (!returnIpiCodes().contains(r.cfops)) {
            v.set(QStringLiteral("OP_IPI"), QStringLiteral("N"));
            return;
        }
        v.set(QStringLiteral("OP_IPI"), QStringLiteral("S"));
        v.set(QStringLiteral("IDcstIPI"), 11);
        v.set(QStringLiteral("vIPI"), number(line, K::Ipi, i));
        // The IPI base is read from the line's ICMS base column, while rate and value come from
        // its IPI columns.
        v.set(QStringLiteral("vBC_IPI"), number(line, K::BaseIcms, i));
        v.set(QStringLiteral("pIPI"), number(line, K::RateIpi, i));
        v.set(QStringLiteral("clEnq"), r.prnf == 7 ? QVariant(QStringLiteral("999")) : QVariant());
    }

    // All rows in as few statements as the server takes comfortably.
    void insert(const QList<Values>& rows) {
        constexpr int kPerStatement = 100;
        const QString marks = QStringLiteral("(") + QStringList(writtenColumns().size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                              QLatin1Char(')');
        for (int from = 0; from < rows.size(); from += kPerStatement) {
            // The last statement takes what is left: 250 rows go out as 100, 100 and 50. All of
            // them run in the caller's transaction, so a failure in a later batch also undoes the
            // earlier ones.
            const int n = std::min(kPerStatement, int(rows.size()) - from);
            QStringList groups;
            db::Params params;
            for (int k = 0; k < n; ++k) {
                groups << marks;
                // The values follow the order of writtenColumns, the same one the column list
                // below is joined from.
                for (const QVariant& x : rows[from + k].all()) params << x;
            }
            try {
                db::Execute(QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (") + writtenColumns().join(QLatin1Char(',')) +
                                QStringLiteral(") VALUES ") + groups.join(QLatin1Char(',')),
                            params);
            } catch (const db::SqlError& e) {
                const QString what = QString::fromStdString(e.what());
                // The items were numbered from the highest read: one taken means that reading
                // was wrong, and the closing reads everything again.
                if (what.contains(QLatin1String("uq_fiscal_arqlf_relnota_item"))) throw db::KeyTaken(what, e.serverCode());
                // The two keys named here mean that the same labour or input lines are already on
                // a document row, which a new try would only meet again, so the user is told. Any
                // other database error is passed on unchanged.
                if (!what.contains(QLatin1String("uq_relnota_maodeobra")) && !what.contains(QLatin1String("uq_relnota_insumo"))) throw;
                refuse(QStringLiteral("OS ITENS DO DOCUMENTO FISCAL ") + QString::number(nr) +
                       QStringLiteral(" FORAM GRAVADOS POR OUTRA ESTAÇÃO - NADA FOI GRAVADO"));
            }
        }
    }

    RmxRecord& r;
    const Member& m;
    const qint64 nr;
    // source holds the lines that become rows, and order the order lines paired with them by
    // index.
    QList<Line> source, order;
    // Parallel to source, or empty when the member shares nothing or the document total is
    // missing.
    QList<Money> share;
    // Taken from spkNew once at the start of the run, so all rows of the run get the same status.
    std::optional<qint64> spk;
};

// Opens no transaction and takes no lock; the caller must hold both, as runMember and
// GRAVAR_RELNOTA do.
int writeMember(RmxRecord& r, const Member& m, qint64 nr) { return Run(r, m, nr).write(); }

step::Result<int> runMember(RmxRecord& r, const Member& m) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        // Has to come before the member runs: the check for earlier rows and the highest item
        // number are reliable only once another closing of the same document has to wait.
        detail::lockDocument(nr);
        return writeMember(r, m, nr);
    });
}

} // namespace

step::Result<int> GRAVAR_RELNOTA(RmxRecord& r) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        detail::lockDocument(nr);
        int rows = 0;
        const bool hasItems =
            !db::Recordset(QStringLiteral("SELECT IDpRNF FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ? AND SIT_REG = 'E' LIMIT 1"), {nr}).EOF_();
        // The copy is made only for a document without active items, so a repeated closing does
        // not copy them twice. It needs the RMX number and the status, and both are checked only
        // on this path.
        if (!hasItems) {
            const auto rmx = r.rmx;
            const auto spk = r.spkNew;
            if (!rmx) refuse(QStringLiteral("O NUMERO DO RMX NÃO FOI INFORMADO - NADA FOI GRAVADO"));
            if (!spk) refuse(QStringLiteral("O STATUS DO FECHAMENTO (LBLSPK_NEW) NÃO FOI CALCULADO - NADA FOI GRAVADO"));
            const step::Result<int> copied = COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, *rmx, nr, int(*spk));
            // The copy hands back its refusal as a value, so it is raised again here; otherwise
            // the outer step would go on and commit without the items.
            if (copied.refused()) step::refuse(copied.refusal());
            rows += copied.value();
        }
        const bool industry = r.ofe != 30 && RmxRecord::among(r.prnf, {4, 6, 7}) && RmxRecord::among(r.stDev, {1, 7}) &&
                              r.gerarReceita();
        if (!industry) return rows;
        // Labour goes before inputs, so its rows take the lower item numbers and cfops is set by
        // state before the input rows are built.
        if (r.labourLines.count > 0) rows += writeMember(r, labourMember(), nr);
        // Returns early because the input member puts the customer's text on its own last row; the
        // update below serves documents whose industry rows are labour only. The count is that of
        // the loaded list, before the member reads the lines again.
        if (r.inputLines.count > 0) return rows + writeMember(r, inputMember(), nr);
        // The text goes with the rows this closing wrote: a later closing leaves it alone.
        if (r.ibm() && rows > 0)
            db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET infAdProd = ? WHERE SIT_REG = 'E' AND OP_CTRL = 'SERVIÇO' AND NR_FISCAL = ?"),
                        {customerText(r), nr});
        return rows;
    });
}

// Each of these five is a complete step of its own: it finds the document, locks its header and
// runs one member, joining an open transaction when the closing has one.
step::Result<int> GRAVAR_RELNOTA_MAODEOBRA(RmxRecord& r) { return runMember(r, labourMember()); }
step::Result<int> GRAVAR_RELNOTA_INSUMO(RmxRecord& r) { return runMember(r, inputMember()); }
step::Result<int> GRAVAR_RELNOTA_SERVICO(RmxRecord& r) { return runMember(r, serviceMember()); }
step::Result<int> GRAVAR_RELNOTA_VENDA(RmxRecord& r) { return runMember(r, saleMember()); }
step::Result<int> GRAVAR_RELNOTA_RETORNO(RmxRecord& r) { return runMember(r, returnMember()); }

QString OBTER_SERIAL_PRODUTO(const RmxRecord& r, qint64 codprod) {
    const QString kind = r.tipoSerialProd;
    QString caption, list;
    if (kind == QLatin1String("C")) caption = QStringLiteral("Serial Cliente do(s) Produto(s) .:");
    else if (kind == QLatin1String("S")) caption = QStringLiteral("Numero de Serie do(s) Produto(s) .:");
    else caption = QStringLiteral("Ctrl Interno do(s) Produto(s) .:");
    const auto text = [](const gridtable::DataRow& u, const char* c) {
        const QString name = QString::fromLatin1(c);
        // A column the unit's row does not have reads as empty instead of failing.
        return u.has(name) ? u.text(name) : QString();
    };
    for (const gridtable::DataRow& u : r.units.rows) {
        // A unit without a product code is no unit of this product.
        if (!u.has(QStringLiteral("CODPROD")) || u.number(QStringLiteral("CODPROD")) != codprod) continue;
        QString id;
        if (kind == QLatin1String("C")) {
            id = text(u, "SERIAL_CLIENTE");
            // A customer serial of eight zeros counts as none, and the piece's own series is used
            // in its place.
            if (id == QLatin1String("00000000")) id = text(u, "SERIE_PECA");
        } else if (kind == QLatin1String("S")) {
            id = text(u, "SERIE_PECA");
        } else {
            id = text(u, "CTRL_INTERNO");
        }
        // Each number has its dash in front, so units A1 and A2 give "-A1-A2" after the caption. A
        // unit with an empty number still adds its dash, and a product without units gives the
        // caption alone.
        list += QLatin1Char('-') + id;
    }
    return caption + list;
}

} // namespace invoice
