/*
 * Shows one month as a grid of five rows by seven weekdays, Monday first, beside the working date
 * split into single digits. The month step puts the form in INFORMAR, where CARREGAR_COMBO fills
 * the two lists. Choosing a month stores its number and empties the year; choosing a year stores
 * it and calls MOSTRAR_DADOS, which writes the days that monthgrid::layout returns. Month and year
 * are kept as text in MES_SELECIONADO and ANO_SELECIONADO between those clicks.
 */
#include "tools/desk/SIS_FRMCALENDARIO.h"
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "tools/desk/MonthGrid.h"

TESRON_REGISTER_FORM(SIS_FRMCALENDARIO)

const QStringList SIS_FRMCALENDARIO::kMeses = {
    QStringLiteral("JAMEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
    QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
// The step that opens the month and year lists. It is kept as text because CARREGAR_COMBO compares
// it with a caption; stateForStep converts its number to match.
const QString SIS_FRMCALENDARIO::kPassoMes = QStringLiteral("2153");

namespace {

const QString kTitle = QStringLiteral("CALENDARIO");
const QString kIniciar = QStringLiteral("INICIAR"), kSel = QStringLiteral("SEL"), kInformar = QStringLiteral("INFORMAR");
// These codes are the column headings and also part of the control names: the label for Wednesday
// in the third row is "LBLQT2". The constructor builds the names from them twice, to create the
// labels and to find them again.
const char* const kDias[7] = {"SE", "TE", "QT", "QI", "SX", "SB", "DO"};
// The frame of each weekday, in the same order as kDias; one index serves both arrays.
const char* const kColunas[7] = {"FRASEGUNDA", "FRATERCA", "FRAQUARTA", "FRAQUINTA", "FRASEXTA", "FRASABADO", "FRADOMINGO"};

} // namespace

SIS_FRMCALENDARIO::SIS_FRMCALENDARIO() : FormFrame({.title = kTitle, .formCode = 98, .copiesContext = false, .hasHelp = false}) {
    using K = Kind;
    QList<Control> c = {
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 10320, 1500, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315, {}, 1},
        {K::ComboBox, TESRON_MEMBER(CMBMES, Click), QStringLiteral("FRAOPCAO"), 120, 780, 2640, 315, QStringLiteral("MES"), 2},
        {K::ComboBox, TESRON_MEMBER(CMBANO, Click), QStringLiteral("FRAOPCAO"), 2880, 780, 1440, 315, QStringLiteral("ANO"), 3},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 4560, 1140},
        {K::Frame, TESRON_MEMBER(FRADATA), {}, 10560, 60, 1320, 5400, QStringLiteral("DATA ATUAL")},
        {K::Label, QStringLiteral("LBLMDIA"), QStringLiteral("FRADATA"), 120, 240, 1080, 255, QStringLiteral("DIA")},
        {K::Box, QStringLiteral("LBLDIA0"), QStringLiteral("FRADATA"), 360, 510, 600, 420},
        {K::Box, QStringLiteral("LBLDIA1"), QStringLiteral("FRADATA"), 360, 960, 600, 420},
        {K::Label, QStringLiteral("LBLMMES"), QStringLiteral("FRADATA"), 120, 1500, 1080, 255, QStringLiteral("MES")},
        {K::Box, QStringLiteral("LBLMES0"), QStringLiteral("FRADATA"), 360, 1770, 600, 420},
        {K::Box, QStringLiteral("LBLMES1"), QStringLiteral("FRADATA"), 360, 2220, 600, 420},
        {K::Label, QStringLiteral("LBLMANO"), QStringLiteral("FRADATA"), 120, 2760, 1080, 255, QStringLiteral("ANO")},
        {K::Box, QStringLiteral("LBLANO0"), QStringLiteral("FRADATA"), 360, 3030, 600, 420},
        {K::Box, QStringLiteral("LBLANO1"), QStringLiteral("FRADATA"), 360, 3480, 600, 420},
        {K::Box, QStringLiteral("LBLANO2"), QStringLiteral("FRADATA"), 360, 3930, 600, 420},
        {K::Box, QStringLiteral("LBLANO3"), QStringLiteral("FRADATA"), 360, 4380, 600, 420},
        {K::Frame, TESRON_MEMBER(FRADADOS), {}, 120, 1680, 10320, 5700},
        {K::Label, QStringLiteral("LBLMES"), QStringLiteral("FRADADOS"), 120, 120, 2400, 255},
        {K::Label, QStringLiteral("LBLANO"), QStringLiteral("FRADADOS"), 2640, 120, 1200, 255},
    };
    // Columns start 1450 twips apart and are 1380 wide, leaving 70 between them. The last begins
    // at 120 + 6 * 1450 = 8820 and ends at 10200, inside the 10320 of FRADADOS.
    for (int col = 0; col < 7; ++col) {
        const QString frame = QString::fromLatin1(kColunas[col]);
        c << Control{K::Frame, frame, QStringLiteral("FRADADOS"), 120 + col * 1450, 300, 1380, 5280};
        c << Control{K::Label, QStringLiteral("LBLM") + QString::fromLatin1(kDias[col]), frame, 120, 180, 1140, 300,
                     QString::fromLatin1(kDias[col])};
        // The last row starts at 540 + 4 * 940 = 4300 and ends at 5160, inside the column's 5280.
        // The five rows must agree with the loops that fill cell and with MOSTRAR_DADOS.
        for (int row = 0; row < 5; ++row)
            c << Control{K::Box, QStringLiteral("LBL%1%2").arg(QString::fromLatin1(kDias[col])).arg(row), frame, 120, 540 + row * 940, 1140, 860};
    }
    c << Control{K::Existing, QStringLiteral("BTCANCELAR"), {}, 9360, 7560, 1200, 600, QStringLiteral("&Cancelar")};
    c << Control{K::Existing, QStringLiteral("BtSair"), {}, 10680, 7560, 1200, 600, QStringLiteral("&Sair")};
    setControls(c);
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO"));
    // Controls listed above by plain name are not tied to a member, so they are looked up once
    // setControls has made them.
    auto label = [this](const QString& n) { return control<ui::Label>(n); };
    LBLDIA0 = label(QStringLiteral("LBLDIA0"));
    LBLDIA1 = label(QStringLiteral("LBLDIA1"));
    LBLMES0 = label(QStringLiteral("LBLMES0"));
    LBLMES1 = label(QStringLiteral("LBLMES1"));
    LBLANO0 = label(QStringLiteral("LBLANO0"));
    LBLANO1 = label(QStringLiteral("LBLANO1"));
    LBLANO2 = label(QStringLiteral("LBLANO2"));
    LBLANO3 = label(QStringLiteral("LBLANO3"));
    LBLMES = label(QStringLiteral("LBLMES"));
    LBLANO = label(QStringLiteral("LBLANO"));
    LBLVCOD_MS = new ui::Label(QStringLiteral("LBLVCOD_MS"), this, QString(), false);
    for (ui::Label* l : {LBLDIA0, LBLDIA1, LBLMES0, LBLMES1, LBLANO0, LBLANO1, LBLANO2, LBLANO3}) l->setAlignment(Qt::AlignCenter);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col) {
            // The array takes the row first, while the name has the day first: cell[2][3] is
            // "LBLQI2", Thursday in the third row.
            cell[row][col] = label(QStringLiteral("LBL%1%2").arg(QString::fromLatin1(kDias[col])).arg(row));
            cell[row][col]->setAlignment(Qt::AlignCenter);
            QFont f = cell[row][col]->font();
            f.setBold(true);
            f.setPointSize(14);
            cell[row][col]->setFont(f);
        }
    for (int col = 0; col < 7; ++col) label(QStringLiteral("LBLM") + QString::fromLatin1(kDias[col]))->setAlignment(Qt::AlignCenter);

    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBMES, CMBANO, LBLANO, LBLMES, FRADADOS}) addPanel(w);
    // CMBMES and CMBANO are listed for INFORMAR alone, the state in which a month can be chosen
    // and drawn.
    setStates({
        {kIniciar, {}, {FRAOPCAO, FRADADOS}, {}, QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"), CMBSEL},
        {kSel, {}, {FRAOPCAO, FRADADOS}, {}, QStringLiteral("CALENDARIO VANTORIS"), CMBSEL},
        {kInformar, {}, {FRAOPCAO, FRADADOS, CMBMES, CMBANO}, {}, QStringLiteral("CALENDARIO VANTORIS"), CMBMES},
    });
    // The working date stays on its digits whatever the state.
    setEveryStateWork([this] { MOSTRAR_DATAATUAL(); });
}

// Every step other than the month step leads to SEL, where MOSTRAR_DADOS and CARREGAR_COMBO return
// without doing anything.
QString SIS_FRMCALENDARIO::stateForStep(qint64 pke) const { return QString::number(pke) == kPassoMes ? kInformar : kSel; }

// Blanks the working date too; MOSTRAR_DATAATUAL writes it again with the next state work. The
// stored month and year are not touched here.
void SIS_FRMCALENDARIO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (ui::Label* l : {LBLANO, LBLMES, LBLDIA0, LBLDIA1, LBLMES0, LBLMES1, LBLANO0, LBLANO1, LBLANO2, LBLANO3}) l->setCaption(QString());
        for (auto& row : cell)
            for (ui::Label* l : row) l->setCaption(QString());
    });
}

void SIS_FRMCALENDARIO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Both the state and the step shown in LBLPKE must match; otherwise the lists stay as they
        // are.
        if (state() != kInformar || LBLPKE->Caption() != kPassoMes) return;
        // Emptied first, so that loading again does not repeat the twelve months.
        CMBMES->Clear();
        for (const QString& m : kMeses) CMBMES->AddItem(m);
        // The years the system accepts, rather than a fixed three.
        CMBANO->Clear();
        // The connection scope has to be open before fillList runs its query, and it ends with
        // this block.
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        shared::fillList(CMBANO, QStringLiteral("SELECT ANO FROM VANTORIS_ANOS ORDER BY ANO"), {});
        CMBMES->setVisible(true);
        CMBANO->setVisible(true);
    });
}

// The chosen month's days in the grid, in the month step once both lists are chosen.
void SIS_FRMCALENDARIO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        if (state() != kInformar) return;
        // toInt gives 0 for an empty or non-numeric text, so a month or year not yet chosen is
        // stopped by the range check below. That check also keeps month - 1 within kMeses.
        const int month = MES_SELECIONADO.toInt(), year = ANO_SELECIONADO.toInt();
        if (month < 1 || month > 12 || year < 1) return;
        const monthgrid::Cells days = monthgrid::layout(month, year);
        // All 35 cells are written, so no day of the month shown before stays on the grid.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 7; ++col) cell[row][col]->setCaption(days[row][col]);
        // Months count from 1 and the list from 0: month 3 takes kMeses[2], MARÇO.
        LBLMES->setCaption(kMeses[month - 1]);
        LBLANO->setCaption(ANO_SELECIONADO);
    });
}

void SIS_FRMCALENDARIO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void SIS_FRMCALENDARIO::MOSTRAR_DATAATUAL() {
    proc(QStringLiteral("MOSTRAR_DATAATUAL"), [this] {
        const QString date = login::workingDateText();
        // Each label is paired with its character's place in a date written dd/mm/yyyy; places 2
        // and 5 are the separators and are skipped. "05/03/2024" gives 0 and 5, 0 and 3, then 2,
        // 0, 2 and 4.
        const std::pair<ui::Label*, int> digits[] = {{LBLDIA0, 0}, {LBLDIA1, 1}, {LBLMES0, 3}, {LBLMES1, 4},
                                                     {LBLANO0, 6}, {LBLANO1, 7}, {LBLANO2, 8}, {LBLANO3, 9}};
        // Each label shows its character's value: a digit as itself, anything else as 0.
        for (const auto& [label, pos] : digits) {
            // A text shorter than ten characters is not read past its end: the missing places give
            // a null character, which is shown as 0.
            const QChar ch = pos < date.size() ? date[pos] : QChar();
            label->setCaption(QString::number(ch.isDigit() ? ch.digitValue() : 0));
        }
    });
}

void SIS_FRMCALENDARIO::CMBMES_Click() {
    proc(QStringLiteral("CMBMES_Click"), [this] {
        const QString t = CMBMES->Text();
        if (t.isEmpty()) return;
        // With the year emptied, the user picks it again, and that click is what draws the new
        // month. CMBANO_Click ignores an empty text, so emptying it draws nothing.
        CMBANO->setText_(QString());
        // The position in kMeses gives the month number, so the list must stay in calendar order:
        // ABRIL is at 3 and is stored as "4". A text not in the list leaves the stored month as it
        // was.
        const int i = kMeses.indexOf(t);
        if (i >= 0) MES_SELECIONADO = QString::number(i + 1);
    });
}

// The year completes the choice, so it is stored before MOSTRAR_DADOS reads it together with the
// month.
void SIS_FRMCALENDARIO::CMBANO_Click() {
    proc(QStringLiteral("CMBANO_Click"), [this] {
        if (CMBANO->Text().isEmpty()) return;
        ANO_SELECIONADO = CMBANO->Text();
        MOSTRAR_DADOS();
    });
}
