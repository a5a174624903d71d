// The desktop's message boxes, checked as the layout check checks a screen: within the screen,
// their text whole, their pictures written beside the screens'.
#include "tests/layout/Picture.h"
#include "tests/layout/TextFit.h"

#include "app/SignInChecks.h"
#include "db/Connection.h"
#include "forms/ErrorReporter.h"
#include "platform/Ui.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The error reporter's messages, the word of a database that did not answer and the sign-in's
// word on a database's schema as the desktop shows them, each box within the screen and its
// text wrapped, never cut; written as pictures beside the screens'.
TEST(MessageText, ErrorReporterAndSchemaBoxesShowTheirWholeText) {
    // The box of a start whose server refused it, with its longest reason.
    db::OpenFailure refused;
    refused.purpose = QStringLiteral("VANTORIS_DOC");
    refused.file = QStringLiteral("/home/inspetor/.config/kelbo/VANTORIS18_DOC.INI");
    refused.user = QStringLiteral("tesron");
    refused.address = db::ServerAddress{QStringLiteral("servidor-banco.empresa.local"), 3307, QString()};
    refused.reason = db::OpenFailure::Reason::EncryptionRequired;
    refused.words = QStringLiteral("Access denied for user 'tesron'@'192.0.2.45' (using password: YES)");
    // A start that could not open a connection, with the longest reason it tells.
    db::OpenFailure plain = refused;
    plain.purpose = QStringLiteral("VANTORIS");
    plain.file = QStringLiteral("/home/inspetor/.config/kelbo/VANTORIS18.INI");
    plain.reason = db::OpenFailure::Reason::PlainRefused;
    // A line refused by the reader, its value of a hundred kilobytes, as the opening records it.
    QTemporaryDir settings;
    qputenv("KELBO_DIR", settings.path().toLocal8Bit());
    db::resetConnections();
    {
        QFile f(settings.filePath(QStringLiteral("VANTORIS18.INI")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Servidor = 127.0.0.1\nCertificado: /" + QByteArray(100000, 'a') + "\nBanco = x\nusuario=tesron\n");
    }
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const db::OpenFailure line = db::lastOpenFailure() ? *db::lastOpenFailure() : plain;
    db::resetConnections();
    // A server that asked for the clear-text sign-in.
    db::OpenFailure unsafe = plain;
    unsafe.reason = db::OpenFailure::Reason::UnsafeSignIn;
    unsafe.words = QStringLiteral("Authentication plugin 'mysql_clear_password' couldn't be found in restricted_auth plugin list.");
    const struct {
        const char* view;
        QString text, title;
        int icon;
        const char* mark;   // a piece of the box's text
    } boxes[] = {
        {"error_reporter-1", mensagemErro(123456, QStringLiteral("Q-0152-00000"), QStringLiteral("BtConcluir_Click")), kTituloErro,
         ui::vbCritical, "ANOTE O ERRO"},
        {"error_reporter-2", mensagemAjuda(123456, QStringLiteral("Q-0152-00000"), QStringLiteral("BtConcluir_Click")), kTituloAjuda,
         ui::vbCritical, "ANOTE O ERRO"},
        {"sign_in-schema_behind", signin::schemaBehindMessage(QStringLiteral("vantoris18_doc"), QStringLiteral("0002-product-name-pieces"), 3),
         QStringLiteral("ATENÇÃO"), ui::vbCritical, "tesron-setup"},
        {"sign_in-schema_ahead", signin::schemaAheadMessage(QStringLiteral("vantoris18_doc"), QStringLiteral("0012-from-a-newer-version")),
         QStringLiteral("ATENÇÃO"), ui::vbExclamation, "ATUALIZE"},
        {"error_reporter-not_registered", mensagemErroSemRegistro(QStringLiteral("Q-0152-00000"), QStringLiteral("BtConcluir_Click")),
         kTituloErro, ui::vbCritical, "ANOTE O ERRO"},
        {"error_reporter-not_registered-connection", mensagemErroSemRegistro(QStringLiteral("Q-0561-00001"), QStringLiteral("IDENTIFICAR_FORMULARIO"), &refused),
         kTituloErro, ui::vbCritical, "ANOTE O ERRO"},
        {"start-refused", signin::startRefusedMessage(mensagemConexaoNaoAberta(plain)), kTituloErro, ui::vbCritical, "INICIADO"},
        {"start-refused-line", signin::startRefusedMessage(mensagemConexaoNaoAberta(line)), kTituloErro, ui::vbCritical, "A LINHA 2"},
        {"start-refused-sign_in", signin::startRefusedMessage(mensagemConexaoNaoAberta(unsafe)), kTituloErro, ui::vbCritical, "PEDIU UM MODO"},
        {"no_answer", mensagemSemResposta(QStringLiteral("VANTORIS_DOC"), false), kTituloSemResposta, ui::vbExclamation, "RESPONDEU"},
        {"no_answer-perhaps_written", mensagemSemResposta(QStringLiteral("VANTORIS"), true), kTituloSemResposta, ui::vbExclamation,
         "RESPONDEU"},
    };
    for (const auto& b : boxes) {
        const std::unique_ptr<QMessageBox> box = ui::messageBox(b.text, ui::vbOKOnly | b.icon, b.title);
        box->show();
        QCoreApplication::processEvents();
        EXPECT_LE(box->width(), 800) << b.view;
        EXPECT_LE(box->height(), 600) << b.view;
        const QPixmap picture = box->grab();
        writePicture(picture.toImage(), picturesDir() + QLatin1Char('/') + QString::fromLatin1(b.view) + QStringLiteral(".png"));
        int marked = 0;
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().contains(QLatin1String(b.mark))) {
                ++marked;
                EXPECT_EQ(textfit::cut(l, false), QString()) << b.view;
            }
        EXPECT_EQ(marked, 1) << b.view;
        // What a screen reader reads holds the message as written, without the breaks drawn for the eye.
        QStringList read;
        std::function<void(QAccessibleInterface*)> readAll = [&](QAccessibleInterface* a) {
            if (!a) return;
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) read << a->text(t);
            if (QAccessibleTextInterface* text = a->textInterface()) read << text->text(0, text->characterCount());
            for (int i = 0; i < a->childCount(); ++i) readAll(a->child(i));
        };
        readAll(QAccessible::queryAccessibleInterface(box.get()));
        EXPECT_TRUE(read.contains(b.text)) << b.view;
        for (const QString& r : read) EXPECT_FALSE(r.contains(QChar(0x200B))) << b.view << ": " << r.toStdString();
        box->hide();
    }
}

// A message box of the desktop shows all of its text: a run of characters without blanks
// (the error reporter's banner) may break anywhere.
TEST(MessageText, LongRunsBreakForTheBox) {
    const QString banner = QStringLiteral("-BtConcluir_Click") + QString(51, QLatin1Char('#')) + QStringLiteral(" ERRO DE SISTEMA ") +
                           QString(46, QLatin1Char('#')) + QString(10, QLatin1Char('!')) + QString(39, QLatin1Char('?'));
    const QString shown = ui::breakableText(banner);
    QString visible = shown;
    visible.remove(QChar(0x200B));
    EXPECT_EQ(visible, banner);
    for (const QString& word : shown.split(QRegularExpression(QStringLiteral("[ \\x{200B}]")))) EXPECT_LE(word.size(), 40) << word.toStdString();
}

} // namespace
