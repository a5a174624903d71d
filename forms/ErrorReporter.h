#pragma once
#include <QObject>
#include <QString>

namespace db {
class ConnectionLost;
class NoAnswer;
struct OpenFailure;
}

// The one reaction to a run-time failure: records it in the error register of the
// documentation database, tells the user the register number, and ends the program.
// Every form's trap reaches it (installed as the platform's error handler); it reads
// the failing procedure's code and name from g::CODIGO_ERRO / g::NOME_PROCEDIMENTO_ERRO.

extern const QString kTituloErro;          // "CIS->9999<- ATENÇÃO-ERRO DE SISTEMA VANTORIS"
extern const QString kTituloAjuda;         // "CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA VANTORIS"
extern const QString kTituloSemResposta;   // "ATENÇÃO - O BANCO DE DADOS NÃO RESPONDEU"
extern const QString kTituloConexaoPerdida;   // "ATENÇÃO - A CONEXÃO COM O BANCO DE DADOS FOI PERDIDA"

// The two arguments are the failing form's LBLPKE and LBLPRC (their texts are read).
[[noreturn]] void REGISTRAR_ERRO(QObject* lblPKE, QObject* lblPRC);
[[noreturn]] void REGISTRAR_ERRO(const QString& pkeText, const QString& prcText);

// The texts of the two messages, as shown.
QString mensagemErro(qint64 nrErro, const QString& code, const QString& name);
QString mensagemAjuda(qint64 nrErro, const QString& code, const QString& name);
// When the register could not be written: one message, saying so; when its connection could not
// be opened, also which connection, which server, the server's reason and what to check.
QString mensagemErroSemRegistro(const QString& code, const QString& name, const db::OpenFailure* failure = nullptr);
// The part of it that tells an opening that failed.
QString mensagemConexaoNaoAberta(const db::OpenFailure& failure);

// A server that did not answer is no fault of the program: the open transactions are let go
// and the user is told which connection did not answer and whether anything may have been
// written; the program goes on (the outermost trap of the action calls it).
void AVISAR_SEM_RESPOSTA(const db::NoAnswer& e);
QString mensagemSemResposta(const QString& purpose, bool unsure);

// A connection lost during a step (killed, its server ended or restarted, or down when the step
// began) is no fault of the program either: told in the engine's words, whether anything may have
// been written; the program goes on and the next step opens the connection again.
void AVISAR_CONEXAO_PERDIDA(const db::ConnectionLost& e);
QString mensagemConexaoPerdida(const QString& purpose, const QString& words, bool unsure);

// A row another station holds past the server's own wait for it (innodb_lock_wait_timeout, where
// a site sets it below the statement limit) is no fault of the program either: the step's
// transaction is let go, nothing of it written, the user told to try again; the program goes on.
extern const QString kTituloRegistroEmUso;   // "ATENÇÃO - REGISTRO EM USO EM OUTRA ESTAÇÃO"
QString mensagemRegistroEmUso();
