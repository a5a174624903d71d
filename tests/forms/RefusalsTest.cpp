// A refusal shown by a screen is the box the engine's tests read of it without one
// (tests/support/Rulings.h): the same text, title and style, the same check, and no box for a
// refusal without text.
#include "forms/Refusals.h"
#include "platform/ScriptedUi.h"
#include "tests/support/Rulings.h"

#include <gtest/gtest.h>

namespace {

TEST(RefusalsTest, AScreenShowsTheBoxTheEnginesTestsRead) {
    const rules::Refusal cases[] = {
        {QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), ui::vbInformation, QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO")},
        {QStringLiteral("sem título: o do programa"), ui::vbExclamation, QString()},
        {QStringLiteral("sem ícone"), 0, QStringLiteral("T")},
        {QStringLiteral("deixa a verificação à tela"), ui::vbCritical, QString(), false},
        {QString(), ui::vbExclamation, QStringLiteral("recusa calada")},
    };
    for (const rules::Refusal& r : cases) {
        SCOPED_TRACE(r.text.toStdString());
        ui::ScriptedUi screen;
        testing_support::boxes().clear();
        const step::InputCheck shown = rules::show(r);
        const step::InputCheck read = testing_support::checkOf(rules::Ruling(r));
        EXPECT_EQ(shown.refused(), read.refused());
        EXPECT_EQ(shown.refused(), r.refusesCheck);
        const QList<testing_support::Box>& boxes = testing_support::boxes().messages;
        ASSERT_EQ(screen.messages.size(), boxes.size());
        EXPECT_EQ(boxes.isEmpty(), r.text.isEmpty());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(screen.messages[i].text, boxes[i].text);
            EXPECT_EQ(screen.messages[i].title, boxes[i].title);
            EXPECT_EQ(screen.messages[i].style, boxes[i].style);
        }
    }
}

} // namespace
