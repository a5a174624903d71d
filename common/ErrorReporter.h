#pragma once
#include <QObject>
#include <QString>

// The one reaction to a run-time failure: records it in the error register of the
// documentation database, tells the user the register number, and ends the program.
// Every form's trap reaches it (installed as the platform's error handler); it reads
// the failing procedure's code and name from g::CODIGO_ERRO / g::NOME_PROCEDIMENTO_ERRO.

extern const QString kTituloErro;          // "CIS->9999<- ATENÇÃO-ERRO DE SISTEMA VANTORIS"
extern const QString kTituloAjuda;         // "CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA VANTORIS"

// The two arguments are the failing form's LBLPKE and LBLPRC (their texts are read).
[[noreturn]] void REGISTRAR_ERRO(QObject* lblPKE, QObject* lblPRC);
[[noreturn]] void REGISTRAR_ERRO(const QString& pkeText, const QString& prcText);

// The texts of the two messages, as shown.
QString mensagemErro(qint64 nrErro, const QString& code, const QString& name);
QString mensagemAjuda(qint64 nrErro, const QString& code, const QString& name);
