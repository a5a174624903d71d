#include "fiscal/NfeViewers.h"
#include "forms/ItemGridLoaders.h"
#include "common/step/Parse.h"
#include "common/Money.h"
#include "fiscal/CallerSwitch.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

#include <QProxyStyle>
#include <QTabBar>

#include <algorithm>

namespace nfeviewers {


ui::TabStrip* innerStrip(ui::TabStrip* outer, int page, const QString& name, const QStringList& captions) {
    auto* s = new ui::TabStrip(name, outer->page(page), captions);
    s->setTwips(60, 60, 11520, 6780);
    return s;
}

namespace {
// The platform's tabs with narrower margins around their captions.
class NarrowTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr, const QWidget* w = nullptr) const override {
        const int v = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_TabBarTabHSpace ? std::max(v / 2, 8) : v;
    }
};
} // namespace

ui::TabStrip* mainStrip(QWidget* form, const QStringList& captions) {
    auto* s = new ui::TabStrip(QStringLiteral("TABGERAL"), form, captions);
    s->setTwips(120, 600, 11760, 7320);
    // Ten tabs shown at once fit the window's width only with narrower margins around their captions.
    auto* narrow = new NarrowTabs;
    narrow->setParent(s->tabBar());
    s->tabBar()->setStyle(narrow);
    return s;
}

ui::TabStrip* Strips::framed(ui::TabStrip* strip, const QList<Page>& pages, int width, int height) {
    for (int i = 0; i < pages.size(); ++i)
        if (!pages[i].frame.isEmpty())
            frames << Control{FormFrame::Kind::Frame, pages[i].frame, strip->objectName() + QLatin1Char('/') + QString::number(i), 60, 60,
                              width, height, pages[i].frameCaption};
    return strip;
}

ui::TabStrip* Strips::main(QWidget* form, const QList<Page>& pages) {
    QStringList tabs;
    for (const Page& p : pages) tabs << p.tab;
    return framed(mainStrip(form, tabs), pages, 11520, 6780);
}

ui::TabStrip* Strips::inner(ui::TabStrip* outer, int page, const QString& name, const QList<Page>& pages) {
    QStringList tabs;
    for (const Page& p : pages) tabs << p.tab;
    return framed(innerStrip(outer, page, name, tabs), pages, 11280, 6300);
}

QList<Control> codePairs(const QString& parent, const QList<Pair>& pairs, int top, int cols, int left, int width) {
    if (width <= 0) width = (10760 - (cols - 1) * 120) / cols;
    QList<Control> out;
    for (int i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        const int l = left + (i % cols) * (width + 120), t = top + (i / cols) * 700;
        out << Control{FormFrame::Kind::Label, QStringLiteral("LBLM_") + p.code.mid(3), parent, l, t, width, 240, p.caption}
            << Control{FormFrame::Kind::Box, p.code, parent, l, t + 250, 900, 300}
            << Control{FormFrame::Kind::Box, p.text, parent, l + 1020, t + 250, width - 1020, 300};
    }
    return out;
}

QList<Control> itemCounters(const QString& parent, int top) {
    using K = FormFrame::Kind;
    return {{K::Label, QStringLiteral("LBLMTOTALITEMS"), parent, 7840, top, 1500, 240, kItemCountCaption},
            {K::Box, QStringLiteral("LBLITEM"), parent, 7840, top + 250, 1500, 300},
            {K::Label, QStringLiteral("LBLMQTDEITEMS"), parent, 9460, top, 1640, 240, kItemQuantityCaption},
            {K::Box, QStringLiteral("LBLQTDEITEM"), parent, 9460, top + 250, 1640, 300}};
}

QList<Control> itemSelection(const QString& ped, const QString& sel) {
    using K = FormFrame::Kind;
    QList<Control> v;
    v << Control{K::Label, QStringLiteral("LBLMSGPRODUTO"), ped, 120, 4000, 11000, 240,
                 QStringLiteral("DE  UM CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO SELECIONADO ")}
      << itemCounters(ped, 4280);
    v << Control{K::Label, QStringLiteral("LBLMITEMSEL"), sel, 120, 300, 2000, 240, QStringLiteral("ITEM SELECIONADO")}
      << Control{K::Box, QStringLiteral("LBLITEMSEL"), sel, 120, 560, 800, 300}
      << Control{K::Box, QStringLiteral("LBLCODIGOSEL"), sel, 1040, 560, 1600, 300}
      << Control{K::Box, QStringLiteral("LBLNOMEPRODUTOSEL"), sel, 2760, 560, 4600, 300}
      << Control{K::Field, QStringLiteral("LBLIDpRNF"), sel, 7480, 560, 900, 300}
      << Control{K::Field, QStringLiteral("LBLCODPROD"), sel, 7480, 560, 900, 300}
      << Control{K::Button, QStringLiteral("BTDETALHAR"), sel, 8520, 480, 1200, 420, QStringLiteral("Detalhar")}
      << Control{K::Button, QStringLiteral("BTANULARSEL"), sel, 9840, 480, 1000, 420, QStringLiteral("Anular")};
    return v;
}

viewer::Binding rate(const QString& control, const QString& column) {
    viewer::Binding b{control, column, viewer::Format::Plain, {}, {}, {}};
    b.compose = [column](const db::Recordset& row) { return Money::orZero(row[column]).format(4); };
    return b;
}

void selectItem(viewer::RecordScreen* v, ui::FlexGrid* grid) {
    const int r = grid->Row();
    const auto cell = [&](RmxDocumentKey key) { return grid->TextMatrix(r, gridtable::position(rmxDocumentColumns(), int(key))); };
    if (r < 1 || r >= grid->Rows() || cell(RmxDocumentKey::Line).isEmpty()) return;
    v->setCap(QStringLiteral("LBLIDpRNF"), cell(RmxDocumentKey::Line));
    v->setCap(QStringLiteral("LBLITEMSEL"), cell(RmxDocumentKey::Item));
    v->setCap(QStringLiteral("LBLCODIGOSEL"), cell(RmxDocumentKey::Code));
    v->setCap(QStringLiteral("LBLNOMEPRODUTOSEL"), cell(RmxDocumentKey::Name));
    v->widget(QStringLiteral("FRAPRODUTOSEL"))->setVisible(true);
}

items::Loaded loadItems(viewer::RecordScreen* v, const items::Member& m, std::optional<qint64> nrFiscal, bool selection) {
    if (selection) {
        for (const char* l : {"LBLIDpRNF", "LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"}) v->setCap(QString::fromLatin1(l), QString());
        v->widget(QStringLiteral("FRAPRODUTOSEL"))->setVisible(false);
    }
    const items::Loaded loaded = items::CARREGAR_GRIDPEDIDO(v, m, nrFiscal);
    const bool any = loaded.count > 0;
    v->setCap(QStringLiteral("LBLITEM"), any ? QString::number(loaded.count) : QString());
    v->setCap(QStringLiteral("LBLQTDEITEM"), any ? gridtable::moneyText(loaded.quantity, gridtable::Fmt::Number) : QString());
    return loaded;
}

void clickItem(viewer::RecordScreen* v, const items::Member& m) {
    const std::optional<items::Selection> s = items::GRIDPEDIDO_Click(v, m);
    if (!s) return;
    v->setCap(QStringLiteral("LBLIDpRNF"), QString::number(s->line));
    v->setCap(QStringLiteral("LBLITEMSEL"), s->item ? QString::number(*s->item) : QString());
    v->setCap(QStringLiteral("LBLCODIGOSEL"), s->code);
    v->setCap(QStringLiteral("LBLNOMEPRODUTOSEL"), s->name);
    v->widget(QStringLiteral("FRAPRODUTOSEL"))->setVisible(true);
}

void paintCancelled(viewer::RecordScreen* v) {
    const QString spk = v->cap(QStringLiteral("LBLSPK"));
    const bool red = spk == QLatin1String("699") || spk == QLatin1String("6999");
    v->widget(QStringLiteral("FRADADOSNFe_NFe"))
        ->setStyleSheet(red ? QStringLiteral("QGroupBox#FRADADOSNFe_NFe { background-color: rgb(255, 0, 0); }") : QString());
}

void dropSelection(viewer::RecordScreen* v) {
    for (const char* l : {"LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"}) v->setCap(QString::fromLatin1(l), QString());
    v->widget(QStringLiteral("FRAPRODUTOSEL"))->setVisible(false);
}

std::function<void(viewer::RecordScreen&, const viewer::RecordKey&)> takesDocument(unsigned fields) {
    return [fields](viewer::RecordScreen& v, const viewer::RecordKey& key) {
        fiscalkeys::write([&v](const QString& label, const QString& text) { v.setCap(label, text); },
                          viewer::readKey<fiscalkeys::Document>(key), fields);
    };
}

viewer::HandOver detailHandOver(const viewer::RecordScreen* v, const QString& screen, const QString& context) {
    const callerswitch::Row* row = callerswitch::find(screen, context);
    viewer::HandOver h;
    h.caller = context;
    h.key = viewer::RecordKey(callerswitch::detailOf(*v).only(row ? row->copied : 0));
    return h;
}

} // namespace nfeviewers
