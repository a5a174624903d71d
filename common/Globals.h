#pragma once
#include <QString>

// The process-wide values every screen shares.
namespace g {

inline QString CONTEXTO_CHAMADOR;
inline QString PROCESSO_CHAMADOR;
inline QString FORMULARIO_ATUAL;
inline QString CONTEXTO_ANTERIOR;
inline QString PROCESSO_ANTERIOR;
inline QString CUS_LOGADO;
inline QString DATA_SISTEMA;     // dd/mm/yyyy, set once when the main window loads
inline QString DATA_SQL;         // yyyy-mm-dd
inline QString FLAG_CONSISTE;    // "VER" after a refused validation
inline QString TELAABERTA;       // "SIM" while the main window's idle countdown counts
inline QString CODEMPRESA;
inline QString EMPRESA_REGISTRADA;
inline QString MOEDA_SISTEMA;
inline QString MENSAGEM_ATIVA;
inline QString MENSAGEM_SISTEMA;
inline QString CODIGO_ERRO;
inline QString NOME_PROCEDIMENTO_ERRO;

inline void resetAll() {
    CONTEXTO_CHAMADOR.clear(); PROCESSO_CHAMADOR.clear(); FORMULARIO_ATUAL.clear(); CONTEXTO_ANTERIOR.clear();
    PROCESSO_ANTERIOR.clear(); CUS_LOGADO.clear(); DATA_SISTEMA.clear(); DATA_SQL.clear(); FLAG_CONSISTE.clear();
    TELAABERTA.clear(); CODEMPRESA.clear(); EMPRESA_REGISTRADA.clear(); MOEDA_SISTEMA.clear(); MENSAGEM_ATIVA.clear();
    MENSAGEM_SISTEMA.clear(); CODIGO_ERRO.clear(); NOME_PROCEDIMENTO_ERRO.clear();
}

} // namespace g
