/*
 * Moves a document's key between typed fields and label texts. One table ties each number field's
 * bit to its member and its label, and only, read and write all walk it, so a number field added
 * there reaches all three. The direction is an enum, not a number, so each of them handles it
 * apart from the table.
 */
#include "fiscal/DocumentKeys.h"
#include "forms/HandOver.h"
#include "common/step/Parse.h"

namespace fiscalkeys {

namespace {

// Each number field under its label's name.
struct Labelled {
    Document::Field field;
    std::optional<qint64> Document::*value;
    const char* label;
};
const Labelled kNumbers[] = {
    {Document::Record, &Document::record, "LBLNR_FISCAL"},
    {Document::Number, &Document::number, "LBLNR_DF"},
    {Document::Model, &Document::model, "LBLIDmDF"},
    {Document::OwnServiceNote, &Document::ownServiceNote, "LBLNR_PRNFSe"},
    {Document::ReceivedServiceNote, &Document::receivedServiceNote, "LBLNR_LCDF"},
    {Document::ItemLine, &Document::itemLine, "LBLIDpRNF"},
    {Document::Process, &Document::process, "LBLPKE"},
    {Document::Party, &Document::party, "LBLCRS"},
    {Document::PartyType, &Document::partyType, "LBLIDtRS"},
    {Document::Transport, &Document::transport, "LBLIDtransp"},
};
const QString kDirection = QStringLiteral("LBLtpNF");

} // namespace

// Blanks around the digit are ignored: " 1 " is Exit, while "01" gives none.
std::optional<Direction> direction(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("0")) return Direction::Entry;
    if (t == QLatin1String("1")) return Direction::Exit;
    return std::nullopt;
}

// Fields outside the set stay without a value: Record | Party, 1 + 256 = 257, keeps just those
// two.
Document Document::only(unsigned fields) const {
    Document d;
    for (const Labelled& l : kNumbers)
        if (fields & l.field) d.*l.value = this->*l.value;
    if (fields & DirectionField) d.direction = direction;
    return d;
}

// The callback is not asked for a label whose field is outside the set.
Document read(const std::function<QString(const QString& label)>& text, unsigned fields) {
    Document d;
    for (const Labelled& l : kNumbers)
        if (fields & l.field) d.*l.value = parse::whole(text(QString::fromLatin1(l.label)));
    if (fields & Document::DirectionField) d.direction = direction(text(kDirection));
    return d;
}

// Labels outside the set keep their text. Exit is written as "1", which direction() reads back.
void write(const std::function<void(const QString& label, const QString& text)>& setText, const Document& key, unsigned fields) {
    for (const Labelled& l : kNumbers)
        if (fields & l.field) setText(QString::fromLatin1(l.label), viewer::keyText(key.*l.value));
    if (fields & Document::DirectionField) setText(kDirection, key.direction ? QString::number(int(*key.direction)) : QString());
}

} // namespace fiscalkeys
