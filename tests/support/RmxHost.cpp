/*
 * Builds a form in code, with the labels and grids that loaders find by name, laid out in twips.
 * The constructor makes all the controls with the form as their parent; the grids are also kept in
 * public fields, while labels are reached by name through caption and setCaption. totalLabels
 * drives the layout of the totals as well as naming them, so a name added there gets its title and
 * value on the form. row flattens a grid's row to a string a test can compare at once.
 */
#include "tests/support/RmxHost.h"

namespace testing_support {

// Built at the first call and shared by reference afterwards. The order counts: a name's index
// decides its place on the form.
const QStringList& VIZOR_FRMPSS_RMX::totalLabels() {
    static const QStringList l{
        QStringLiteral("LBLvTotFat"), QStringLiteral("LBLvTotVda"), QStringLiteral("LBLvTotServ"), QStringLiteral("LBLvRECEITA"),
        QStringLiteral("LBLvTotPROD"), QStringLiteral("LBLvTotNF"), QStringLiteral("LBLvTotBCICMS"), QStringLiteral("LBLvTotICMS"),
        QStringLiteral("LBLvTotBCIST"), QStringLiteral("LBLvTotIST"), QStringLiteral("LBLvTotICMSDESON"), QStringLiteral("LBLvTotFCP"),
        QStringLiteral("LBLvTotFCPST"), QStringLiteral("LBLvTotFCPSTRet"), QStringLiteral("LBLvTotFCPUF_Dest"),
        QStringLiteral("LBLvTotICMSUF_Dest"), QStringLiteral("LBLvTotICMSUF_Rem"), QStringLiteral("LBLvTotIPI"),
        QStringLiteral("LBLvTotIPIdev"), QStringLiteral("LBLvTotBCPIS"), QStringLiteral("LBLvTotPIS"), QStringLiteral("LBLvTotPISST"),
        QStringLiteral("LBLvTotBCCOFINS"), QStringLiteral("LBLvTotCOFINS"), QStringLiteral("LBLvTotCOFINSST"),
        QStringLiteral("LBLvTotDESC"), QStringLiteral("LBLvTotIIMPORT"), QStringLiteral("LBLvTotTRIB"), QStringLiteral("LBLvTotABTTRIB"),
        QStringLiteral("LBLvTotFRETE"), QStringLiteral("LBLvTotSEGURO"), QStringLiteral("LBLvTotOUTROS"),
    };
    return l;
}

VIZOR_FRMPSS_RMX::VIZOR_FRMPSS_RMX() {
    setObjectName(QStringLiteral("VIZOR_FRMPSS_RMX"));
    setTwips(0, 0, 12000, 9000);
    new ui::Label(QStringLiteral("LBLPKE"), this, QStringLiteral("1224"), false);
    new ui::Label(QStringLiteral("LBLPRC"), this, QStringLiteral("97705"), false);
    for (const char* l : {"LBLRMX", "LBLIDtRMX", "LBLNR_FISCAL", "LBLNR_FAT", "LBLSIGLATOTPEDIDO", "LBLSIGLATOTVENDA"})
        new ui::Label(QString::fromLatin1(l), this, QString(), false);
    auto* qty = new ui::Label(QStringLiteral("LBLQTDEDEITEMS"), this);
    auto* count = new ui::Label(QStringLiteral("LBLTOTALDEITEMS"), this);
    ui::placeTwips(new ui::Label(QStringLiteral("LBLMQTDE"), this, QStringLiteral("Qtde:")), 120, 2520, 600, 255);
    ui::placeTwips(qty, 720, 2520, 1000, 255);
    ui::placeTwips(new ui::Label(QStringLiteral("LBLMITENS"), this, QStringLiteral("Itens:")), 1800, 2520, 600, 255);
    ui::placeTwips(count, 2400, 2520, 600, 255);
    // The fields are set here and nowhere else in the class; they point to children of the form.
    GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), this);
    GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), this);
    GRIDRELFAT = new ui::FlexGrid(QStringLiteral("GRIDRELFAT"), this);
    GRIDMAODEOBRA = new ui::FlexGrid(QStringLiteral("GRIDMAODEOBRA"), this);
    GRIDINSUMO = new ui::FlexGrid(QStringLiteral("GRIDINSUMO"), this);
    GRIDPEDIDO->setTwips(120, 120, 11760, 2340);
    GRIDRELDADOS->setTwips(120, 2880, 11760, 2340);
    GRIDRELFAT->setTwips(120, 5280, 11760, 1200);
    GRIDMAODEOBRA->setTwips(120, 6540, 5820, 1200);
    GRIDINSUMO->setTwips(6060, 6540, 5820, 1200);
    // The totals, four to a row under the grids.
    int i = 0;
    for (const QString& l : totalLabels()) {
        // For "LBLvTotFat" the title is named "LBLvTotFat_M" and reads "vTotFat"; the value keeps
        // the plain name and starts without a text.
        auto* title = new ui::Label(l + QStringLiteral("_M"), this, l.mid(3));
        auto* value = new ui::Label(l, this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Index 9 falls in column 1 of row 1: x = 120 + 1470 = 1590, y = 7860 + 270 = 8130. The 32
        // names fill four rows, the last at y = 8670; a 33rd would start at 9000, the height given
        // to the form.
        const int x = 120 + (i % 8) * 1470, y = 7860 + (i / 8) * 270;
        ui::placeTwips(title, x, y, 780, 255);
        ui::placeTwips(value, x + 780, y, 660, 255);
        ++i;
    }
}

// An empty cell keeps its place: "1", "" and "5" give "1||5". A bar inside a cell is not escaped.
QString VIZOR_FRMPSS_RMX::row(const ui::FlexGrid* g, int r) {
    QStringList cells;
    for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
    return cells.join(QLatin1Char('|'));
}

} // namespace testing_support
