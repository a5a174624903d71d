/*
 * Checks the form registry, which builds forms from factories kept by name and hands them out as a
 * requested class. Two empty form classes supply the mismatches: one is registered under its own
 * name, the other is made only by the lambdas the tests pass in. Loaded forms are shared through
 * static calls, so the fixture unloads them after each test.
 */
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace registry_test {

class TESTE_FRMUM : public ui::Form {
    Q_OBJECT
};
class TESTE_FRMDOIS : public ui::Form {
    Q_OBJECT
};

TESRON_REGISTER_FORM(TESTE_FRMUM)

} // namespace registry_test

namespace {

using registry_test::TESTE_FRMDOIS;
using registry_test::TESTE_FRMUM;

class FormRegistryTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the forms go while the seam still
    // exists.
    void TearDown() override { ui::Forms::unloadAll(); }
    ui::ScriptedUi seam;
};

TEST_F(FormRegistryTest, ASecondFactoryForOneNameIsRefusedAndTheFirstStays) {
    // The factory and its meta-object agree here, so the taken name is the only ground for
    // refusal.
    EXPECT_THROW(ui::Forms::registerFactory(QStringLiteral("TESTE_FRMUM"), [] { return static_cast<ui::Form*>(new TESTE_FRMDOIS()); },
                                            &TESTE_FRMDOIS::staticMetaObject),
                 std::logic_error);
    EXPECT_NE(qobject_cast<TESTE_FRMUM*>(ui::Forms::byName(QStringLiteral("TESTE_FRMUM"))), nullptr);
}

TEST_F(FormRegistryTest, AFactoryThatMakesAnotherClassIsARunTimeError) {
    // Registration accepts the mismatch; it surfaces when byName runs the factory and gets a
    // TESTE_FRMDOIS.
    ui::Forms::registerFactory(QStringLiteral("TESTE_FRMTRES"), [] { return static_cast<ui::Form*>(new TESTE_FRMDOIS()); },
                               &TESTE_FRMUM::staticMetaObject);
    EXPECT_THROW(ui::Forms::byName(QStringLiteral("TESTE_FRMTRES")), ui::RuntimeError);
    EXPECT_EQ(ui::Forms::loaded(QStringLiteral("TESTE_FRMTRES")), nullptr);
}

TEST_F(FormRegistryTest, AFormIsHandedOutOnlyAsItsOwnClass) {
    ui::Form& one = ui::Forms::get<TESTE_FRMUM>();
    EXPECT_EQ(ui::Forms::byNameAs<TESTE_FRMUM>(QStringLiteral("TESTE_FRMUM")), &one);
    EXPECT_EQ(ui::Forms::byNameAs<ui::Form>(QStringLiteral("TESTE_FRMUM")), &one);
    EXPECT_THROW(ui::Forms::byNameAs<TESTE_FRMDOIS>(QStringLiteral("TESTE_FRMUM")), ui::RuntimeError);
    // An unknown name yields null, while a known name of the wrong class throws.
    EXPECT_EQ(ui::Forms::byNameAs<TESTE_FRMDOIS>(QStringLiteral("SEM_TELA")), nullptr);
}

TEST_F(FormRegistryTest, AFormOfAnotherClassLoadedUnderTheNameIsNotTakenForIt) {
    // A test's own screen under the real name: the real class is never read from it.
    {
        // A replacement states no meta-object, so byName accepts the other class and the typed get
        // refuses it.
        const ui::Forms::Replacement fake(QStringLiteral("TESTE_FRMUM"), [] { return static_cast<ui::Form*>(new TESTE_FRMDOIS()); });
        ASSERT_NE(qobject_cast<TESTE_FRMDOIS*>(ui::Forms::byName(QStringLiteral("TESTE_FRMUM"))), nullptr);
        EXPECT_THROW(ui::Forms::get<TESTE_FRMUM>(), ui::RuntimeError);
    }
    ui::Forms::unloadAll();
    EXPECT_NE(qobject_cast<TESTE_FRMUM*>(ui::Forms::byName(QStringLiteral("TESTE_FRMUM"))), nullptr);
}

TEST_F(FormRegistryTest, AReplacementLastsForItsScope) {
    {
        // An empty factory hides the registered one, so byName returns null instead of throwing.
        const ui::Forms::Replacement none(QStringLiteral("TESTE_FRMUM"), {});
        EXPECT_FALSE(ui::Forms::hasFactory(QStringLiteral("TESTE_FRMUM")));
        EXPECT_EQ(ui::Forms::byName(QStringLiteral("TESTE_FRMUM")), nullptr);
    }
    EXPECT_TRUE(ui::Forms::hasFactory(QStringLiteral("TESTE_FRMUM")));
    {
        const ui::Forms::Replacement added(QStringLiteral("TESTE_FRMNOVO"), [] { return static_cast<ui::Form*>(new TESTE_FRMDOIS()); });
        EXPECT_TRUE(ui::Forms::hasFactory(QStringLiteral("TESTE_FRMNOVO")));
    }
    // With no earlier factory to restore, the name is unknown again.
    EXPECT_FALSE(ui::Forms::hasFactory(QStringLiteral("TESTE_FRMNOVO")));
}

} // namespace

#include "FormRegistryTest.moc"
