/*
 * Lets the user pick a date field and a period mode, shows the inputs that mode needs, and turns
 * them into date conditions on a SQL statement. Choosing a field refills the mode list; choosing a
 * mode hides the period inputs, then shows and blanks its own. The controls hold the state, so
 * MONTAR_FILTRO_PERIODO passes on whatever text stands in them, blanks included, and
 * CONSISTE_TEMPO has to come first to refuse missing or wrong dates. The host's profile decides
 * which modes are listed and which date boxes filter keys or check their text on leaving.
 */
#include "panels/PeriodPanel.h"
#include "forms/Handlers.h"
#include "common/PeriodFilter.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/DateChecks.h"
#include "platform/Ui.h"

namespace {

const QString kFull = QStringLiteral("##/##/####");
// The text of a full-date box with nothing typed. Emptiness is tested by comparing with this
// string, so it has to equal what emptyMaskText gives for kFull.
const QString kEmptyFull = QStringLiteral("__/__/____");
const QString kTitle = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");

// Single-date modes: mask and hint of the date field.
struct SingleMode {
    const char* mode;
    const char* mask;
    const char* caption;
};
// A mode listed here is typed into the one box MSKDATA; PERIODO and the part-of-year modes are
// absent because they use other inputs. Modes are compared by their exact text, so renaming one
// means changing modesOf, dateOfMode and CONSISTE_TEMPO as well.
const SingleMode kSingle[] = {
    {"DIA/MES/ANO", "##/##/####", "DATA(DIA)"},
    {"APOS A DATA", "##/##/####", "DATA > QUE"},
    {"ANTES DA DATA", "##/##/####", "DATA < QUE"},
    // The hints agree with the conditions the hosts build: on or after, on or before.
    {"PARTIR DATA", "##/##/####", "DATA >= QUE"},
    {"PARTIR ANTES DATA", "##/##/####", "DATA <= QUE"},
    {"DIA/MES", "##/##", "DIA/MES"},
    {"DIA/ANO", "##/####", "DIA/ANO"},
    {"DIA", "##", "DIA"},
    {"MES/ANO", "##/####", "MES/ANO"},
    {"ANO", "####", "ANO"},
};

// Returns a pointer into the constant table, valid for the whole run. Null tells the caller that
// the mode has no single date, as with PERIODO, TRIMESTRE or an empty choice.
const SingleMode* singleMode(const QString& mode) {
    for (const SingleMode& s : kSingle)
        if (mode == QString::fromUtf8(s.mode)) return &s;
    return nullptr;
}

bool isPartOfYear(const QString& m) {
    return m == QLatin1String("BIMESTRE") || m == QLatin1String("TRIMESTRE") || m == QLatin1String("SEMESTRE");
}

void focus(QWidget* w) { w->setFocus(); }

// The typed text checked in the form of its mode; a whole date for the modes that take one.
bool dateOfMode(const QString& mode, const QString& text) {
    if (mode == QLatin1String("ANO")) return VALIDAR_ANO(text);
    if (mode == QLatin1String("DIA/MES")) return VALIDAR_DIA_MES(text);
    if (mode == QLatin1String("DIA/ANO")) return VALIDAR_DIA_ANO(text);
    if (mode == QLatin1String("MES/ANO")) return VALIDAR_MES_ANO(text);
    if (mode == QLatin1String("DIA")) return true;   // the period check tests the day
    // Reached by the five modes that take a full date, such as APOS A DATA, and by a text not
    // named above.
    return VALIDAR_DATA(text);
}

} // namespace

// SIX and THREE are keys that CMBFILTRO_Click passes for those profiles; for a report host the key
// is the caption of LBLcREL. An empty key has five modes of its own, and a key that matches
// nothing falls through to MES/ANO and PERIODO, so the list is never empty.
QStringList PeriodPanel::modesOf(const QString& list) {
    if (list == QLatin1String("SIX"))
        return {QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"), QStringLiteral("DIA/ANO"),
                QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")};
    if (list == QLatin1String("THREE")) return {QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")};
    if (list == QLatin1String("350"))
        return {QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"), QStringLiteral("DIA/ANO"),
                QStringLiteral("DIA"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO"), QStringLiteral("APOS A DATA"),
                QStringLiteral("ANTES DA DATA"), QStringLiteral("PARTIR DATA"), QStringLiteral("PARTIR ANTES DATA"),
                QStringLiteral("BIMESTRE"), QStringLiteral("TRIMESTRE"), QStringLiteral("SEMESTRE")};
    if (list.isEmpty())
        return {QStringLiteral("MES/ANO"), QStringLiteral("PERIODO"), QStringLiteral("BIMESTRE"), QStringLiteral("TRIMESTRE"),
                QStringLiteral("SEMESTRE")};
    return {QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")};
}

// The panel is a QObject child of the container, which therefore deletes it. The host is held by
// reference and must outlive the panel. The mode family is copied once here, while the rules for
// leaving a box are read from the profile again at each event.
PeriodPanel::PeriodPanel(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const PeriodProfile& c = host.profile().period;
    m_modes = c.modes;
    FRADATAS = new ui::Frame(QStringLiteral("FRADATAS"), container, c.caption);
    ui::placeTwips(FRADATAS, 120, 120, 5400, 1800);
    LBLMFILTRAR = new ui::Label(QStringLiteral("LBLMFILTRAR"), FRADATAS, QStringLiteral("Filtrar Por Data"));
    CMBFILTRO = new ui::ComboBox(QStringLiteral("CMBFILTRO"), FRADATAS);
    LBLMSEL = new ui::Label(QStringLiteral("LBLMSEL"), FRADATAS, QStringLiteral("Opcoes de Filtro "));
    CMBDATA = new ui::ComboBox(QStringLiteral("CMBDATA"), FRADATAS);
    LBLMDATA = new ui::Label(QStringLiteral("LBLMDATA"), FRADATAS, QStringLiteral("DATA"));
    MSKDATA = new ui::MaskEdBox(QStringLiteral("MSKDATA"), FRADATAS, kFull);
    LBLINICIO = new ui::Label(QStringLiteral("LBLINICIO"), FRADATAS, QStringLiteral("INICIO:"));
    MSKDATAINICIO = new ui::MaskEdBox(QStringLiteral("MSKDATAINICIO"), FRADATAS, kFull);
    LBLFIM = new ui::Label(QStringLiteral("LBLFIM"), FRADATAS, QStringLiteral("FIM.:"));
    MSKDATAFIM = new ui::MaskEdBox(QStringLiteral("MSKDATAFIM"), FRADATAS, kFull);
    CMBPB = new ui::ComboBox(QStringLiteral("CMBPB"), FRADATAS);
    CMBANO = new ui::ComboBox(QStringLiteral("CMBANO"), FRADATAS);
    ui::placeTwips(LBLMFILTRAR, 120, 240, 1800, 255);
    ui::placeTwips(CMBFILTRO, 120, 500, 1800, 315);
    ui::placeTwips(LBLMSEL, 2040, 240, 1800, 255);
    ui::placeTwips(CMBDATA, 2040, 500, 1800, 315);
    ui::placeTwips(LBLMDATA, 3960, 240, 1300, 255);
    // MSKDATA and CMBPB share the spot 3960, 500 and must not be visible together; CMBDATA_Click
    // ensures this by hiding the inputs before it shows those of a mode. CMBPB ends at 3960 + 520
    // = 4480, 20 twips before CMBANO, which ends at 5340, inside the frame's width of 5400.
    MSKDATA->setTwips(3960, 500, 1300, 315);
    // The part box holds one digit; the year box four ("2024", not "024").
    ui::placeTwips(CMBPB, 3960, 500, 520, 315);
    ui::placeTwips(CMBANO, 4500, 500, 840, 315);
    ui::placeTwips(LBLINICIO, 120, 1000, 1000, 255);
    MSKDATAINICIO->setTwips(120, 1260, 1300, 315);
    ui::placeTwips(LBLFIM, 1560, 1000, 1000, 255);
    MSKDATAFIM->setTwips(1560, 1260, 1300, 315);
    hideInputs();

    TESRON_ON(Click, CMBFILTRO, CMBDATA);
    TESRON_ON(Click, CMBANO, CMBPB);
    using P = PeriodProfile;
    // dateHandlers is a set of flags, one for each pair of box and event. A box without its flag
    // gets no handler here, so its keys are not filtered or its text is not checked on leaving;
    // CONSISTE_TEMPO does not depend on these flags.
    if (c.dateHandlers & P::SingleKey) MSKDATA->KeyPress = [this](int& k) { MSKDATA_KeyPress(k); };
    if (c.dateHandlers & P::SingleLeave) MSKDATA->LostFocus = [this] { MSKDATA_LostFocus(); };
    if (c.dateHandlers & P::StartKey) MSKDATAINICIO->KeyPress = [this](int& k) { MSKDATAINICIO_KeyPress(k); };
    if (c.dateHandlers & P::StartLeave) MSKDATAINICIO->LostFocus = [this] { MSKDATAINICIO_LostFocus(); };
    if (c.dateHandlers & P::EndKey) MSKDATAFIM->KeyPress = [this](int& k) { MSKDATAFIM_KeyPress(k); };
    if (c.dateHandlers & P::EndLeave) MSKDATAFIM->LostFocus = [this] { MSKDATAFIM_LostFocus(); };
    // A date typed anew asks for a new search, as a new mode does.
    for (ui::MaskEdBox* box : {MSKDATA, MSKDATAINICIO, MSKDATAFIM}) box->Change = [this] { rearmOnMode(); };
    TESRON_ON(Click, LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM);
}

// Hides the inputs but leaves their text, so values() still returns what an earlier mode left
// there until something blanks it. The casts give the braced list one element type, which the loop
// needs.
void PeriodPanel::hideInputs() {
    for (QWidget* w : {static_cast<QWidget*>(MSKDATAINICIO), static_cast<QWidget*>(MSKDATAFIM), static_cast<QWidget*>(MSKDATA),
                       static_cast<QWidget*>(LBLINICIO), static_cast<QWidget*>(LBLFIM), static_cast<QWidget*>(LBLMDATA),
                       static_cast<QWidget*>(CMBPB), static_cast<QWidget*>(CMBANO)})
        w->setVisible(false);
}

void PeriodPanel::clearPeriod() {
    hideInputs();
    MSKDATAINICIO->setText(kEmptyFull);
    MSKDATAFIM->setText(kEmptyFull);
    // The single box is blanked by its present mask, which depends on the last mode chosen: after
    // MES/ANO the blank is __/____. The range boxes keep the full mask given in the constructor.
    MSKDATA->setText(emptyMaskText(MSKDATA->Mask()));
}

// Runs on a mode click and on changes of the date boxes, so the host can be called here while a
// date is still half typed.
void PeriodPanel::rearmOnMode() {
    if (m_modes == Modes::Six) m_host.ATUALIZAR_PESQUISA();
    else m_host.showSearch();
}

void PeriodPanel::loadDateFields(const QStringList& fields, const QString& preset) {
    CMBFILTRO->Clear();
    for (const QString& f : fields) CMBFILTRO->AddItem(f);
    CMBFILTRO->setText_(preset);
    // Called directly so that the mode list already fits the preset field when this returns.
    CMBFILTRO_Click();
}

void PeriodPanel::CMBFILTRO_Click() {
    m_host.run(QStringLiteral("CMBFILTRO_Click"), [this] {
        // With no date field chosen nothing is touched: the mode list and the inputs stay as they
        // are.
        if (CMBFILTRO->Text().isEmpty()) return;
        hideInputs();
        CMBDATA->Clear();
        QString list;
        if (m_modes == Modes::Six) list = QStringLiteral("SIX");
        else if (m_modes == Modes::Three) list = QStringLiteral("THREE");
        else list = m_host.caption(QStringLiteral("LBLcREL"));
        const QStringList modes = modesOf(list);
        for (const QString& m : modes) CMBDATA->AddItem(m);
        // The Six and Three profiles and key 350 stop here and leave the mode to the user. Other
        // report lists go on to a preset, MES/ANO for an empty key and PERIODO for the rest; both
        // are in the lists modesOf returns for those keys.
        if (m_modes != Modes::Report || list == QLatin1String("350")) return;
        CMBDATA->setText_(list.isEmpty() ? QStringLiteral("MES/ANO") : QStringLiteral("PERIODO"));
        CMBDATA_Click();
    });
}

void PeriodPanel::CMBDATA_Click() {
    m_host.run(QStringLiteral("CMBDATA_Click"), [this] {
        // The previous mode is not remembered, so its inputs are cleared away by hiding them all.
        // An empty mode matches no branch below and leaves no input visible.
        hideInputs();
        rearmOnMode();
        const QString mode = CMBDATA->Text();
        if (mode == QLatin1String("PERIODO")) {
            LBLINICIO->setVisible(true);
            LBLFIM->setVisible(true);
            MSKDATAINICIO->setVisible(true);
            MSKDATAFIM->setVisible(true);
            MSKDATAINICIO->setText(kEmptyFull);
            MSKDATAFIM->setText(kEmptyFull);
            MSKDATAINICIO->setEnabled(true);
            MSKDATAFIM->setEnabled(true);
            focus(MSKDATAINICIO);
            if (m_modes == Modes::Six) m_host.ATUALIZAR_PESQUISA();
        } else if (const SingleMode* s = singleMode(mode)) {
            // The mask has to be set before the text, because the blank text is derived from it.
            // For MES/ANO the mask becomes ##/####, the hint MES/ANO and the text __/____.
            MSKDATA->setMask(QString::fromUtf8(s->mask));
            LBLMDATA->setCaption(QString::fromUtf8(s->caption));
            LBLMDATA->setVisible(true);
            MSKDATA->setVisible(true);
            MSKDATA->setEnabled(true);
            MSKDATA->setText(emptyMaskText(MSKDATA->Mask()));
            focus(MSKDATA);
            if (m_modes == Modes::Six) m_host.ATUALIZAR_PESQUISA();
        } else if (isPartOfYear(mode)) {
            LBLMDATA->setCaption(mode);
            LBLMDATA->setVisible(true);
            CMBPB->setVisible(true);
            CMBANO->setVisible(true);
            CMBPB->Clear();
            // Two-month parts run 1 to 6 and three-month parts 1 to 4, as the filter builder reads them.
            const int parts = mode == QLatin1String("BIMESTRE") ? 6 : mode == QLatin1String("TRIMESTRE") ? 4 : 2;
            for (int i = 1; i <= parts; ++i) CMBPB->AddItem(QString::number(i));
            CMBANO->Clear();
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            // Locals are destroyed in reverse order, so rs goes first and the connection closes
            // after it, also when the query throws. The closer must stay below ABRIR_CONEXAO: if
            // opening throws, no close is attempted.
            struct Closer { ~Closer() { db::FECHAR_CONEXAO(); } } closer;
            db::Recordset rs(QStringLiteral("Select ANO from VANTORIS_ANOS order by ANO "));
            for (; !rs.EOF_(); rs.MoveNext()) CMBANO->AddItem(rs[QStringLiteral("ANO")].toString());
        }
    });
}

void PeriodPanel::dateKeys(int& key) {
    if (keys::isDigit(key) || key == keys::Backspace || key == keys::Enter) return;
    // The key comes in by reference, and 0 marks it as refused. A typed slash is refused too,
    // since the mask already holds the slashes.
    key = 0;
}

void PeriodPanel::MSKDATA_KeyPress(int& key) {
    m_host.run(QStringLiteral("MSKDATA_KeyPress"), [&] { dateKeys(key); });
}

void PeriodPanel::MSKDATAINICIO_KeyPress(int& key) {
    m_host.run(QStringLiteral("MSKDATAINICIO_KeyPress"), [&] {
        dateKeys(key);
        // Enter passes dateKeys unchanged, so it can still be recognised here; a refused key is 0
        // by now and moves nothing.
        if (key == keys::Enter) focus(MSKDATAFIM);
    });
}

void PeriodPanel::MSKDATAFIM_KeyPress(int& key) {
    m_host.run(QStringLiteral("MSKDATAFIM_KeyPress"), [&] { dateKeys(key); });
}

void PeriodPanel::MSKDATA_LostFocus() {
    m_host.run(QStringLiteral("MSKDATA_LostFocus"), [this] {
        // With leaveChecksMode the text is checked in the form of the chosen mode, so 05/2024
        // under MES/ANO goes to VALIDAR_MES_ANO. A blank box may be left without a message,
        // whichever mode is chosen.
        if (m_host.profile().period.leaveChecksMode) {
            const QString t = MSKDATA->Text();
            if (t == emptyMaskText(MSKDATA->Mask())) return;
            if (!dateOfMode(CMBDATA->Text(), t)) refusedOnLeaving(MSKDATA, false);
            return;
        }
        // In the shorter modes the field never holds a full date: only a full date is checked here;
        // the period check tests the shorter ones.
        if (MSKDATA->Mask() != kFull || MSKDATA->Text() == kEmptyFull) return;
        if (!VALIDAR_DATA(MSKDATA->Text())) refusedOnLeaving(MSKDATA, false);
    });
}

void PeriodPanel::leaveRangeField(ui::MaskEdBox* box) {
    // A range box may be left blank while the user is still filling in the panel; CONSISTE_TEMPO
    // refuses the blank when PERIODO is checked.
    if (box->Text() == kEmptyFull) return;
    if (VALIDAR_DATA(box->Text())) return;
    refusedOnLeaving(box, true);
}

// The check has said what is wrong; the panel asks for the date again. A start or end of
// range is emptied after that; the single date keeps its text.
void PeriodPanel::refusedOnLeaving(ui::MaskEdBox* box, bool empties) {
    ui::MsgBox(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    if (empties) box->setText(kEmptyFull);
    // isVisibleTo asks whether the box would show once the form does, so the answer does not
    // depend on the form itself being on screen. It keeps the focus away from a box that a change
    // of mode has hidden.
    if (m_host.profile().period.refusalKeepsFocus && box->isVisibleTo(m_host.form())) focus(box);
}

void PeriodPanel::MSKDATAINICIO_LostFocus() {
    m_host.run(QStringLiteral("MSKDATAINICIO_LostFocus"), [this] { leaveRangeField(MSKDATAINICIO); });
}

void PeriodPanel::MSKDATAFIM_LostFocus() {
    const PeriodProfile& c = m_host.profile().period;
    m_host.run(QStringLiteral("MSKDATAFIM_LostFocus"), [this, &c] {
        if (!c.silentFimLeave) {
            leaveRangeField(MSKDATAFIM);
            return;
        }
        // In the silent variant the panel adds no message of its own. A wrong end date is emptied
        // and the focus goes back to it, whatever refusalKeepsFocus says.
        if (MSKDATAFIM->Text() == kEmptyFull || VALIDAR_DATA(MSKDATAFIM->Text())) return;
        MSKDATAFIM->setText(kEmptyFull);
        focus(MSKDATAFIM);
    });
}

void PeriodPanel::LBLMFILTRAR_Click() {
    m_host.run(QStringLiteral("LBLMFILTRAR_Click"), [this] {
        // The mode is emptied before the list is rebuilt. In a report host CMBFILTRO_Click may
        // then preset one again: with an empty LBLcREL the panel returns to MES/ANO, not to an
        // empty choice.
        CMBDATA->setText_(QString());
        CMBFILTRO_Click();
        m_host.ATUALIZAR_PESQUISA();
    });
}

void PeriodPanel::LBLMSEL_Click() {
    m_host.run(QStringLiteral("LBLMSEL_Click"), [this] {
        CMBDATA->setText_(QString());
        CMBFILTRO_Click();
        m_host.ATUALIZAR_PESQUISA();
    });
}

void PeriodPanel::LBLMDATA_Click() {
    m_host.run(QStringLiteral("LBLMDATA_Click"), [this] {
        const SingleMode* s = singleMode(CMBDATA->Text());
        // LBLMDATA also heads the part-of-year inputs. Those modes have no table entry, so s is
        // null and the click only updates the search, leaving CMBPB and CMBANO as chosen.
        if (s) MSKDATA->setText(emptyMaskText(QString::fromUtf8(s->mask)));
        m_host.ATUALIZAR_PESQUISA();
        if (s && MSKDATA->isVisibleTo(m_host.form())) focus(MSKDATA);
    });
}

void PeriodPanel::LBLINICIO_Click() {
    m_host.run(QStringLiteral("LBLINICIO_Click"), [this] {
        MSKDATAINICIO->setText(kEmptyFull);
        m_host.ATUALIZAR_PESQUISA();
        focus(MSKDATAINICIO);
    });
}

void PeriodPanel::LBLFIM_Click() {
    m_host.run(QStringLiteral("LBLFIM_Click"), [this] {
        MSKDATAFIM->setText(kEmptyFull);
        m_host.ATUALIZAR_PESQUISA();
        focus(MSKDATAFIM);
    });
}

bool PeriodPanel::checkApplies(bool needsFrameShown) const {
    if (needsFrameShown && !FRADATAS->isVisibleTo(m_host.form())) return false;
    // An empty mode means there is nothing to check, in line with CONSISTE_TEMPO, which admits it.
    return CMBFILTRO->Text() != QStringLiteral("NÃO FILTRAR") && !CMBDATA->Text().isEmpty();
}

step::InputCheck PeriodPanel::CONSISTE_TEMPO() {
    // Both lambdas set this flag, and it becomes the result at the end. An early return alone
    // leaves it false, so an empty mode is admitted, while an empty date field is refused through
    // refuse.
    bool refused = false;
    m_host.run(QStringLiteral("CONSISTE_TEMPO"), [&] {
        auto refuse = [&](const QString& msg, QWidget* w) {
            ui::MsgBox(msg, ui::vbOKOnly | ui::vbInformation, kTitle);
            refused = true;
            focus(w);
        };
        // The date checks have said why; a refused date leaves its box for the one to be typed.
        auto failed = [&](ui::MaskEdBox* box) {
            refused = true;
            if (!box) return;
            box->setText(emptyMaskText(box->Mask()));
            focus(box);
        };
        if (CMBFILTRO->Text().isEmpty()) {
            refuse(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
            return;
        }
        const QString mode = CMBDATA->Text();
        if (mode.isEmpty()) return;
        const QString d = MSKDATA->Text();
        if (mode == QLatin1String("ANO")) {
            // Blank is tested before validity so that the message names the missing input. The
            // literal has to be the blank text of the mode's mask: #### gives ____.
            if (d == QLatin1String("____")) refuse(QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"), MSKDATA);
            else if (!VALIDAR_ANO(d)) failed(MSKDATA);
        } else if (mode == QLatin1String("DIA/MES/ANO") || mode == QLatin1String("APOS A DATA") || mode == QLatin1String("ANTES DA DATA")
                   || mode == QLatin1String("PARTIR DATA") || mode == QLatin1String("PARTIR ANTES DATA")) {
            if (d == kEmptyFull) refuse(QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO"), MSKDATA);
            else if (!VALIDAR_DATA(d)) failed(MSKDATA);
        } else if (mode == QLatin1String("DIA/MES")) {
            if (d == QLatin1String("__/__")) refuse(QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"), MSKDATA);
            else if (!VALIDAR_DIA_MES(d)) failed(MSKDATA);
        } else if (mode == QLatin1String("DIA/ANO")) {
            if (d == QLatin1String("__/____")) refuse(m_host.profile().period.dayYearEmpty, MSKDATA);
            else if (!VALIDAR_DIA_ANO(d)) failed(MSKDATA);
        } else if (mode == QLatin1String("DIA")) {
            if (d == QLatin1String("__")) refuse(QStringLiteral("FAVOR INFORMAR O DIA A SER PESQUISADO"), MSKDATA);
        } else if (mode == QLatin1String("MES/ANO")) {
            if (d == QLatin1String("__/____")) refuse(QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"), MSKDATA);
            else if (!VALIDAR_MES_ANO(d)) failed(MSKDATA);
        } else if (mode == QLatin1String("PERIODO")) {
            const QString a = MSKDATAINICIO->Text(), b = MSKDATAFIM->Text();
            // The order matters: VALIDAR_PERIODO is reached only with two dates that are filled in
            // and valid on their own. With 10/05/2024 and 31/02/2024 the end date fails first, so
            // its box is emptied and focused and the order of the dates is not tested.
            if (a == kEmptyFull) refuse(QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"), MSKDATAINICIO);
            else if (b == kEmptyFull) refuse(QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), MSKDATAFIM);
            else if (!VALIDAR_DATA(a)) failed(MSKDATAINICIO);
            else if (!VALIDAR_DATA(b)) failed(MSKDATAFIM);
            else if (!VALIDAR_PERIODO(a, b)) {
                // Two whole dates out of order: both stay for the one to be put right.
                failed(nullptr);
                focus(MSKDATAINICIO);
            }
        } else if (isPartOfYear(mode)) {
            if (CMBPB->Text().isEmpty()) refuse(QStringLiteral("FAVOR INFORMAR O ") + mode, CMBPB);
            else if (CMBANO->Text().isEmpty()) refuse(QStringLiteral("FAVOR INFORMAR O ANO"), CMBPB);
        }
    });
    return refused ? step::InputCheck::refuse() : step::InputCheck::admit();
}

PeriodPanel::Values PeriodPanel::values() const {
    // The braces fill Values by position, and all seven members are strings, so a swapped pair
    // would compile unnoticed. The year comes before the part, the reverse of their places on the
    // panel.
    return {CMBFILTRO->Text(), CMBDATA->Text(), MSKDATA->Text(), MSKDATAINICIO->Text(), MSKDATAFIM->Text(), CMBANO->Text(), CMBPB->Text()};
}

int PeriodPanel::MONTAR_FILTRO_PERIODO(SqlText& sql, const QString& column) const {
    const Values v = values();
    // The host's own column takes the place of v.field here; the remaining values are the same as
    // in the other overload.
    return periodfilter::onColumn(sql, column, v.mode, v.date, v.start, v.end, v.year, v.part);
}

int PeriodPanel::MONTAR_FILTRO_PERIODO(SqlText& sql) const {
    const Values v = values();
    // The leading :: is needed because the member functions of the same name hide the global
    // builder inside the class.
    return ::MONTAR_FILTRO_PERIODO(sql, v.field, v.mode, v.date, v.start, v.end, v.year, v.part);
}
