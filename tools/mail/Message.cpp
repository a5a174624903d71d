/*
 * Writes the mail rows of SIS_CORREIO and keeps the read and archive log beside them. Sending
 * checks the texts, adds the new contact when the sender is one, and then inserts the message with
 * that contact's key. Reading, archiving and deleting start from the message as the caller last
 * saw it and update it only if it still matches. The log is touched after that update, so a
 * refused change leaves no log row behind.
 */
#include "tools/mail/Message.h"
#include "common/ChangedElsewhere.h"
#include "common/SqlText.h"
#include "common/step/AsShown.h"
#include "common/step/Parse.h"
#include "common/step/PlainText.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace mail {

const QString kRemetenteUsuario = QStringLiteral("USUARIO SELECIONADO");
const QString kRemetenteRazao = QStringLiteral("RAZÃO SOCIAL");
const QString kRemetenteContato = QStringLiteral("NOVO CONTATO");

// The match is exact, accents and capitals included. Any other text, an empty one too, gives None,
// which send stores as a NULL IDtREMT.
Sender senderOf(const QString& kindText) {
    if (kindText == kRemetenteUsuario) return Sender::User;
    if (kindText == kRemetenteRazao) return Sender::Party;
    if (kindText == kRemetenteContato) return Sender::Contact;
    return Sender::None;
}

namespace {

const QString kMain = QStringLiteral("VANTORIS");

QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
// Text that does not parse as a whole number is stored as NULL and raises no refusal.
QVariant numberOrNull(const QString& t) {
    const std::optional<qint64> v = parse::whole(t);
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong));
}
// Zero and negative keys mean no key here, so 0 becomes NULL and 42 stays 42.
QVariant keyOrNull(qint64 v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::LongLong)); }
QString clock(const Stamp& s) { return s.time.toString(QStringLiteral("HH:mm:ss")); }

// The message's texts as their columns hold them; the text is the only one of many lines.
const step::TextField kAssuntoField{QStringLiteral("O ASSUNTO DA MENSAGEM"), kAssunto};
const step::TextField kTextoField{QStringLiteral("O TEXTO DA MENSAGEM"), kTexto, step::Lines::Many};
const step::TextField kNumeroField{QStringLiteral("O NUMERO DO ENDEREÇO"), kNumero};
const step::TextField kComplementoField{QStringLiteral("O COMPLEMENTO DO ENDEREÇO"), kComplemento};
const step::TextField kEmitenteField{QStringLiteral("O NOME DO EMITENTE"), kEmitente};
const step::TextField kRedatorField{QStringLiteral("O NOME DO REDATOR"), 120};

template <class Fn>
Result command(Fn&& body) {
    return step::file(kMain, std::forward<Fn>(body));
}

// The message as it was shown to its recipient, still active and at the status shown: only
// then does the step write. The refusals say what was not done (`notDone`).
void changeHeld(const QString& set, const db::Params& values, const Held& h, const Stamp& s, const QString& notDone) {
    // The key condition includes the signed-in user as recipient, so nobody can change another
    // user's message by its number. The status is compared with <=> because it may be NULL: a
    // plain = would never match a message shown without a status.
    const rules::Noun message = rules::Noun::feminine(QStringLiteral("MENSAGEM ") + QString::number(h.nr));
    const int style = ui::vbOKOnly | ui::vbExclamation;
    step::changeAsShown({QStringLiteral("SIS_CORREIO"), QStringLiteral("NR_MSG = ? AND cUS_Dest = ? AND SIT_REG = 'E'"), {h.nr, s.cus},
                         QStringLiteral("SPK <=> ?"), {h.spk ? QVariant(*h.spk) : QVariant(QMetaType(QMetaType::LongLong))},
                         rules::goneRefusal(message, style, notDone), rules::movedRefusal(message, style, notDone)},
                        set, values);
}

// One log row per message: the first action writes its read date and time; an archive
// found with the row there adds its own.
void logRow(const Held& h, const Stamp& s, bool archiving) {
    const QString onDuplicate = archiving ? QStringLiteral(" ON DUPLICATE KEY UPDATE DT_ARQ = ?, HR_ARQ = ?, SIT_REG = 'E'")
                                          : QStringLiteral(" ON DUPLICATE KEY UPDATE SIT_REG = 'E'");
    // The values must follow the order of the placeholders: three for the insert, then two more
    // for the archive date and time when archiving. Reading again binds three and leaves the first
    // read date untouched.
    db::Params p{h.nr, s.date, clock(s)};
    if (archiving) p << s.date << clock(s);
    db::Execute(QStringLiteral("INSERT INTO SIS_CORREIO_ARQPOSICAO (NR_MSG, DT_LER, HR_LER, SIT_REG) VALUES (?, ?, ?, 'E')") + onDuplicate, p);
}

} // namespace

Result send(const Message& m, const Stamp& s) {
    return command([&] {
        step::require(m.assunto, kAssuntoField);
        step::require(m.texto, kTextoField);
        step::require(m.numero, kNumeroField);
        step::require(m.complemento, kComplementoField);
        step::require(m.emitente, kEmitenteField);
        step::require(s.userName, kRedatorField);
        const Sender kind = senderOf(m.senderKind);
        // The party's keys are written only for this kind. If the kind is "USUARIO SELECIONADO"
        // and crs still holds 42 from an earlier choice, CRS and IDtRS are both stored as NULL.
        const bool party = kind == Sender::Party && m.crs > 0;
        qint64 contato = 0;
        if (kind == Sender::Contact) {
            contacts::Contact c = m.contato;
            // The short name is cut from the full one to the length contacts::kApelido allows, on
            // a copy because the message is const.
            c.apelido = c.razaoSocial.left(contacts::kApelido);
            c.tipoContato = contacts::kindCode(QStringLiteral("PROFISSIONAL"));
            const step::Result<qint64> added = contacts::add(c, m.recipient, s.date);
            // The contact is added before the message because its key goes into NR_CONTATO. Its
            // refusal is passed on as the refusal of the whole send, so no message is filed
            // without its contact.
            if (added.refused()) step::refuse(added.refusal());
            contato = added.value();
        }
        return db::NewRow(QStringLiteral("SIS_CORREIO"))
            .set(QStringLiteral("cUS_Dest"), m.recipient)
            .set(QStringLiteral("IDtREMT"), kind == Sender::None ? QVariant(QMetaType(QMetaType::Int)) : QVariant(int(kind)))
            .set(QStringLiteral("NOME_REDATOR"), orNull(s.userName))
            .set(QStringLiteral("NOME_EMITENTE"), orNull(m.emitente))
            .set(QStringLiteral("ASSUNTO"), orNull(m.assunto))
            .set(QStringLiteral("TEXTO"), orNull(m.texto))
            .set(QStringLiteral("IDcep"), numberOrNull(m.idcep))
            .set(QStringLiteral("NUMERO"), orNull(m.numero))
            .set(QStringLiteral("COMPLEMENTO"), orNull(m.complemento))
            .set(QStringLiteral("sMSG"), numberOrNull(m.sMsg))
            .set(QStringLiteral("CRS"), party ? keyOrNull(m.crs) : keyOrNull(0))
            .set(QStringLiteral("IDtRS"), party ? keyOrNull(m.idtrs) : keyOrNull(0))
            .set(QStringLiteral("NR_CONTATO"), keyOrNull(contato))
            .set(QStringLiteral("CUS"), keyOrNull(s.cus))
            .set(QStringLiteral("DT_EM"), s.date)
            .set(QStringLiteral("HR_EM"), clock(s))
            .set(QStringLiteral("SPK"), kNova)
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
    });
}

// The status moves from 925 to 926, so a Held still carrying 925 no longer matches afterwards. The
// caller needs the new status before archiving the same message.
Result read(const Held& h, const Stamp& s) {
    return command([&] {
        changeHeld(QStringLiteral("SPK = ?"), {kLida}, h, s, QStringLiteral("A MENSAGEM NÃO FOI MARCADA COMO LIDA"));
        logRow(h, s, false);
        return h.nr;
    });
}

Result archive(const Held& h, const Stamp& s) {
    return command([&] {
        changeHeld(QStringLiteral("SPK = ?"), {kArquivada}, h, s, QStringLiteral("A MENSAGEM NÃO FOI ARQUIVADA"));
        logRow(h, s, true);
        return h.nr;
    });
}

// The row stays in the table. Once it is 'X' it fails the SIT_REG = 'E' condition in changeHeld,
// so later reads, archives or deletes of that number are refused. The log is not written.
Result remove(const Held& h, const Stamp& s) {
    return command([&] {
        changeHeld(QStringLiteral("SIT_REG = 'X'"), {}, h, s, rules::kNadaExcluido);
        return h.nr;
    });
}

} // namespace mail
