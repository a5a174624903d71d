#pragma once
#include "common/step/Step.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// VANTORIS_BREQ and its positions (vantoris_breq_pds_arqposicao), the error register's link
// and close, and the documentation status of the process a protocol concerns. Every command
// is one transaction on the documentation database: all of its rows or none, refusals as values.
namespace breq {

inline constexpr int kTipoCes = 1;      // correction of a system error: the error is linked
inline constexpr int kTipoRcfi = 2;
inline constexpr int kTipoPds = 3;      // a process in development
inline constexpr int kErroAberto = 975, kErroVinculado = 976, kFechado = 999;
inline constexpr int kTitulo = 60, kDetalhe = 255;   // TITULO_BREQ, DESCRICAO_BREQ and POSICAO_BREQ

extern const QString kNovo;             // LBLNR_BREQ of a protocol not yet stored
extern const QString kAdicionar, kEncerrar;   // the position types
extern const QString kNaoLocalizado;

// The status of a waiting protocol by its priority option's caption: 946 to 949; 946 for
// any other caption.
int statusOfPriority(const QString& prioridade);

// The protocol as the console holds it: codes and texts as its labels and boxes show them.
struct Protocol {
    QString nr;             // LBLNR_BREQ: a number, or kNovo
    QString tipo;           // LBLIDtBREQ
    QString pke, prc, cms;  // LBLPKE_CSTA, LBLPRC_CSTA, LBLCODCMS
    QString titulo, detalhe;
    QString prioridade;     // the selected option's caption
    QString nrErro;         // LBLNR_ERRO: the error a protocol of type 1 is filed from
    std::optional<qint64> versionShown;   // the protocol's VERSAO as read with it; none for a new one
    // The search panel's module and form texts a protocol from an error asks for.
    QString modulo, formulario;
};

// A position as entered: its type ("ADICIONAR ..." or "ENCERRAR ..."), its detail, and the
// process's documentation status (code and the list's text).
struct Position {
    QString tipo, detalhe;
    QString idpke, statusPds;
};

// Who files and when: the signed-in user, the working date and the workstation's time.
struct Stamp {
    qint64 cus = 0;
    QDate date;
    QTime time;
};

// A protocol found: its number and its type.
struct Found {
    qint64 nr = 0;
    int tipo = 0;
};

// A protocol by the number typed, in any record state; digits only, within an INT key.
step::Result<Found> localizar(const QString& typed);

// Each of these gives back the protocol filed or written, or the refusal.

// "SALVAR": a new protocol and, for type 1, its error linked (975 -> 976).
step::Result<qint64> salvar(const Protocol& p, const Stamp& s);

// "PDS": a new protocol of type 3 for the process and the process's documentation status,
// under the process row's lock, so that of two consoles only one files it.
step::Result<qint64> gerarPds(const Protocol& p, const Position& status, const Stamp& s);

// "Conclui&r": the position is checked first; a protocol still new is filed (with its error
// link); then the protocol's status and detail, the position row, the protocol's errors closed
// when the position closes it, and the process's documentation status.
step::Result<qint64> concluir(const Protocol& p, const Position& pos, const Stamp& s);

} // namespace breq
