#pragma once
#include <QString>

// The process-wide values every screen shares. Who is signed in, where and on which
// working date is the login context (common/LoginContext.h).
namespace g {

inline QString CONTEXTO_CHAMADOR;
inline QString PROCESSO_CHAMADOR;
inline QString FORMULARIO_ATUAL;
inline QString CONTEXTO_ANTERIOR;
inline QString PROCESSO_ANTERIOR;
inline QString TELAABERTA;       // "SIM" while the main window's idle countdown counts
inline QString CODIGO_ERRO;
inline QString NOME_PROCEDIMENTO_ERRO;
// The row a print loop hands to the routine that prints one row (the stock labels).
inline qint64 CONTADOR = 0;
// The postal code being looked up, and the address the postal-code register of another
// module leaves for it; nothing in this program fills the address.
inline QString CEP_CONSULTA;
struct EnderecoCep {
    QString endereco, bairro, cidade, ddd, uf;
};
inline EnderecoCep ENDERECO_CEP;

inline void resetAll() {
    CONTEXTO_CHAMADOR.clear(); PROCESSO_CHAMADOR.clear(); FORMULARIO_ATUAL.clear(); CONTEXTO_ANTERIOR.clear();
    PROCESSO_ANTERIOR.clear(); TELAABERTA.clear(); CODIGO_ERRO.clear(); NOME_PROCEDIMENTO_ERRO.clear();
    CONTADOR = 0;
    CEP_CONSULTA.clear();
    ENDERECO_CEP = {};
}

} // namespace g
