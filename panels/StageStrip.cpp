#include "panels/StageStrip.h"
#include "common/StageLetters.h"
#include "platform/Controls.h"

#include <QFont>

namespace stagestrip {

namespace {

ui::Label* child(QWidget* frame, const QString& name) { return frame->findChild<ui::Label*>(name); }

void pointSize(ui::Label* l, qreal size) {
    QFont f = l->font();
    f.setPointSizeF(size);
    l->setFont(f);
}

constexpr int kGroupTop = 240, kStepTop = 480, kBoxTop = 720, kBoxHeight = 255, kStatusTop = 1020, kRowHeight = 240;

} // namespace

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

void build(QWidget* frame, const Member& m) {
    // Boxes drawn edge to edge: each ends where the next begins, so none covers another.
    auto right = [&](int i) {
        const Box& b = m.boxes[i];
        return i + 1 < m.boxes.size() ? std::min(b.left + b.width, m.boxes[i + 1].left - 15) : b.left + b.width;
    };
    for (int i = 0; i < m.boxes.size(); ++i) {
        const Box& b = m.boxes[i];
        auto* l = new ui::Label(b.name, frame);
        l->setBackColor(kDrawn);
        l->setFrameShape(QFrame::Box);
        ui::placeTwips(l, b.left, kBoxTop, right(i) - b.left, kBoxHeight);
    }
    int first = 0;
    for (int g = 0; g < m.groups.size() && first < m.boxes.size(); ++g) {
        const int last = std::min<int>(first + m.groupBoxes.value(g, 1), int(m.boxes.size())) - 1;
        auto* c = new ui::Label(QStringLiteral("LBLMS_GRUPO_%1").arg(g + 1), frame, m.groups[g]);
        c->setAlignment(Qt::AlignCenter);
        ui::placeTwips(c, m.boxes[first].left, kGroupTop, right(last) - m.boxes[first].left, kRowHeight);
        first = last + 1;
    }
    for (int s = 0; s < m.steps.size() && s < m.boxes.size(); ++s) {
        auto* c = new ui::Label(QStringLiteral("LBLMS_ETAPA_%1").arg(s + 1), frame, m.steps[s]);
        c->setAlignment(Qt::AlignCenter);
        ui::placeTwips(c, m.boxes[s].left, kStepTop, right(s) - m.boxes[s].left, kRowHeight);
    }
    const int end = m.boxes.isEmpty() ? 11520 : right(int(m.boxes.size()) - 1);
    auto* spk = new ui::Label(QStringLiteral("LBLMSPK"), frame, QStringLiteral("SPK"));
    ui::placeTwips(spk, 120, kStatusTop, 480, 285);
    auto* status = new ui::Label(QStringLiteral("LBLSTATUS"), frame);
    status->setBackColor(65535);
    auto* stopped = new ui::Label(QStringLiteral("LBLSTATUSPARADO"), frame);
    stopped->setBackColor(33023);
    for (ui::Label* l : {status, stopped}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(9.75);
        l->setFont(f);
    }
    const int half = (end - 660) / 2;
    ui::placeTwips(status, 660, kStatusTop, half - 60, 285);
    ui::placeTwips(stopped, 660 + half, kStatusTop, end - 660 - half, 285);
}

void MOSTRAR_STATUS(QWidget* frame, const Member& m, std::optional<int> spk) {
    // Without a status every stage is still ahead.
    const QString pattern = spk ? OBTER_POSICAO_STATUS(*spk) : QString(18, QLatin1Char('E'));
    for (const Box& b : m.boxes) {
        if (b.position <= 0 || b.position > pattern.size()) continue;
        ui::Label* l = child(frame, b.name);
        if (!l) continue;
        const QChar letter = pattern.at(b.position - 1);
        if (letter == QLatin1Char('E')) l->setBackColor(kAhead);
        else if (letter == QLatin1Char('A')) l->setBackColor(kDone);
        else if (letter == QLatin1Char('L')) l->setBackColor(kCurrent);
    }
    ui::Label* stopped = child(frame, QStringLiteral("LBLSTATUSPARADO"));
    ui::Label* status = child(frame, QStringLiteral("LBLSTATUS"));
    if (stopped) {
        stopped->setCaption(pattern.mid(18, 40));
        if (stopped->Caption().size() > 20) pointSize(stopped, 8);
    }
    if (status) pointSize(status, status->Caption().size() >= 55 ? 8 : 10);
}

} // namespace stagestrip
