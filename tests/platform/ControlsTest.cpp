#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/MultiLineTextBox.h"
#include "platform/PopupMenu.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "platform/Captions.h"
#include "platform/TabStrip.h"
#include "platform/TextArea.h"
#include "tests/support/AccessKey.h"
#include "tests/support/Heard.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTextCursor>
#include <QToolTip>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <tuple>

using testing_support::heard;
using testing_support::isLabelFor;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    ui::ScriptedUi seam;
    ui::Form form;
};

// ---- masked edit

struct MaskCase {
    const char* mask;
    const char* empty;
    const char* typed;
    const char* shown;
    const char* clip;
};

TEST_F(ControlsTest, MaskedTextForms) {
    const MaskCase cases[] = {
        {"##/##/####", "__/__/____", "1", "1_/__/____", "1"},
        {"##/##/####", "__/__/____", "01052024", "01/05/2024", "01052024"},
        {"##/##/####", "__/__/____", "0105202499", "01/05/2024", "01052024"},   // extra digits have no place
        {"##/##/####", "__/__/____", "1\b", "__/__/____", ""},
        {"##/##/####", "__/__/____", "12\b3", "13/__/____", "13"},
        {"##/##/####", "__/__/____", "12a/3", "12/3_/____", "123"},              // non-digits are refused
        {"##:##:##", "__:__:__", "0930", "09:30:__", "0930"},
        {"####/##", "____/__", "202412", "2024/12", "202412"},
        {"##.###.###/####-##", "__.___.___/____-__", "12345678000199", "12.345.678/0001-99", "12345678000199"},
        {"#####-###", "_____-___", "12345\b\b", "123__-___", "123"},
        {"##", "__", "7", "7_", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask + std::string(" typed ") + c.typed);
        ui::MaskEdBox box(QStringLiteral("MSKDATA"), &form, QString::fromLatin1(c.mask));
        EXPECT_EQ(box.Text(), QLatin1String(c.empty));
        EXPECT_TRUE(box.isEmpty());
        ui::sendKeys(box.line(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), QLatin1String(c.shown));
        EXPECT_EQ(box.ClipText(), QLatin1String(c.clip));
        EXPECT_EQ(box.isEmpty(), QByteArray(c.clip).isEmpty());
    }
}

// The Tab key into a date box leaves the digits typed next a place: the first open one, or the
// first digit of a box already filled, which they overwrite.
TEST_F(ControlsTest, DigitsTypedAfterTheTabKeyFillTheBoxItReached) {
    auto* inicio = new ui::MaskEdBox(QStringLiteral("MSKDATAINICIO"), &form, QStringLiteral("##/##/####"));
    auto* fim = new ui::MaskEdBox(QStringLiteral("MSKDATAFIM"), &form, QStringLiteral("##/##/####"));
    inicio->setGeometry(10, 10, 100, 22);
    fim->setGeometry(120, 10, 100, 22);
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    struct Case { const char* before; const char* typed; const char* after; };
    const Case cases[] = {{"__/__/____", "31042024", "31/04/2024"}, {"12/__/____", "05", "12/05/____"}, {"01/05/2024", "02", "02/05/2024"}};
    for (const Case& c : cases) {
        fim->setText(QString::fromLatin1(c.before));
        inicio->setFocus();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(form.focusWidget(), &tab);
        ASSERT_EQ(form.focusWidget(), fim->line()) << c.before;
        ui::sendKeys(form.focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(fim->Text(), QLatin1String(c.after)) << c.before;
    }
}

TEST_F(ControlsTest, MaskedWritesThatDoNotFitAreRefused) {
    ui::MaskEdBox box(QStringLiteral("MSKDATA"), &form, QStringLiteral("##/##/####"));
    box.setText(QStringLiteral("19/12/2026"));
    EXPECT_EQ(box.Text(), QStringLiteral("19/12/2026"));
    box.setText(QStringLiteral("1_/05/2024"));
    EXPECT_EQ(box.Text(), QStringLiteral("1_/05/2024"));
    box.setText(QString());
    EXPECT_EQ(box.Text(), QStringLiteral("__/__/____"));
    for (const char* bad : {"19122026", "19/12/26", "19-12-2026", "ab/cd/efgh", "19/12/2026 ", "1/12/2026"}) {
        SCOPED_TRACE(bad);
        box.setText(QStringLiteral("01/01/2000"));
        EXPECT_THROW(box.setText(QString::fromLatin1(bad)), ui::RuntimeError);
        EXPECT_EQ(box.Text(), QStringLiteral("01/01/2000"));
    }
    // Through the generic member writer too.
    EXPECT_THROW(ui::setTextOf(&box, QStringLiteral("x")), ui::RuntimeError);
    ui::setTextOf(&box, QStringLiteral("02/02/2002"));
    EXPECT_EQ(ui::textOf(&box), QStringLiteral("02/02/2002"));
}

TEST_F(ControlsTest, ChangingTheMaskEmptiesTheBox) {
    ui::MaskEdBox box(QStringLiteral("MSKDATA"), &form, QStringLiteral("##/##/####"));
    box.setText(QStringLiteral("19/12/2026"));
    box.setMask(QStringLiteral("##/####"));
    EXPECT_EQ(box.Text(), QStringLiteral("__/____"));
    box.setMask(QStringLiteral("__:__:__"));   // no places: free entry, empty text is the mask
    EXPECT_EQ(box.Text(), QStringLiteral("__:__:__"));
    EXPECT_TRUE(box.isEmpty());
    box.setText(QStringLiteral("10:15"));
    EXPECT_EQ(box.Text(), QStringLiteral("10:15"));
}

TEST_F(ControlsTest, MaskedKeyPressSeesKeysAfterThePreview) {
    ui::MaskEdBox box(QStringLiteral("MSKDATA"), &form, QStringLiteral("##/##/####"));
    QList<int> seen;
    box.KeyPress = [&](int& k) {
        seen << k;
        if (k == '5') k = 0;          // swallowed
        if (k == '6') k = '9';        // replaced
    };
    ui::sendKeys(box.line(), QStringLiteral("1563\r"));
    EXPECT_EQ(box.Text(), QStringLiteral("19/3_/____"));
    EXPECT_EQ(seen, (QList<int>{'1', '5', '6', '3', 13}));
    int lost = 0;
    box.LostFocus = [&] { ++lost; };
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box.line(), &out);
    EXPECT_EQ(lost, 1);
}

// Enter that a line edit hands on to its parents is seen once by the preview and once by KeyPress.
TEST_F(ControlsTest, EachKeyIsRoutedOnce) {
    struct Preview : ui::Form {
        QList<int> keys;
        void Form_KeyPress(int& k) override { keys << k; }
    } f;
    f.setKeyPreview(true);
    auto* text = new ui::TextBox(QStringLiteral("TXTBUSCA"), &f);
    auto* combo = new ui::ComboBox(QStringLiteral("CMBBUSCA"), &f, true);
    auto* mask = new ui::MaskEdBox(QStringLiteral("MSKDATA"), &f, QStringLiteral("##/##"));
    int t = 0, c = 0, m = 0;
    text->KeyPress = [&](int& k) { t += k == 13; };
    combo->KeyPress = [&](int& k) { c += k == 13; };
    mask->KeyPress = [&](int& k) { m += k == 13; };
    ui::sendKeys(text, QStringLiteral("a\r"));
    ui::sendKeys(combo->lineEdit(), QStringLiteral("\r"));
    ui::sendKeys(mask->line(), QStringLiteral("\r"));
    EXPECT_EQ(f.keys, (QList<int>{'a', 13, 13, 13}));
    EXPECT_EQ(t, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(text->Text(), QStringLiteral("a"));
}

// Ctrl+V as the keyboard sends it.
void pasteInto(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(w, &press);
}

// A selection list takes neither typing nor a paste; the program still sets its text, and a
// list that takes typing takes a paste too.
TEST_F(ControlsTest, ASelectionListTakesNoPaste) {
    QApplication::clipboard()->setText(QStringLiteral("COLADO"));
    ui::ComboBox pick(QStringLiteral("CMBLISTA"), &form);
    pick.AddItem(QStringLiteral("SIM"));
    ui::sendKeys(pick.lineEdit(), QStringLiteral("X"));
    pasteInto(pick.lineEdit());
    EXPECT_TRUE(pick.Text().isEmpty()) << pick.Text().toStdString();
    pick.setText_(QStringLiteral("FORA DA LISTA"));
    EXPECT_EQ(pick.Text(), QStringLiteral("FORA DA LISTA"));
    ui::ComboBox typed(QStringLiteral("CMBBUSCA"), &form, true);
    pasteInto(typed.lineEdit());
    EXPECT_EQ(typed.Text(), QStringLiteral("COLADO"));
}

// No text box holds a NUL, however it arrives: typed, set by the program or pasted, it is
// dropped and the rest kept; a paste that lost one says so.
TEST_F(ControlsTest, ATextBoxRefusesTheNulCharacter) {
    const QString withNul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD") + QChar(0);
    ui::TextBox line(QStringLiteral("TXTLINHA"), &form);
    ui::MultiLineTextBox lines(QStringLiteral("TXTLINHAS"), &form);
    ui::TextArea area(QStringLiteral("TXTAREA"), &form, 10);
    ui::sendKeys(&line, QStringLiteral("X") + QChar(0) + QStringLiteral("Y"));
    EXPECT_EQ(line.Text(), QStringLiteral("XY"));
    QApplication::clipboard()->setText(withNul);
    for (QWidget* w : std::initializer_list<QWidget*>{&line, &lines, &area}) {
        seam.clear();
        pasteInto(w);
        ASSERT_EQ(seam.messages.size(), 1) << w->objectName().toStdString();
        EXPECT_EQ(seam.last().text, QStringLiteral("ESTA CAIXA NÃO GUARDA 2 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+0000. O RESTO FOI COLADO"));
    }
    EXPECT_EQ(line.Text(), QStringLiteral("XYABCD"));
    EXPECT_EQ(lines.Text(), QStringLiteral("ABCD"));
    EXPECT_EQ(area.Text(), QStringLiteral("ABCD"));
    line.setText(withNul);
    lines.setText_(withNul);
    area.setText(withNul + withNul + withNul);
    EXPECT_EQ(line.Text(), QStringLiteral("ABCD"));
    EXPECT_EQ(lines.Text(), QStringLiteral("ABCD"));
    EXPECT_EQ(area.Text(), QStringLiteral("ABCDABCDAB"));   // its limit counts the characters kept
}

// What a box takes of a paste: a box of one line makes a tab and a line break of any kind a space
// (a break at the end goes), a box of several lines keeps tabs and line breaks and makes a break of
// another kind (a CR alone among them) a line break; a box of one line takes no character that
// shows nothing but the joiners of an emoji; neither takes another control character, a
// bidirectional override or isolate, or half a character, and the user is told what was left
// out, each character once.
struct PasteCase {
    const char* name;
    QString pasted;
    QString oneLine;   // what a box of one line keeps
    QString lines;     // what a box of several lines keeps
    QString told;      // empty: nothing is said
    std::optional<QString> toldLines = std::nullopt;   // what a box of several lines says, where it differs
};

TEST_F(ControlsTest, APasteKeepsWhatItsBoxHoldsAndTellsWhatItLeftOut) {
    const QString phone = QString::fromUtf8("TEL \xF0\x9F\x93\x9E 3232");   // U+1F4DE, a pair of surrogates
    // A family (joined), a red heart (a selector) and a flag of tags.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
                                             "\xE2\x9D\xA4\xEF\xB8\x8F \xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2"
                                             "\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF");
    const PasteCase cases[] = {
        {"a tab between words", QStringLiteral("AV\tX ÁRVORE 2"), QStringLiteral("AV X ÁRVORE 2"), QStringLiteral("AV\tX ÁRVORE 2"), {}},
        {"lines from a sheet", QStringLiteral("RUA A 1\r\nCENTRO\r\n"), QStringLiteral("RUA A 1 CENTRO"), QStringLiteral("RUA A 1\nCENTRO\n"), {}},
        {"breaks of other kinds", QStringLiteral("A") + QChar(0x2028) + QStringLiteral("B") + QChar(0x2029) + QStringLiteral("C") + QChar(0x85) +
                                      QStringLiteral("D"),
         QStringLiteral("A B C D"), QStringLiteral("A\nB\nC\nD"), {}},
        {"BEL and ESC", QStringLiteral("CAIXA\a 12\x1b"), QStringLiteral("CAIXA 12"), QStringLiteral("CAIXA 12"),
         QStringLiteral("ESTA CAIXA NÃO GUARDA 2 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+0007 U+001B. O RESTO FOI COLADO")},
        {"overrides and isolates", QStringLiteral("NOME") + QChar(0x202E) + QStringLiteral("321") + QChar(0x2066) + QChar(0x202E),
         QStringLiteral("NOME321"), QStringLiteral("NOME321"),
         QStringLiteral("ESTA CAIXA NÃO GUARDA 3 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+202E U+2066. O RESTO FOI COLADO")},
        {"half a character", QStringLiteral("AB") + QChar(0xD83D), QStringLiteral("AB"), QStringLiteral("AB"),
         QStringLiteral("ESTA CAIXA NÃO GUARDA 1 CARACTERE DO TEXTO COLADO, QUE FICOU DE FORA: U+D83D. O RESTO FOI COLADO")},
        {"nothing a box holds", QStringLiteral("\x01\x02"), {}, {},
         QStringLiteral("ESTA CAIXA NÃO GUARDA 2 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+0001 U+0002. NADA FOI COLADO")},
        {"a whole pair", phone, phone, phone, {}},
        {"characters that show nothing",
         QStringLiteral("ANA") + QChar(0x200E) + QChar(0x200F) + QChar(0x061C) + QChar(0x200B) + QChar(0xFEFF) + QChar(0x00AD) +
             QStringLiteral("PAULA") + QChar(0x3164),
         QStringLiteral("ANAPAULA"),
         QStringLiteral("ANA") + QChar(0x200E) + QChar(0x200F) + QChar(0x061C) + QChar(0x200B) + QChar(0xFEFF) + QChar(0x00AD) +
             QStringLiteral("PAULA") + QChar(0x3164),
         QStringLiteral("ESTA CAIXA NÃO GUARDA 7 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+200E U+200F U+061C U+200B U+FEFF "
                        "U+00AD U+3164. O RESTO FOI COLADO"),
         QString()},
        {"emoji sequences", family, family, family, {}},
        {"a joiner between symbols", QStringLiteral("25°") + QChar(0x200D) + QStringLiteral("©"), QStringLiteral("25°©"),
         QStringLiteral("25°") + QChar(0x200D) + QStringLiteral("©"),
         QStringLiteral("ESTA CAIXA NÃO GUARDA 1 CARACTERE DO TEXTO COLADO, QUE FICOU DE FORA: U+200D. O RESTO FOI COLADO"), QString()},
        {"a CR alone", QStringLiteral("A\rB\r\nC\r"), QStringLiteral("A B C"), QStringLiteral("A\nB\nC\n"), {}},
    };
    for (const PasteCase& c : cases) {
        ui::TextBox line(QStringLiteral("TXTLINHA"), &form);
        ui::MultiLineTextBox lines(QStringLiteral("TXTLINHAS"), &form);
        ui::TextArea area(QStringLiteral("TXTAREA"), &form);
        QApplication::clipboard()->setText(c.pasted);
        for (QWidget* w : std::initializer_list<QWidget*>{&line, &lines, &area}) {
            seam.clear();
            pasteInto(w);
            const QString said = seam.messages.isEmpty() ? QString() : seam.last().text;
            EXPECT_EQ(said, w == &line ? c.told : c.toldLines.value_or(c.told)) << c.name << " into " << w->objectName().toStdString();
            EXPECT_LE(seam.messages.size(), 1) << c.name;
        }
        EXPECT_EQ(line.Text(), c.oneLine) << c.name;
        EXPECT_EQ(lines.Text(), c.lines) << c.name;
        EXPECT_EQ(area.Text(), c.lines) << c.name;
    }
}

// A paste longer than the room a box of one line has goes in cut, never half a character, and
// the cut is told as a box of several lines tells it.
TEST_F(ControlsTest, APasteLongerThanABoxOfOneLineIsCutAndTold) {
    ui::TextBox box(QStringLiteral("TXTFONE"), &form);
    box.setMaxLength(6);
    box.setText_(QStringLiteral("12"));
    box.end(false);
    QApplication::clipboard()->setText(QStringLiteral("345") + QString::fromUtf8("\xF0\x9F\x93\x9E") + QStringLiteral("7"));
    pasteInto(&box);
    EXPECT_EQ(box.Text(), QStringLiteral("12345") + QString::fromUtf8("\xF0\x9F\x93\x9E"));
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.last().text, QStringLiteral("O TEXTO COLADO TEM 5 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO 6: SOMENTE OS PRIMEIROS 4 FORAM COLADOS"));
}

// Every box counts its room in characters, as its writer's column does (a pair of surrogates is
// one): pasted, typed, or set by the program.
TEST_F(ControlsTest, ABoxCountsItsRoomInCharactersAsItsColumnDoes) {
    const QString phone = QString::fromUtf8("\xF0\x9F\x93\x9E");   // U+1F4DE
    const auto type = [](QWidget* w, const QString& t) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(w, &press);
    };
    ui::TextBox line(QStringLiteral("TXTLINHA"), &form);
    line.setMaxLength(9);
    ui::MultiLineTextBox lines(QStringLiteral("TXTLINHAS"), &form);
    lines.setMaxLength(9);
    ui::TextArea area(QStringLiteral("TXTAREA"), &form, 9);
    QApplication::clipboard()->setText(phone.repeated(9));
    for (QWidget* w : std::initializer_list<QWidget*>{&line, &lines, &area}) {
        seam.clear();
        pasteInto(w);
        EXPECT_EQ(seam.messages.size(), 0) << w->objectName().toStdString() << ": " << (seam.messages.isEmpty() ? "" : seam.last().text.toStdString());
    }
    EXPECT_EQ(line.Text(), phone.repeated(9));
    EXPECT_EQ(lines.Text(), phone.repeated(9));
    EXPECT_EQ(area.Text(), phone.repeated(9));
    // Full: a tenth character, typed, goes nowhere.
    type(&line, QStringLiteral("X"));
    type(&lines, QStringLiteral("X"));
    EXPECT_EQ(line.Text(), phone.repeated(9));
    EXPECT_EQ(lines.Text(), phone.repeated(9));
    // One character of room takes one more pair, typed in the middle too.
    line.setText(phone.repeated(8));
    line.setCursorPosition(2);
    type(&line, phone);
    EXPECT_EQ(line.Text(), phone.repeated(9));
    line.setCursorPosition(2);
    type(&line, QStringLiteral("X"));
    EXPECT_EQ(line.Text(), phone.repeated(9));
    lines.setText_(phone.repeated(8));
    type(&lines, phone);
    EXPECT_EQ(lines.Text(), phone.repeated(9));
    // A text set by the program keeps its first characters, whole.
    line.setText(phone.repeated(12));
    lines.setText_(phone.repeated(12));
    area.setText(phone.repeated(12));
    EXPECT_EQ(line.Text(), phone.repeated(9));
    EXPECT_EQ(lines.Text(), phone.repeated(9));
    EXPECT_EQ(area.Text(), phone.repeated(9));
    // Nine characters of one unit each fill it as nine pairs do.
    line.setText(QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(line.Text(), QStringLiteral("ABCDEFGHI"));
    line.setCursorPosition(4);
    type(&line, QStringLiteral("X"));
    line.end(false);
    type(&line, QStringLiteral("X"));
    EXPECT_EQ(line.Text(), QStringLiteral("ABCDEFGHI"));
    // A screen's own check of what is typed leaves the limit where it was.
    ui::TextBox digits(QStringLiteral("TXTNUMERO"), &form);
    digits.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &digits));
    digits.setMaxLength(3);
    ui::sendKeys(&digits, QStringLiteral("12A345"));
    EXPECT_EQ(digits.Text(), QStringLiteral("123"));
}

// A box of several lines keeps a text read back from the database whole past its limit: typing
// and pasting add nothing to it, it can be shortened and never grows back; a text the program
// sets otherwise, or one that arrives another way, is cut to the limit.
TEST_F(ControlsTest, AStoredTextLongerThanTheBoxIsKeptWholeAndOnlyShortened) {
    ui::MultiLineTextBox box(QStringLiteral("TXTJUSTIFICATIVA"), &form);
    box.setMaxLength(10);
    const QString stored = QStringLiteral("ABCDEFGHIJKLMNO");   // 15
    box.setStoredText(stored);
    EXPECT_EQ(box.Text(), stored);
    box.moveCursor(QTextCursor::End);
    ui::sendKeys(&box, QStringLiteral("XY"));
    EXPECT_EQ(box.Text(), stored);
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    pasteInto(&box);
    EXPECT_EQ(box.Text(), stored);
    EXPECT_EQ(seam.last().text, QStringLiteral("O TEXTO COLADO TEM 1 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO 10: NADA FOI COLADO"));
    ui::sendKeys(&box, QStringLiteral("\b\b"));
    EXPECT_EQ(box.Text(), stored.left(13));
    box.insertPlainText(QStringLiteral("XY"));   // as an input method would
    EXPECT_EQ(box.Text(), stored.left(13));
    // A selection typed over leaves a text within the limit, which holds from then on.
    box.selectAll();
    ui::sendKeys(&box, QStringLiteral("N"));
    EXPECT_EQ(box.Text(), QStringLiteral("N"));
    box.insertPlainText(stored);
    EXPECT_EQ(box.Text(), QStringLiteral("N") + stored.left(9));
    box.setText_(stored);
    EXPECT_EQ(box.Text(), stored.left(10));
}

// A digits-only box takes the digits of a pasted text and drops what its filter refuses, saying
// which characters it left out.
TEST_F(ControlsTest, APasteGoesThroughTheBoxsKeyFilter) {
    ui::TextBox box(QStringLiteral("TXTOS"), &form);
    box.KeyPress = [](int& k) { if (k < '0' || k > '9') k = 0; };
    const QString left = QStringLiteral("ESTA CAIXA NÃO GUARDA 4 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: \"O\" \"S\" U+0020. O RESTO FOI COLADO");
    for (const auto& [pasted, kept, told] : {std::tuple{"OS 230001 ", "230001", left}, std::tuple{"230001", "230001", QString()},
                                             std::tuple{"230001\n", "230001", QString()}}) {
        box.clear();
        seam.clear();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        pasteInto(&box);
        EXPECT_EQ(box.Text(), QLatin1String(kept)) << pasted;
        EXPECT_EQ(seam.messages.isEmpty() ? QString() : seam.last().text, told) << pasted;
    }
    // Its own filter may change what is typed: the paste takes the changed characters.
    ui::TextBox upper(QStringLiteral("TXTSERIE"), &form);
    upper.KeyPress = [](int& k) { k = QChar(k).toUpper().unicode(); };
    QApplication::clipboard()->setText(QStringLiteral("sn-1"));
    pasteInto(&upper);
    EXPECT_EQ(upper.Text(), QStringLiteral("SN-1"));
}

// ---- accessibility

QAccessibleActionInterface* actionsOf(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->actionInterface() : nullptr;
}

// What a screen reader's action does is what a click does: the handler runs, once, after the
// tool's call has returned.
TEST_F(ControlsTest, AnAccessibleActionDoesWhatAClickDoes) {
    form.show();
    auto* frame = new ui::Frame(QStringLiteral("FRAKIND"), &form);
    auto* os = new ui::OptionButton(QStringLiteral("OPTOS"), frame, QStringLiteral("NR.OS"));
    auto* serial = new ui::OptionButton(QStringLiteral("OPTSERIE"), frame, QStringLiteral("NR.SERIE"));
    auto* check = new ui::CheckBox(QStringLiteral("CHKOK"), &form, QStringLiteral("OK"));
    auto* button = new ui::CommandButton(QStringLiteral("BTOK"), &form, QStringLiteral("&Confirmar"));
    os->setValue(true);
    QStringList clicks;
    frame->show();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{os, serial, check, button}) b->show();
    os->Click = [&] { clicks << QStringLiteral("OPTOS"); };
    serial->Click = [&] { clicks << QStringLiteral("OPTSERIE"); };
    check->Click = [&] { clicks << QStringLiteral("CHKOK"); };
    button->Click = [&] { clicks << QStringLiteral("BTOK"); };
    const struct {
        QWidget* control;
        QString action, name;
    } cases[] = {
        {serial, QAccessibleActionInterface::toggleAction(), QStringLiteral("NR.SERIE")},
        {check, QAccessibleActionInterface::toggleAction(), QStringLiteral("OK")},
        {button, QAccessibleActionInterface::pressAction(), QStringLiteral("Confirmar")},
    };
    for (const auto& c : cases) {
        clicks.clear();
        QAccessibleActionInterface* a = actionsOf(c.control);
        ASSERT_NE(a, nullptr) << c.control->objectName().toStdString();
        EXPECT_TRUE(a->actionNames().contains(c.action)) << c.control->objectName().toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.control)->text(QAccessible::Name), c.name);
        a->doAction(c.action);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, QStringList{c.control->objectName()});
    }
    EXPECT_TRUE(serial->Value());
    EXPECT_FALSE(os->Value());
    EXPECT_EQ(check->Value(), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(serial)->state().checked);
}

// An entry of a menu bar pressed by an assistive tool acts once the tool's call has returned: its
// handler may open a modal screen, whose wait would hold the call until the screen closes. The
// bar lists its entries by their captions, and an entry with a menu opens it.
TEST_F(ControlsTest, AMenuEntryPressedByAnAssistiveToolActsAfterTheCallReturns) {
    auto* bar = new QMenuBar(&form);
    QStringList done;
    QAction* help = bar->addAction(QStringLiteral("&AJUDA"));
    QObject::connect(help, &QAction::triggered, [&] { done << QStringLiteral("AJUDA"); });
    QMenu* more = bar->addMenu(QStringLiteral("VELDO"));
    QAction* inner = more->addAction(QStringLiteral("CONSULTAR PRENOTA"));
    QObject::connect(inner, &QAction::triggered, [&] { done << QStringLiteral("CONSULTAR PRENOTA"); });
    form.show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface* entry = list->child(0);
    EXPECT_EQ(entry->text(QAccessible::Name), QStringLiteral("AJUDA"));
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    EXPECT_FALSE(entry->rect().isEmpty());
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(done.isEmpty()) << "the handler ran inside the tool's call";
    QCoreApplication::processEvents();
    EXPECT_EQ(done, QStringList{QStringLiteral("AJUDA")});
    QAccessibleInterface* veldo = list->child(1);
    EXPECT_TRUE(veldo->state().hasPopup);
    ASSERT_EQ(veldo->childCount(), 1);
    EXPECT_EQ(veldo->child(0)->object(), more);
    QAccessibleInterface* query = veldo->child(0)->child(0);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->text(QAccessible::Name), QStringLiteral("CONSULTAR PRENOTA"));
    query->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(done, (QStringList{QStringLiteral("AJUDA"), QStringLiteral("CONSULTAR PRENOTA")}));
}

// While a modal window is up, a control of another window neither acts through an assistive
// tool nor through a click that reaches it otherwise; the modal window's own controls act.
// The keyboard's road gives the mouse's state: an access key moves the focus to its button,
// option or check box before the control acts, so the box the user leaves runs its LostFocus
// first, as a click does; a control the LostFocus took away does not act.
TEST_F(ControlsTest, AnAccessKeyActsAsAClickAfterTheBoxLeftHasRunItsLostFocus) {
    auto* box = new ui::TextBox(QStringLiteral("TXTITEM"), &form);
    auto* search = new ui::CommandButton(QStringLiteral("BTPESQUISAR"), &form, QStringLiteral("&Pesquisar"));
    auto* option = new ui::OptionButton(QStringLiteral("OPTNOME"), &form, QStringLiteral("&Nome"));
    auto* check = new ui::CheckBox(QStringLiteral("CHKTODOS"), &form, QStringLiteral("&Todos"));
    auto* gone = new ui::CommandButton(QStringLiteral("BTIMPRIMIR"), &form, QStringLiteral("&Imprimir"));
    QStringList events;
    bool takeAway = false;
    box->LostFocus = [&] {
        events << QStringLiteral("LostFocus");
        if (takeAway) gone->setVisible(false);
    };
    search->Click = [&] { events << QStringLiteral("Pesquisar"); };
    option->Click = [&] { events << QStringLiteral("Nome"); };
    check->Click = [&] { events << QStringLiteral("Todos"); };
    gone->Click = [&] { events << QStringLiteral("Imprimir"); };
    struct Case { Qt::Key key; QWidget* control; const char* clicked; bool takesAway; };
    const Case cases[] = {{Qt::Key_P, search, "Pesquisar", false}, {Qt::Key_N, option, "Nome", false}, {Qt::Key_T, check, "Todos", false},
                          {Qt::Key_I, gone, nullptr, true}};
    for (const Case& c : cases) {
        events.clear();
        takeAway = c.takesAway;
        form.show();
        box->setFocus();
        ASSERT_TRUE(testing_support::pressAccessKey(&form, c.key)) << c.key;
        const QStringList expected = c.clicked ? QStringList{QStringLiteral("LostFocus"), QString::fromLatin1(c.clicked)}
                                               : QStringList{QStringLiteral("LostFocus")};
        EXPECT_EQ(events, expected) << c.key;
        if (c.clicked) EXPECT_EQ(form.focusWidget(), c.control) << c.key;
    }
    EXPECT_TRUE(check->Value() == 1);
    form.hide();
}

TEST_F(ControlsTest, UnderAModalWindowOnlyItsControlsAct) {
    form.show();
    auto* sair = new ui::CommandButton(QStringLiteral("BtSair"), &form, QStringLiteral("Sair"));
    auto* kind = new ui::OptionButton(QStringLiteral("OPTSERIE"), &form, QStringLiteral("NR.SERIE"));
    sair->show();
    kind->show();
    int sairClicks = 0, kindClicks = 0, okClicks = 0;
    sair->Click = [&] { ++sairClicks; };
    kind->Click = [&] { ++kindClicks; };
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    auto* ok = new ui::CommandButton(QStringLiteral("OK"), &box, QStringLiteral("OK"));
    ok->Click = [&] { ++okClicks; };
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    actionsOf(sair)->doAction(QAccessibleActionInterface::pressAction());
    actionsOf(kind)->doAction(QAccessibleActionInterface::toggleAction());
    actionsOf(ok)->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    sair->click();
    EXPECT_EQ(sairClicks, 0);
    EXPECT_EQ(kindClicks, 0);
    EXPECT_FALSE(kind->Value());
    EXPECT_EQ(okClicks, 1);
    box.hide();
    actionsOf(sair)->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(sairClicks, 1);
}

// The Tab key reads the window top to bottom, into a frame that a nested layout holds too:
// the reason in the frame above comes before the observation below it.
TEST_F(ControlsTest, TheTabKeyReadsNestedLayoutsTopToBottom) {
    auto* grid = new QGridLayout(&form);
    auto* number = new ui::TextBox(QStringLiteral("TXTNUMERO"), &form);
    grid->addWidget(number, 0, 0);
    auto* panels = new QVBoxLayout();
    auto* verdict = new ui::Frame(QStringLiteral("FRALAUDO"), &form);
    auto* reason = new ui::ComboBox(QStringLiteral("CMBMOTIVO"), verdict);
    (new QVBoxLayout(verdict))->addWidget(reason);
    panels->addWidget(verdict);
    grid->addLayout(panels, 1, 0);
    auto* observation = new ui::TextBox(QStringLiteral("TXTOBS"), &form);
    grid->addWidget(observation, 2, 0);
    form.show();
    QList<QWidget*> order;
    QWidget* w = number;
    do {
        if (w == number || w == reason || w == observation) order << w;
        w = w->nextInFocusChain();
    } while (w != number);
    EXPECT_EQ(order, (QList<QWidget*>{number, reason, observation}));
}

// An assistive tool hears each input of a frame by the caption over it or just before it, not
// by the frame's title; a value's boxed label is no caption, and an input with no caption of
// its own keeps what Qt gives it.
TEST_F(ControlsTest, AnInputIsNamedByItsCaptionNotByItsFramesTitle) {
    auto* frame = new ui::Frame(QStringLiteral("FRASOLUCAO"), &form, QStringLiteral("SOLUÇÃO"));
    frame->setGeometry(0, 0, 600, 300);
    auto place = [](QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); return w; };
    place(new ui::Label(QStringLiteral("LBLMPOSICAO"), frame, QStringLiteral("POSIÇÃO &TECNICA")), 10, 20, 200, 17);
    auto* position = place(new ui::ComboBox(QStringLiteral("CMBPOSICAO"), frame), 10, 38, 300, 21);
    place(new ui::Label(QStringLiteral("LBLMSPK"), frame, QStringLiteral("STATUS-SPK")), 10, 80, 100, 20);
    auto* spk = place(new ui::TextBox(QStringLiteral("TXTSPK"), frame), 118, 80, 100, 20);
    place(new ui::Label(QStringLiteral("LBLMDATA"), frame, QStringLiteral("DATA DO FECHAMENTO")), 320, 20, 160, 17);
    auto* date = place(new ui::MaskEdBox(QStringLiteral("MSKDATA"), frame, QStringLiteral("##/##/####")), 320, 38, 104, 21);
    auto* value = new ui::Label(QStringLiteral("LBLVALOR"), frame, QStringLiteral("1.250,38"));
    value->setFrameShape(QFrame::Panel);
    place(value, 10, 120, 100, 20);
    auto* under = place(new ui::TextBox(QStringLiteral("TXTOBS"), frame), 10, 142, 300, 20);
    form.show();
    auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(nameOf(position), QStringLiteral("POSIÇÃO TECNICA"));
    EXPECT_EQ(nameOf(spk), QStringLiteral("STATUS-SPK"));
    EXPECT_EQ(nameOf(date->focusProxy()), QStringLiteral("DATA DO FECHAMENTO"));
    EXPECT_NE(nameOf(under), QStringLiteral("1.250,38"));
}

// The inputs a layout places are heard by the caption its grid puts before them on their row, or
// over them, or the caption just before them in a row of their own; a list is heard by its
// caption, never by the entry it shows; a name follows its caption as a state rewrites it; a
// caption over a row of inputs names the ones of the row that have none of their own; a name
// the screen gave stays.
TEST_F(ControlsTest, InputsAreHeardByTheCaptionsTheirLayoutsAndPlacesPutBesideThem) {
    auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    auto* frame = new ui::Frame(QStringLiteral("FRAENVIO"), &form, QStringLiteral("ENVIO DO PROTOCOLO"));
    frame->setGeometry(0, 0, 600, 400);
    auto* grid = new QGridLayout(frame);
    auto caption = [frame](const char* text) { return new ui::Label(QString::fromUtf8(text), frame, QString::fromUtf8(text)); };
    ui::Label* deptCaption = caption("DEPARTAMENTO");
    auto* dept = new ui::ComboBox(QStringLiteral("CMBNOME_DEPTO"), frame);
    dept->AddItem(QStringLiteral("TODOS"));
    dept->setText_(QStringLiteral("TODOS"));
    grid->addWidget(deptCaption, 0, 0);
    grid->addWidget(dept, 0, 1);
    grid->addWidget(caption("OBSERVAÇÃO"), 1, 0);
    auto* note = new ui::TextBox(QStringLiteral("TXTOBS"), frame);
    grid->addWidget(note, 2, 0);
    auto* date = new ui::MaskEdBox(QStringLiteral("MSKDATA"), frame, QStringLiteral("##/##/####"));
    auto* row = new QHBoxLayout;
    row->addWidget(caption("DATA"));
    row->addStretch();
    row->addWidget(date);
    grid->addLayout(row, 3, 0);
    auto* named = new ui::TextBox(QStringLiteral("TXTNOMEADO"), frame);
    named->setAccessibleName(QStringLiteral("NOME DO SERVIÇO"));
    grid->addWidget(caption("SERVIÇO"), 4, 0);
    grid->addWidget(named, 4, 1);
    // Two inputs under one caption that reaches over both, placed where they stand.
    auto* doc = new ui::Frame(QStringLiteral("FRADOC"), &form, QStringLiteral("DOCUMENTO"));
    doc->setGeometry(0, 410, 600, 100);
    auto* docCaption = new ui::Label(QStringLiteral("LBLMDOC"), doc, QStringLiteral("NOTA DE ENTRADA"));
    docCaption->setGeometry(10, 20, 200, 17);
    auto* number = new ui::TextBox(QStringLiteral("TXTNUMERO"), doc);
    number->setGeometry(10, 40, 100, 21);
    auto* entered = new ui::MaskEdBox(QStringLiteral("MSKDT"), doc, QStringLiteral("##/##/####"));
    entered->setGeometry(116, 40, 86, 21);
    auto* under = new ui::TextBox(QStringLiteral("TXTSOB"), doc);
    under->setGeometry(10, 64, 100, 21);
    form.show();
    EXPECT_EQ(nameOf(dept), QStringLiteral("DEPARTAMENTO"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dept)->text(QAccessible::Value), QStringLiteral("TODOS"));
    EXPECT_EQ(nameOf(note), QStringLiteral("OBSERVAÇÃO"));
    EXPECT_EQ(nameOf(date->focusProxy()), QStringLiteral("DATA"));
    EXPECT_EQ(nameOf(named), QStringLiteral("NOME DO SERVIÇO"));
    EXPECT_EQ(nameOf(number), QStringLiteral("NOTA DE ENTRADA"));
    EXPECT_EQ(nameOf(entered->focusProxy()), QStringLiteral("NOTA DE ENTRADA"));
    EXPECT_NE(nameOf(under), QStringLiteral("NOTA DE ENTRADA"));   // the box over it has the caption
    deptCaption->setCaption(QStringLiteral("DEPTO DESTINO"));
    EXPECT_EQ(nameOf(dept), QStringLiteral("DEPTO DESTINO"));
}

// A label is heard by what it shows. A value's box is labelled by the caption beside it or over
// it, which is its label: a screen reader says the caption once, then the value, or only the
// caption while the box shows nothing; never the caption twice, nor the title of its frame, which
// Qt would give every label there and which names another control. One with no caption says
// nothing until it shows something; a caption hidden labels nothing.
TEST_F(ControlsTest, AValueIsHeardOnceAfterItsCaptionNeverByItsFramesTitle) {
    auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    auto* frame = new ui::Frame(QStringLiteral("FRAPESQUISA"), &form, QStringLiteral("PESQUISAR ERROS DO SISTEMA"));
    frame->setGeometry(0, 0, 600, 200);
    auto box = [frame](const char* name, int left, int top, int width) {
        auto* l = new ui::Label(QString::fromLatin1(name), frame);
        l->setFrameShape(QFrame::Panel);
        l->setGeometry(left, top, width, 21);
        return l;
    };
    auto* caption = new ui::Label(QStringLiteral("LBLMNR"), frame, QStringLiteral("PROTOCOLO"));
    caption->setGeometry(10, 20, 80, 17);
    ui::Label* number = box("LBLNR", 96, 20, 100);     // beside its caption
    auto* over = new ui::Label(QStringLiteral("LBLMQTDE"), frame, QStringLiteral("QTDE"));
    over->setGeometry(220, 20, 80, 17);
    ui::Label* count = box("LBLQTDE", 220, 40, 80);    // under its caption
    ui::Label* code = box("LBLCODCMS", 400, 40, 60);   // no caption of its own
    auto* message = new ui::Label(QStringLiteral("LBLMENSAGEM"), frame);
    message->setGeometry(10, 150, 500, 17);
    form.show();
    struct Case {
        ui::Label* box;
        QString empty, filled;   // heard while it shows nothing, and once it shows "260503"
    };
    const Case cases[] = {
        {number, QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO 260503")},
        {count, QStringLiteral("QTDE"), QStringLiteral("QTDE 260503")},
        {code, QString(), QStringLiteral("260503")},
        {message, QString(), QStringLiteral("260503")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(nameOf(c.box), QString());
        EXPECT_EQ(heard(c.box), c.empty);
        c.box->setCaption(QStringLiteral("260503"));
        EXPECT_EQ(nameOf(c.box), QStringLiteral("260503"));
        EXPECT_EQ(heard(c.box), c.filled);
    }
    // Each caption is the label of its own box, and of no other.
    EXPECT_TRUE(isLabelFor(caption, number));
    EXPECT_TRUE(isLabelFor(over, count));
    EXPECT_FALSE(isLabelFor(caption, count));
    EXPECT_FALSE(isLabelFor(over, code));
    EXPECT_EQ(heard(caption), QStringLiteral("PROTOCOLO"));
    // A caption the screen hides labels nothing.
    caption->setVisible(false);
    EXPECT_EQ(heard(number), QStringLiteral("260503"));
    EXPECT_FALSE(isLabelFor(caption, number));
}

// A value a layout places, or a plain number or date placed where it stands, is tied to its
// caption both ways as one placed by hand is: the caption before it on its row, else the one over
// it where it starts; a code after a list, or a name after a code, shares the caption of what it
// follows. A caption made after its value is met first by a tool moving by object.
TEST_F(ControlsTest, EveryValueIsTiedToTheCaptionItStandsBy) {
    auto* frame = new ui::Frame(QStringLiteral("FRADADOS"), &form, QStringLiteral("DADOS DA OS"));
    frame->setGeometry(0, 0, 700, 300);
    auto* grid = new QGridLayout(frame);
    auto value = [frame](const char* name, const char* text, bool boxed = true) {
        auto* l = new ui::Label(QString::fromLatin1(name), frame, QString::fromUtf8(text));
        if (boxed) l->setFrameShape(QFrame::Panel);
        return l;
    };
    auto caption = [frame](const char* text) { return new ui::Label(QStringLiteral("LBLT"), frame, QString::fromUtf8(text)); };
    // OS [5001]   ENVIO [NOVO]
    ui::Label* os = value("LBLOS", "5001");
    grid->addWidget(caption("OS"), 0, 0);
    grid->addWidget(os, 0, 1);
    ui::Label* sending = value("LBLnENVIO", "NOVO");
    grid->addWidget(caption("ENVIO"), 0, 2);
    grid->addWidget(sending, 0, 3);
    // AUDITOR  CÓDIGO  over [ANA] [12]
    ui::Label* auditor = value("LBLAUDITOR", "ANA");
    ui::Label* auditorCode = value("LBLCODAUDITOR", "");
    grid->addWidget(caption("AUDITOR"), 1, 0);
    grid->addWidget(caption("CÓDIGO"), 1, 1);
    grid->addWidget(auditor, 2, 0);
    grid->addWidget(auditorCode, 2, 1);
    // MOTIVO [list] 7   (a plain code after the list), under a wide instruction
    grid->addWidget(caption("INFORME O MOTIVO E TECLE CONFIRMAR"), 3, 0, 1, 3);
    auto* reasons = new ui::ComboBox(QStringLiteral("CMBMOTIVO"), frame);
    ui::Label* reasonCode = value("LBLCODMOTIVO", "7", false);
    grid->addWidget(caption("MOTIVO"), 4, 0);
    grid->addWidget(reasons, 4, 1);
    grid->addWidget(reasonCode, 4, 2);
    // NATUREZA [1602] [COMPRA]
    ui::Label* nature = value("LBLCNOP", "1602");
    ui::Label* natureName = value("LBLNATUREZA", "COMPRA");
    grid->addWidget(caption("NATUREZA"), 5, 0);
    grid->addWidget(nature, 5, 1);
    grid->addWidget(natureName, 5, 2);
    // Placed where they stand: DATA 19/12/2026 (the date made before its caption), and a type's
    // code after the list its caption stands over.
    auto* date = new ui::Label(QStringLiteral("LBLDATA"), &form, QStringLiteral("19/12/2026"));
    date->setGeometry(60, 400, 90, 20);
    auto* dateCaption = new ui::Label(QStringLiteral("LBLMDATA"), &form, QStringLiteral("DATA"));
    dateCaption->setGeometry(10, 400, 50, 20);
    auto* typeCaption = new ui::Label(QStringLiteral("LBLMTIPO"), &form, QStringLiteral("TIPO DE RCFI"));
    typeCaption->setGeometry(10, 440, 230, 17);
    auto* types = new ui::ComboBox(QStringLiteral("CMBTIPO"), &form);
    types->setGeometry(10, 458, 230, 21);
    auto* typeCode = new ui::Label(QStringLiteral("LBLIDtRCFI"), &form, QStringLiteral("2"));
    typeCode->setFrameShape(QFrame::Panel);
    typeCode->setGeometry(244, 458, 36, 21);
    form.resize(700, 500);
    form.show();
    const struct {
        ui::Label* value;
        const char* heard;
    } cases[] = {
        {os, "OS 5001"},           {sending, "ENVIO NOVO"},       {auditor, "AUDITOR ANA"}, {auditorCode, "CÓDIGO"},
        {reasonCode, "MOTIVO 7"}, {nature, "NATUREZA 1602"},     {natureName, "NATUREZA COMPRA"},
        {date, "DATA 19/12/2026"}, {typeCode, "TIPO DE RCFI 2"},
    };
    QList<QAccessibleInterface*> met;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
        met << face;
        for (int i = 0; i < face->childCount(); ++i) walk(face->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&form));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value->objectName().toStdString());
        EXPECT_EQ(heard(c.value), QString::fromUtf8(c.heard));
        ASSERT_EQ(testing_support::labelsOf(c.value).size(), 1);
        QLabel* tied = ui::valueCaption(c.value);
        ASSERT_NE(tied, nullptr);
        EXPECT_TRUE(isLabelFor(tied, c.value));
        EXPECT_LT(met.indexOf(QAccessible::queryAccessibleInterface(tied)), met.indexOf(QAccessible::queryAccessibleInterface(c.value)));
    }
}

// A group of options is one stop of the Tab key, at the option checked (by the program or by
// the user), whichever of them comes first; the key then goes on past the group.
TEST_F(ControlsTest, TheTabKeyEntersAGroupOfOptionsAtTheCheckedOne) {
    auto* title = new ui::TextBox(QStringLiteral("TXTTITULO"), &form);
    title->setGeometry(10, 10, 200, 22);
    auto* group = new ui::Frame(QStringLiteral("FRAPRIORIDADE"), &form);
    group->setGeometry(10, 40, 200, 120);
    QList<ui::OptionButton*> options;
    for (const char* name : {"OPTPRI_SUPERALTA", "OPTPRI_ALTA", "OPTPRI_MEDIA", "OPTPRI_BAIXA"}) {
        options << new ui::OptionButton(QString::fromLatin1(name), group, QString::fromLatin1(name).mid(7));
        options.last()->setGeometry(10, 20 + 24 * int(options.size() - 1), 150, 20);
    }
    auto* after = new ui::CheckBox(QStringLiteral("CHKCORREIO"), &form, QStringLiteral("CORREIO"));
    after->setGeometry(10, 170, 200, 20);
    options.last()->setValue(true);
    form.show();
    form.activateWindow();
    auto tab = [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(form.focusWidget(), &press);
        return form.focusWidget();
    };
    title->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(), static_cast<QWidget*>(options[3]));
    EXPECT_EQ(tab(), static_cast<QWidget*>(after));
    options[2]->click();
    title->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tab(), static_cast<QWidget*>(options[2]));
    EXPECT_EQ(tab(), static_cast<QWidget*>(after));
}

// ---- tab strip

TEST_F(ControlsTest, SwitchedOffTabsCannotBeReached) {
    ui::TabStrip tabs(QStringLiteral("SSTab1"), &form, {QStringLiteral("DADOS"), QStringLiteral("ITENS"), QStringLiteral("Pesquisa")});
    auto* box = new ui::TextBox(QStringLiteral("TXTITEM"), tabs.page(1));
    tabs.setTab(1);
    EXPECT_EQ(tabs.Tab(), 1);
    tabs.setTabEnabled_(1, false);       // current tab switched off: the strip leaves it
    EXPECT_NE(tabs.Tab(), 1);
    tabs.setTab(0);
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_FALSE(tabs.TabEnabled(1));
    EXPECT_FALSE(box->isEnabledTo(&form));
    tabs.setTab(1);
    tabs.clickTab(1);
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTabVisible_(2, false);
    EXPECT_FALSE(tabs.TabVisible(2));
    tabs.clickTab(2);
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTabCaption(2, QStringLiteral("Estornar"));
    EXPECT_EQ(tabs.TabCaption(2), QStringLiteral("Estornar"));
    tabs.setTabVisible_(2, true);
    tabs.clickTab(2);
    EXPECT_EQ(tabs.Tab(), 2);
    tabs.setTabEnabled_(1, true);
    EXPECT_TRUE(box->isEnabledTo(&form));
    EXPECT_THROW(tabs.setTab(3), ui::RuntimeError);
    EXPECT_THROW(tabs.TabVisible(-1), ui::RuntimeError);
}

// An assistive tool is offered the tabs the strip shows, and its press brings one to the front as
// a click does: a switched-off tab has no press, and under a modal window no tab moves.
TEST_F(ControlsTest, AnAssistiveToolSeesAndPressesOnlyTheTabsShown) {
    auto* tabs = new ui::TabStrip(QStringLiteral("TABGERAL"), &form,
                                  {QStringLiteral("Justificativa"), QStringLiteral("Posição"), QStringLiteral("&Resultado"), QStringLiteral("Informação")});
    tabs->setTabVisible_(0, false);
    tabs->setTabEnabled_(3, false);
    tabs->setTab(1);
    form.show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->findChild<QTabBar*>());
    ASSERT_NE(bar, nullptr);
    QStringList offered;
    for (int i = 0; i < bar->childCount(); ++i) offered << bar->child(i)->text(QAccessible::Name);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Posição"), QStringLiteral("Resultado"), QStringLiteral("Informação")}));
    EXPECT_TRUE(bar->child(0)->state().selected);
    EXPECT_TRUE(bar->child(2)->state().disabled);
    EXPECT_TRUE(bar->child(2)->actionInterface()->actionNames().isEmpty());
    auto press = [&](int child) {
        bar->child(child)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    press(1);
    EXPECT_EQ(tabs->Tab(), 1);
    box.hide();
    press(1);
    EXPECT_EQ(tabs->Tab(), 2);
    tabs->setTabVisible_(0, true);
    EXPECT_EQ(bar->childCount(), 4);
    press(0);
    EXPECT_EQ(tabs->Tab(), 0);
}

// The Tab key goes round every control shown, a tab strip among them: reached at its bar where
// the bar stands, the round comes back to the controls above it (the strip itself, made before
// them, stands elsewhere in Qt's chain).
TEST_F(ControlsTest, TheTabKeyGoesRoundPastATabStrip) {
    auto* sair = new ui::CommandButton(QStringLiteral("BtSair"), &form, QStringLiteral("Sair"));
    sair->setGeometry(10, 400, 80, 30);
    auto* tabs = new ui::TabStrip(QStringLiteral("TABGERAL"), &form, {QStringLiteral("Resultado"), QStringLiteral("Informação")});
    tabs->setGeometry(10, 100, 300, 200);
    auto* grid = new ui::TextBox(QStringLiteral("TXTRESULTADO"), tabs->page(0));
    grid->setGeometry(10, 10, 100, 22);
    auto* sel = new ui::ComboBox(QStringLiteral("CMBSEL"), &form);
    sel->setGeometry(10, 10, 200, 22);
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    sel->setFocus(Qt::TabFocusReason);
    QList<QWidget*> round;
    for (int i = 0; i < 4; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(form.focusWidget(), &tab);
        round << form.focusWidget();
    }
    EXPECT_EQ(round, (QList<QWidget*>{tabs->findChild<QTabBar*>(), grid, sair, sel}));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(form.focusWidget(), &back);
    EXPECT_EQ(form.focusWidget(), sair);
}

// ---- month calendar

TEST_F(ControlsTest, IsoWeeksAroundTheTurnOfTheYear) {
    struct { QDate d; int week; } cases[] = {
        {QDate(2026, 1, 1), 1},  {QDate(2026, 12, 31), 53}, {QDate(2027, 1, 1), 53},
        {QDate(2027, 1, 4), 1},  {QDate(2024, 12, 30), 1},  {QDate(2024, 12, 29), 52},
        {QDate(2021, 1, 3), 53}, {QDate(2021, 1, 4), 1},    {QDate(2023, 1, 1), 52},
        {QDate(2026, 12, 19), 51},
    };
    ui::MonthView mv(QStringLiteral("MonthView1"), &form);
    for (const auto& c : cases) {
        mv.setValue(c.d);
        EXPECT_EQ(mv.week(), c.week) << c.d.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ControlsTest, DateClickOnlyOnUserClicks) {
    ui::MonthView mv(QStringLiteral("MonthView1"), &form);
    QList<QDate> clicked;
    mv.DateClick = [&](const QDate& d) { clicked << d; };
    mv.setValue(QDate(2026, 12, 19));
    EXPECT_TRUE(clicked.isEmpty());
    mv.clickDate(QDate(2026, 12, 24));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0], QDate(2026, 12, 24));
    EXPECT_EQ(mv.Value(), QDate(2026, 12, 24));
}

// ---- pop-up menu

TEST_F(ControlsTest, PopupMenuRunsThePickedEntry) {
    QStringList ran;
    ui::PopupMenu menu;
    menu.add(QStringLiteral("Detalhes"), [&] { ran << QStringLiteral("d"); })
        .add(QStringLiteral("Estornar"), [&] { ran << QStringLiteral("e"); })
        .add(QStringLiteral("Oculto"), [&] { ran << QStringLiteral("o"); });
    menu.setVisible(QStringLiteral("Oculto"), false);
    seam.pickMenu(QStringLiteral("Estornar"));
    EXPECT_TRUE(menu.popup());
    EXPECT_EQ(ran, QStringList{QStringLiteral("e")});
    ASSERT_EQ(seam.menus.size(), 1);
    EXPECT_EQ(seam.menus[0], (QStringList{QStringLiteral("Detalhes"), QStringLiteral("Estornar")}));
    seam.pickMenu(QStringLiteral("Oculto"));   // not shown: nothing runs
    EXPECT_FALSE(menu.popup());
    EXPECT_FALSE(menu.popup());                // dismissed
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(ControlsTest, ARestingPopupEntryShowsGreyedWithItsTipAndCannotBePicked) {
    QStringList ran;
    ui::PopupMenu menu;
    menu.add(QStringLiteral("Estornar"), [&] { ran << QStringLiteral("e"); }).add(QStringLiteral("Detalhes"), [&] { ran << QStringLiteral("d"); });
    menu.setEnabled(QStringLiteral("Estornar"), false);
    menu.setToolTip(QStringLiteral("Estornar"), QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: X"));
    seam.pickMenu(QStringLiteral("Estornar"));
    EXPECT_FALSE(menu.popup());
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_EQ(seam.menuItems.size(), 1);
    ASSERT_EQ(seam.menuItems[0].size(), 2);
    EXPECT_FALSE(seam.menuItems[0][0].enabled);
    EXPECT_EQ(seam.menuItems[0][0].toolTip, QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: X"));
    EXPECT_TRUE(seam.menuItems[0][1].enabled);
    seam.pickMenu(QStringLiteral("Detalhes"));
    EXPECT_TRUE(menu.popup());
    EXPECT_EQ(ran, QStringList{QStringLiteral("d")});
}

TEST_F(ControlsTest, CancelledPrintDialogIsAnOrdinaryResult) {
    seam.setPrintDialog(ui::PrintDialogResult{false, 1, QString()});
    EXPECT_FALSE(ui::showPrinterDialog().accepted);
    seam.setPrintDialog(ui::PrintDialogResult{true, 3, QStringLiteral("LASER")});
    const auto r = ui::showPrinterDialog();
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.copies, 3);
    EXPECT_EQ(r.printer, QStringLiteral("LASER"));
}

} // namespace

// ---- value boxes

// A value wider than its box ends in "…" and is whole in the tool tip, to assistive tools and to
// the code that reads the box; a value that fits is drawn as it is.
TEST_F(ControlsTest, AValueTooLongForItsBoxEndsInAnEllipsisAndIsWholeInItsToolTip) {
    ui::Label name(QStringLiteral("LBLRAZAOSOCIAL"), &form);
    name.setFrameShape(QFrame::Panel);
    name.setFixedSize(120, 20);
    form.QWidget::show();
    name.setCaption(QStringLiteral("ALFA"));
    EXPECT_FALSE(name.elides());
    const QString longName = QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS ELETRONICOS E SERVICOS DE MANUTENCAO LTDA");
    name.setCaption(longName);
    EXPECT_TRUE(name.elides());
    EXPECT_EQ(name.Caption(), longName);
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), name.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&name, &tip);
    EXPECT_EQ(QToolTip::text(), longName);
    QToolTip::hideText();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&name)->text(QAccessible::Name), longName);
    // A label that wraps wraps instead.
    name.setWordWrap(true);
    EXPECT_FALSE(name.elides());
}

// A framed value one pixel narrower than its text and the half "x" the frame keeps before it
// ends in "…" instead of losing its last character to the frame.
TEST_F(ControlsTest, AFramedValueAsWideAsItsTextEndsInAnEllipsis) {
    ui::Label date(QStringLiteral("LBLDT_DF"), &form);
    date.setFrameShape(QFrame::Panel);
    const QString text = QStringLiteral("17/12/2026");
    const QFontMetrics fm(date.font());
    date.setFixedSize(fm.horizontalAdvance(text) + 2 * date.frameWidth() + 1, 20);
    form.QWidget::show();
    date.setCaption(text);
    EXPECT_TRUE(date.elides());
    date.setFixedSize(fm.horizontalAdvance(text) + 2 * date.frameWidth() + fm.horizontalAdvance(QLatin1Char('x')), 20);
    EXPECT_FALSE(date.elides());
}

// A selection list in a layout is at least as wide as the text it shows, also a text its list
// held before the list was laid out.
TEST_F(ControlsTest, AListInALayoutWidensForTheTextItShows) {
    auto* grid = new QGridLayout(&form);
    ui::ComboBox* list = new ui::ComboBox(QStringLiteral("CMBNOME_DEPTO"), &form);
    list->addItem(QStringLiteral("CONTROLE DE QUALIDADE"));
    grid->addWidget(list, 0, 0);
    list->setText_(QStringLiteral("CONTROLE DE QUALIDADE"));
    EXPECT_GE(list->minimumWidth(), list->fontMetrics().horizontalAdvance(QStringLiteral("CONTROLE DE QUALIDADE")) + 28);
}
