#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The fiscal document a screen of this folder shows, as the screen that opens it found it: the
// document search hands each viewer the values its model reads, and a viewer hands its annexes
// and its party detail the document with what it has picked of it. The opened screen writes
// them into its own labels.
namespace fiscalkeys {

// An NF-e's direction (its tpNF).
enum class Direction { Entry = 0, Exit = 1 };
// "0" entry, "1" exit; none for any other text.
std::optional<Direction> direction(const QString& text);

struct Document {
    std::optional<qint64> record;                // the fiscal record (NR_FISCAL)
    std::optional<qint64> number;                // the document's own number (NR_DF)
    std::optional<Direction> direction;
    std::optional<qint64> model;                 // the fiscal model (IDmDF)
    std::optional<qint64> ownServiceNote;        // an own NFS-e's record (NR_PRNFSe)
    std::optional<qint64> receivedServiceNote;   // a received NFS-e's entry (NR_LCDF)
    // What the opener has picked of it, for a detail screen.
    std::optional<qint64> itemLine;              // an item line (IDpRNF)
    std::optional<qint64> process;               // the opener's process (PKE)
    std::optional<qint64> party;                 // a party's code (CRS)
    std::optional<qint64> partyType;             // its register type (IDtRS)
    std::optional<qint64> transport;             // the transport row (IDtransp)
    bool operator==(const Document&) const = default;

    // The fields a screen reads, as a set.
    enum Field : unsigned {
        Record = 1u << 0,
        Number = 1u << 1,
        DirectionField = 1u << 2,
        Model = 1u << 3,
        OwnServiceNote = 1u << 4,
        ReceivedServiceNote = 1u << 5,
        ItemLine = 1u << 6,
        Process = 1u << 7,
        Party = 1u << 8,
        PartyType = 1u << 9,
        Transport = 1u << 10,
        All = (1u << 11) - 1,
    };
    // This key with only the fields of the set given.
    Document only(unsigned fields) const;
};

// The fields of the set given as a screen's labels hold them: every screen of the folder keeps a
// field under the same label. A text that is no number (or no direction) gives none.
Document read(const std::function<QString(const QString& label)>& text, unsigned fields = Document::All);
// The fields of the set given written into those labels; a field with no value empties its label.
void write(const std::function<void(const QString& label, const QString& text)>& setText, const Document& key, unsigned fields);

} // namespace fiscalkeys
