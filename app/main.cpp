#include "db/Connection.h"
#include "platform/Ui.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VANTORIS 18.0"));
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ui::MsgBox(db::CONEXAO_ABERTA ? QStringLiteral("Conexão com o banco de dados aberta.")
                                  : QStringLiteral("A conexão com o banco de dados não foi aberta."));
    return 0;
}
