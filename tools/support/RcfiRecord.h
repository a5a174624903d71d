#pragma once
#include "common/step/Step.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// VANTORIS_RCFI: one row per report a user files, with its protocol number.
namespace rcfi {

inline constexpr int kTipoLogAberto = 4;        // the report forced at sign-in
inline constexpr int kTipoCorrigir = 1;         // an error to correct
inline constexpr int kStatusAberto = 970;       // filed, waiting for the support side
inline constexpr int kNivelSuporte = 5;         // the access level that answers reports
inline const QString kTituloLogAberto = QStringLiteral("LOG ABERTO");
// The lengths of TITULO_RCFI, and of DETALHE_RCFI and SOLUCAO.
inline constexpr int kTitulo = 60, kDetalhe = 255;

// A new report; a null value is stored as null.
struct Report {
    QVariant tipo;          // IDtRCFI
    QVariant cms;
    QVariant cfs;           // the form that filed it
    QVariant pke;           // the process step it is about
    QString prioridade;     // PRI: "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QVariant titulo;
    QVariant detalhe;
    QVariant cus;
    QDateTime em;           // DT_EM, HR_EM
};

// Inserts the report, open and active, on the main connection (made current), inside a step;
// returns the protocol number the database gave this very row. A title or detail its column
// cannot hold (step::TextField) refuses the step.
qint64 inserir(const Report& r);

// Files the report of a user whose earlier access was left open and closes every open
// access-log row of the user, all or nothing; returns the protocol number.
step::Result<qint64> registrarLogAberto(const Report& r, qint64 cus);

// What a new report on the RCFI screen is placed with, as the screen shows it: each level of
// the process tree as the list's text and its code label, then the title and the detail.
struct Placement {
    QString modulo, cms, assunto, ast, topico, top, procedimento, prc, processo, pke;
    QString titulo, detalhe;
};
// The first required entry missing, as the refusal the screen shows; nothing when complete.
std::optional<step::Refusal> conferir(const Placement& p);

// Files a report of the RCFI screen as one step; its protocol number.
step::Result<qint64> solicitar(const Report& r);

// The status an answer gives a report, by its technical position.
struct PositionStatus {
    qint64 position;
    int status;
};
const QList<PositionStatus>& positionStatuses();
std::optional<int> statusOf(std::optional<qint64> position);

// The support side's answer to one report, as the screen shows it: codes as text, the closing
// date as its box shows it ("__/__/____" for none), and the change count the report had when shown.
struct Answer {
    QString rcfi;
    QString pTecSis, sTecSis, jRCFI;
    QString dtFim;
    QString solucao, desenvolvedor;
    std::optional<qint64> versionShown;   // VERSAO as read with the report; none when none was read
    qint64 cus = 0;          // who answers
};
// Writes the answer in one update: each field only when given, and the status of its
// position. Refused, with nothing written: a user who is not of the support level, a report
// number that is not one, a position without a status, a closing date that is not a date, a
// report that another workstation answered since it was shown (whatever status it left: moved),
// or one no longer active (gone). Both are read again by the screen.
step::Result<> responder(const Answer& a);

extern const QString kSemStatus;       // a position that gives no status
extern const QString kSemAcesso;       // the answer by a user who is not support
extern const QString kDataInvalida;    // a closing date that is not one

} // namespace rcfi
