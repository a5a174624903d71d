// The report console's printed listings over a hand-filled analytic grid: every member prints
// each value under the heading that names it, on one line per row and inside the page, with
// its own footer; the columns the variant, the report key and the party scope switch; the exit
// listing's document line from the grid it prints; a name the family has not prints nothing.
// The grouped report over the grid the console lays out for each grouping key: every layout's
// values under their headings, the scope's layout, no document without a layout or a group.
#include "reports/PendencyListings.h"
#include "forms/GroupedLayout.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// The analytic grid's column a printed heading names.
const QHash<QString, int>& named() {
    static const QHash<QString, int> h{
        {QStringLiteral("OS"), 1},           {QStringLiteral("Nome do Produto"), 3}, {QStringLiteral("PN CLIENTE"), 4},
        {QStringLiteral("NR SERIE"), 5},     {QStringLiteral("CTRLI"), 6},           {QStringLiteral("PRNFE"), 7},
        {QStringLiteral("RMR"), 8},          {QStringLiteral("NFE"), 9},             {QStringLiteral("NOTA DE ENTRADA"), 9},
        {QStringLiteral("CLIENTE"), 10},     {QStringLiteral("FILIAL"), 10},         {QStringLiteral("Razão Social"), 10},
        {QStringLiteral("CCSP"), 11},        {QStringLiteral("DM"), 12},             {QStringLiteral("Sit Item"), 13},
        {QStringLiteral("OCC"), 14},         {QStringLiteral("SETOR"), 15},          {QStringLiteral("SPK"), 16},
        {QStringLiteral("DIAS"), 17},        {QStringLiteral("RME/RMX"), 18},        {QStringLiteral("RMX"), 18},
        {QStringLiteral("PRTS"), 18},        {QStringLiteral("NR FISCAL"), 19},      {QStringLiteral("PRNFS"), 19},
        {QStringLiteral("NFS"), 20},         {QStringLiteral("NOTA DE SAIDA"), 20},  {QStringLiteral("NOTA FISCAL"), 20},
        {QStringLiteral("SAIDA"), 24},       {QStringLiteral("DT EM"), 25},          {QStringLiteral("ENTRADA"), 25},
        {QStringLiteral("SLA"), 26},         {QStringLiteral("EQUIPAMENTO"), 29},
    };
    return h;
}

// A cell's tag, short enough for the narrowest column: a letter for its column and its row,
// so a printed text tells where it was read.
QString tag(int c, int r) { return QChar(c < 26 ? u'a' + c : u'A' + c - 26) + QString::number(r); }

class PendencyListingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::printer().reset();
        seam.printing.defaultPrinter = QStringLiteral("Laser");
        seam.printing.installed = {QStringLiteral("Laser")};
    }
    // n analytic rows; every cell its tag, the order number 100 + row, the entry document as
    // the console writes it.
    ui::FlexGrid* grid(int n) {
        auto* g = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, n + 1, 30);
        for (int r = 1; r <= n; ++r) {
            for (int c = 0; c < 30; ++c) g->setTextMatrix(r, c, tag(c, r) + QStringLiteral("|VALOR"));
            g->setTextMatrix(r, 1, QString::number(100 + r));
            g->setTextMatrix(r, 9, QStringLiteral("%1 - 0%2/03/2026").arg(180500 + r, 9, 10, QLatin1Char('0')).arg(r));
        }
        return g;
    }
    listing::Controls controls() {
        listing::Controls c;
        c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
        c.title = QStringLiteral("PENDENCIA FISCAL");
        c.customer = QStringLiteral("ALFA");
        c.step = QStringLiteral("RELATORIOS");
        c.variant = QStringLiteral("PADRÃO");
        c.reportKey = QStringLiteral("+RAZAO");
        c.docNumber = QStringLiteral("180501");
        c.docDate = QStringLiteral("__/__/____");
        c.selected = QStringLiteral("Foram selecionados >> 2 Items");
        return c;
    }
    ui::ScriptedUi seam;
    QWidget host;
};

const ui::PrintedText* find(const ui::PrintedPage& page, const QString& text) {
    for (const ui::PrintedText& t : page.items)
        if (t.text == text) return &t;
    return nullptr;
}

int widthOf(const ui::PrintedText& t) {
    ui::Printer& p = ui::printer();
    p.setFontName(t.font);
    p.setFontSize(t.size);
    p.setFontBold(t.bold);
    return p.TextWidth(t.text);
}

// Checks one printed document of the member: on every page its footer code; on the first
// page each heading over the values of the grid column it names, every row on one line.
void checkUnderHeadings(const listing::Member& m, const listing::Controls& c, const ui::PrintJob& job) {
    SCOPED_TRACE(m.name.toStdString() + " " + c.variant.toStdString() + " " + c.reportKey.toStdString() + " " + c.partyScope.toStdString());
    for (const ui::PrintedPage& page : job.pages) {
        bool footer = false;
        for (const ui::PrintedText& t : page.items) footer |= t.text == m.footerCode;
        EXPECT_TRUE(footer);
    }
    const ui::PrintedPage& page = job.pages.front();
    ui::Printer& p = ui::printer();
    p.setFontSize(m.tableFontSize > 0 ? m.tableFontSize : 8);
    const int unit = p.averageCharWidth();
    const ui::PrintedText* itemHeading = find(page, QStringLiteral("Item"));
    ASSERT_NE(itemHeading, nullptr);
    // The headings: the line of "Item".
    QList<ui::PrintedText> headings;
    for (const ui::PrintedText& t : page.items)
        if (t.y == itemHeading->y) headings << t;
    for (int r = 1; r <= 2; ++r) {
        const ui::PrintedText* os = find(page, QString::number(100 + r).rightJustified(6, QLatin1Char('0')));
        ASSERT_NE(os, nullptr) << r;
        int values = 0;
        for (const ui::PrintedText& h : headings) {
            if (h.text == QLatin1String("Item")) continue;
            ASSERT_TRUE(named().contains(h.text)) << h.text.toStdString();
            const int column = named().value(h.text);
            const ui::PrintedText* value = nullptr;
            for (const ui::PrintedText& t : page.items) {
                const bool fromColumn = column == 1 ? t.text == os->text
                                      : column == 9 ? t.text.startsWith(QString::number(180500 + r).rightJustified(9, QLatin1Char('0')))
                                                    : t.text.startsWith(tag(column, r));
                if (fromColumn) value = &t;
            }
            ASSERT_NE(value, nullptr) << h.text.toStdString() << " row " << r;
            EXPECT_EQ(value->y, os->y) << h.text.toStdString();   // on the row's one line
            EXPECT_LE(value->x + widthOf(*value), std::max(ui::printer().ScaleWidth(), value->x + 8 * unit)) << h.text.toStdString();
            EXPECT_LE(std::abs(value->x - h.x), 4 * unit) << h.text.toStdString();
            ++values;
        }
        EXPECT_GT(values, 5);
    }
}

TEST_F(PendencyListingsTest, EveryMemberPrintsEachValueUnderTheHeadingThatNamesIt) {
    int printed = 0;
    for (const listing::Member& m : pendency::members()) {
        if (m.name == QLatin1String("RELATORIO_PDCIAFISCAL_STATUS")) continue;   // reads no analytic column
        seam.printing.jobs.clear();
        const listing::Controls c = controls();
        EXPECT_TRUE(pendency::IMPRIMIR(m.name, c, *grid(2)).printed);
        ASSERT_EQ(seam.printing.jobs.size(), 1) << m.name.toStdString();
        checkUnderHeadings(m, c, seam.printing.jobs.front());
        ++printed;
    }
    EXPECT_EQ(printed, 33);
    // The columns the variant, the report key and the party scope switch.
    const QList<std::pair<const char*, void (*)(listing::Controls&)>> switches{
        {"RELATORIO_PDCIAFISCAL_RS", [](listing::Controls& c) { c.variant = QStringLiteral("EQUIPAMENTO"); }},
        {"RELATORIO_PDCIAFISCALGERAL", [](listing::Controls& c) { c.reportKey = QStringLiteral("+PRODUTO"); }},
        {"RELATORIO_PDCIAREPARO_RSPROD", [](listing::Controls& c) { c.partyScope = listing::kMatrizFilial; }},
    };
    for (const auto& [name, set] : switches) {
        seam.printing.jobs.clear();
        listing::Controls c = controls();
        set(c);
        pendency::IMPRIMIR(QString::fromLatin1(name), c, *grid(2));
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        checkUnderHeadings(*pendency::member(QString::fromLatin1(name)), c, seam.printing.jobs.front());
    }
}

TEST_F(PendencyListingsTest, SwitchedColumnsChangeWithTheirControl) {
    struct Case {
        const char* member;
        void (*set)(listing::Controls&);
        const char* heading;   // printed only with the control set
        const char* gone;      // printed only without it
    };
    const Case cases[] = {
        {"RELATORIO_PDCIAFISCAL_RS", [](listing::Controls& c) { c.variant = QStringLiteral("EQUIPAMENTO"); }, "EQUIPAMENTO", "OCC"},
        // The twin of report 47 and the listing by customer and document keep their order column.
        {"RELATORIO_PDCIAFISCALSAIDA_RS", [](listing::Controls& c) { c.variant = QStringLiteral("EQUIPAMENTO"); }, nullptr, nullptr},
        {"RELATORIO_PDCIAFISCAL_RSNF", [](listing::Controls& c) { c.variant = QStringLiteral("EQUIPAMENTO"); }, nullptr, nullptr},
        {"RELATORIO_PDCIAFISCALGERAL", [](listing::Controls& c) { c.reportKey = QStringLiteral("+PRODUTO"); }, "Razão Social", "Nome do Produto"},
        {"RELATORIO_PDCIAREPARO_RSPROD", [](listing::Controls& c) { c.partyScope = listing::kMatrizFilial; }, "FILIAL", nullptr},
        {"RELATORIO_PDCIAREPARO_RSPROD", [](listing::Controls& c) { c.partyScope = QStringLiteral("MATRIZ"); }, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.member);
        for (bool on : {false, true}) {
            seam.printing.jobs.clear();
            listing::Controls c = controls();
            if (on) k.set(c);
            pendency::IMPRIMIR(QString::fromLatin1(k.member), c, *grid(60));
            const QList<ui::PrintedPage>& pages = seam.printing.jobs.front().pages;
            ASSERT_GE(pages.size(), 2);
            for (const ui::PrintedPage& page : pages) {   // the heading block of every page
                if (k.heading) EXPECT_EQ(find(page, QString::fromUtf8(k.heading)) != nullptr, on);
                else EXPECT_EQ(find(page, QStringLiteral("FILIAL")), nullptr);
                if (k.gone) EXPECT_EQ(find(page, QString::fromUtf8(k.gone)) != nullptr, !on);
                else if (!k.heading) EXPECT_NE(find(page, QStringLiteral("OCC")), nullptr);
            }
        }
    }
    // Neither column set of the repair listing by customer and product prints the RMX.
    for (const char* scope : {"MATRIZ + FILIAL", "FILIAL"}) {
        seam.printing.jobs.clear();
        listing::Controls c = controls();
        c.partyScope = QString::fromUtf8(scope);
        pendency::IMPRIMIR(QStringLiteral("RELATORIO_PDCIAREPARO_RSPROD"), c, *grid(2));
        for (const ui::PrintedText& t : seam.printing.jobs.front().pages.front().items) EXPECT_FALSE(t.text.startsWith(tag(18, 1))) << scope;
    }
}

TEST_F(PendencyListingsTest, ExitListingNamesTheDocumentItsGridHolds) {
    ui::FlexGrid* g = grid(3);
    // The last row has no pre-invoice: the one before it gives it.
    g->setTextMatrix(3, 7, QString());
    listing::Controls c = controls();
    c.entryDate = QStringLiteral("01/01/2020");   // what an earlier search left behind
    c.preInvoice = QStringLiteral("999");
    c.receipt = QStringLiteral("888");
    pendency::IMPRIMIR(QStringLiteral("RELATORIO_PDCIAFISCAL_RSNF_SAIDA"), c, *g);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_NE(find(page, QStringLiteral("NOTA FISCAL .:180501-03/03/2026 - PRNFE->") + tag(7, 2) + QStringLiteral("|VALOR RMR -> ") + tag(8, 3) +
                             QStringLiteral("|VALOR")),
              nullptr);
    // A grid without entry dates: the number alone.
    seam.printing.jobs.clear();
    for (int r = 1; r <= 3; ++r) g->setTextMatrix(r, 9, QString());
    pendency::IMPRIMIR(QStringLiteral("RELATORIO_PDCIAFISCAL_RSNF_SAIDA"), c, *g);
    EXPECT_NE(find(seam.printing.jobs.front().pages.front(), QStringLiteral("NOTA FISCAL .:180501")), nullptr);
}

TEST_F(PendencyListingsTest, StatusListingPrintsItemQuantityAndStatusAsTheGridHoldsThem) {
    ui::FlexGrid* g = grid(2);
    pendency::IMPRIMIR(QStringLiteral("RELATORIO_PDCIAFISCAL_STATUS"), controls(), *g);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    const ui::PrintedText* os = find(page, QStringLiteral("102"));   // the quantity's column, uncut
    ASSERT_NE(os, nullptr);
    QStringList line;
    for (const ui::PrintedText& t : page.items)
        if (t.y == os->y) line << t.text;
    ASSERT_EQ(line.size(), 3);
    EXPECT_TRUE(line[0].startsWith(tag(0, 2)));
    EXPECT_EQ(line[2], tag(10, 2) + QStringLiteral("|VALOR"));
    EXPECT_EQ(find(page, QStringLiteral(" 2 ")), nullptr);   // no running item number
}

TEST_F(PendencyListingsTest, NameOutsideTheFamilyPrintsNothing) {
    for (const char* name : {"", "RELATORIO_INEXISTENTE", "relatorio_pdciafiscal_rs"}) {
        const listing::Outcome o = pendency::IMPRIMIR(QString::fromLatin1(name), controls(), *grid(2));
        EXPECT_FALSE(o.printed) << name;
    }
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    EXPECT_FALSE(ui::printer().jobOpen());
}

// The grouped report over the console's grouped grid, laid out for each grouping key.
class GroupedReportTest : public PendencyListingsTest {
protected:
    // The grid the console lays out for the key, n groups; each cell its value's tag.
    ui::FlexGrid* groupedGrid(const QString& key, bool headOffice, int n) {
        const gridtable::Columns layout = grouping::columns(grouping::tickedOf(key), headOffice);
        auto* g = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, 1, 1);
        grouping::layGrid(layout, *g);
        g->setRows(n + 1);
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < layout.size(); ++c) g->setTextMatrix(r, c, valueTag(grouping::valueOf(layout[c]), r) + QStringLiteral("|GRUPO"));
        return g;
    }
    static QString valueTag(grouping::Value v, int r) { return QChar(u'a' + int(v)) + QString::number(r); }
    listing::Controls grouped(const QString& key, const QString& scope = QString()) {
        listing::Controls c = controls();
        c.groupingKey = key;
        c.partyScope = scope;
        c.reportKey = QStringLiteral("GERAL");
        c.quantityTotal = QStringLiteral("Quantiade Total >> 4 Registros");
        return c;
    }
};

// What each printed heading of a grouped layout names.
const QHash<QString, grouping::Value>& groupedNamed() {
    using V = grouping::Value;
    static const QHash<QString, V> h{
        {QStringLiteral("Item"), V::Item},          {QStringLiteral("QTDE"), V::Qtde},         {QStringLiteral("Nome do Produto"), V::ProductName},
        {QStringLiteral("PN CLIENTE"), V::PartNumber}, {QStringLiteral("SPK"), V::Status},     {QStringLiteral("NF.Entrada"), V::EntryDoc},
        {QStringLiteral("SETOR"), V::Sector},       {QStringLiteral("SIT ITEM"), V::ItemSituation}, {QStringLiteral("CCSP"), V::Account},
        {QStringLiteral("UF"), V::Uf},              {QStringLiteral("FILIAL"), V::PartyName},  {QStringLiteral("Data"), V::Date},
        {QStringLiteral("Equipamento"), V::Equipment},
    };
    return h;
}

TEST_F(GroupedReportTest, EachLayoutPrintsEveryValueUnderItsHeading) {
    struct Case {
        const char* key;
        const char* scope;
        int columns;   // headings printed
    };
    const Case cases[] = {
        {"+PRODUTO+STATUS", "", 5}, {"+PRODUTO", "", 4}, {"+PRODUTO+NOTA+STATUS", "", 6}, {"+PRODUTO+NOTA", "MATRIZ", 5},
        {"+PRODUTO+NOTA+SETOR+CCSP+STATUS", "", 8}, {"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", "", 9}, {"+PRODUTO+SITITEM", "", 5},
        {"+DATA+EQP", "", 3}, {"+EQP", "", 3}, {"+PRODUTO+SETOR+SITITEM", "", 6}, {"+PRODUTO+SETOR+SITITEM+CCSP", "", 7},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", "", 8}, {"+PRODUTO+NOTA+CCSP+STATUS", "", 7},
        // A head office with its branches: the grid the key lays out has no state nor branch.
        {"+PRODUTO+NOTA", "MATRIZ + FILIAL", 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.key) + " " + k.scope);
        seam.printing.jobs.clear();
        const listing::Controls c = grouped(QString::fromLatin1(k.key), QString::fromUtf8(k.scope));
        const listing::Outcome o = pendency::IMPRIMIR(pendency::kGroupedReport, c, *groupedGrid(c.groupingKey, c.partyScope == listing::kMatrizFilial, 2));
        ASSERT_TRUE(o.printed);
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
        ui::Printer& p = ui::printer();
        p.setFontSize(8);
        const int unit = p.averageCharWidth();
        // The heading line: the one below the first "-.-" rule, its texts all headings.
        const ui::PrintedText* qtde = find(page, QStringLiteral("QTDE"));
        ASSERT_NE(qtde, nullptr);
        QList<ui::PrintedText> headings;
        for (const ui::PrintedText& t : page.items)
            if (t.y == qtde->y) headings << t;
        EXPECT_EQ(headings.size(), k.columns);
        for (int r = 1; r <= 2; ++r) {
            const ui::PrintedText* quantity = nullptr;
            for (const ui::PrintedText& t : page.items)
                if (t.text.startsWith(valueTag(grouping::Value::Qtde, r))) quantity = &t;
            ASSERT_NE(quantity, nullptr);
            for (const ui::PrintedText& h : headings) {
                ASSERT_TRUE(groupedNamed().contains(h.text)) << h.text.toStdString();
                const ui::PrintedText* value = nullptr;
                for (const ui::PrintedText& t : page.items)
                    if (t.y == quantity->y && t.text.startsWith(valueTag(groupedNamed().value(h.text), r))) value = &t;
                ASSERT_NE(value, nullptr) << h.text.toStdString() << " row " << r;
                EXPECT_EQ(value->x, h.x) << h.text.toStdString();
            }
        }
    }
}

TEST_F(GroupedReportTest, TheScopeChoosesTheDocumentLayoutAndItsFooter) {
    for (const char* scope : {"MATRIZ + FILIAL", "MATRIZ", "FILIAL", ""}) {
        seam.printing.jobs.clear();
        const listing::Controls c = grouped(QStringLiteral("+PRODUTO+NOTA"), QString::fromUtf8(scope));
        pendency::IMPRIMIR(pendency::kGroupedReport, c, *groupedGrid(c.groupingKey, false, 40));
        const QList<ui::PrintedPage>& pages = seam.printing.jobs.front().pages;
        ASSERT_EQ(pages.size(), 2) << scope;   // the 39th group opens page 2, under the headings again
        const bool headOffice = c.partyScope == listing::kMatrizFilial;
        for (const ui::PrintedPage& page : pages) {
            EXPECT_NE(find(page, headOffice ? QStringLiteral("0109-RDPDFISCALRSAB") : QStringLiteral("0101-RDPDFISCALRSA4")), nullptr) << scope;
            EXPECT_NE(find(page, QStringLiteral("NF.Entrada")), nullptr);
        }
    }
}

TEST_F(GroupedReportTest, NothingPrintsWithoutALayoutOrRows) {
    struct Case {
        const char* key;
        int rows;
    };
    const Case cases[] = {{"+RAZAO", 3}, {"+DATA+PRODUTO", 3}, {"+NOTA+PRODUTO", 3}, {"", 3}, {"+produto", 3}, {"+PRODUTO", 0}};
    for (const Case& k : cases) {
        const listing::Controls c = grouped(QString::fromLatin1(k.key));
        const listing::Outcome o = pendency::IMPRIMIR(pendency::kGroupedReport, c, *groupedGrid(QStringLiteral("+PRODUTO"), false, k.rows));
        EXPECT_FALSE(o.printed) << k.key;
    }
    EXPECT_TRUE(seam.printing.jobs.isEmpty());
    EXPECT_FALSE(ui::printer().jobOpen());
}

TEST_F(GroupedReportTest, ColumnsTheGridDoesNotHoldAreLeftOut) {
    // A grid laid out for the product alone, printed for product and status: no status column.
    const listing::Controls c = grouped(QStringLiteral("+PRODUTO+STATUS"));
    ui::FlexGrid* g = groupedGrid(QStringLiteral("+PRODUTO"), false, 2);
    g->setTextMatrix(2, 1, QString());   // a group the grid holds prints, its count there or not
    ASSERT_TRUE(pendency::IMPRIMIR(pendency::kGroupedReport, c, *g).printed);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_EQ(find(page, QStringLiteral("SPK")), nullptr);
    EXPECT_NE(find(page, QStringLiteral("Nome do Produto")), nullptr);
    EXPECT_NE(find(page, QStringLiteral("0098-RDPDFISCALRSA1")), nullptr);
    bool second = false;
    for (const ui::PrintedText& t : page.items) second = second || t.text.startsWith(valueTag(grouping::Value::ProductName, 2));
    EXPECT_TRUE(second);
}

} // namespace
