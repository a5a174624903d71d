#pragma once
#include "db/Sql.h"

#include <QString>
#include <optional>

// The address of a postal code: the register row with its district, city, state, country,
// region, complement and street kind, read in one statement.
namespace postal {

struct Address {
    QString idcep, cep, endereco, tipoCep, numero, complemento;
    std::optional<QString> bairro, cidade, cMun, uf, estado, cUF, pais, cPais, cce, nomeCce, regiao, clg, logradouro;
    bool hasEndereco = false, hasNumero = false;
};

std::optional<Address> byKey(qint64 idcep);

} // namespace postal
