/*
 * Builds a bare form of named labels, a hidden frame and a column of grids, and lets a test find
 * them by name and read their cells back as text. The constructor takes the grids from the same
 * list that tests can walk, so a name added there gets its grid too.
 */
#include "tests/support/NfeViewerHost.h"

namespace testing_support {

const QStringList& NfeViewerHost::gridNames() {
    static const QStringList n{
        QStringLiteral("GRIDPAGAMENTO"), QStringLiteral("GRIDRELFAT"), QStringLiteral("GRIDMAODEOBRA"), QStringLiteral("GRIDINSUMO"),
        QStringLiteral("GRIDOCF"), QStringLiteral("GRIDRELPCFOR"), QStringLiteral("GRIDPEDIDO"), QStringLiteral("GRIDRELNOTA_ARQSF"),
        QStringLiteral("GRIDESPECIEVOL"), QStringLiteral("GRIDRefDF"), QStringLiteral("GRIDRELDADOS"), QStringLiteral("GRIDRMERC"),
    };
    return n;
}

NfeViewerHost::NfeViewerHost() {
    setObjectName(QStringLiteral("FISCAL_SUBFRMNFe_HOST"));
    setTwips(0, 0, 12000, 9000);
    new ui::Label(QStringLiteral("LBLPKE"), this, QStringLiteral("879"), false);
    new ui::Label(QStringLiteral("LBLPRC"), this, QStringLiteral("68001"), false);
    for (const char* l : {"LBLNR_FISCAL", "LBLNR_FAT", "LBLITEM", "LBLQTDEITEM"}) new ui::Label(QString::fromLatin1(l), this);
    auto* frame = new ui::Frame(QStringLiteral("FRAPRODUTOSEL"), this, QStringLiteral("DETALHE DO ITEM SELECIONADO"));
    frame->setVisible(false);
    for (const char* l : {"LBLIDpRNF", "LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"}) new ui::Label(QString::fromLatin1(l), frame);
    int y = 120;
    for (const QString& n : gridNames()) {
        auto* g = new ui::FlexGrid(n, this);
        g->setTwips(120, y, 11760, 600);
        // Steps of 700 leave 100 between grids 600 high; the twelfth starts at 7820 and ends at
        // 8420, inside the form's 9000.
        y += 700;
    }
}

// Null when the member found is not a FlexGrid.
ui::FlexGrid* NfeViewerHost::grid(const QString& name) const { return qobject_cast<ui::FlexGrid*>(member(name)); }

bool NfeViewerHost::selectionShown() const {
    auto* f = qobject_cast<QWidget*>(member(QStringLiteral("FRAPRODUTOSEL")));
    // isHidden tells the frame's own setting; isVisible would be false whenever the form itself is
    // not on screen.
    return f && !f->isHidden();
}

QString NfeViewerHost::row(const ui::FlexGrid* g, int r) {
    QStringList cells;
    for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
    return cells.join(QLatin1Char('|'));
}

} // namespace testing_support
