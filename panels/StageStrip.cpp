/*
 * Draws a row of coloured boxes for the stages of an order or the areas of a party's register, and
 * recolours them from a status code. Each screen has a Member describing its boxes, captions and
 * label names, built on first use and then shared as a constant. build creates the labels from
 * that description inside a frame; MOSTRAR_STATUS later finds them by name, so both must get the
 * same frame and Member. A box's position picks its letter in a pattern string, and the letter
 * picks the colour.
 */
#include "panels/StageStrip.h"
#include "common/Lookups.h"
#include "rules/serviceorder/StageLetters.h"
#include "platform/Controls.h"

#include <QFont>

namespace stagestrip {

namespace {

// An unset name must not reach findChild, where a null name matches any child: the first label in
// the frame would be returned and then changed.
ui::Label* child(QWidget* frame, const QString& name) { return name.isEmpty() ? nullptr : frame->findChild<ui::Label*>(name); }

void pointSize(ui::Label* l, qreal size) {
    QFont f = l->font();
    f.setPointSizeF(size);
    l->setFont(f);
}

constexpr qreal kDesignPoints = 9.75;

// The eighteen stages of a service order's flow, left to right, as the order screens draw them.
Member orderStages() {
    // Shared base for the order screens; the functions that call it fill in the status label and
    // adjust the position label.
    Member m;
    const struct {
        const char* name;
        int left, width;
    } boxes[] = {
        {"LBLMS_RECBTO", 120, 855},          {"LBLMS_RMR", 960, 615},
        {"LBLMS_GARVO_RMR", 1560, 375},      {"LBLMS_GARVO_INSP", 1920, 495},
        {"LBLMS_TECNICO", 2400, 855},        {"LBLMS_STEC", 3240, 735},
        {"LBLMS_VELDO", 3960, 735},          {"LBLMS_GARVO_RME", 4680, 855},
        {"LBLMS_RME", 5520, 495},            {"LBLMS_EMBALAGEM_RME", 6000, 375},
        {"LBLMS_EMBALAGEM_EMBALAR", 6240, 495}, {"LBLMS_EMBALAGEM_ENVIARRME", 6720, 495},
        {"LBLMS_EXPEDICAO", 7200, 1095},     {"LBLMS_NF_EMISSAO", 8280, 735},
        {"LBLMS_NF_REGISTRO", 9000, 615},    {"LBLMS_NF_LIBERAR", 9600, 735},
        {"LBLMS_CTRLSAIDA_COL_ENTREGA", 10320, 495}, {"LBLMS_NF_CTRLSAIDA", 10800, 735},
    };
    // Raised before use, so the boxes get positions 1 to 18, in the order of the pattern's
    // letters.
    int position = 0;
    for (const auto& b : boxes) {
        const QString name = QString::fromLatin1(b.name);
        // The service technician's box is drawn lighter than the others.
        m.boxes << Box{name, b.left, b.width, ++position, name == QLatin1String("LBLMS_STEC") ? 12632319 : kDrawn};
    }
    m.groups = {QStringLiteral("RECBTO"), QStringLiteral("RMR"), QStringLiteral("GARVO"), QStringLiteral("TÉCNICO"), QStringLiteral("S.TÉC"),
                QStringLiteral("VELDO"), QStringLiteral("GARVO"), QStringLiteral("RME"), QStringLiteral("EMBALAGEM"), QStringLiteral("EXPEDIÇÃO"),
                QStringLiteral("NOTA FISCAL"), QStringLiteral("CTRLSAIDA")};
    // Boxes under each group caption, left to right. They add up to the eighteen boxes, and the 2
    // for the first GARVO covers boxes 3 and 4. A box added above needs its group's count raised
    // too, or the later captions shift.
    m.groupBoxes = {1, 1, 2, 1, 1, 1, 1, 1, 3, 1, 3, 2};
    m.groupTop = 240;
    m.groupHeight = 240;
    m.boxTop = 480;
    m.boxHeight = 285;
    m.statusTop = 840;
    // Names a widget that build looks up but does not create, so it must be in the frame
    // beforehand.
    m.codeLabel = QStringLiteral("LBLSPK");
    return m;
}

} // namespace

// Shows the tail of the order flow. Positions 11 to 18 are the same as in orderStages, so the same
// pattern string serves both. The two boxes at position 0 take no letter. There are eight step
// captions for ten boxes, so the last two boxes have none over them.
const Member& rmxQuery() {
    static const Member m{
        {{QStringLiteral("LBLMS_EMBALAGEM_RME"), 120, 1455, 0},
         {QStringLiteral("LBLMS_EMBALAGEM_EMBALAR"), 1560, 1695, 11},
         {QStringLiteral("LBLMS_EMBALAGEM_ENVIARRME"), 3120, 1335, 12},
         {QStringLiteral("LBLMS_EXPEDICAO"), 4440, 1455, 13},
         {QStringLiteral("LBLMS_NF_EMISSAO"), 5880, 1215, 14},
         {QStringLiteral("LBLMS_NF_REGISTRO"), 7080, 1215, 15},
         {QStringLiteral("LBLMS_NF_LIBERAR"), 8280, 975, 16},
         {QStringLiteral("LBLMS_CTRLSAIDA_COL_ENTREGA"), 9240, 1095, 17},
         {QStringLiteral("LBLMS_NF_CTRLSAIDA"), 10320, 735, 18},
         {QStringLiteral("Label1"), 11040, 495, 0}},
        {QStringLiteral("PROTOCO RMX"), QStringLiteral("EMBALAGEM"), QStringLiteral("EXPEDIÇÃO"), QStringLiteral("NOTA FISCAL"),
         QStringLiteral("CTRL DE SAIDA")},
        {1, 2, 1, 3, 3},
        {QStringLiteral("EMISSAO"), QStringLiteral("RECEBER"), QStringLiteral("EMBALAR"), QStringLiteral("ENVIAR EXP"), QStringLiteral("RECEBER"),
         QStringLiteral("SEPARAR"), QStringLiteral("EMITIR"), QStringLiteral("REGISTRAR")},
    };
    return m;
}

const Member& orderDetail() {
    static const Member m = [] {
        Member d = orderStages();
        d.statusLabel = QStringLiteral("LBLSTATUSVANTORIS");
        // With no position label, build gives the status text the whole row and MOSTRAR_STATUS
        // skips the position text.
        d.positionLabel.clear();
        return d;
    }();
    return m;
}

const Member& entrySheet() {
    static const Member m = [] {
        Member d = orderStages();
        d.statusLabel = QStringLiteral("LBLSTATUSVANTORIS");
        return d;
    }();
    return m;
}

// Returns the very same object, so a change to the entry sheet's layout shows here as well.
const Member& technicalReport() { return entrySheet(); }

const Member& partyStatus() {
    static const Member m = [] {
        Member p;
        // Each light as wide as the caption over it.
        const struct {
            const char* name;
            const char* caption;
            int width;
        } lights[] = {{"LBLMS_RESTRICAO", "RESTRIÇÃO", 1140}, {"LBLMS_BASICO", "CADASTRO BASICO", 1740}, {"LBLMS_FISCAL", " FISCAL", 1000},
                      {"LBLMS_FIN", " FINANCEIRO", 1380},  {"LBLMS_SERVICO", "SERVICO", 1100},        {"LBLMS_COMERCIO", "COMERCIO", 1200},
                      {"LBLMS_MARKETING", " MARKETING", 1320}, {"LBLMS_RELACIONAMENTO", "RELACIONAMENTO", 1740}};
        // Lefts are accumulated with a gap of 30 twips: 60, then 60 + 1140 + 30 = 1230, and so on.
        // Changing one width moves the lights after it.
        int position = 0, left = 60;
        for (const auto& l : lights) {
            const QString name = QString::fromLatin1(l.name);
            // The last value exempts LBLMS_MARKETING from the reset in MOSTRAR_STATUS, so without
            // a letter for it the light keeps its present colour.
            p.boxes << Box{name, left, l.width, position + 1, kDrawn, name != QLatin1String("LBLMS_MARKETING")};
            p.steps << QString::fromUtf8(l.caption);
            left += l.width + 30;
            ++position;
        }
        p.stepTop = 240;
        p.boxTop = 500;
        p.boxHeight = 285;
        p.statusTop = 860;
        p.statusLabel = QStringLiteral("LBLSTATUSVANTORIS");
        p.positionLabel = QStringLiteral("LBLSTATUSPARADO");
        // These lights read the register's own pattern instead of the order's.
        p.letters = [](int spk) { return OBTER_SITUACAO_CADASTRO(spk); };
        // One letter per light; what follows the eighth character is taken as the position text.
        p.letterCount = 8;
        p.positionLongAt = 15;
        // Without a status, MOSTRAR_STATUS clears the texts and stops before any letters are
        // applied.
        p.paintsWithoutStatus = false;
        return p;
    }();
    return m;
}

const Member& cteOwn() {
    static const Member m = [] {
        Member c;
        const struct {
            const char* name;
            const char* caption;
            int position;
        } lights[] = {{"LBLMS_EXPEDICAO", "RMX", 13},
                      {"LBLMS_NF_REGISTRO", "REGISTRAR", 15},
                      {"LBLMS_NF_LIBERAR", "LIBERAR", 16},
                      {"LBLMS_CTRLSAIDA_COL_ENTREGA", " CTRL SAIDA", 17},
                      {"LBLMS_NF_CTRLSAIDA", "PROTOCOLO", 18}};
        int left = 120;
        for (const auto& l : lights) {
            c.boxes << Box{QString::fromLatin1(l.name), left, 2250, l.position};
            c.boxTexts << QString::fromLatin1(l.caption);
            left += 2280;
        }
        c.boxTop = 240;
        c.boxHeight = 300;
        c.statusTop = 620;
        c.statusLabel = QStringLiteral("LBLSTATUSVANTORIS");
        c.positionLabel = QStringLiteral("LBLSTATUSPARADO");
        return c;
    }();
    return m;
}

// Creates new labels on every call, so it is meant to run once per frame, before the first
// MOSTRAR_STATUS. Measures are in twips.
void build(QWidget* frame, const Member& m) {
    // Boxes drawn edge to edge: each ends where the next begins, so none covers another.
    auto right = [&](int i) {
        const Box& b = m.boxes[i];
        // In the order flow the first box would end at 120 + 855 = 975, but the next starts at
        // 960, so it is cut at 945.
        return i + 1 < m.boxes.size() ? std::min(b.left + b.width, m.boxes[i + 1].left - 15) : b.left + b.width;
    };
    for (int i = 0; i < m.boxes.size(); ++i) {
        const Box& b = m.boxes[i];
        auto* l = new ui::Label(b.name, frame, m.boxTexts.value(i));
        l->setBackColor(b.drawn);
        l->setFrameShape(QFrame::Box);
        // Boxes past the end of boxTexts stay empty, as value(i) gives an empty string there, and
        // keep the default font.
        if (i < m.boxTexts.size()) {
            l->setAlignment(Qt::AlignCenter);
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(kDesignPoints);
            l->setFont(f);
        }
        ui::placeTwips(l, b.left, m.boxTop, right(i) - b.left, m.boxHeight);
    }
    int first = 0;
    // Stops when the boxes run out, so surplus groups are not drawn. A group without a count takes
    // one box.
    for (int g = 0; g < m.groups.size() && first < m.boxes.size(); ++g) {
        const int last = std::min<int>(first + m.groupBoxes.value(g, 1), int(m.boxes.size())) - 1;
        auto* c = new ui::Label(QStringLiteral("LBLMS_GRUPO_%1").arg(g + 1), frame, m.groups[g]);
        c->setAlignment(Qt::AlignCenter);
        ui::placeTwips(c, m.boxes[first].left, m.groupTop, right(last) - m.boxes[first].left, m.groupHeight);
        first = last + 1;
    }
    for (int s = 0; s < m.steps.size() && s < m.boxes.size(); ++s) {
        auto* c = new ui::Label(QStringLiteral("LBLMS_ETAPA_%1").arg(s + 1), frame, m.steps[s]);
        c->setAlignment(Qt::AlignCenter);
        ui::placeTwips(c, m.boxes[s].left, m.stepTop, right(s) - m.boxes[s].left, 240);
    }
    // The status row ends where the last box does; the fixed width serves a strip without boxes.
    const int end = m.boxes.isEmpty() ? 11520 : right(int(m.boxes.size()) - 1);
    auto* spk = new ui::Label(QStringLiteral("LBLMSPK"), frame, QStringLiteral("SPK"));
    ui::placeTwips(spk, 120, m.statusTop, 480, 285);
    // The texts start at 660: the SPK caption ends at 120 + 480 = 600, plus a gap of 60.
    int room = end - 660;
    if (QWidget* code = m.codeLabel.isEmpty() ? nullptr : frame->findChild<QWidget*>(m.codeLabel)) {
        if (auto* l = qobject_cast<ui::Label*>(code)) l->setBackColor(65280);
        code->setVisible(true);
        ui::placeTwips(code, end - 495, m.statusTop, 495, 285);
        // Takes off the code box's 495 and a gap of 60. For the order flow, end is 11535 and room
        // goes from 10875 to 10320.
        room -= 555;
    }
    auto* status = new ui::Label(m.statusLabel, frame);
    status->setBackColor(65535);
    QList<ui::Label*> texts{status};
    if (m.positionLabel.isEmpty()) {
        ui::placeTwips(status, 660, m.statusTop, room, 285);
    } else {
        auto* stopped = new ui::Label(m.positionLabel, frame);
        stopped->setBackColor(33023);
        texts << stopped;
        // The first text gives up 60 twips as the gap. The second takes room - half, so an odd
        // width loses nothing to the division.
        const int half = room / 2;
        ui::placeTwips(status, 660, m.statusTop, half - 60, 285);
        ui::placeTwips(stopped, 660 + half, m.statusTop, room - half, 285);
    }
    for (ui::Label* l : texts) {
        l->setFrameShape(QFrame::Panel);   // a value, read after the caption SPK
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(kDesignPoints);
        l->setFont(f);
    }
}

// Resets the boxes first, then applies the letters, so a box whose letter is not E, A or L stays
// as the reset left it. Labels missing from the frame are skipped.
void MOSTRAR_STATUS(QWidget* frame, const Member& m, std::optional<int> spk) {
    for (const Box& b : m.boxes)
        if (b.resetAhead)
            if (ui::Label* l = child(frame, b.name)) l->setBackColor(kAhead);
    if (!spk && !m.paintsWithoutStatus) {
        for (const QString& n : {m.statusLabel, m.positionLabel})
            if (ui::Label* l = child(frame, n)) l->setCaption(QString());
        return;
    }
    // Without a status every stage is still ahead.
    const QString pattern = spk ? (m.letters ? m.letters(*spk) : OBTER_POSICAO_STATUS(*spk)) : QString(m.letterCount, QLatin1Char('E'));
    for (const Box& b : m.boxes) {
        // Skips boxes that follow no letter and positions beyond a short pattern, where at() would
        // be out of range.
        if (b.position <= 0 || b.position > pattern.size()) continue;
        ui::Label* l = child(frame, b.name);
        if (!l) continue;
        // Positions count from 1 and the string from 0: position 11 reads index 10.
        const QChar letter = pattern.at(b.position - 1);
        if (letter == QLatin1Char('E')) l->setBackColor(kAhead);
        else if (letter == QLatin1Char('A')) l->setBackColor(kDone);
        else if (letter == QLatin1Char('L')) l->setBackColor(kCurrent);
    }
    // The status text is not written here, so the caller must set it first for its length to
    // choose the size: 54 characters get 10 points, 55 get 8.
    if (ui::Label* status = child(frame, m.statusLabel)) pointSize(status, status->Caption().size() >= 55 ? 8 : 10);
    if (ui::Label* stopped = child(frame, m.positionLabel)) {
        // Up to 40 characters after the letters. Without a status the pattern is letters alone,
        // which empties this text.
        stopped->setCaption(pattern.mid(m.letterCount, 40));
        // A long position text takes the smaller type; a shorter one leaves the type as it is.
        if (stopped->Caption().size() > m.positionLongAt) pointSize(stopped, 8);
    }
}

} // namespace stagestrip
