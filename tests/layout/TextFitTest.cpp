// The layout check's measures on small screens of their own: each fault it must find, and the
// same control with the room it needs, which it must pass.
#include "tests/layout/TextFit.h"

#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window holding the controls under test, shown so that they lay out and take their styles.
struct Window {
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    Window() { w->resize(800, 600); }
    void show() {
        w->show();
        QCoreApplication::processEvents();
    }
};

int px(const QString& text) { return QFontMetrics(QApplication::font()).horizontalAdvance(text); }

TEST(TextFit, AFramedValueNeedsRoomForItsIndentAsWellAsItsText) {
    Window win;
    const QString date = QStringLiteral("17/12/2026");
    // Text and frame only: the half "x" a framed label keeps before its text cuts the last digit.
    auto* tight = new ui::Label(QStringLiteral("LBLDT_DF"), win.w.get(), date);
    tight->setFrameShape(QFrame::Box);
    tight->setGeometry(10, 10, px(date) + 2, 20);
    auto* roomy = new ui::Label(QStringLiteral("LBLDT_VDF"), win.w.get(), date);
    roomy->setFrameShape(QFrame::Box);
    roomy->setGeometry(10, 40, px(date) + 2 + px(QStringLiteral("x")), 20);
    win.show();
    EXPECT_NE(textfit::cut(tight), QString());
    EXPECT_EQ(textfit::cut(roomy), QString());
    // A label that may end in "…" is not cut by being narrow.
    EXPECT_EQ(textfit::cut(tight, true), QString());
}

TEST(TextFit, CaptionsOfButtonsAndOptionsAndTheWordsOfAWrappedFace) {
    Window win;
    auto* narrow = new ui::CommandButton(QStringLiteral("BTREIMPRIMIR"), win.w.get(), QStringLiteral("Reimprimir"));
    narrow->setGeometry(10, 10, px(QStringLiteral("Reimprimir")) + 2, 30);
    auto* wide = new ui::CommandButton(QStringLiteral("BTESTORNAR"), win.w.get(), QStringLiteral("Reimprimir"));
    wide->setGeometry(10, 50, px(QStringLiteral("Reimprimir")) + 20, 30);
    // A square button whose caption a label of its own wraps: a word wider than the button is cut.
    auto* square = new ui::CommandButton(QStringLiteral("BTCANCELAR"), win.w.get(), QStringLiteral("CANCELAR"));
    square->setGeometry(10, 90, px(QStringLiteral("CANCELAR")), 66);
    ui::wrapCaption(square);
    auto* option = new ui::OptionButton(QStringLiteral("OPTPRI_SUPERALTA"), win.w.get(), QStringLiteral("SUPER ALTA"));
    option->setGeometry(10, 170, px(QStringLiteral("SUPER ALTA")) + 4, 20);
    auto* check = new ui::CheckBox(QStringLiteral("CHKPERCENTUAL"), win.w.get(), QStringLiteral("DESCONTO/ACRESCIMO EM %"));
    check->setGeometry(10, 200, px(QStringLiteral("DESCONTO/ACRESCIMO EM %")) + 40, 20);
    win.show();
    EXPECT_NE(textfit::cut(narrow), QString());
    EXPECT_EQ(textfit::cut(wide), QString());
    auto* face = square->findChild<QLabel*>(QStringLiteral("BTCANCELAR_FACE"));
    ASSERT_NE(face, nullptr);
    EXPECT_NE(textfit::cut(face), QString());
    EXPECT_NE(textfit::cut(option), QString());
    EXPECT_EQ(textfit::cut(check), QString());
}

TEST(TextFit, ABoxShowsWholeWhatItTakes) {
    Window win;
    // A number box of ten characters as wide as six digits: the text typed so far fits, the
    // ten it takes do not.
    auto* number = new ui::TextBox(QStringLiteral("TXTNUMERO"), win.w.get());
    number->setMaxLength(10);
    number->setText(QStringLiteral("25"));
    number->setGeometry(10, 10, px(QStringLiteral("000000")) + 8, 22);
    auto* free = new ui::TextBox(QStringLiteral("TXTOBS"), win.w.get());
    free->setMaxLength(255);
    free->setGeometry(10, 40, 60, 22);
    auto* date = new ui::MaskEdBox(QStringLiteral("MSKDT_EM"), win.w.get(), QStringLiteral("##/##/####"));
    date->setGeometry(10, 70, px(QStringLiteral("__/__/____")) + 2, 22);
    auto* wideDate = new ui::MaskEdBox(QStringLiteral("MSKDT_FIM"), win.w.get(), QStringLiteral("##/##/####"));
    wideDate->setGeometry(10, 100, px(QStringLiteral("00/00/0000")) + 12, 22);
    auto* list = new ui::ComboBox(QStringLiteral("CMBNOME_DEPTO"), win.w.get());
    list->addItem(QStringLiteral("CONTROLE DE QUALIDADE"));
    list->setCurrentIndex(0);
    list->setGeometry(10, 130, px(QStringLiteral("CONTROLE DE QUALIDADE")) + 4, 22);
    win.show();
    EXPECT_NE(textfit::cut(number), QString());
    number->setMaxLength(6);
    EXPECT_EQ(textfit::cut(number), QString());
    EXPECT_EQ(textfit::cut(free), QString());   // a free text scrolls in its box as it is typed
    EXPECT_NE(textfit::cut(date), QString());
    EXPECT_EQ(textfit::cut(wideDate), QString());
    EXPECT_NE(textfit::cut(list), QString());
    list->resize(px(QStringLiteral("CONTROLE DE QUALIDADE")) + 40, 22);
    EXPECT_EQ(textfit::cut(list), QString());
}

TEST(TextFit, AShortCaptionThatWrapsLeavesNoLoneWordOrColon) {
    Window win;
    auto* grid = new QGridLayout(win.w.get());
    int row = 0;
    auto caption = [&](const char* name, const QString& text, int width) {
        auto* l = new ui::Label(QString::fromLatin1(name), win.w.get(), text);
        l->setWordWrap(true);
        l->setFixedWidth(width);
        grid->addWidget(l, row++, 0);
        return l;
    };
    const QString item = QStringLiteral("SITUAÇÃO DO ITEM .:"), value = QStringLiteral("VALOR DE TERCERIZAÇÃO R$ .:");
    auto* lone = caption("LBLC_1", value, px(QStringLiteral("VALOR DE TERCERIZAÇÃO R$")) + 2);
    auto* word = caption("LBLC_2", item, px(QStringLiteral("SITUAÇÃO DO")) + 10);
    auto* whole = caption("LBLC_3", item, px(item) + 4);
    auto* text = caption("LBLAJUDA", QStringLiteral("INFORME O NUMERO DA ORDEM DE SERVIÇO E TECLE ENTER PARA CONTINUAR"), 200);
    win.show();
    EXPECT_NE(textfit::stranded(lone), QString());
    EXPECT_NE(textfit::stranded(word), QString());
    EXPECT_EQ(textfit::stranded(whole), QString());
    EXPECT_EQ(textfit::stranded(text), QString());   // a sentence may end on a short line
    // Placed with the height of two lines, a caption is meant to wrap.
    auto* placed = new ui::Label(QStringLiteral("LBLQTDE_0"), win.w.get(), QStringLiteral("QTDE DE ITENS SELECIONADOS"));
    placed->setWordWrap(true);
    placed->setGeometry(500, 10, px(QStringLiteral("QTDE DE ITENS")) + 10, 40);
    EXPECT_EQ(textfit::stranded(placed), QString());
}

TEST(TextFit, AHeadingSpacedByBlanksStandsOverEachOfItsBoxes) {
    Window win;
    QList<QWidget*> shown;
    const QString line = QStringLiteral("CSSL          %pCSLL");
    auto* heading = new ui::Label(QStringLiteral("LBLMTRIBUTOS"), win.w.get(), line);
    heading->setGeometry(10, 10, 400, 16);
    shown << heading;
    auto box = [&](const char* name, int left, int width) {
        auto* b = new ui::Label(QString::fromLatin1(name), win.w.get());
        b->setFrameShape(QFrame::Box);
        b->setGeometry(left, 28, width, 20);
        shown << b;
        return b;
    };
    const int second = px(QStringLiteral("CSSL          "));
    box("LBLvTotRetCSLL", 10, second - 4);
    QWidget* rate = box("LBLpCSLL", 10 + second, 100);
    win.show();
    EXPECT_EQ(textfit::spacedHeading(heading, shown), QString());
    // The second box moved away from its heading, then a third box beneath with no heading.
    rate->move(10 + second + 120, 28);
    EXPECT_NE(textfit::spacedHeading(heading, shown), QString());
    rate->move(10 + second, 28);
    box("LBLvTotRetPis", 10 + second + 110, 100);
    EXPECT_NE(textfit::spacedHeading(heading, shown), QString());
}

TEST(TextFit, AGridOpensAtItsLeftEdgeWithItsHeadingsWholeAndNoNeedlessScrollBar) {
    Window win;
    // Headings are sections of the grid's header, each as wide as its text needs.
    auto* table = new QTableView(win.w.get());
    auto* model = new QStandardItemModel(3, 2, table);
    model->setHorizontalHeaderLabels({QStringLiteral("PESO LIQUIDO"), QStringLiteral("VOL")});
    table->setModel(model);
    table->setGeometry(10, 10, 300, 120);
    table->horizontalHeader()->resizeSection(0, px(QStringLiteral("PESO")));
    // A grid whose columns fit its width, one of which grew to a value: it scrolls sideways.
    auto* grid = new ui::FlexGrid(QStringLiteral("GRIDESPECIEVOL"), win.w.get(), 3, 4);
    grid->setTwips(150, 2400, 6000, 1800);
    for (int c = 0; c < 4; ++c) grid->setColWidth(c, 1400);
    grid->setTextMatrix(1, 3, QString(60, QLatin1Char('W')));
    win.show();
    grid->refreshNow();
    QCoreApplication::processEvents();
    const QStringList headings = textfit::gridFaults(table);
    ASSERT_EQ(headings.size(), 1);
    EXPECT_TRUE(headings.front().contains(QLatin1String("PESO LIQUIDO")));
    table->horizontalHeader()->resizeSection(0, 200);
    EXPECT_EQ(textfit::gridFaults(table), QStringList());
    EXPECT_EQ(textfit::gridFaults(grid).size(), 1);
    grid->setTextMatrix(1, 3, QStringLiteral("1"));
    grid->setColWidth(3, 1400);
    grid->refreshNow();
    QCoreApplication::processEvents();
    EXPECT_EQ(textfit::gridFaults(grid), QStringList());
    // A grid shown scrolled to the side.
    for (int c = 0; c < 4; ++c) grid->setColWidth(c, 3000);
    grid->refreshNow();
    QCoreApplication::processEvents();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    const QStringList scrolled = textfit::gridFaults(grid);
    ASSERT_FALSE(scrolled.isEmpty());
    EXPECT_TRUE(scrolled.join(QLatin1Char(' ')).contains(QLatin1String("left edge")));
}

} // namespace
