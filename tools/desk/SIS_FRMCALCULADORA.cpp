/*
 * Builds the adding machine's window and links its keys to a Calculator, m_calc, which holds the
 * entry, subtotal, total and tape. Digit, operation and equals keys call one method of m_calc and
 * give its Outcome to tell, which redraws and then shows any message; the two clearing keys change
 * m_calc and redraw directly. showMachine is the one path from the machine to the screen, so a
 * handler that changes m_calc must end in it. The constructor has to create the controls before it
 * styles, colours or wires them, because their pointers have no value until then.
 */
#include "tools/desk/SIS_FRMCALCULADORA.h"
#include "common/Globals.h"
#include "platform/Ui.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QVariant>

TESRON_REGISTER_FORM(SIS_FRMCALCULADORA)

const QString SIS_FRMCALCULADORA::kEmBreve = QStringLiteral("EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!");
const QString SIS_FRMCALCULADORA::kEmConstrucao = QStringLiteral("EM CONSTRUCAO ,NA PROXIMA VERSAO");

namespace {

// Serves as the form's title, as the name put in g::FORMULARIO_ATUAL and as the title of the
// messages shown by tell.
const QString kTitle = QStringLiteral("CALCULADORA");
// kVerdeClaro and kVermelhoClaro are also the two positions of the sound and voice keys. toggle
// compares them by value, so they must stay different from each other.
const QColor kCiano(192, 255, 255), kVerde(0, 255, 0), kVermelho(255, 0, 0), kAmarelo(255, 255, 128), kLaranjaClaro(255, 224, 192),
    kLaranja(255, 128, 0), kAzulClaro(192, 192, 255), kMagenta(255, 192, 255), kVerdeClaro(192, 255, 192), kCinza(224, 224, 224),
    kVermelhoClaro(255, 192, 192);

// Keeps the colour twice: in the style sheet, which draws it, and in the keyColor property, which
// keyColor() reads back for toggle. Colouring a key any other way would leave the two out of step.
// The call replaces the key's whole style sheet, so other rules set on it would be lost.
void paint(QWidget* key, const QColor& c) {
    key->setProperty("keyColor", c);
    key->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

// A number longer than its box is drawn smaller, down to a readable size, never cut.
void fit(ui::Label* l, const QString& text, double designPoints) {
    QFont f = l->font();
    // Each call starts again from the design size, so the digits grow back when a short number
    // follows a long one. A text too wide at 36 points is tried at 35, then 34, and so on, with 10
    // as the lowest size.
    f.setPointSizeF(designPoints);
    // The usable width is the label's width less its margin on both sides and 4 more pixels.
    const int room = l->width() - 2 * l->margin() - 4;
    while (f.pointSizeF() > 10 && QFontMetrics(f).horizontalAdvance(text) > room) f.setPointSizeF(f.pointSizeF() - 1);
    l->setFont(f);
    l->setCaption(text);
}

// With no family given, the font keeps the application's default family and changes only in size
// and weight.
QFont bold(double points, const QString& family = QString()) {
    QFont f;
    if (!family.isEmpty()) f.setFamily(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

SIS_FRMCALCULADORA::SIS_FRMCALCULADORA() : FormFrame({.title = kTitle, .formCode = 97, .stepList = false, .helpLine = false}) {
    // The tape list is created before the control table because its row there is marked Existing,
    // which places a control and does not make one.
    LSTBOX1 = new ui::ListBox(QStringLiteral("LSTBOX1"), this);

    using K = Kind;
    // Places are left, top, width and height in twips, counted from the parent frame when a row
    // names one. FRATOTAL covers exactly the area of the two frames it replaces: it starts at 120
    // like FRA1 and ends at 120 + 11760 = 11880, where FRASUBTOTAL ends (7740 + 4140). Move one of
    // the three and the others must follow.
    QList<Control> c = {
        // The toolbar.
        {K::Button, TESRON_MEMBER(BTCIENTIFICA, Click), {}, 120, 60, 1200, 840, QStringLiteral("Cientifica")},
        {K::Button, TESRON_MEMBER(BTFINANCEIRA, Click), {}, 1380, 60, 1200, 840, QStringLiteral("Financeira")},
        {K::Button, TESRON_MEMBER(BtImp), {}, 8160, 60, 1200, 840, QStringLiteral("Im&primir")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 9420, 60, 1200, 840, QStringLiteral("A&JUDA")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10680, 60, 1200, 840, QStringLiteral("Sair")},
        // The display row: entry, subtotal, and the total over both.
        {K::Frame, TESRON_MEMBER(FRA1), {}, 120, 1020, 7560, 1560},
        {K::Label, TESRON_MEMBER(LBLT), QStringLiteral("FRA1"), 120, 300, 7320, 1140},
        {K::Frame, TESRON_MEMBER(FRASUBTOTAL), {}, 7740, 1020, 4140, 1560},
        {K::Label, TESRON_MEMBER(LBLOPERACAO), QStringLiteral("FRASUBTOTAL"), 120, 180, 3900, 300},
        {K::Label, TESRON_MEMBER(LBLMSUB), QStringLiteral("FRASUBTOTAL"), 120, 500, 3900, 255, QStringLiteral("SUBTOTAL")},
        {K::Label, TESRON_MEMBER(LBLSUBTOTAL), QStringLiteral("FRASUBTOTAL"), 120, 780, 3900, 700},
        {K::Frame, TESRON_MEMBER(FRATOTAL), {}, 120, 1020, 11760, 1560, QStringLiteral("TOTAL")},
        {K::Label, TESRON_MEMBER(LBLT1), QStringLiteral("FRATOTAL"), 120, 300, 4200, 1140, QStringLiteral("TOTAL")},
        {K::Label, TESRON_MEMBER(LBLTOTAL), QStringLiteral("FRATOTAL"), 4440, 300, 7200, 1140},
        // The left column of keys.
        {K::Button, TESRON_MEMBER(BTVOZ, Click), {}, 120, 2700, 1440, 840, QStringLiteral("VOZ")},
        {K::Button, TESRON_MEMBER(BTSOM, Click), {}, 120, 3660, 1440, 840, QStringLiteral("SOM")},
        {K::Button, TESRON_MEMBER(BTMUDAR, Click), {}, 120, 4620, 1440, 840, QStringLiteral("+/_")},
        {K::Button, TESRON_MEMBER(BTPORCENTAGEM, Click), {}, 120, 5580, 1440, 840, QStringLiteral("%")},
        {K::Button, TESRON_MEMBER(BTLIMPA, Click), {}, 120, 6540, 1440, 840, QStringLiteral("LIMPA")},
        {K::Button, TESRON_MEMBER(BTCE, Click), {}, 120, 7500, 1440, 840, QStringLiteral("CE")},
        // The pad, four rows of four.
        {K::Button, QStringLiteral("BT7"), {}, 1680, 2700, 1320, 1320, QStringLiteral("7")},
        {K::Button, QStringLiteral("BT8"), {}, 3120, 2700, 1320, 1320, QStringLiteral("8")},
        {K::Button, QStringLiteral("BT9"), {}, 4560, 2700, 1320, 1320, QStringLiteral("9")},
        {K::Button, TESRON_MEMBER(BTDIVIDIR, Click), {}, 6000, 2700, 1320, 1320, QStringLiteral("/")},
        {K::Button, QStringLiteral("BT4"), {}, 1680, 4140, 1320, 1320, QStringLiteral("4")},
        {K::Button, QStringLiteral("BT5"), {}, 3120, 4140, 1320, 1320, QStringLiteral("5")},
        {K::Button, QStringLiteral("BT6"), {}, 4560, 4140, 1320, 1320, QStringLiteral("6")},
        {K::Button, TESRON_MEMBER(BTMULTIPLICAR, Click), {}, 6000, 4140, 1320, 1320, QStringLiteral("X")},
        {K::Button, QStringLiteral("BT1"), {}, 1680, 5580, 1320, 1320, QStringLiteral("1")},
        {K::Button, QStringLiteral("BT2"), {}, 3120, 5580, 1320, 1320, QStringLiteral("2")},
        {K::Button, QStringLiteral("BT3"), {}, 4560, 5580, 1320, 1320, QStringLiteral("3")},
        {K::Button, TESRON_MEMBER(BTSUBTRAIR, Click), {}, 6000, 5580, 1320, 1320, QStringLiteral("---")},
        {K::Button, QStringLiteral("BT0"), {}, 1680, 7020, 1320, 1320, QStringLiteral("0")},
        {K::Button, TESRON_MEMBER(BTPONTO, Click), {}, 3120, 7020, 1320, 1320, QStringLiteral(".")},
        {K::Button, TESRON_MEMBER(BTIGUAL, Click), {}, 4560, 7020, 1320, 1320, QStringLiteral("=")},
        {K::Button, TESRON_MEMBER(BTSOMAR, Click), {}, 6000, 7020, 1320, 1320, QStringLiteral("+")},
        // The tape.
        {K::Existing, QStringLiteral("LSTBOX1"), {}, 7440, 2700, 4440, 5640},
    };
    setControls(c);
    // The digit keys sit in an array, so the table gives them by name and they are fetched here:
    // BT[7] is the control called "BT7". This must come after setControls and before the loops
    // below that colour, style and wire them.
    for (int d = 0; d < 10; ++d) BT[d] = control<ui::CommandButton>(QStringLiteral("BT%1").arg(d));
    CMBSEL->setVisible(false);

    // The line runs in the gap between toolbar and display: the toolbar ends at 60 + 840 = 900,
    // the line takes 945 to 975, and the display frames begin at 1020. The form is its parent and
    // deletes it.
    m_rule = new QFrame(this);
    m_rule->setObjectName(QStringLiteral("LINHA"));
    m_rule->setFrameShape(QFrame::HLine);
    ui::placeTwips(m_rule, 0, 945, 12000, 30);

    // The display: white boxes in the point sizes of the design.
    LBLT->setFont(bold(36, QStringLiteral("Arial")));
    LBLOPERACAO->setFont(bold(8));
    LBLOPERACAO->setStyleSheet(QStringLiteral("color: blue;"));
    LBLSUBTOTAL->setFont(bold(27));
    LBLSUBTOTAL->setStyleSheet(QStringLiteral("color: navy;"));
    LBLT1->setFont(bold(48));
    LBLT1->setStyleSheet(QStringLiteral("color: blue;"));
    LBLT1->setBackColor(0xFFFFC0);   // light cyan, as VB writes it (BGR)
    LBLTOTAL->setFont(bold(48));
    // LBLT1 is left out because it is a heading with its own background and centred text, while
    // these four show values aligned to the right.
    for (ui::Label* l : {LBLT, LBLOPERACAO, LBLSUBTOTAL, LBLTOTAL}) {
        l->setBackColor(0xFFFFFF);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    LBLT1->setAlignment(Qt::AlignCenter);
    LSTBOX1->setFont(bold(24));

    // The table copies the key pointers, so it can only be built once setControls has filled them.
    // BTVOZ and BTSOM start light red, which toggle turns to light green on the first click.
    const QList<std::pair<QWidget*, QColor>> colours = {
        {BTPONTO, kCiano},         {BTSOMAR, kVerde},         {BTSUBTRAIR, kVermelho}, {BTMULTIPLICAR, kAmarelo},
        {BTDIVIDIR, kLaranjaClaro}, {BTIGUAL, kLaranja},      {BTPORCENTAGEM, kAzulClaro}, {BTMUDAR, kMagenta},
        {BTLIMPA, kVerdeClaro},    {BTCE, kCinza},            {BTVOZ, kVermelhoClaro}, {BTSOM, kVermelhoClaro}};
    for (int d = 0; d < 10; ++d) paint(BT[d], kCiano);
    for (const auto& [key, colour] : colours) paint(key, colour);
    for (QWidget* key : std::initializer_list<QWidget*>{BTVOZ, BTSOM, BTMUDAR, BTPORCENTAGEM, BTCE, BTPONTO, BTIGUAL, BTSOMAR,
                                                        BTSUBTRAIR, BTMULTIPLICAR, BTDIVIDIR})
        key->setFont(bold(24));
    for (int d = 0; d < 10; ++d) BT[d]->setFont(bold(24));
    // LIMPA is the longest caption in the left column of keys, and it gets a smaller size than its
    // neighbours.
    BTLIMPA->setFont(bold(13.5));

    // Nothing prints the tape and the calculator has no help page: the two keys rest, saying so.
    ui::rest(BtImp, QStringLiteral("A IMPRESSÃO DA FITA NÃO ESTÁ DISPONÍVEL"));

    // FRATOTAL and BtImp are registered here but do not appear in the INICIAR row below. Their
    // visibility comes from the machine, through showMachine.
    addPanel(FRA1);
    addPanel(FRASUBTOTAL);
    addPanel(FRATOTAL);
    addActionButton(BTCIENTIFICA);
    addActionButton(BTFINANCEIRA);
    addActionButton(BtImp);
    setStates({{QStringLiteral("INICIAR"), {}, {FRA1, FRASUBTOTAL}, {BTCIENTIFICA, BTFINANCEIRA}}});
    // The display follows the machine, not the state: the total may cover what the row shows.
    setEveryStateWork([this] { showMachine(); });

    // All ten digit keys share one handler. The lambda copies d, so each key keeps its own digit
    // after the loop has moved on.
    for (int d = 0; d < 10; ++d) BT[d]->Click = [this, d] { digit_Click(d); };
}

void SIS_FRMCALCULADORA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        // The calculator takes no caller context and leaves the idle countdown alone.
        setTwips(0, 0, 12000, 9000);
        g::FORMULARIO_ATUAL = kTitle;
        LBLFORMULARIO->setCaption(kTitle);
        // Entering the state runs the every-state work set in the constructor, so the display is
        // filled from m_calc here.
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

// Puts a new Calculator in place of the old one, tape included, whereas the LIMPA key calls
// clear() on the machine in use.
void SIS_FRMCALCULADORA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        m_calc = Calculator();
        showMachine();
    });
}

// The base version runs first, so the settings made here for the help and print keys are the ones
// that last.
void SIS_FRMCALCULADORA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        FormFrame::MOSTRAR_BOTOES();
        ui::rest(BTAJUDA, QStringLiteral("A CALCULADORA NÃO TEM TELA DE AJUDA"));
        BtImp->setVisible(m_calc.printShown());
    });
}

// The display follows the machine: the total covers the entry and the subtotal while shown.
void SIS_FRMCALCULADORA::showMachine() {
    // The sizes repeat those given to these labels in the constructor and must change together
    // with them. fit alters the size alone, so the bold weight and the family set there remain.
    fit(LBLT, m_calc.entry(), 36);
    fit(LBLSUBTOTAL, m_calc.subtotalText(), 27);
    fit(LBLTOTAL, m_calc.totalText(), 48);
    LBLOPERACAO->setCaption(m_calc.operationText());
    FRA1->setCaption(m_calc.entryCaption());
    // Either the total or the pair of entry and subtotal is visible, never both, since they occupy
    // the same area.
    const bool total = m_calc.totalShown();
    FRATOTAL->setVisible(total);
    FRA1->setVisible(!total);
    FRASUBTOTAL->setVisible(!total);
    BtImp->setVisible(m_calc.printShown());
    const QStringList& tape = m_calc.tape();
    // Lines are only appended, except when the tape is cleared.
    if (LSTBOX1->ListCount() > tape.size()) LSTBOX1->Clear();
    // Adds just the lines the list does not have yet: with 3 listed and 5 on the tape, tape[3] and
    // tape[4] go in. Only the counts are compared, so this must run after each clearing of the
    // tape, before new lines bring it back to its old length.
    for (int i = LSTBOX1->ListCount(); i < tape.size(); ++i) LSTBOX1->AddItem(tape[i]);
    if (LSTBOX1->ListCount() > 0) LSTBOX1->scrollToBottom();
}

// Redraws before the message opens, so the user reads it beside the machine's current values. An
// empty message means there is nothing to say; a refused key gets the exclamation icon.
void SIS_FRMCALCULADORA::tell(const Calculator::Outcome& o) {
    showMachine();
    if (!o.message.isEmpty()) ui::MsgBox(o.message, o.refused ? ui::vbExclamation : ui::vbOKOnly, kTitle);
}

void SIS_FRMCALCULADORA::digit_Click(int d) {
    proc(QStringLiteral("BT%1_Click").arg(d), [this, d] { tell(m_calc.digit(d)); });
}

// Common path of the four arithmetic keys and the percent key, whose handlers in the class pass
// their own procedure name and operation.
void SIS_FRMCALCULADORA::operation(const QString& procedure, Calculator::Op op) {
    proc(procedure, [this, op] { tell(m_calc.operation(op)); });
}

void SIS_FRMCALCULADORA::BTIGUAL_Click() {
    proc(QStringLiteral("BTIGUAL_Click"), [this] { tell(m_calc.equals()); });
}

// clear() is followed by showMachine and not by tell, as there is no Outcome to report; BTCE_Click
// works the same way.
void SIS_FRMCALCULADORA::BTLIMPA_Click() {
    proc(QStringLiteral("BTLIMPA_Click"), [this] {
        m_calc.clear();
        showMachine();
    });
}

void SIS_FRMCALCULADORA::BTCE_Click() {
    proc(QStringLiteral("BTCE_Click"), [this] {
        m_calc.clearEntry();
        showMachine();
    });
}

void SIS_FRMCALCULADORA::BTCIENTIFICA_Click() {
    proc(QStringLiteral("BTCIENTIFICA_Click"), [] { ui::MsgBox(kEmBreve); });
}

void SIS_FRMCALCULADORA::BTFINANCEIRA_Click() {
    proc(QStringLiteral("BTFINANCEIRA_Click"), [] { ui::MsgBox(kEmBreve); });
}

void SIS_FRMCALCULADORA::BTMUDAR_Click() {
    proc(QStringLiteral("BTMUDAR_Click"), [] { ui::MsgBox(kEmConstrucao); });
}

// Entries are whole numbers: the point key does nothing.
void SIS_FRMCALCULADORA::BTPONTO_Click() {
    proc(QStringLiteral("BTPONTO_Click"), [] {});
}

// The stored colour is the key's only record of being on or off. Light green goes to light red,
// and any other colour goes to light green.
void SIS_FRMCALCULADORA::toggle(ui::CommandButton* key) {
    paint(key, keyColor(key) == kVerdeClaro ? kVermelhoClaro : kVerdeClaro);
}

void SIS_FRMCALCULADORA::BTSOM_Click() {
    proc(QStringLiteral("BTSOM_Click"), [this] { toggle(BTSOM); });
}

void SIS_FRMCALCULADORA::BTVOZ_Click() {
    proc(QStringLiteral("BTVOZ_Click"), [this] { toggle(BTVOZ); });
}

// A widget that paint has not coloured has no such property and gives an invalid QColor.
QColor SIS_FRMCALCULADORA::keyColor(const QWidget* key) { return key->property("keyColor").value<QColor>(); }

// Goes through click(), so a press by caption takes the same route as a press on the key itself. A
// single digit is used directly as the index into BT: "7" clicks BT[7].
void SIS_FRMCALCULADORA::press(const QString& key) {
    if (key.size() == 1 && key[0].isDigit()) {
        BT[key[0].digitValue()]->click();
        return;
    }
    // The texts must equal the captions set in the constructor; subtraction is "---", so a single
    // "-" finds nothing. A caption not listed here, such as "VOZ" or "SOM", is ignored without a
    // message.
    const QList<std::pair<QString, ui::CommandButton*>> keys = {
        {QStringLiteral("+"), BTSOMAR},       {QStringLiteral("---"), BTSUBTRAIR}, {QStringLiteral("X"), BTMULTIPLICAR},
        {QStringLiteral("/"), BTDIVIDIR},     {QStringLiteral("="), BTIGUAL},      {QStringLiteral("%"), BTPORCENTAGEM},
        {QStringLiteral("LIMPA"), BTLIMPA},   {QStringLiteral("CE"), BTCE},        {QStringLiteral("."), BTPONTO}};
    for (const auto& [caption, b] : keys)
        if (caption == key) {
            b->click();
            return;
        }
}
