#pragma once
#include "common/step/Step.h"
#include "tools/desk/Contact.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// SIS_CORREIO and its read and archive log SIS_CORREIO_ARQPOSICAO: sending, reading,
// archiving and deleting one message, each one transaction, refusals as values. Nothing is
// written on a refusal.
namespace mail {

inline constexpr int kNova = 925, kLida = 926, kArquivada = 928;
inline constexpr int kAssunto = 150, kTexto = 16000, kNumero = 20, kComplemento = 60, kEmitente = 150;

// The sender kinds by the texts of sis_correio_idremetente: the screen's check and the writer
// both compare the kind by these.
enum class Sender { None = 0, User = 1, Party = 2, Contact = 3 };
extern const QString kRemetenteUsuario, kRemetenteRazao, kRemetenteContato;
Sender senderOf(const QString& kindText);

// A message as the compose tabs hold it.
struct Message {
    qint64 recipient = 0;       // cUS_Dest: the user chosen
    QString senderKind;         // the text chosen in the sender-kind list
    QString emitente;           // the sender as the message names it
    QString assunto, texto;
    QString idcep, numero, complemento;
    QString sMsg;               // the priority's code, as its label holds it
    qint64 crs = 0, idtrs = 0;  // the party chosen as sender (kind "RAZÃO SOCIAL")
    contacts::Contact contato;  // the new contact named as sender (kind "NOVO CONTATO")
};

// Who acts and when: the signed-in user, his name, the working date and the clock.
struct Stamp {
    qint64 cus = 0;
    QString userName;
    QDate date;
    QTime time;
};

// The message's number (key), or the refusal.
using Result = step::Result<qint64>;

// "SALVAR": one row for the one recipient, status 925; its number is the insert's own key. A new
// contact named as sender is filed in the recipient's address book in the same step, the
// message keeping its number, so the phone asked of him is kept where the recipient finds it.
Result send(const Message& m, const Stamp& s);

// A message of the signed-in user's, as shown: its number and the status it was shown with.
struct Held {
    qint64 nr = 0;
    std::optional<qint64> spk;
};

// "Ler Msg": 926, and the log row with the first read's date and time.
Result read(const Held& h, const Stamp& s);
// "Arquivar": 928, and the log row's archive date and time (a message never read gets its
// row with the read date and time only).
Result archive(const Held& h, const Stamp& s);
// "Excluir": SIT_REG "X"; the status stays as it was.
Result remove(const Held& h, const Stamp& s);

} // namespace mail
