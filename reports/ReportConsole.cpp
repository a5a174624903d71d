/*
 * Builds the shell the report consoles share: the frame options, legend, tab strip, result page,
 * button row and the two outcomes of a search. A derived constructor calls the layout helpers,
 * makes its panels and hands over its print button. From then on a click on BTPESQUISAR runs the
 * check and then the derived search(), which can end in showFound() or nothingFound(). Both use
 * the grid, frame, buttons and tab strip through member pointers, so a search needs the whole
 * layout built first.
 */
#include "reports/ReportConsole.h"
#include "common/LoginContext.h"
#include "panels/ConsultKinds.h"
#include "platform/Ui.h"

namespace {

FormFrame::Options optionsOf(const ConsoleTraits& t) {
    FormFrame::Options o;
    o.title = QString::fromUtf8(t.title);
    o.formCode = t.formCode;
    o.copiesContext = t.readsCallerContext;
    o.stopsIdle = t.stopsIdle;
    o.cancelByState = true;
    return o;
}

} // namespace

// Looks the traits row up once, so the base options, the host and the result tab are set from the
// same row.
ReportConsole::ReportConsole(int formCode) : ReportConsole(consoleTraits(formCode)) {}

ReportConsole::ReportConsole(const ConsoleTraits& traits)
    : FormFrame(optionsOf(traits)), host(this, traits.host), m_resultTab(traits.resultTab) {
    setWindowTitle(QString::fromUtf8(traits.windowTitle));
    BTPESQUISAR = host.BTPESQUISAR();
    for (const char* n : traits.hiddenLabels) L(QString::fromLatin1(n));
    TESRON_ON(Click, BTPESQUISAR);
}

void ReportConsole::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

void ReportConsole::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        if (check().refused()) return;
        // The result of search() is the button's new visibility: false hides it until a filter
        // change offers it again. A refused check returns earlier and leaves the button as it was.
        BTPESQUISAR->setVisible(search());
    });
}

// ------------------------------------------------------------------ frame

QStringList ReportConsole::addLegend(QList<Control>& into, const QString& frame, const QString& stem, int pitch, int width) {
    QStringList lines;
    for (const char* line : consoles::kConsultKinds) {
        lines << stem + QString::number(lines.size() + 1);
        // The name was appended just above, so the size is already one ahead: with pitch 720 the
        // first label is stem + "1" at 360, the second stem + "2" at 1080.
        into << Control{Kind::Label, lines.last(), frame, 240, 360 + pitch * int(lines.size() - 1), width, 560, QString::fromUtf8(line)};
    }
    return lines;
}

// Separate from addLegend because the labels exist only after the list has gone through
// setControls.
void ReportConsole::wrapLegend(const QStringList& lines) {
    for (const QString& l : lines) control<ui::Label>(l)->setWordWrap(true);
}

void ReportConsole::makeTabs(const QStringList& captions, const QList<Control>& pages) {
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this, captions);
    QList<Control> list{{Kind::Existing, QStringLiteral("TABGERAL"), {}, 60, 840, 11880, 6540}};
    setControls(list + pages);
    host.switchTabOff = [this](int t) { TABGERAL->setTabVisible_(t, false); };
}

QList<FormFrame::Control> ReportConsole::resultPage(const QString& frame) {
    // The grid is created at once inside the frame, so the frame must come from an earlier
    // setControls call; the returned list still has to be passed to one.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), control<ui::Frame>(frame), 2, 2);
    return {
        {Kind::Existing, QStringLiteral("GRIDDADOS"), frame, 120, 240, 11400, 5160},
        {Kind::Label, TESRON_MEMBER(LBLITENSELECIONADOS), frame, 120, 5460, 5600, 300, QStringLiteral("FORAM SELECIONADOS ITEMS")},
    };
}

QList<FormFrame::Control> ReportConsole::buttonRow(int helpWidth, int left, std::initializer_list<Button> buttons) {
    QList<Control> row{{Kind::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 7500, helpWidth, 600}};
    for (const Button& b : buttons) {
        row << Control{b.kind, b.name, {}, left, 7500, b.width, 600, b.caption ? QString::fromUtf8(b.caption) : QString()};
        left += b.width + 60;
    }
    return row;
}

void ReportConsole::bindResult(ui::CommandButton* print) {
    printButton = print;
}

// ------------------------------------------------------------------ result

void ReportConsole::nothingFound(const QString& text, QWidget* count, const std::function<void()>& layOutAgain) {
    GRIDDADOS->setRows(1);
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
    for (QWidget* w : {static_cast<QWidget*>(printButton), static_cast<QWidget*>(BTEXCEL), count, static_cast<QWidget*>(LBLITENSELECIONADOS)})
        w->setVisible(false);
    // Runs before the grid is hidden, so the grid ends hidden whatever the callback does to it.
    layOutAgain();
    TABGERAL->setTabVisible_(m_resultTab, false);
    FRARESULTADO->setVisible(false);
    GRIDDADOS->setVisible(false);
}

// Needs the grid filled and bindResult called. A console's own count control is not shown here;
// its search does that.
void ReportConsole::showFound() {
    printButton->setVisible(true);
    BTEXCEL->setVisible(true);
    LBLITENSELECIONADOS->setVisible(true);
    TABGERAL->setTabVisible_(m_resultTab, true);
    FRARESULTADO->setVisible(true);
    GRIDDADOS->setVisible(true);
    TABGERAL->setTab(m_resultTab);
}

pendency::Filter ReportConsole::searchEcho() const {
    pendency::Filter f;
    f.dateField = period->CMBFILTRO->Text();
    f.mode = period->CMBDATA->Text();
    f.date = period->MSKDATA->Text();
    f.start = period->MSKDATAINICIO->Text();
    f.end = period->MSKDATAFIM->Text();
    f.partyKind = cap(QStringLiteral("LBLIDtRS"));
    f.partyName = party->CMBRAZAOSOCIAL->Text();
    f.scope = cap(QStringLiteral("LBLTIPOCST_RS"));
    f.cmz = cap(QStringLiteral("LBLCMZ"));
    f.crs = cap(QStringLiteral("LBLCRS"));
    f.workingDate = login::workingDate();
    return f;
}
